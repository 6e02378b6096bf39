// The palette's spin edits, which hold their own value: the step and wrap rule of every class
// from clicks and keys, typing finished by a click, a typed value pulled into range on leaving,
// read-only and EditorEnabled, held buttons on the application clock, the arrows-as-Tab hold,
// and form files.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/VRQDates.h"
#include "core/VRQNKTSpinEdit.h"
#include "platform/classes/FormFile.h"
#include "tests/core/NKTEditRig.h"

namespace {

class Spin : public NKTEditRig {
 protected:
  // Focus the inner edit, replace its text by typing, and leave it.
  template <class S>
  void Typed(S* s, const std::string& text) {
    Tester.Focus(s->InnerEdit());
    s->InnerEdit()->SelectAll();
    Tester.Type(text);
    Tester.Focus(Other);
  }
};

// A spin edit of any class seen through what the tables need.
struct TSpin {
  TWinControl* Control;
  TVRQSpeedBtn* Up;
  TVRQSpeedBtn* Down;
  std::function<long double()> Value;
};
template <class S, class R>
TSpin Of(S* s, R read) {
  return {s, s->UpButton(), s->DownButton(), [s, read] { return (long double)read(s); }};
}

enum Act { Up, Down, KeyUp, KeyDown, PgUp, PgDn, CtrlPgUp, CtrlPgDn };

TEST_F(Spin, StepAndWrapTableOfEveryClass) {
  constexpr int MaxInt = std::numeric_limits<Integer>::max();
  struct Case {
    const char* name;
    std::function<TSpin()> make;
    std::vector<Act> acts;
    std::vector<long double> values;
  } cases[] = {
      {"pos: Min cannot go below 0, steps clamp at it",
       [&] {
         auto* s = Add<TVRQPosSpinEdit>();
         s->SetMin(-5);
         EXPECT_EQ(s->GetMin(), 0);
         s->SetStep(2);
         s->SetValue(3);
         return Of(s, [](auto* s) { return s->GetValue(); });
       },
       {Down, Down, Down},
       {1, 0, 0}},
      {"pos: lands on Max, then wraps",
       [&] {
         auto* s = Add<TVRQPosSpinEdit>();
         s->SetStep(30);
         s->SetWrap(true);
         s->SetValue(90);
         return Of(s, [](auto* s) { return s->GetValue(); });
       },
       {Up, Up, Up},
       {100, 0, 30}},
      {"int: a negative range from keys",
       [&] {
         auto* s = Add<TVRQIntSpinEdit>();
         s->SetMin(-50);
         s->SetMax(-10);
         s->SetStep(15);
         s->SetWrap(true);
         s->SetValue(-20);
         return Of(s, [](auto* s) { return s->GetValue(); });
       },
       {KeyUp, KeyUp, KeyDown},
       {-10, -50, -10}},
      {"int: no overflow past the 32-bit range",
       [&] {
         auto* s = Add<TVRQIntSpinEdit>();
         s->SetMax(MaxInt);
         s->SetStep(MaxInt);
         s->SetValue(5);
         return Of(s, [](auto* s) { return s->GetValue(); });
       },
       {Up, Up},
       {MaxInt, MaxInt}},
      {"int: page keys step by PageStep, Ctrl+page keys go to the bounds",
       [&] {
         auto* s = Add<TVRQIntSpinEdit>();
         s->SetValue(50);
         return Of(s, [](auto* s) { return s->GetValue(); });
       },
       {PgUp, CtrlPgDn, PgDn, CtrlPgUp},
       {60, 0, 0, 100}},
      {"float: exact steps land on Max, then wrap",
       [&] {
         auto* s = Add<TVRQFloatSpinEdit>();
         s->SetMax(1);
         s->SetStep(0.25L);
         s->SetWrap(true);
         return Of(s, [](auto* s) { return s->GetValue(); });
       },
       {Up, Up, Up, Up, Up, Down},
       {0.25L, 0.5L, 0.75L, 1, 0, 1}},
      {"year: no wrap by default, page keys by ten",
       [&] {
         auto* s = Add<TVRQYearSpinEdit>();
         s->SetYear(2099);
         return Of(s, [](auto* s) { return s->GetYear(); });
       },
       {Up, Up, PgDn, CtrlPgDn},
       {2100, 2100, 2090, 1900}},
      {"month: wraps December to January, pages by three",
       [&] {
         auto* s = Add<TVRQMonthSpinEdit>();
         s->SetMonth(11);
         return Of(s, [](auto* s) { return s->GetMonth(); });
       },
       {Up, Up, Down, PgDn, PgUp, PgUp, PgUp},
       {12, 1, 12, 9, 12, 1, 4}},
      {"weekday: wraps Saturday to Sunday",
       [&] {
         auto* s = Add<TVRQDOWSpinEdit>();
         s->SetDOW(6);
         return Of(s, [](auto* s) { return s->GetDOW(); });
       },
       {KeyUp, KeyUp, KeyDown, CtrlPgDn},
       {7, 1, 7, 1}},
  };
  for (const Case& c : cases) {
    const TSpin s = c.make();
    Tester.Focus(s.Control);
    for (size_t i = 0; i < c.acts.size(); ++i) {
      switch (c.acts[i]) {
        case Up: Tester.Click(s.Up); break;
        case Down: Tester.Click(s.Down); break;
        case KeyUp: Tester.Press(VK_UP); break;
        case KeyDown: Tester.Press(VK_DOWN); break;
        case PgUp: Tester.Press(VK_PRIOR); break;
        case PgDn: Tester.Press(VK_NEXT); break;
        case CtrlPgUp: Tester.Press(VK_PRIOR, {ssCtrl}); break;
        case CtrlPgDn: Tester.Press(VK_NEXT, {ssCtrl}); break;
      }
      EXPECT_EQ(s.Value(), c.values[i]) << c.name << " step " << i;
    }
    Tester.Focus(Other);
    EXPECT_EQ(s.Value(), c.values.back()) << c.name << " after leaving";
    delete s.Control;
  }
}

// Typing is finished before a click steps (the focus round trip converts it), a typed value
// beyond the range is pulled in on leaving, and the year edit's two-digit rule applies to what
// is typed before the range does.
TEST_F(Spin, TypedValuesAreConvertedThenSteppedOrPulledIntoRange) {
  auto* i = Add<TVRQIntSpinEdit>();
  std::vector<TObject*> senders;
  i->SetOnUpClick([&](TObject* sender) {
    senders.push_back(sender);
    EXPECT_EQ(i->GetValue(), 47);  // the typing is the value before the step
  });
  Tester.Focus(i);
  EXPECT_EQ(Tester.Focused(), i->InnerEdit());
  i->InnerEdit()->SelectAll();
  Tester.Type("47");
  Tester.Click(i->UpButton());
  EXPECT_EQ(i->GetValue(), 48);
  EXPECT_EQ(Tester.Focused(), i->InnerEdit());
  ASSERT_EQ(senders.size(), 1u);
  EXPECT_EQ(senders[0], i->UpButton());
  i->SetOnUpClick(nullptr);

  struct Case {
    const char* typed;
    long double value;
  } ints[] = {{"1500", 100}, {"-7", 0}, {"4294967301", 100}, {"12", 12}};
  for (const Case& c : ints) {
    Typed(i, c.typed);
    EXPECT_EQ(i->GetValue(), c.value) << c.typed;
    EXPECT_EQ(i->InnerEdit()->GetValue(), c.value) << c.typed;
  }

  auto* f = Add<TVRQFloatSpinEdit>();
  f->SetMin(-1);
  for (const Case& c : {Case{"2.5", 2.5L}, Case{"250", 100}, Case{"-3", -1}}) {
    Typed(f, c.typed);
    EXPECT_EQ(f->GetValue(), c.value) << c.typed;
  }

  auto* y = Add<TVRQYearSpinEdit>();
  y->SetYearDigitType(e2yCutOff);
  y->SetYearCutoff(50);
  EXPECT_EQ(y->InnerEdit()->GetYearCutoff(), 50);
  for (const Case& c : {Case{"45", Extended(VRQExpandYear(45, e2yCutOff, 50))},
                        Case{"65", Extended(VRQExpandYear(65, e2yCutOff, 50))}, Case{"3000", 2100},
                        Case{"1850", 1900}, Case{"1984", 1984}}) {
    Typed(y, c.typed);
    EXPECT_EQ(y->GetYear(), c.value) << c.typed;
  }
  y->SetYear(7);  // set in code: the same rule
  EXPECT_EQ(y->GetYear(), VRQExpandYear(7, e2yCutOff, 50));

  auto* m = Add<TVRQMonthSpinEdit>();
  Typed(m, "3");
  EXPECT_EQ(m->GetMonth(), 3);
  EXPECT_EQ(m->InnerEdit()->GetText(), m->GetMonthShort());
}

// Read-only: clicks and the spin keys do nothing; EditorEnabled off: printable keys are
// dropped while the buttons still step.
TEST_F(Spin, ReadOnlyAndEditorEnabled) {
  auto* s = Add<TVRQIntSpinEdit>();
  s->SetValue(5);
  s->SetReadOnly(true);
  EXPECT_TRUE(s->InnerEdit()->GetReadOnly());
  int ups = 0;
  s->SetOnUpClick([&](TObject*) { ++ups; });
  Tester.Focus(s);
  Tester.Click(s->UpButton());
  Tester.Press(VK_UP);
  Tester.Press(VK_PRIOR, {ssCtrl});
  EXPECT_EQ(s->GetValue(), 5);
  EXPECT_EQ(ups, 0);

  s->SetReadOnly(false);
  s->SetEditorEnabled(false);
  Tester.Type("9");
  EXPECT_EQ(s->InnerEdit()->GetText(), "5");
  Tester.Click(s->UpButton());
  EXPECT_EQ(s->GetValue(), 6);
  EXPECT_EQ(ups, 1);
}

// Holding a button repeats the click on the application clock: once at the press, again after
// the first delay and then every Interval.
TEST_F(Spin, HeldButtonRepeatsOnTheClock) {
  struct Case {
    Cardinal interval;
    uint64_t held;
    int steps;
  } cases[] = {{400, 0, 1}, {400, 399, 1}, {400, 1200, 4}, {100, 1000, 8}};
  for (const Case& c : cases) {
    auto* s = Add<TVRQPosSpinEdit>();
    s->SetMax(1000);
    s->SetInterval(c.interval);
    Tester.MouseDown(s->UpButton());
    Tester.AdvanceClock(c.held);
    Tester.MouseUp(s->UpButton());
    Tester.AdvanceClock(2000);
    EXPECT_EQ(s->GetValue(), c.steps) << c.interval << " " << c.held;
    delete s;
  }
}

// VRQArrowsAsTab is held off while the inner edit has the focus, so Up spins, and put back
// when the focus leaves or the control goes.
TEST_F(Spin, ArrowsAsTabHeldOnlyWhileFocused) {
  VRQArrowsAsTab = true;
  auto* s = Add<TVRQMonthSpinEdit>();
  s->SetMonth(4);
  Tester.Focus(s);
  EXPECT_FALSE(VRQArrowsAsTab);
  EXPECT_TRUE(s->HoldsArrows());
  Tester.Press(VK_UP);
  EXPECT_EQ(Tester.Focused(), s->InnerEdit());
  EXPECT_EQ(s->GetMonth(), 5);
  Tester.Focus(Other);
  EXPECT_TRUE(VRQArrowsAsTab);
  Tester.Focus(s);
  EXPECT_FALSE(VRQArrowsAsTab);
  delete s;
  EXPECT_TRUE(VRQArrowsAsTab);
}

// Each class streams as one component (neither its inner edit nor its buttons are written) and
// reads back its range, value, options and display; each is created by name.
TEST_F(Spin, FormFilesAndCreationByName) {
  auto* pos = Add<TVRQPosSpinEdit>();
  pos->SetName("Pos");
  pos->SetMax(500);
  pos->SetValue(321);
  pos->SetZeroPad(true);
  pos->SetMaxLength(6);
  auto* neg = Add<TVRQIntSpinEdit>();
  neg->SetName("Neg");
  neg->SetMin(-50);
  neg->SetMax(-10);
  neg->SetValue(-20);
  neg->SetWrap(true);
  neg->SetInterval(150);
  neg->SetFlatSpinBtns(true);
  auto* flt = Add<TVRQFloatSpinEdit>();
  flt->SetName("Flt");
  flt->SetMax(9.5L);
  flt->SetMin(0.25L);
  flt->SetStep(0.25L);
  flt->SetDecimalPlaces(2);
  flt->SetValue(1.75L);
  auto* yr = Add<TVRQYearSpinEdit>();
  yr->SetName("Yr");
  yr->SetYearCutoff(30);
  yr->SetYear(1984);
  yr->SetNullStr("-");
  auto* mon = Add<TVRQMonthSpinEdit>();
  mon->SetName("Mon");
  mon->SetMonth(2);
  mon->SetMonthFormat(emfLong);
  auto* dow = Add<TVRQDOWSpinEdit>();
  dow->SetName("Dow");
  dow->SetISO8601(true);
  dow->SetDOW(2);  // Tuesday, Monday first
  const std::string tuesday = dow->GetDOWLong();

  const std::string text = WriteComponentToText(Tester.Form());
  for (const char* never : {"TVRQIntEdit", "TVRQPosEdit", "TVRQFloatEdit", "TVRQYearEdit",
                            "TVRQMonthEdit", "TVRQDOWEdit", "TVRQSpeedBtn"})
    EXPECT_EQ(text.find(never), std::string::npos) << never << "\n" << text;
  std::unique_ptr<TComponent> back(ReadComponentFromText(text));
  auto* pos2 = dynamic_cast<TVRQPosSpinEdit*>(back->FindComponent("Pos"));
  auto* neg2 = dynamic_cast<TVRQIntSpinEdit*>(back->FindComponent("Neg"));
  auto* flt2 = dynamic_cast<TVRQFloatSpinEdit*>(back->FindComponent("Flt"));
  auto* yr2 = dynamic_cast<TVRQYearSpinEdit*>(back->FindComponent("Yr"));
  auto* mon2 = dynamic_cast<TVRQMonthSpinEdit*>(back->FindComponent("Mon"));
  auto* dow2 = dynamic_cast<TVRQDOWSpinEdit*>(back->FindComponent("Dow"));
  ASSERT_TRUE(pos2 && neg2 && flt2 && yr2 && mon2 && dow2) << text;
  EXPECT_EQ(pos2->GetValue(), 321);
  EXPECT_EQ(pos2->InnerEdit()->GetText(), "000321");
  EXPECT_EQ(neg2->GetMin(), -50);
  EXPECT_EQ(neg2->GetMax(), -10);
  EXPECT_EQ(neg2->GetValue(), -20);
  EXPECT_TRUE(neg2->GetWrap());
  EXPECT_EQ(neg2->UpButton()->GetRepeatInterval(), 150u);
  EXPECT_TRUE(neg2->DownButton()->GetFlat());
  EXPECT_EQ(neg2->ControlCount(), 3);
  EXPECT_EQ(flt2->GetValue(), 1.75L);
  EXPECT_EQ(flt2->GetStep(), 0.25L);
  EXPECT_EQ(flt2->InnerEdit()->GetText(), "1.75");
  EXPECT_EQ(yr2->GetYear(), 1984);
  EXPECT_EQ(yr2->GetYearCutoff(), 30);
  EXPECT_EQ(yr2->InnerEdit()->GetNullStr(), "-");
  EXPECT_EQ(mon2->GetMonth(), 2);
  EXPECT_EQ(mon2->InnerEdit()->GetText(), mon2->GetMonthLong());
  EXPECT_TRUE(dow2->GetISO8601());
  EXPECT_EQ(dow2->GetDOW(), 2);
  EXPECT_EQ(dow2->GetDOWLong(), tuesday);

  for (const char* name : {"TVRQPosSpinEdit", "TVRQIntSpinEdit", "TVRQFloatSpinEdit",
                           "TVRQYearSpinEdit", "TVRQMonthSpinEdit", "TVRQDOWSpinEdit"}) {
    std::unique_ptr<TComponent> c(CreateComponent(name, nullptr));
    ASSERT_NE(c, nullptr) << name;
    EXPECT_EQ(dynamic_cast<TWinControl*>(c.get())->ControlCount(), 3) << name;
  }
}

}  // namespace
