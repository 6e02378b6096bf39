// The palette's edits that hold their own value: typing per kind, display options, the sign
// keys, the null state, the keyboard conventions, the exit protocol and form files.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/VRQNKTNumEdit.h"
#include "platform/classes/FormFile.h"
#include "platform/controls/Application.h"
#include "platform/testing/FormTester.h"
#include "tests/core/NKTEditRig.h"

namespace {

using NKTEdit = NKTEditRig;

TEST_F(NKTEdit, TypedTextBecomesTheValueOfEachKind) {
  struct Case {
    std::function<TVRQBaseEdit*()> make;
    std::string typed;
    std::string shown;
    std::function<Extended(TVRQBaseEdit*)> value;
    Extended expected;
  } cases[] = {
      {[&] { return Add<TVRQIntEdit>(); }, "-1234", "-1234",
       [](TVRQBaseEdit* e) { return Extended(static_cast<TVRQIntEdit*>(e)->GetValue()); }, -1234},
      {[&] { return Add<TVRQPosEdit>(); }, "1,234", "1234",
       [](TVRQBaseEdit* e) { return Extended(static_cast<TVRQPosEdit*>(e)->GetValue()); }, 1234},
      // What was typed is kept; the text shows it to the control's decimals.
      {[&] { return Add<TVRQFloatEdit>(); }, "3.14159", "3.1416",
       [](TVRQBaseEdit* e) { return static_cast<TVRQFloatEdit*>(e)->GetValue(); }, 3.14159L},
      {[&] { return Add<TVRQPosFloatEdit>(); }, "2.5", "2.5000",
       [](TVRQBaseEdit* e) { return static_cast<TVRQPosFloatEdit*>(e)->GetAsFloat(); }, 2.5},
      {[&] { return Add<TVRQPercentEdit>(); }, "12.5", "12.50",
       [](TVRQBaseEdit* e) { return static_cast<TVRQPercentEdit*>(e)->GetAsFloat(); }, 0.125},
      {[&] { return Add<TVRQSciFloatEdit>(); }, "1.5E3", "1.5000E+03",
       [](TVRQBaseEdit* e) { return static_cast<TVRQSciFloatEdit*>(e)->GetValue(); }, 1500},
      {[&] { return Add<TVRQSciFloatEdit>(); }, "-2e-4", "-2.0000E-04",
       [](TVRQBaseEdit* e) { return static_cast<TVRQSciFloatEdit*>(e)->GetValue(); }, -2e-4L},
  };
  for (const Case& c : cases) {
    TVRQBaseEdit* e = c.make();
    Enter(e, c.typed);
    EXPECT_EQ(e->GetText(), c.shown) << c.typed;
    EXPECT_EQ(c.value(e), c.expected) << c.typed;
  }
  EXPECT_EQ(Tester.BeepCount(), 0);
  // A positive edit refuses '-'; a second decimal separator beeps and is dropped.
  auto* pos = Add<TVRQPosEdit>();
  Enter(pos, "-5");
  EXPECT_EQ(pos->GetValue(), 5);
  auto* f = Add<TVRQFloatEdit>();
  Enter(f, "1.2.3");
  EXPECT_EQ(f->GetValue(), 1.23L);
  EXPECT_EQ(Tester.BeepCount(), 2);
}

TEST_F(NKTEdit, ShowingNeverChangesTheValue) {
  auto* f = Add<TVRQFloatEdit>();
  f->SetDecimalPlaces(2);
  f->SetValue(2.5678L);
  EXPECT_EQ(f->GetText(), "2.57");
  // A visit without typing, and a display option, keep the value as it was set.
  Tester.Focus(f);
  Tester.Focus(Other);
  EXPECT_EQ(f->GetValue(), 2.5678L);
  f->SetDecimalPlaces(0);
  EXPECT_EQ(f->GetText(), "3");
  f->SetDecimalPlaces(3);
  EXPECT_EQ(f->GetText(), "2.568");
  EXPECT_EQ(f->GetValue(), 2.5678L);
  // Turning Scaled off shows the fraction; the fraction itself does not move.
  auto* p = Add<TVRQPercentEdit>();
  p->SetAsFloat(0.12345L);
  EXPECT_EQ(p->GetText(), "12.35");
  p->SetScaled(false);
  EXPECT_EQ(p->GetText(), "0.12");
  EXPECT_EQ(p->GetAsFloat(), 0.12345L);
  p->SetShowPercent(true);
  EXPECT_EQ(p->GetText(), "0.12%");
}

TEST_F(NKTEdit, DisplayOptionsAndZeroPadding) {
  auto* e = Add<TVRQIntEdit>();
  e->SetMaxLength(6);
  e->SetZeroPad(true);
  struct Case {
    Int64 value;
    bool posSign, thousands, blankZero;
    const char* shown;
  } cases[] = {
      {42, false, false, false, "000042"},  {-42, false, false, false, "-00042"},
      {42, true, false, false, "+00042"},   {1234, false, true, false, "01,234"},
      {0, true, false, false, "000000"},    {0, false, false, true, ""},
  };
  for (const Case& c : cases) {
    e->SetShowPosSign(c.posSign);
    e->SetShowThousandSeparators(c.thousands);
    e->SetBlankWhenZero(c.blankZero);
    e->SetValue(c.value);
    EXPECT_EQ(e->GetText(), c.shown) << c.value;
  }
  // The core switches are put back after every display.
  EXPECT_FALSE(VRQBlankWhenZero);
  EXPECT_FALSE(VRQNumPosSign);
  e->SetValue(-5);
  e->SetColorFontNeg(clRed);
  EXPECT_EQ(e->GetFont()->GetColor(), clRed);
  e->SetValue(5);
  EXPECT_EQ(e->GetFont()->GetColor(), clWindowText);
}

TEST_F(NKTEdit, SignKeysChangeTheSign) {
  auto* e = Add<TVRQIntEdit>();
  struct Case {
    Int64 start;
    bool toggling;
    char key;
    Int64 result;
  } cases[] = {
      {42, true, '-', -42}, {-42, true, '-', 42},  {-42, false, '-', -42},
      {42, false, '-', -42}, {-42, true, '+', 42}, {42, false, '+', 42},
  };
  for (const Case& c : cases) {
    e->SetValue(c.start);
    e->SetShowPosSign(false);
    e->SetUseSignToggling(c.toggling);
    Tester.Focus(e);
    Tester.Press(VK_END);  // the caret after the number, nothing selected
    Tester.KeyPress(c.key);
    EXPECT_EQ(e->GetValue(), c.result) << c.start << " " << c.key << " " << c.toggling;
    // The redisplay keeps the caret after the digits: the next digit goes there.
    Tester.KeyPress('1');
    EXPECT_EQ(e->GetValue(), c.result * 10 + (c.result < 0 ? -1 : 1)) << c.start << " " << c.key;
    Tester.Focus(Other);
  }
  // Over a selection (all of it, on entering) '-' starts a new negative number; a read-only
  // edit refuses the sign keys.
  Tester.Focus(e);
  Tester.Type("-7");
  EXPECT_EQ(e->GetValue(), -7);
  e->SetReadOnly(true);
  Tester.KeyPress('-');
  EXPECT_EQ(e->GetValue(), -7);
}

TEST_F(NKTEdit, NullStateByKeyAndTyping) {
  auto* e = Add<TVRQFloatEdit>();
  e->SetValue(5);
  int nulls = 0;
  e->SetOnNull([&](TObject*) { ++nulls; });
  Tester.Focus(e);
  Tester.KeyPress(14);  // Ctrl+N
  EXPECT_TRUE(e->GetNull());
  EXPECT_EQ(e->GetText(), "(null)");
  EXPECT_EQ(e->GetValue(), 0);
  EXPECT_EQ(nulls, 1);
  Tester.KeyPress(8);  // nothing to delete
  Tester.Press(VK_END);
  Tester.Press(VK_DELETE);
  Tester.Press(VK_HOME);
  Tester.Press(VK_DELETE);
  EXPECT_TRUE(e->GetNull());
  EXPECT_EQ(e->GetText(), "(null)");
  Tester.KeyPress('7');  // replaces the null text
  EXPECT_FALSE(e->GetNull());
  EXPECT_EQ(e->GetValue(), 7);
  Tester.Focus(Other);
  EXPECT_EQ(e->GetText(), "7.0000");
  e->SetNull(true);
  e->SetBlankWhenNull(true);
  EXPECT_EQ(e->GetText(), "");
  // A read-only null edit stays null whatever is typed.
  e->SetReadOnly(true);
  Tester.Focus(e);
  Tester.KeyPress('3');
  EXPECT_TRUE(e->GetNull());
  e->SetAllowKbdNull(false);
  e->SetReadOnly(false);
  Tester.KeyPress('3');
  Tester.KeyPress(14);
  EXPECT_FALSE(e->GetNull());
  EXPECT_EQ(e->GetValue(), 3);
}

TEST_F(NKTEdit, EscPutsBackTheEnteredValueOrUndoes) {
  auto* e = Add<TVRQIntEdit>();
  e->SetValue(10);
  Tester.Focus(e);
  Tester.Type("99");
  EXPECT_EQ(e->GetValue(), 99);
  Tester.Press(VK_ESCAPE);
  EXPECT_EQ(e->GetValue(), 10);
  EXPECT_EQ(e->GetText(), "10");
  VRQESCAsUndo = true;
  Tester.Type("5");
  Tester.Press(VK_ESCAPE);  // undoes the typing
  EXPECT_EQ(e->GetText(), "10");
  EXPECT_EQ(e->GetValue(), 10);
}

TEST_F(NKTEdit, EnterAndArrowsMoveTheFocusWhenSwitchedOn) {
  auto* a = Add<TVRQIntEdit>();
  auto* b = Add<TVRQIntEdit>();
  Tester.Focus(a);
  Tester.Press(VK_RETURN);
  EXPECT_EQ(Tester.Focused(), a);
  VRQEnterAsTab = true;
  Tester.Press(VK_RETURN);
  EXPECT_EQ(Tester.Focused(), b);
  VRQArrowsAsTab = true;
  Tester.Press(VK_UP);
  EXPECT_EQ(Tester.Focused(), a);
  Tester.Press(VK_DOWN, {ssShift});  // with a modifier the key is the edit's
  EXPECT_EQ(Tester.Focused(), a);
}

TEST_F(NKTEdit, BoundsAreReportedOnLeaving) {
  auto* i = Add<TVRQIntEdit>();
  i->SetBoundsValidation(true);
  i->SetBoundLower(1);
  i->SetBoundUpper(10);
  Enter(i, "11");
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "Your entered Value is above the acceptable limit of 10");
  EXPECT_EQ(Tester.Focused(), i);  // the focus came back
  EXPECT_EQ(i->GetBoundsError(), ebeAbove);
  EXPECT_EQ(i->GetValue(), 11);    // reported, not changed
  i->SetValue(5);
  auto* f = Add<TVRQFloatEdit>();
  f->SetBoundsValidation(true);
  f->SetBoundUpper(100);
  f->SetDecimalPlaces(2);
  std::vector<TVRQBoundsError> kinds;
  f->SetOnBoundsError([&](TObject*, std::string, TVRQBoundsError k) { kinds.push_back(k); });
  Enter(f, "-1");
  Enter(f, "150");
  Enter(f, "50");
  EXPECT_EQ(kinds, (std::vector<TVRQBoundsError>{ebeBelow, ebeAbove}));
  EXPECT_EQ(Messages().size(), 1u);
  VRQBlankWhenZero = true;  // a zero bound is still shown
  auto* z = Add<TVRQIntEdit>();
  z->SetBoundsValidation(true);
  Enter(z, "3");
  EXPECT_EQ(Messages().back(), "Your entered Value is above the acceptable limit of 0");
}

TEST_F(NKTEdit, ExitStartAndConversionErrors) {
  auto* f = Add<TVRQFloatEdit>();
  f->SetOnExitStart([](TObject*, std::string& text, bool& validate) {
    if (text == "1") text = "7";  // the handler sees what was typed
    validate = false;
  });
  f->SetBoundsValidation(true);  // suppressed by the handler
  Enter(f, "1");
  EXPECT_EQ(f->GetValue(), 7);
  EXPECT_TRUE(Messages().empty());
  // Text that is no number: the exit fails and the focus stays, the text is kept.
  auto* g = Add<TVRQFloatEdit>();
  g->SetValue(2);
  Tester.Focus(g);
  Tester.SetClipboardText("abc");
  Tester.Press('V', {ssCtrl});
  Tester.Focus(Other);
  EXPECT_EQ(Tester.Focused(), g);
  EXPECT_EQ(g->GetText(), "abc");
  EXPECT_EQ(g->GetValue(), 2);
  ASSERT_FALSE(Tester.HandledExceptions().empty());
  std::vector<std::string> reported;
  g->SetOnConvertError([&](TObject*, std::string text) { reported.push_back(text); });
  Tester.Focus(Other);
  EXPECT_EQ(reported, std::vector<std::string>{"abc"});
  EXPECT_EQ(Tester.Focused(), g);
}

TEST_F(NKTEdit, ColoursFollowFocusReadOnlyAndEnabled) {
  auto* e = Add<TVRQIntEdit>();
  e->SetColorFocus(clYellow);
  e->SetColorRW(clWhite);
  e->SetColorRO(clSilver);
  e->SetColorDisabled(clGray);
  EXPECT_EQ(e->GetColor(), clWhite);
  Tester.Focus(e);
  EXPECT_EQ(e->GetColor(), clYellow);
  Tester.Focus(Other);
  EXPECT_EQ(e->GetColor(), clWhite);
  e->SetReadOnly(true);
  EXPECT_EQ(e->GetColor(), clSilver);
  EXPECT_FALSE(e->GetTabStop());
  e->SetReadOnly(false);
  EXPECT_TRUE(e->GetTabStop());
  e->SetEnabled(false);
  EXPECT_EQ(e->GetColor(), clGray);
}

TEST_F(NKTEdit, TextEditCleansUpOnLeaving) {
  auto* e = Add<TVRQNKTEdit>();
  struct Case {
    bool leading, trailing, proper;
    const char* typed;
    const char* left;
  } cases[] = {
      {false, true, false, "  ann  ", "  ann"},
      {true, true, false, "  ann  ", "ann"},
      {true, true, true, " o'neil-SMITH jr. ", "O'neil-Smith Jr."},
      {false, false, false, " x ", " x "},
  };
  for (const Case& c : cases) {
    e->SetTrimLeading(c.leading);
    e->SetTrimTrailing(c.trailing);
    e->SetProperAdjust(c.proper);
    Enter(e, c.typed);
    EXPECT_EQ(e->GetText(), c.left) << c.typed;
  }
  e->SetNull(true);
  EXPECT_EQ(e->GetText(), "(null)");
  Tester.Focus(e);
  Tester.Type("new");
  EXPECT_FALSE(e->GetNull());
  EXPECT_EQ(e->GetText(), "new");
}

TEST_F(NKTEdit, EveryEditStreamsItsValueAndOptions) {
  auto* i = Add<TVRQIntEdit>();
  i->SetName("Qty");
  i->SetValue(-12);
  i->SetZeroPad(true);
  auto* f = Add<TVRQFloatEdit>();
  f->SetName("Price");
  f->SetValue(0.1L);
  f->SetBoundUpper(99.5);
  auto* p = Add<TVRQPercentEdit>();
  p->SetName("Rate");
  p->SetAsFloat(0.25);
  p->SetShowPercent(true);
  auto* s = Add<TVRQSciFloatEdit>();
  s->SetName("Sci");
  s->SetNull(true);
  auto* t = Add<TVRQNKTEdit>();
  t->SetName("Name");
  t->SetText("it's");
  t->SetFlat(true);
  const std::string text = WriteComponentToText(Tester.Form());
  EXPECT_EQ(text.find("AsFloat"), std::string::npos) << text;
  EXPECT_EQ(text.find("Version"), std::string::npos) << text;
  std::unique_ptr<TComponent> back(ReadComponentFromText(text));
  auto* i2 = dynamic_cast<TVRQIntEdit*>(back->FindComponent("Qty"));
  ASSERT_NE(i2, nullptr);
  EXPECT_EQ(i2->GetValue(), -12);
  EXPECT_TRUE(i2->GetZeroPad());
  auto* f2 = dynamic_cast<TVRQFloatEdit*>(back->FindComponent("Price"));
  ASSERT_NE(f2, nullptr);
  EXPECT_EQ(f2->GetValue(), 0.1L);
  EXPECT_EQ(f2->GetBoundUpper(), 99.5L);
  EXPECT_EQ(f2->GetText(), "0.1000");
  auto* p2 = dynamic_cast<TVRQPercentEdit*>(back->FindComponent("Rate"));
  ASSERT_NE(p2, nullptr);
  EXPECT_EQ(p2->GetAsFloat(), 0.25L);
  EXPECT_EQ(p2->GetText(), "25.00%");
  auto* s2 = dynamic_cast<TVRQSciFloatEdit*>(back->FindComponent("Sci"));
  ASSERT_NE(s2, nullptr);
  EXPECT_TRUE(s2->GetNull());
  EXPECT_EQ(s2->GetText(), "(null)");
  auto* t2 = dynamic_cast<TVRQNKTEdit*>(back->FindComponent("Name"));
  ASSERT_NE(t2, nullptr);
  EXPECT_EQ(t2->GetText(), "it's");
  EXPECT_TRUE(t2->GetFlat());
  for (const char* name : {"TVRQNKTEdit", "TVRQPosEdit", "TVRQIntEdit", "TVRQPosFloatEdit",
                           "TVRQFloatEdit", "TVRQSciFloatEdit", "TVRQPercentEdit"}) {
    std::unique_ptr<TComponent> c(CreateComponent(name, nullptr));
    ASSERT_NE(c, nullptr) << name;
    EXPECT_TRUE(c->InheritsFrom(TVRQNKTCustomEdit::StaticClass())) << name;
  }
}

}  // namespace
