// Behaviour of the other controls and of the control tree: composites' focus hand-over, freeing
// the focused control, check boxes, page controls, alignment and anchors, the parent-font rule,
// labels, grouped speed buttons, pointer enter and leave.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/testing/FormTester.h"

namespace {

// A panel that gives the focus to its inner edit when it is entered, as the suite's composites
// (spin and calculator edits) do.
class TComposite : public TPanel {
 public:
  TComposite(TComponent* Owner, std::vector<std::string>* Log) : TPanel(Owner), log_(Log) {
    Inner = new TEdit(this);
    Inner->SetName("Inner");
    Inner->SetParent(this);
    Inner->SetOnEnter([this](TObject*) { log_->push_back("inner enter"); });
    Inner->SetOnExit([this](TObject*) { log_->push_back("inner exit"); });
    SetTabStop(false);
  }
  void DoEnter() override {
    log_->push_back("composite enter");
    Inner->SetFocus();
    TPanel::DoEnter();
  }
  TEdit* Inner;

 private:
  std::vector<std::string>* log_;
};

TEST(Composite, TabbingInEntersPanelAndInnerEditOnceEach) {
  TFormTester t;
  std::vector<std::string> log;
  auto* before = t.Create<TEdit>(10, 10);
  auto* comp = new TComposite(t.Form(), &log);
  comp->SetParent(t.Form());
  comp->SetBounds(10, 40, 120, 30);
  t.Focus(before);
  t.Tab();
  EXPECT_EQ(t.Focused(), comp->Inner);
  EXPECT_EQ(log, (std::vector<std::string>{"composite enter", "inner enter"}));
  // A button of the composite takes the focus to the panel and back to the edit: the edit
  // leaves and enters again (its typed text is written on the way), the panel stays entered.
  log.clear();
  comp->SetFocus();
  comp->Inner->SetFocus();
  EXPECT_EQ(log, (std::vector<std::string>{"inner exit", "inner enter"}));
  EXPECT_EQ(t.Focused(), comp->Inner);
  // Focusing the panel from outside hands the focus on.
  t.Focus(before);
  log.clear();
  t.Focus(comp);
  EXPECT_EQ(t.Focused(), comp->Inner);
  EXPECT_EQ(log, (std::vector<std::string>{"composite enter", "inner enter"}));
}

TEST(ControlTree, FreeingTheFocusedControlLeavesTheFormUsable) {
  TFormTester t;
  auto* a = t.Create<TEdit>(10, 10);
  auto* b = t.Create<TEdit>(10, 40);
  auto* panel = t.Create<TPanel>(10, 80, 100, 40);
  auto* inner = t.Create<TEdit>(5, 5, 50, 21, panel);
  t.Focus(b);
  delete b;
  EXPECT_EQ(t.Focused(), nullptr);
  t.Tab();
  EXPECT_EQ(t.Focused(), a);
  t.Focus(inner);
  delete panel;  // its children go with it
  EXPECT_EQ(t.Focused(), nullptr);
  EXPECT_EQ(t.Form()->ControlCount(), 1);
  t.Type("x");  // keys go to the form, harmlessly
  t.Tab();
  EXPECT_EQ(t.Focused(), a);
}

TEST(CheckBox, ClickAndSpaceToggleAndRaiseOnClickOnce) {
  TFormTester t;
  auto* cb = t.Create<TCheckBox>(10, 10, 120, 17);
  int clicks = 0;
  cb->SetOnClick([&](TObject*) { ++clicks; });
  t.Click(cb);
  EXPECT_TRUE(cb->GetChecked());
  EXPECT_EQ(t.Focused(), cb);
  t.Press(VK_SPACE);
  EXPECT_FALSE(cb->GetChecked());
  cb->SetChecked(true);
  cb->SetChecked(true);  // unchanged: no click
  EXPECT_EQ(clicks, 3);
  cb->SetAllowGrayed(true);
  cb->SetChecked(false);
  t.Click(cb);
  EXPECT_EQ(cb->GetState(), cbGrayed);
}

TEST(PageControl, ClickingATabShowsItsPage) {
  TFormTester t;
  auto* pc = t.Create<TPageControl>(10, 10, 300, 200);
  auto* a = new TTabSheet(t.Form());
  a->SetPageControl(pc);
  a->SetCaption("About");
  auto* b = new TTabSheet(t.Form());
  b->SetPageControl(pc);
  b->SetCaption("Properties");
  auto* onB = t.Create<TEdit>(5, 5, 80, 21, b);
  EXPECT_EQ(pc->GetActivePage(), a);  // the first page added shows
  EXPECT_TRUE(a->GetVisible());
  EXPECT_FALSE(b->GetVisible());
  EXPECT_FALSE(onB->CanFocus());
  int changes = 0;
  bool allow = true;
  pc->SetOnChange([&](TObject*) { ++changes; });
  pc->SetOnChanging([&](TObject*, bool& ok) { ok = allow; });
  TRect tab = pc->TabRect(1);
  allow = false;
  t.Click(pc, tab.Left + 3, tab.Top + 3);
  EXPECT_EQ(pc->GetActivePage(), a);
  allow = true;
  t.Click(pc, tab.Left + 3, tab.Top + 3);
  EXPECT_EQ(pc->GetActivePage(), b);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(onB->CanFocus());
  EXPECT_EQ(b->BoundsRect(), pc->PageRect());
  pc->SetActivePage(a);  // programmatic: no OnChange
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(b->GetPageIndex(), 1);
  b->SetPageIndex(0);
  EXPECT_EQ(pc->Pages(0), b);
}

TEST(Layout, AlignedAndAnchoredChildrenFollowTheirParent) {
  TFormTester t(400, 300);
  auto* top = t.Create<TPanel>(0, 0, 10, 40);
  top->SetAlign(alTop);
  auto* bottom = t.Create<TPanel>(0, 0, 10, 30);
  bottom->SetAlign(alBottom);
  auto* client = t.Create<TPanel>(0, 0, 10, 10);
  client->SetAlign(alClient);
  auto* corner = t.Create<TEdit>(300, 250, 80, 21);
  corner->SetAnchors(TAnchors{akRight, akBottom});
  EXPECT_EQ(top->BoundsRect(), (TRect{0, 0, 400, 40}));
  EXPECT_EQ(bottom->BoundsRect(), (TRect{0, 270, 400, 300}));
  EXPECT_EQ(client->BoundsRect(), (TRect{0, 40, 400, 270}));
  t.Form()->SetClientWidth(500);
  t.Form()->SetClientHeight(350);
  EXPECT_EQ(client->BoundsRect(), (TRect{0, 40, 500, 320}));
  EXPECT_EQ(corner->GetLeft(), 400);
  EXPECT_EQ(corner->GetTop(), 300);
  // A bevelled panel lays its aligned children inside the bevels.
  auto* inner = t.Create<TPanel>(0, 0, 10, 10, client);
  inner->SetAlign(alClient);
  client->SetBevelInner(bvLowered);
  client->SetBorderWidth(2);
  EXPECT_EQ(inner->BoundsRect(), (TRect{4, 4, 496, 276}));
}

TEST(Fonts, ChildrenFollowTheParentFontUntilTheyHaveTheirOwn) {
  TFormTester t;
  auto* panel = t.Create<TPanel>(0, 0, 200, 100);
  auto* e = t.Create<TEdit>(5, 5, 80, 21, panel);
  panel->GetFont()->SetName("Arial");
  panel->GetFont()->SetStyle(TFontStyles{fsBold});
  EXPECT_EQ(e->GetFont()->GetName(), "Arial");
  EXPECT_TRUE(e->GetParentFont());
  e->GetFont()->SetHeight(-16);
  EXPECT_FALSE(e->GetParentFont());
  panel->GetFont()->SetName("Courier New");
  EXPECT_EQ(e->GetFont()->GetName(), "Arial");
  e->SetParentFont(true);
  EXPECT_EQ(e->GetFont()->GetName(), "Courier New");
  EXPECT_EQ(e->GetFont()->GetHeight(), panel->GetFont()->GetHeight());
  // Colours follow the same rule through ParentColor.
  auto* l = t.Create<TLabel>(5, 40, 50, 13, panel);
  panel->SetColor(clYellow);
  EXPECT_EQ(l->GetColor(), clYellow);
  l->SetColor(clRed);
  EXPECT_FALSE(l->GetParentColor());
}

TEST(Label, AutoSizeFollowsTheCaption) {
  TFormTester t;
  auto* l = t.Create<TLabel>(10, 10);
  l->SetCaption("Short");
  int w = l->GetWidth();
  l->SetCaption("A much longer caption");
  EXPECT_GT(l->GetWidth(), w);
  EXPECT_EQ(l->ShownText(), "A much longer caption");
  l->SetCaption("&Name && Co");
  EXPECT_EQ(l->ShownText(), "Name & Co");
  l->SetAutoSize(false);
  l->SetWidth(20);
  l->SetCaption("Another long caption");
  EXPECT_EQ(l->GetWidth(), 20);
}

TEST(SpeedButton, GroupedButtonsLatchExclusively) {
  TFormTester t;
  auto* a = t.Create<TSpeedButton>(10, 10);
  auto* b = t.Create<TSpeedButton>(40, 10);
  a->SetGroupIndex(1);
  b->SetGroupIndex(1);
  t.Click(a);
  EXPECT_TRUE(a->GetDown());
  t.Click(b);
  EXPECT_TRUE(b->GetDown());
  EXPECT_FALSE(a->GetDown());
  t.Click(b);  // the last one down stays down without AllowAllUp
  EXPECT_TRUE(b->GetDown());
  // A press released outside the button is no click.
  int clicks = 0;
  auto* c = t.Create<TSpeedButton>(100, 10);
  c->SetOnClick([&](TObject*) { ++clicks; });
  t.MouseDown(c);
  EXPECT_TRUE(c->IsPressed());
  t.MouseMove(c, 50, 50);
  EXPECT_EQ(c->State(), bsUp);
  t.MouseUp(c, 50, 50);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(c->IsPressed());
}

// Logs pointer enter and leave.
class TPointerEdit : public TEdit {
 public:
  TPointerEdit(TComponent* o, std::string* log) : TEdit(o), log_(log) {}
  void Dispatch(TMessage& m) override {
    if (m.Msg == CM_MOUSEENTER) *log_ += GetName() + "+";
    if (m.Msg == CM_MOUSELEAVE) *log_ += GetName() + "-";
    TEdit::Dispatch(m);
  }

 private:
  std::string* log_;
};

TEST(Pointer, EnterAndLeaveFollowThePointer) {
  TFormTester t;
  std::string log;
  auto make = [&](const char* name, int top) {
    auto* e = new TPointerEdit(t.Form(), &log);
    e->SetName(name);
    e->SetParent(t.Form());
    e->SetBounds(10, top, 80, 21);
    return e;
  };
  auto* a = make("A", 10);
  auto* b = make("B", 40);
  t.MouseEnter(a);
  t.MouseMove(a, 5, 5);  // moving inside: nothing new
  t.MouseEnter(b);
  t.MouseLeave();
  EXPECT_EQ(log, "A+A-B+B-");
  EXPECT_FALSE(b->MouseInControl());
  b->SetEnabled(false);  // a disabled control still sees the pointer
  t.MouseEnter(b);
  EXPECT_TRUE(b->MouseInControl());
}

// The pointer takes the shape of what is under it, and the window system is told of each change.
TEST(Pointer, TheShapeIsThatOfTheControlUnderIt) {
  TFormTester t;
  auto* edit = t.Create<TEdit>(10, 10, 80, 21);
  auto* hand = t.Create<TButton>(10, 40, 80, 25);
  hand->SetCursor(crHandPoint);
  auto* busy = t.Create<TPanel>(100, 10, 150, 100);
  busy->SetCursor(crHourGlass);
  auto* label = new TLabel(t.Form());
  label->SetParent(busy);
  label->SetBounds(5, 5, 60, 16);
  auto* inner = new TEdit(t.Form());
  inner->SetParent(busy);
  inner->SetBounds(5, 40, 80, 21);
  auto* arrowEdit = t.Create<TEdit>(10, 120, 80, 21);
  arrowEdit->SetCursor(crArrow);
  auto* off = t.Create<TEdit>(10, 150, 80, 21);
  off->SetEnabled(false);
  const struct {
    const char* What;
    TControl* Over;
    TCursor Shape;
  } cases[] = {
      {"an edit", edit, crIBeam},
      {"a control's own", hand, crHandPoint},
      {"a panel's own", busy, crHourGlass},
      {"a label on it shows the panel's", label, crHourGlass},
      {"a windowed child its own", inner, crIBeam},
      {"an edit told otherwise", arrowEdit, crArrow},
      {"a disabled edit", off, crArrow},
      {"the form", t.Form(), crArrow},
  };
  for (const auto& c : cases) {
    t.MouseMove(c.Over, 2, 2);
    EXPECT_EQ(t.Form()->PointerShape(), c.Shape) << c.What;
    EXPECT_EQ(HeadlessBackend()->PointerShape(), c.Shape) << c.What;
    EXPECT_EQ(HeadlessBackend()->PointerForm(), t.Form()) << c.What;
  }
  // Back over the window after leaving it, the shape is told again.
  t.MouseMove(edit, 2, 2);
  t.MouseLeave();
  HeadlessBackend()->SetPointerShape(nullptr, crArrow);
  t.MouseMove(edit, 3, 3);
  EXPECT_EQ(HeadlessBackend()->PointerShape(), crIBeam);
}

}  // namespace

namespace {

TEST(Layout, ConstraintsLimitTheSize) {
  TFormTester t;
  auto* p = t.Create<TPanel>(0, 0, 100, 50);
  p->GetConstraints()->SetMinWidth(60);
  p->GetConstraints()->SetMaxHeight(40);
  EXPECT_EQ(p->GetHeight(), 40);  // applied at once
  p->SetWidth(10);
  EXPECT_EQ(p->GetWidth(), 60);
  p->SetOnConstrainedResize([](TObject*, int& minW, int&, int&, int&) { minW = 80; });
  p->SetWidth(70);
  EXPECT_EQ(p->GetWidth(), 80);
  bool allow = false;
  p->SetOnCanResize([&](TObject*, int&, int&, bool& ok) { ok = allow; });
  p->SetWidth(200);
  EXPECT_EQ(p->GetWidth(), 80);
}

// Without a window (a form never shown) the frame still follows the style: the border style,
// Ctl3D, and the Ctl3D a new parent passes on.
TEST(Layout, FrameFollowsTheStyleOnAFormNeverShown) {
  std::unique_ptr<TForm> form(new TForm(nullptr));
  auto* panel = new TPanel(form.get());
  panel->SetParent(form.get());
  panel->SetCtl3D(false);
  auto* e = new TEdit(form.get());
  e->SetParent(form.get());
  e->SetBounds(10, 60, 100, 21);
  ASSERT_FALSE(e->HandleAllocated());
  EXPECT_EQ(e->GetClientWidth(), 96);
  struct Step {
    const char* Name;
    std::function<void()> Change;
    int ClientWidth;
  };
  const Step steps[] = {
      {"flat", [&] { e->SetCtl3D(false); }, 98},
      {"no border", [&] { e->SetBorderStyle(bsNone); }, 100},
      {"single border again", [&] { e->SetBorderStyle(bsSingle); }, 98},
      {"the form's Ctl3D", [&] { e->SetParentCtl3D(true); }, 96},
      {"the flat panel's Ctl3D", [&] { e->SetParent(panel); }, 98},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.Name);
    s.Change();
    EXPECT_EQ(e->GetClientWidth(), s.ClientWidth);
    EXPECT_EQ(e->GetClientOffset().X, (100 - s.ClientWidth) / 2);
  }
}

TEST(FormVisibility, VisibleShowsAndHidesLikeShowAndHide) {
  TFormTester t;
  auto* e = t.Create<TEdit>(10, 10);
  t.Focus(e);
  auto* other = new TForm(nullptr);
  std::unique_ptr<TForm> own(other);
  other->SetVisible(true);
  EXPECT_TRUE(other->Active());
  EXPECT_FALSE(e->Focused());
  other->SetVisible(false);
  EXPECT_TRUE(t.Form()->Active());
  EXPECT_TRUE(e->Focused());
}

}  // namespace

namespace {

TEST(Accelerators, AltLetterReachesTheMarkedControl) {
  TFormTester t;
  auto* name = t.Create<TEdit>(80, 10);
  auto* label = t.Create<TLabel>(10, 10);
  label->SetCaption("&Name");
  label->SetFocusControl(name);
  auto* cb = t.Create<TCheckBox>(10, 40);
  cb->SetCaption("Show &totals");
  auto* b = t.Create<TButton>(10, 70);
  b->SetCaption("&Apply");
  int applied = 0;
  b->SetOnClick([&](TObject*) { ++applied; });
  auto* other = t.Create<TEdit>(80, 100);
  t.Focus(other);
  t.Press('N', TShiftState{ssAlt});
  EXPECT_EQ(t.Focused(), name);
  t.Press('T', TShiftState{ssAlt});
  EXPECT_TRUE(cb->GetChecked());
  EXPECT_EQ(t.Focused(), cb);
  t.Press('A', TShiftState{ssAlt});
  EXPECT_EQ(applied, 1);
  t.Focus(other);
  t.Press('Q', TShiftState{ssAlt});  // nothing marks Q: nothing happens
  EXPECT_EQ(t.Focused(), other);
  EXPECT_EQ(other->GetText(), "");
}

}  // namespace

namespace {

// A control of a class the form knows nothing of: it answers the form's questions itself.
class TStamp : public TWinControl {
 public:
  TStamp(TComponent* Owner, std::string* Log) : TWinControl(Owner), log_(Log) {}
  bool DialogChar(char Key) override {
    if (Key != 'Z') return TWinControl::DialogChar(Key);
    *log_ += "stamp Alt+Z ";
    return true;
  }
  bool FocusDialogKey(Word Key, TShiftState) override {
    if (Key != VK_ESCAPE) return false;
    *log_ += "stamp focused Esc ";
    return true;
  }
  bool FormDialogKey(Word Key, TShiftState Shift) override {
    if (Key != VK_RETURN || !Shift.Contains(ssCtrl)) return false;
    *log_ += "stamp Ctrl+Enter ";
    return true;
  }
  // A strip 20 pixels high just below the control.
  TRect OverlayRect() const override { return TRect{0, FHeight, FWidth, FHeight + 20}; }
  void PaintOverlay(TCanvas& Canvas) override { FillRectColor(Canvas, OverlayRect(), clRed); }

 private:
  std::string* log_;
};

TEST(DialogKeys, GoToTheFocusedControlsThenTheFormThenTheControlsInTabOrder) {
  TFormTester t;
  std::string log;
  auto* pc = t.Create<TPageControl>(10, 10, 200, 120);
  TTabSheet* pages[3];
  for (int i = 0; i < 3; ++i) {
    pages[i] = new TTabSheet(t.Form());
    pages[i]->SetPageControl(pc);
    pages[i]->SetCaption("P" + std::to_string(i));
  }
  pc->SetOnChange([&](TObject*) { log += "page " + std::to_string(pc->GetActivePageIndex()) + " "; });
  auto* onPage = t.Create<TEdit>(5, 5, 80, 21, pages[0]);
  auto* outside = t.Create<TEdit>(220, 10, 80, 21);
  auto* ok = t.Create<TButton>(220, 40);
  ok->SetDefault(true);
  ok->SetOnClick([&](TObject*) { log += "ok "; });
  auto* cancel = t.Create<TButton>(220, 70);
  cancel->SetCancel(true);
  cancel->SetOnClick([&](TObject*) { log += "cancel "; });
  auto* stamp = new TStamp(t.Form(), &log);
  stamp->SetParent(t.Form());
  stamp->SetBounds(220, 100, 80, 20);
  stamp->SetTabStop(true);

  const TShiftState none{}, ctrl{ssCtrl}, ctrlShift{ssCtrl, ssShift}, ctrlAlt{ssCtrl, ssAlt},
      alt{ssAlt};
  struct Case {
    const char* Name;
    TWinControl* Focus;
    Word Key;
    TShiftState Shift;
    const char* Log;
  } cases[] = {
      {"Ctrl+Tab inside a page control turns to the next page", onPage, VK_TAB, ctrl, "page 1 "},
      {"Ctrl+Shift+Tab turns back (wrapping)", onPage, VK_TAB, ctrlShift, "page 2 "},
      {"Ctrl+Tab outside a page control is nothing", outside, VK_TAB, ctrl, ""},
      {"Ctrl+Alt+Tab is nothing", onPage, VK_TAB, ctrlAlt, ""},
      {"Enter clicks the default button", outside, VK_RETURN, none, "ok "},
      {"Esc clicks the cancel button", onPage, VK_ESCAPE, none, "cancel "},
      {"Ctrl+Enter skips the buttons for a control that asks for it", outside, VK_RETURN, ctrl,
       "stamp Ctrl+Enter "},
      {"the focused control answers before the form's buttons", stamp, VK_ESCAPE, none,
       "stamp focused Esc "},
      {"Alt+letter reaches an accelerator of a class of its own", outside, 'Z', alt,
       "stamp Alt+Z "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    pc->SetActivePage(pages[0]);
    t.Focus(c.Focus);
    log.clear();
    t.Press(c.Key, c.Shift);
    EXPECT_EQ(log, c.Log);
  }

  // Only shown, enabled buttons answer.
  t.Focus(outside);
  log.clear();
  ok->SetEnabled(false);
  t.Press(VK_RETURN);
  cancel->SetVisible(false);
  t.Press(VK_ESCAPE);
  EXPECT_EQ(log, "");
  EXPECT_EQ(t.Focused(), outside);
}

TEST(Overlay, IsPaintedOverTheOtherControlsAndTakesTheMouse) {
  TFormTester t;
  std::string log;
  auto* stamp = new TStamp(t.Form(), &log);
  stamp->SetParent(t.Form());
  stamp->SetBounds(10, 10, 100, 20);
  auto* below = t.Create<TEdit>(10, 32, 100, 21);  // under the strip
  stamp->SetOnMouseDown([&](TObject*, TMouseButton, TShiftState, int, int Y) {
    log += "stamp down at " + std::to_string(Y);
  });
  t.Form()->SetOverlay(stamp);
  t.Form()->InvalidateRect(TRect{0, 0, 200, 100});
  t.Render();
  EXPECT_EQ(t.PixelOf(below, 5, 5), clRed);
  t.Click(below, 5, 5);
  EXPECT_EQ(log, "stamp down at 29");  // in the stamp's client coordinates
  EXPECT_NE(t.Focused(), below);

  t.Form()->SetOverlay(nullptr);
  t.Form()->InvalidateRect(TRect{0, 0, 200, 100});
  t.Render();
  EXPECT_NE(t.PixelOf(below, 5, 5), clRed);
  t.Click(below, 5, 5);
  EXPECT_EQ(t.Focused(), below);
}

TEST(Backend, AProgramWithoutOneIsToldHowToInstallIt) {
  TFormTester t;
  Application->SetBackend(nullptr);
  try {
    MessageBeep();
    ADD_FAILURE() << "no exception";
  } catch (const EInvalidOperation& e) {
    EXPECT_NE(e.Message().find("UseHeadlessBackend()"), std::string::npos) << e.Message();
  }
  UseHeadlessBackend();
}

}  // namespace
