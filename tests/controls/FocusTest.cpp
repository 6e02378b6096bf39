// Focus moves: the enter/exit message sequence, abandoned moves, the tab order walk.
#include <gtest/gtest.h>

#include "platform/testing/FormTester.h"

namespace {

// An edit that logs the focus messages it receives and whether it reported Focused() then.
class TProbeEdit : public TEdit {
 public:
  TProbeEdit(TComponent* Owner, std::vector<std::string>* Log) : TEdit(Owner), log_(Log) {}
  std::function<void()> OnExitHook;
  void Dispatch(TMessage& m) override {
    const char* what = m.Msg == CM_ENTER       ? "enter"
                       : m.Msg == CM_EXIT      ? "exit"
                       : m.Msg == WM_SETFOCUS  ? "setfocus"
                       : m.Msg == WM_KILLFOCUS ? "killfocus"
                                               : nullptr;
    if (what) log_->push_back(GetName() + ":" + what + (Focused() ? "+" : "-"));
    if (m.Msg == CM_EXIT && OnExitHook) OnExitHook();
    TEdit::Dispatch(m);
  }

 private:
  std::vector<std::string>* log_;
};

class TProbePanel : public TPanel {
 public:
  TProbePanel(TComponent* Owner, std::vector<std::string>* Log) : TPanel(Owner), log_(Log) {}
  void Dispatch(TMessage& m) override {
    if (m.Msg == CM_ENTER) log_->push_back(GetName() + ":enter");
    if (m.Msg == CM_EXIT) log_->push_back(GetName() + ":exit");
    TPanel::Dispatch(m);
  }

 private:
  std::vector<std::string>* log_;
};

struct FocusFixture : ::testing::Test {
  TFormTester t;
  std::vector<std::string> log;
  TProbeEdit* Add(const char* name, int top, TWinControl* parent = nullptr) {
    auto* e = new TProbeEdit(t.Form(), &log);
    e->SetName(name);
    e->SetParent(parent ? parent : t.Form());
    e->SetBounds(10, top, 100, 21);
    return e;
  }
};

TEST_F(FocusFixture, MoveSendsExitThenEnterOnceEachWithFocusedAlreadyMoved) {
  auto* a = Add("A", 10);
  auto* b = Add("B", 40);
  t.Focus(a);
  log.clear();
  t.Focus(b);
  EXPECT_EQ(log, (std::vector<std::string>{"A:killfocus-", "B:setfocus+", "A:exit-",
                                           "B:enter+"}));
  EXPECT_EQ(t.Focused(), b);
  EXPECT_EQ(t.Form()->GetActiveControl(), b);
  log.clear();
  t.Focus(b);  // already there: nothing at all
  EXPECT_TRUE(log.empty());
}

TEST_F(FocusFixture, ParentsBetweenAreEnteredAndLeftToo) {
  auto* a = Add("A", 10);
  auto* panel = new TProbePanel(t.Form(), &log);
  panel->SetName("P");
  panel->SetParent(t.Form());
  panel->SetBounds(0, 60, 200, 80);
  auto* inner = Add("I", 10, panel);
  t.Focus(a);
  log.clear();
  t.Focus(inner);
  EXPECT_EQ(log, (std::vector<std::string>{"A:killfocus-", "I:setfocus+", "A:exit-",
                                           "P:enter", "I:enter+"}));
  log.clear();
  t.Focus(a);
  EXPECT_EQ(log, (std::vector<std::string>{"I:killfocus-", "A:setfocus+", "I:exit-", "P:exit",
                                           "A:enter+"}));
}

TEST_F(FocusFixture, ExitThatRaisesAbandonsTheMove) {
  auto* a = Add("A", 10);
  auto* b = Add("B", 40);
  t.Focus(a);
  a->OnExitHook = [] { throw EConvertError("'x' is not a valid integer value"); };
  log.clear();
  t.Press(VK_TAB);
  EXPECT_EQ(t.Focused(), a);
  EXPECT_EQ(t.Form()->GetActiveControl(), a);
  EXPECT_EQ(std::count(log.begin(), log.end(), "A:exit-"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "B:enter+"), 0);
  ASSERT_EQ(t.HandledExceptions().size(), 1u);
  EXPECT_EQ(t.HandledExceptions()[0].ClassName, "EConvertError");
  ASSERT_EQ(t.MessageBoxes().size(), 1u);
  EXPECT_EQ(t.MessageBoxes()[0].Text, "'x' is not a valid integer value.");
  // Once the exit succeeds the move goes through.
  a->OnExitHook = nullptr;
  t.Focus(b);
  EXPECT_EQ(t.Focused(), b);
}

TEST_F(FocusFixture, ExitThatRefocusesItselfAbandonsTheMove) {
  auto* a = Add("A", 10);
  auto* b = Add("B", 40);
  t.Focus(a);
  a->OnExitHook = [a] { a->SetFocus(); };
  log.clear();
  t.Focus(b);
  EXPECT_EQ(t.Focused(), a);
  EXPECT_TRUE(a->Focused());
  EXPECT_FALSE(b->Focused());
  EXPECT_EQ(std::count(log.begin(), log.end(), "A:exit-"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "B:enter+"), 0);
  EXPECT_TRUE(t.HandledExceptions().empty());
}

// An exit that shows a message box as a form of its own (as the window backends do) and keeps
// the focus: the form's activation when the box goes does not restart the move, so the exit
// runs once and the box is shown once.
TEST_F(FocusFixture, ABoxShownWhileLeavingDoesNotLeaveAgainWhenItGoes) {
  auto* a = Add("A", 10);
  auto* b = Add("B", 40);
  t.Focus(a);
  a->OnExitHook = [a] {
    Application->MessageBox("Not a good value", "Error", MB_OK);
    a->SetFocus();
  };
  t.Backend()->SetMessageBoxForms(true);
  int shown = 0;
  t.OnModal([&](TFormTester& m, TCustomForm&) {
    if (++shown > 1) a->OnExitHook = nullptr;  // a second one would come back ever after
    m.Press(VK_RETURN);
  });
  log.clear();
  t.Press(VK_TAB);
  t.OnModal(nullptr);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "A:exit-"), 1);
  EXPECT_EQ(t.Focused(), a);
  EXPECT_FALSE(b->Focused());
  EXPECT_EQ(std::count(log.begin(), log.end(), "B:enter+"), 0);
}

TEST_F(FocusFixture, FocusingWhatCannotTakeItRaises) {
  auto* a = Add("A", 10);
  a->SetEnabled(false);
  EXPECT_THROW(a->SetFocus(), EInvalidOperation);
  TEdit loose(nullptr);
  EXPECT_THROW(loose.SetFocus(), EInvalidOperation);
}

TEST_F(FocusFixture, DisablingTheFocusedControlLeavesIt) {
  auto* a = Add("A", 10);
  t.Focus(a);
  log.clear();
  a->SetEnabled(false);
  EXPECT_EQ(t.Focused(), nullptr);
  EXPECT_EQ(std::count(log.begin(), log.end(), "A:exit-"), 1);
}

TEST(TabOrder, WalkSkipsDisabledInvisibleAndNonTabStops) {
  TFormTester t;
  std::vector<std::string> log;
  auto add = [&](const char* name, TWinControl* parent) {
    auto* e = t.Create<TEdit>(0, 0, 50, 21, parent);
    e->SetName(name);
    return e;
  };
  auto* e1 = add("E1", t.Form());
  auto* e2 = add("E2", t.Form());
  auto* e3 = add("E3", t.Form());
  auto* e4 = add("E4", t.Form());
  auto* panel = t.Create<TPanel>(0, 100, 200, 50);
  auto* e6 = add("E6", panel);
  auto* e5 = add("E5", t.Form());
  e2->SetEnabled(false);
  e3->SetVisible(false);
  e4->SetTabStop(false);
  e5->SetTabOrder(4);  // before the panel
  // The walk: E1, E5, (panel: not a tab stop) E6, and round again.
  struct Step {
    const char* how;
    TWinControl* from;
    TWinControl* to;
  } steps[] = {
      {"tab", e1, e5},        {"tab", e5, e6},       {"tab", e6, e1},
      {"shift+tab", e1, e6},  {"shift+tab", e6, e5}, {"nextdlgctl 0", e1, e5},
      {"nextdlgctl 1", e1, e6}, {"tab from non-stop", e4, e5},
  };
  for (const Step& s : steps) {
    t.Focus(s.from);
    std::string how = s.how;
    if (how == "tab" || how == "tab from non-stop") t.Tab();
    else if (how == "shift+tab") t.Tab(true);
    else t.Form()->Perform(WM_NEXTDLGCTL, how.back() == '0' ? 0 : 1, 0);
    EXPECT_EQ(t.Focused(), s.to) << s.how << " from " << s.from->GetName();
  }
}

TEST(TabOrder, TabOrderPropertyReordersSiblings) {
  TFormTester t;
  auto* a = t.Create<TEdit>(0, 0);
  auto* b = t.Create<TEdit>(0, 30);
  auto* c = t.Create<TEdit>(0, 60);
  EXPECT_EQ(a->GetTabOrder(), 0);
  EXPECT_EQ(c->GetTabOrder(), 2);
  c->SetTabOrder(0);
  EXPECT_EQ(c->GetTabOrder(), 0);
  EXPECT_EQ(a->GetTabOrder(), 1);
  EXPECT_EQ(b->GetTabOrder(), 2);
  b->SetTabOrder(99);  // clamped to the end
  EXPECT_EQ(b->GetTabOrder(), 2);
}

}  // namespace
