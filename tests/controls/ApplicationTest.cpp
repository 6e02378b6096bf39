// The application: timers on the virtual clock, modal forms, message boxes, exceptions.
#include <gtest/gtest.h>

#include "platform/testing/FormTester.h"

namespace {

TEST(Timers, FireAtTheirDueTimesOnTheVirtualClock) {
  TFormTester t;
  auto* timer = new TTimer(t.Form());
  timer->SetInterval(100);
  uint64_t start = t.Now();
  std::vector<uint64_t> fired;
  timer->SetOnTimer([&](TObject*) { fired.push_back(t.Now() - start); });
  t.AdvanceClock(99);
  EXPECT_TRUE(fired.empty());
  t.AdvanceClock(251);
  EXPECT_EQ(fired, (std::vector<uint64_t>{100, 200, 300}));
  timer->SetEnabled(false);
  t.AdvanceClock(1000);
  EXPECT_EQ(fired.size(), 3u);
  // Enabling again restarts the interval from now.
  timer->SetEnabled(true);
  t.AdvanceClock(100);
  EXPECT_EQ(fired.size(), 4u);
  EXPECT_EQ(fired.back(), 1450u);
}

TEST(Timers, AnExceptionFromOnTimerIsHandledAndTheTimerGoesOn) {
  TFormTester t;
  auto* timer = new TTimer(t.Form());
  timer->SetInterval(10);
  int calls = 0;
  timer->SetOnTimer([&](TObject*) {
    ++calls;
    throw EInvalidOperation("tick failed");
  });
  t.AdvanceClock(30);
  EXPECT_EQ(calls, 3);
  ASSERT_EQ(t.HandledExceptions().size(), 3u);
  EXPECT_EQ(t.HandledExceptions()[0].Sender, timer);
  EXPECT_EQ(t.MessageBoxes().size(), 3u);
}

TEST(Timers, TwoTimersInterleaveInTimeOrder) {
  TFormTester t;
  std::string order;
  auto* a = new TTimer(t.Form());
  a->SetInterval(30);
  a->SetOnTimer([&](TObject*) { order += 'a'; });
  auto* b = new TTimer(t.Form());
  b->SetInterval(20);
  b->SetOnTimer([&](TObject*) { order += 'b'; });
  t.AdvanceClock(60);
  EXPECT_EQ(order, "babab");  // 20 b, 30 a, 40 b, then both at 60 in the order they started
}

struct Dialog {
  TForm* Form;
  TEdit* Edit;
  TBitBtn* Ok;
  TBitBtn* Cancel;
};

Dialog MakeDialog() {
  auto* f = new TForm(nullptr);
  f->SetName("Dialog");
  auto* e = new TEdit(f);
  e->SetParent(f);
  e->SetBounds(8, 8, 100, 21);
  auto* ok = new TBitBtn(f);
  ok->SetParent(f);
  ok->SetKind(bkOK);
  ok->SetBounds(8, 40, 75, 25);
  auto* cancel = new TBitBtn(f);
  cancel->SetParent(f);
  cancel->SetKind(bkCancel);
  cancel->SetBounds(90, 40, 75, 25);
  return {f, e, ok, cancel};
}

TEST(Modal, AHandlerDrivesTheModalForm) {
  TFormTester t;
  auto* mainEdit = t.Create<TEdit>(10, 10);
  t.Focus(mainEdit);
  Dialog d = MakeDialog();
  std::unique_ptr<TForm> own(d.Form);
  bool sawFocus = false;
  t.OnModal([&](TFormTester& m, TCustomForm& form) {
    EXPECT_EQ(&form, d.Form);
    EXPECT_TRUE(form.Active());
    EXPECT_FALSE(mainEdit->Focused());
    sawFocus = m.Focused() == d.Edit;  // the first tab stop has the focus
    m.Type("hi");
    m.Click(d.Ok);
  });
  EXPECT_EQ(d.Form->ShowModal(), mrOk);
  EXPECT_TRUE(sawFocus);
  EXPECT_EQ(d.Edit->GetText(), "hi");
  EXPECT_FALSE(d.Form->GetVisible());
  EXPECT_TRUE(mainEdit->Focused());  // the focus is back where it was
}

TEST(Modal, EnterAndEscUseTheDefaultAndCancelButtons) {
  TFormTester t;
  Dialog d = MakeDialog();
  std::unique_ptr<TForm> own(d.Form);
  t.OnModal([&](TFormTester& m, TCustomForm&) { m.Press(VK_RETURN); });
  EXPECT_EQ(d.Form->ShowModal(), mrOk);
  t.OnModal([&](TFormTester& m, TCustomForm&) { m.Press(VK_ESCAPE); });
  EXPECT_EQ(d.Form->ShowModal(), mrCancel);
}

TEST(Modal, WithoutAHandlerTheFormIsCancelled) {
  TFormTester t;
  Dialog d = MakeDialog();
  std::unique_ptr<TForm> own(d.Form);
  EXPECT_EQ(d.Form->ShowModal(), mrCancel);
  t.OnModal([&](TFormTester&, TCustomForm& f) { EXPECT_THROW(f.ShowModal(), EInvalidOperation); });
  EXPECT_EQ(d.Form->ShowModal(), mrCancel);
}

TEST(MessageBoxes, AreRecordedWithTextCaptionAndType) {
  TFormTester t;
  EXPECT_EQ(Application->MessageBox("Delete the record?", "Confirm", MB_YESNO | MB_ICONQUESTION),
            IDYES);
  t.SetMessageBoxAnswer([](const THeadlessMessageBox& b) { return b.Flags & MB_YESNO ? IDNO : IDOK; });
  EXPECT_EQ(Application->MessageBox("Really?", "Confirm", MB_YESNO), IDNO);
  ASSERT_EQ(t.MessageBoxes().size(), 2u);
  EXPECT_EQ(t.MessageBoxes()[0].Text, "Delete the record?");
  EXPECT_EQ(t.MessageBoxes()[0].Caption, "Confirm");
  EXPECT_EQ(t.MessageBoxes()[0].Flags, MB_YESNO | MB_ICONQUESTION);
  EXPECT_EQ(t.MessageBoxes()[1].Answer, IDNO);
}

TEST(Exceptions, FromAnOnChangeHandlerReachHandleException) {
  TFormTester t;
  auto* e = t.Create<TEdit>(10, 10);
  e->SetOnChange([](TObject*) { throw EConvertError("'1x' is not a valid integer value"); });
  t.Focus(e);
  t.Type("1x");
  EXPECT_EQ(e->GetText(), "1x");  // each character went in; the handler's failure was shown
  ASSERT_EQ(t.HandledExceptions().size(), 2u);
  EXPECT_EQ(t.HandledExceptions()[1].ClassName, "EConvertError");
  EXPECT_EQ(t.HandledExceptions()[1].Sender, e);
  ASSERT_EQ(t.MessageBoxes().size(), 2u);
  EXPECT_EQ(t.MessageBoxes()[1].Text, "'1x' is not a valid integer value.");
  EXPECT_EQ(t.MessageBoxes()[1].Flags, MB_OK | MB_ICONSTOP);
  // With OnException the application's handler decides; EAbort is always silent.
  std::string seen;
  Application->SetOnException([&](TObject*, Exception& ex) { seen = ex.Message(); });
  t.Type("2");
  EXPECT_EQ(seen, "'1x' is not a valid integer value");
  EXPECT_EQ(t.MessageBoxes().size(), 2u);
  Application->SetOnException(TExceptionEvent());
  e->SetOnChange([](TObject*) { Abort(); });
  t.Type("3");
  EXPECT_EQ(t.MessageBoxes().size(), 2u);
  EXPECT_EQ(t.HandledExceptions().back().ClassName, "EAbort");
}

TEST(Beeps, AreCounted) {
  TFormTester t;
  MessageBeep(0);
  MessageBeep(MB_ICONHAND);
  EXPECT_EQ(t.BeepCount(), 2);
  EXPECT_EQ(t.Backend()->Beeps()[1], MB_ICONHAND);
}

TEST(ScreenSize, DefaultsAndCanBeSet) {
  TFormTester t;
  EXPECT_EQ(Screen->GetWidth(), 1024);
  EXPECT_EQ(Screen->GetHeight(), 768);
  t.SetScreenSize(800, 600);
  EXPECT_EQ(Screen->GetWidth(), 800);
  auto* f = new TForm(nullptr);
  std::unique_ptr<TForm> own(f);
  f->SetBounds(0, 0, 200, 100);
  f->SetPosition(poScreenCenter);
  f->Show();
  EXPECT_EQ(f->GetLeft(), 300);
  EXPECT_EQ(f->GetTop(), 250);
  EXPECT_EQ(Screen->GetActiveForm(), f);
  f->Hide();
  EXPECT_EQ(Screen->GetActiveForm(), t.Form());
}

}  // namespace

namespace {

TEST(MainForm, RunShowsItAndClosingItEndsTheRun) {
  TFormTester t;
  auto* main = Application->CreateForm<TForm>();
  EXPECT_EQ(Application->GetMainForm(), main);
  auto* timer = new TTimer(main);
  timer->SetInterval(500);
  int ticks = 0;
  timer->SetOnTimer([&](TObject*) {
    if (++ticks == 3) main->Close();
  });
  Application->Run();  // headless: only timers can happen, on the virtual clock
  EXPECT_EQ(ticks, 3);
  EXPECT_FALSE(main->GetVisible());
  EXPECT_TRUE(Application->Terminated());
  delete main;
  EXPECT_EQ(Application->GetMainForm(), nullptr);
}

}  // namespace
