// The integer and float spin edits: construction and layout, the step and wrap rule from
// clicks, keys and held buttons, the click's focus round trip and edit mode, the range pulled
// in, the copies and forwarders, Enabled held by the children, the arrows-as-Tab hold, form
// files, and a bound edit on SQLite driven by real key and mouse input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/VRQGlobals.h"
#include "platform/classes/FormFile.h"
#include "platform/controls/Application.h"
#include "platform/db/DataSource.h"
#include "platform/db/MemDataSet.h"
#include "platform/db/sqlite/SQLiteDataSet.h"
#include "platform/rtl/Locale.h"
#include "platform/testing/FormTester.h"
#include "tests/vrqdbrt/SpinRig.h"
#include "vrqdbrt/VRQNKTDBSpinEdit.h"

namespace {

using Spin = SpinRig;

// The constructor's geometry and the layout at other sizes: the inner edit fills the width left
// of the 16-pixel button column, the up button takes the odd pixel of the height.
TEST_F(Spin, LayoutFollowsTheClientSize) {
  auto* s = Add<TVRQDBIntSpinEdit>();
  EXPECT_EQ(BoxOf(s), (TBox{8, 8, 87, 21}));
  EXPECT_EQ(BoxOf(s->InnerEdit()), (TBox{0, 0, 71, 21}));
  EXPECT_EQ(BoxOf(s->UpButton()), (TBox{71, 0, 16, 11}));
  EXPECT_EQ(BoxOf(s->DownButton()), (TBox{71, 11, 16, 10}));
  EXPECT_EQ(s->GetCaption(), " ");
  EXPECT_EQ(s->GetBevelOuter(), bvNone);
  EXPECT_FALSE(s->TWinControl::GetTabStop());
  EXPECT_TRUE(s->GetTabStop());
  EXPECT_EQ(s->InnerEdit()->GetAlignment(), taRightJustify);

  struct Case {
    int w, h;
    TBox inner, up, down;
  } cases[] = {
      {87, 21, {0, 0, 71, 21}, {71, 0, 16, 11}, {71, 11, 16, 10}},
      {87, 20, {0, 0, 71, 20}, {71, 0, 16, 10}, {71, 10, 16, 10}},
      {120, 21, {0, 0, 104, 21}, {104, 0, 16, 11}, {104, 11, 16, 10}},
      {60, 33, {0, 0, 44, 33}, {44, 0, 16, 17}, {44, 17, 16, 16}},
  };
  auto* f = Add<TVRQDBFloatSpinEdit>();
  for (TWinControl* c : std::vector<TWinControl*>{s, f}) {
    for (const Case& k : cases) {
      c->SetBounds(8, 8, k.w, k.h);
      TControl* inner = c->Controls(0);
      EXPECT_EQ(BoxOf(inner), k.inner) << c->ClassName() << " " << k.w << "x" << k.h;
      EXPECT_EQ(BoxOf(c->Controls(1)), k.up) << k.w << "x" << k.h;
      EXPECT_EQ(BoxOf(c->Controls(2)), k.down) << k.w << "x" << k.h;
    }
  }
}

// The step rule from the buttons and the page keys, unbound: a step past a bound lands on it,
// and only the next step from exactly that bound wraps.
TEST_F(Spin, IntegerStepAndWrapTable) {
  enum Act { Up, Down, PgUp, PgDn, CtrlPgUp, CtrlPgDn, CtrlUp };
  struct Case {
    const char* name;
    int min, max, step, page, start;
    bool wrap;
    std::vector<Act> acts;
    std::vector<int> values;
  } cases[] = {
      {"clamp at Max", 0, 100, 30, 10, 90, false, {Up, Up}, {100, 100}},
      {"wrap after landing", 0, 100, 30, 10, 90, true, {Up, Up, Up}, {100, 0, 30}},
      {"down wraps from Min", 0, 100, 1, 10, 0, true, {Down, Down}, {100, 99}},
      {"down stays at Min", 0, 100, 1, 10, 0, false, {Down}, {0}},
      {"page lands then wraps", 0, 100, 1, 10, 95, true, {PgUp, PgUp}, {100, 0}},
      {"page down clamps", 0, 100, 1, 10, 4, false, {PgDn, PgDn}, {0, 0}},
      {"ctrl+page to bounds, no wrap", 0, 100, 1, 10, 50, true, {CtrlPgUp, CtrlPgUp, CtrlPgDn},
       {100, 100, 0}},
      {"ctrl+up does nothing", 0, 100, 1, 10, 50, false, {CtrlUp}, {50}},
      {"negative range", -50, -10, 15, 10, -20, true, {Up, Up, Down}, {-10, -50, -10}},
      {"no overflow past the 32-bit range", 0, 2147483647, 2147483647, 10, 5, false, {Up},
       {2147483647}},
  };
  for (const Case& c : cases) {
    auto* s = Add<TVRQDBIntSpinEdit>("Qty");
    s->SetMin(c.min);
    s->SetMax(c.max);
    s->SetStep(c.step);
    s->SetPageStep(c.page);
    s->SetWrap(c.wrap);
    Store("Qty", std::to_string(c.start));
    Tester.Focus(s);
    for (size_t i = 0; i < c.acts.size(); ++i) {
      switch (c.acts[i]) {
        case Up: Tester.Click(s->UpButton()); break;
        case Down: Tester.Click(s->DownButton()); break;
        case PgUp: Tester.Press(VK_PRIOR); break;
        case PgDn: Tester.Press(VK_NEXT); break;
        case CtrlPgUp: Tester.Press(VK_PRIOR, {ssCtrl}); break;
        case CtrlPgDn: Tester.Press(VK_NEXT, {ssCtrl}); break;
        case CtrlUp: Tester.Press(VK_UP, {ssCtrl}); break;
      }
      EXPECT_EQ(s->GetValue(), c.values[i]) << c.name << " step " << i;
    }
    Tester.Focus(Other);
    if (Data->State() == dsEdit) Data->Post();
    EXPECT_EQ(F("Qty")->AsInteger(), c.values.back()) << c.name;
    delete s;
  }
}

// Exact extended comparisons: the sum of three 0.3 steps is below 1, the fourth lands on Max,
// the fifth wraps; the float spin edit raises no change of its own at a bound.
TEST_F(Spin, FloatStepsLandOnTheBoundThenWrap) {
  auto* s = Add<TVRQDBFloatSpinEdit>("Weight");
  s->SetMax(1);
  s->SetStep(0.3L);
  s->SetWrap(true);
  Store("Weight", "0");
  Tester.Focus(s);
  std::vector<Extended> seen;
  for (int i = 0; i < 5; ++i) {
    Tester.Click(s->UpButton());
    seen.push_back(s->GetValue());
  }
  EXPECT_NEAR(double(seen[0]), 0.3, 1e-12);
  EXPECT_NEAR(double(seen[2]), 0.9, 1e-12);
  EXPECT_TRUE(seen[2] < 1);
  EXPECT_EQ(seen[3], 1.0L);
  EXPECT_EQ(seen[4], 0.0L);

  s->SetWrap(false);
  Tester.Press(VK_PRIOR, {ssCtrl});
  EXPECT_EQ(s->GetValue(), 1.0L);
  int changes = 0;
  s->SetOnChange([&](TObject*) { ++changes; });
  Tester.Click(s->UpButton());
  EXPECT_EQ(s->GetValue(), 1.0L);
  EXPECT_EQ(changes, 0);
  s->SetMax(-5);
  EXPECT_EQ(s->GetMax(), 0.0L);
  EXPECT_EQ(s->GetValue(), 0.0L);
}

// The integer spin edit raises OnChange after every click, also at a bound; the handler of the
// up button runs before the step with the button as sender, from the mouse and from the Up key.
TEST_F(Spin, ClickEventsComeBeforeTheStep) {
  auto* s = Add<TVRQDBIntSpinEdit>("Qty");
  Store("Qty", "0");
  Tester.Focus(s);
  std::vector<TObject*> senders;
  s->SetOnUpClick([&](TObject* sender) {
    senders.push_back(sender);
    s->SetStep(5);
  });
  Tester.Click(s->UpButton());
  EXPECT_EQ(s->GetValue(), 5);
  Tester.Press(VK_UP);
  EXPECT_EQ(s->GetValue(), 10);
  ASSERT_EQ(senders.size(), 2u);
  EXPECT_EQ(senders[0], s->UpButton());
  EXPECT_EQ(senders[1], s->UpButton());

  std::vector<TObject*> changes;
  s->SetOnChange([&](TObject* sender) { changes.push_back(sender); });
  Tester.Press(VK_PRIOR, {ssCtrl});
  changes.clear();
  Tester.Click(s->UpButton());
  ASSERT_EQ(changes.size(), 1u);  // nothing moved, the click still reports a change
  EXPECT_EQ(changes[0], s);
  bool clicked = false;
  s->SetOnClick([&](TObject*) { clicked = true; });
  Tester.Click(s->DownButton());
  EXPECT_FALSE(clicked);  // a spin button raises OnDownClick, not OnClick
}

// A click while typing: the typed text is converted and written to the record first, then the
// step starts from it and the dataset stays in edit mode; leaving writes the stepped value.
TEST_F(Spin, ClickWritesTheTypingFirstThenSteps) {
  auto* s = Add<TVRQDBIntSpinEdit>("Qty");
  EXPECT_EQ(s->InnerEdit()->GetText(), "42");
  Tester.Focus(s);
  EXPECT_EQ(Tester.Focused(), s->InnerEdit());
  Tester.Type("47");
  EXPECT_EQ(Data->State(), dsEdit);
  Tester.Click(s->UpButton());
  EXPECT_EQ(F("Qty")->AsInteger(), 47);  // written by the round trip
  EXPECT_EQ(s->GetValue(), 48);
  EXPECT_EQ(Tester.Focused(), s->InnerEdit());
  Tester.Focus(Other);
  EXPECT_EQ(F("Qty")->AsInteger(), 48);
  Data->Post();
  EXPECT_EQ(F("Qty")->AsInteger(), 48);
}

// A click on a browsing dataset puts it into edit mode; a closed dataset refuses, and then the
// click raises no OnUpClick and changes nothing.
TEST_F(Spin, ClickPutsTheDatasetIntoEditMode) {
  auto* s = Add<TVRQDBIntSpinEdit>("Qty");
  Tester.Click(s->UpButton());
  EXPECT_EQ(Data->State(), dsEdit);
  EXPECT_EQ(s->GetValue(), 43);
  Data->Post();
  EXPECT_EQ(F("Qty")->AsInteger(), 43);  // reached the field at the record update

  // Page keys are edits too: their value reaches the field.
  Tester.Focus(Other);
  Tester.Focus(s);
  Tester.Press(VK_NEXT);
  EXPECT_EQ(Data->State(), dsEdit);
  Tester.Focus(Other);
  Data->Post();
  EXPECT_EQ(F("Qty")->AsInteger(), 33);

  int ups = 0;
  s->SetOnUpClick([&](TObject*) { ++ups; });
  Data->Close();
  EXPECT_THROW(s->UpClick(s->UpButton()), std::exception);
  EXPECT_EQ(ups, 0);
}

// Reading the value pulls a number the field holds outside the range into it; a null edit
// steps from 0 and leaves the null state, while reading it or setting its own number keeps it.
TEST_F(Spin, RangeIsPulledInAndNullStepsFromZero) {
  auto* s = Add<TVRQDBIntSpinEdit>("Qty");
  s->SetMax(40);
  EXPECT_EQ(s->InnerEdit()->GetText(), "40");  // the bound passed the value
  Data->Cancel();
  s->SetMax(30);
  Data->Next();  // the null record
  EXPECT_TRUE(s->InnerEdit()->GetNull());
  EXPECT_EQ(s->GetValue(), 0);
  s->SetValue(0);
  EXPECT_TRUE(s->InnerEdit()->GetNull());
  s->SetMin(5);
  EXPECT_EQ(s->GetValue(), 5);
  EXPECT_TRUE(s->InnerEdit()->GetNull());  // reading a null edit writes nothing
  Tester.Click(s->UpButton());
  EXPECT_FALSE(s->InnerEdit()->GetNull());
  EXPECT_EQ(s->GetValue(), 6);
  Data->Post();
  EXPECT_EQ(F("Qty")->AsInteger(), 6);

  s->SetMax(100);
  s->SetMin(0);
  s->SetMax(-5);
  EXPECT_EQ(s->GetMax(), 0);
  s->SetValue(250);
  EXPECT_EQ(s->GetValue(), 0);
}

// Leaving after typing pulls the typed number into range; a visit without a change leaves an
// out-of-range number the field holds as it is.
TEST_F(Spin, ExitPullsTypedValuesIntoRangeButAVisitWritesNothing) {
  Store("Qty", "150");
  auto* t = Add<TVRQDBIntSpinEdit>("Qty");
  EXPECT_EQ(t->InnerEdit()->GetText(), "150");
  Tester.Focus(t);
  Tester.Focus(Other);
  EXPECT_EQ(Data->State(), dsBrowse);
  EXPECT_EQ(F("Qty")->AsInteger(), 150);

  Tester.Focus(t);
  Tester.Type("1500");
  Tester.Focus(Other);
  EXPECT_EQ(t->InnerEdit()->GetText(), "100");
  Data->Post();
  EXPECT_EQ(F("Qty")->AsInteger(), 100);
}

// The database's range for the field is checked by the inner edit as the user leaves it, before
// the spin edit pulls the value into its own Min..Max: the typing stays for the user to mend.
TEST_F(Spin, TheFieldsDatabaseRangeIsToldWithinTheSpinRange) {
  F("Qty")->SetDisplayLabel("Months");
  F("Qty")->SetSchemaRange({true, true, 1, 12, false, false});
  auto* t = Add<TVRQDBIntSpinEdit>("Qty");  // 0..100
  struct Case {
    const char* typed;
    const char* message;  // "" for none
    const char* shown;
  } const cases[] = {
      {"0", "Months: Your entered Value is below the acceptable limit of 1", "0"},
      {"50", "Months: Your entered Value is above the acceptable limit of 12", "50"},
      {"500", "Months: Your entered Value is above the acceptable limit of 12", "500"},
      {"7", "", "7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Tester.Focus(t);
    Tester.Press('A', {ssCtrl});
    Tester.Type(c.typed);
    const size_t before = Tester.MessageBoxes().size();
    Tester.Focus(Other);
    ASSERT_EQ(Tester.MessageBoxes().size(), before + (*c.message ? 1 : 0));
    if (*c.message) {
      EXPECT_EQ(Tester.MessageBoxes().back().Text, c.message);
      EXPECT_EQ(Tester.Focused(), t->InnerEdit());
    }
    EXPECT_EQ(t->InnerEdit()->GetText(), c.shown);
  }
  EXPECT_EQ(Tester.Focused(), Other);
}

// Read-only: clicks, repeats, arrows and page keys change nothing and OnKeyDown is not raised;
// OnKeyPress still is. EditorEnabled false drops printable characters after OnKeyPress.
TEST_F(Spin, ReadOnlyAndEditorEnabled) {
  auto* s = Add<TVRQDBIntSpinEdit>("Qty");
  s->SetReadOnly(true);
  int downs = 0, presses = 0;
  s->SetOnKeyDown([&](TObject* sender, Word&, TShiftState) {
    ++downs;
    EXPECT_EQ(sender, s->InnerEdit());
  });
  s->SetOnKeyPress([&](TObject* sender, char&) {
    ++presses;
    EXPECT_EQ(sender, s->InnerEdit());
  });
  Tester.Focus(s);
  Tester.Click(s->UpButton());
  Tester.MouseDown(s->UpButton());
  Tester.AdvanceClock(2000);
  Tester.MouseUp(s->UpButton());
  Tester.Press(VK_UP);
  Tester.Press(VK_PRIOR);
  Tester.Press(VK_PRIOR, {ssCtrl});
  Tester.Type("5");
  EXPECT_EQ(s->InnerEdit()->GetIntValue(), 42);
  EXPECT_EQ(Data->State(), dsBrowse);
  EXPECT_EQ(downs, 0);
  EXPECT_EQ(presses, 1);
  EXPECT_FALSE(s->InnerEdit()->GetTabStop());  // the edit's own read-only handling

  s->SetReadOnly(false);
  s->SetEditorEnabled(false);
  Tester.Focus(Other);
  Tester.Focus(s);
  Tester.Type("9");
  EXPECT_EQ(s->InnerEdit()->GetText(), "42");
  Tester.Press(VK_BACK);  // the selected text goes
  EXPECT_EQ(s->InnerEdit()->GetText(), "");
  Tester.Press(VK_UP);
  EXPECT_EQ(s->GetValue(), 1);
  EXPECT_GT(downs, 0);
}

// Holding a button repeats the whole click on the application clock: once at the press, again
// after the first delay and then every Interval, paused while the pointer is off the button.
TEST_F(Spin, HeldButtonRepeatsOnTheClock) {
  struct Case {
    Cardinal interval;
    uint64_t held;
    int steps;
  } cases[] = {{400, 0, 1}, {400, 399, 1}, {400, 400, 2}, {400, 1200, 4}, {100, 1000, 8},
               {50, 450, 3}};
  for (const Case& c : cases) {
    auto* s = Add<TVRQDBIntSpinEdit>("Qty");
    s->SetMax(1000);
    Store("Qty", "0");
    s->SetInterval(c.interval);
    EXPECT_EQ(s->UpButton()->GetRepeatInterval(), c.interval);
    EXPECT_EQ(s->DownButton()->GetRepeatInterval(), c.interval);
    int ups = 0;
    s->SetOnUpClick([&](TObject*) { ++ups; });
    Tester.MouseDown(s->UpButton());
    Tester.AdvanceClock(c.held);
    Tester.MouseUp(s->UpButton());
    Tester.AdvanceClock(2000);
    EXPECT_EQ(s->GetValue(), c.steps) << c.interval << " " << c.held;
    EXPECT_EQ(ups, c.steps);
    delete s;
  }

  auto* s = Add<TVRQDBIntSpinEdit>("Qty");
  s->SetInterval(100);
  Store("Qty", "0");
  Tester.MouseDown(s->UpButton());
  Tester.AdvanceClock(500);  // 1 + 1 + 1
  Tester.MouseMove(Other);
  Tester.AdvanceClock(1000);  // off the button: paused
  EXPECT_EQ(s->GetValue(), 3);
  Tester.MouseMove(s->UpButton());
  Tester.AdvanceClock(200);
  Tester.MouseUp(s->UpButton());
  EXPECT_EQ(s->GetValue(), 5);
}

// VRQArrowsAsTab is held off while a spin edit's inner edit has the focus and put back when it
// leaves, also when leaving raises and the focus goes later, and whatever Arrows is set to
// meanwhile.
TEST_F(Spin, ArrowsAsTabHeldOnlyWhileFocused) {
  VRQArrowsAsTab = true;
  auto* s = Add<TVRQDBIntSpinEdit>("Qty");
  auto* t = Add<TVRQDBIntSpinEdit>();
  Tester.Focus(s);
  EXPECT_FALSE(VRQArrowsAsTab);
  Tester.Press(VK_UP);  // spins instead of moving the focus
  EXPECT_EQ(Tester.Focused(), s->InnerEdit());
  EXPECT_EQ(s->GetValue(), 43);
  Tester.Focus(t);  // from one spin edit to the next
  EXPECT_FALSE(VRQArrowsAsTab);
  Tester.Focus(Other);
  EXPECT_TRUE(VRQArrowsAsTab);

  // Arrows switched off or on while focused does not leave the switch off.
  Tester.Focus(s);
  s->SetArrows(false);
  Tester.Focus(Other);
  EXPECT_TRUE(VRQArrowsAsTab);
  Tester.Focus(s);  // not held: Up moves the focus
  Tester.Press(VK_DOWN);
  EXPECT_NE(Tester.Focused(), s->InnerEdit());
  s->SetArrows(true);

  // An exit that raises keeps the focus, and the hold with it, until the focus does go.
  Tester.Focus(s);
  s->InnerEdit()->SetOnExitStart(
      [](TObject*, std::string&, bool&) { throw EConvertError("refused"); });
  Tester.Focus(Other);
  EXPECT_EQ(Tester.Focused(), s->InnerEdit());
  EXPECT_FALSE(VRQArrowsAsTab);
  s->InnerEdit()->SetOnExitStart(nullptr);
  Application->ClearHandledExceptions();
  Tester.Focus(Other);
  EXPECT_EQ(Tester.Focused(), Other);
  EXPECT_TRUE(VRQArrowsAsTab);

  // Freed while focused: the hold goes with it.
  Tester.Focus(t);
  EXPECT_FALSE(VRQArrowsAsTab);
  delete t;
  EXPECT_TRUE(VRQArrowsAsTab);
}

// Copies keep the composite's view; inner-edit properties read through; Enabled is the
// children's; focus passes to the inner edit.
TEST_F(Spin, CopiesForwardersAndEnabled) {
  auto* s = Add<TVRQDBIntSpinEdit>("Qty");
  TVRQDbIntEdit* e = s->InnerEdit();
  s->SetColorRW(clAqua);
  EXPECT_EQ(e->GetColorRW(), clAqua);
  e->SetColorRW(clRed);
  EXPECT_EQ(s->GetColorRW(), clAqua);  // the copy, not the edit's current value
  s->SetColorRW(clAqua);
  EXPECT_EQ(e->GetColorRW(), clRed);  // unchanged copy: nothing passed on
  s->SetNullStr("-");
  EXPECT_EQ(e->GetNullStr(), "-");
  s->SetFlatEdit(true);
  EXPECT_TRUE(e->GetFlat());
  s->SetFlatSpinBtns(true);
  EXPECT_TRUE(s->UpButton()->GetFlat() && s->DownButton()->GetFlat());
  s->SetZeroPad(true);
  EXPECT_TRUE(e->GetZeroPad());
  e->SetShowThousandSeparators(true);
  EXPECT_TRUE(s->GetShowThousandSeparators());
  EXPECT_EQ(s->GetField(), F("Qty"));
  EXPECT_EQ(GetPropValue(s, "DataField"), "Qty");
  SetPropValue(s, "MaxLength", "6");
  EXPECT_EQ(e->GetMaxLength(), 6);

  TMouseMoveEvent move = [](TObject*, TShiftState, int, int) {};
  s->SetOnMouseMove(move);
  EXPECT_TRUE(e->GetOnMouseMove().Assigned());
  EXPECT_TRUE(s->UpButton()->GetOnMouseMove().Assigned());
  EXPECT_TRUE(s->DownButton()->GetOnMouseMove().Assigned());
  s->SetOnKeyUp([](TObject*, Word&, TShiftState) {});
  EXPECT_TRUE(e->GetOnKeyUp().Assigned());
  EXPECT_TRUE(s->GetOnKeyUp().Assigned());

  s->SetEnabled(false);
  EXPECT_FALSE(s->GetEnabled());
  EXPECT_FALSE(e->GetEnabled());
  EXPECT_FALSE(s->UpButton()->GetEnabled());
  EXPECT_FALSE(s->DownButton()->GetEnabled());
  EXPECT_TRUE(s->TControl::GetEnabled());
  EXPECT_EQ(e->GetColor(), clBtnFace);
  s->SetEnabled(true);
  EXPECT_TRUE(e->GetEnabled());

  s->SetFocus();
  EXPECT_EQ(Tester.Focused(), e);
  int enters = 0;
  s->SetOnEnter([&](TObject*) { ++enters; });
  Tester.Focus(Other);
  Tester.Tab(true);  // Shift+Tab from Other reaches the inner edit, not the panel
  EXPECT_EQ(Tester.Focused(), e);
  EXPECT_EQ(enters, 1);
}

// A composite streams as one component: its children are not written, its copies are restored
// through its setters in declaration order, and any pair of bounds reads back as written.
TEST_F(Spin, FormFileRoundTrip) {
  auto* s = Add<TVRQDBIntSpinEdit>("Qty");
  s->SetName("Qty1");
  s->SetMin(-50);
  s->SetMax(-10);
  s->SetValue(-20);
  s->SetColorRO(clAqua);
  s->SetNullStr("-");
  s->SetInterval(150);
  s->SetWrap(true);
  s->SetFlatSpinBtns(true);
  s->SetZeroPad(true);
  s->SetWidth(120);
  auto* f = Add<TVRQDBFloatSpinEdit>("Weight");
  f->SetName("Weight1");
  f->SetMax(9.5L);
  f->SetMin(0.25L);
  f->SetStep(0.25L);
  f->SetDecimalPlaces(2);
  auto* plain = Add<TVRQDBIntSpinEdit>();
  plain->SetName("Plain");
  Data->Cancel();

  const std::string text = WriteComponentToText(Form);
  EXPECT_EQ(text.find("TVRQDbIntEdit"), std::string::npos);
  EXPECT_EQ(text.find("TVRQSpeedBtn"), std::string::npos);
  const size_t at = text.find("object Plain:");
  ASSERT_NE(at, std::string::npos);
  const std::string plainText = text.substr(at, text.find("end", at) - at);
  for (const char* never : {"Height", "Width =", "Max =", "Min =", "Interval", "NullStr", "Value",
                            "Alignment", "ColorRO", "TabStop", "Color ="})
    EXPECT_EQ(plainText.find(never), std::string::npos) << never << "\n" << plainText;
  EXPECT_NE(text.find("Max = -10"), std::string::npos) << text;
  EXPECT_LT(text.find("Max = -10"), text.find("Min = -50"));

  TFormTester second;
  auto* source = new TDataSource(second.Form());
  source->SetName("Source2");
  ReadComponentFromText(text, second.Form());
  auto* r = dynamic_cast<TVRQDBIntSpinEdit*>(second.Form()->FindComponent("Qty1"));
  auto* w = dynamic_cast<TVRQDBFloatSpinEdit*>(second.Form()->FindComponent("Weight1"));
  ASSERT_TRUE(r && w);
  EXPECT_EQ(r->GetMin(), -50);
  EXPECT_EQ(r->GetMax(), -10);
  EXPECT_EQ(r->GetValue(), -20);
  EXPECT_EQ(r->GetColorRO(), clAqua);
  EXPECT_EQ(r->InnerEdit()->GetColorRO(), clAqua);
  EXPECT_EQ(r->InnerEdit()->GetNullStr(), "-");
  EXPECT_EQ(r->UpButton()->GetRepeatInterval(), 150u);
  EXPECT_TRUE(r->GetWrap());
  EXPECT_TRUE(r->DownButton()->GetFlat());
  EXPECT_TRUE(r->InnerEdit()->GetZeroPad());
  EXPECT_EQ(r->ControlCount(), 3);
  EXPECT_EQ(BoxOf(r->InnerEdit()), (TBox{0, 0, 104, 21}));  // laid out by Loaded
  EXPECT_EQ(w->GetMax(), 9.5L);
  EXPECT_EQ(w->GetMin(), 0.25L);
  EXPECT_EQ(w->GetStep(), 0.25L);
  EXPECT_EQ(w->InnerEdit()->GetDecimalPlaces(), 2);
  EXPECT_EQ(WriteComponentToText(second.Form()).find("DataSource = Source2"), std::string::npos);
}

TEST_F(Spin, ClassesAreCreatedByName) {
  for (const char* name : {"TVRQDBIntSpinEdit", "TVRQDBFloatSpinEdit", "TVRQDBBaseSpinEdit"}) {
    TComponent* c = CreateComponent(name, Form);
    ASSERT_NE(c, nullptr) << name;
    EXPECT_EQ(c->ClassName(), name);
    EXPECT_EQ(dynamic_cast<TWinControl*>(c)->ControlCount(), 3) << name;
    delete c;
  }
}

// End to end on SQLite: real key and mouse input through the form's entry points steps a bound
// integer and float column, and posting stores what was shown.
TEST_F(Spin, SQLiteColumnsSteppedByKeysAndMouse) {
  auto* db = new TSQLiteDataSet(Form);
  db->SetDatabaseName(":memory:");
  db->ExecSQL("CREATE TABLE Parts (Id INTEGER PRIMARY KEY, Qty INTEGER, Weight REAL)");
  db->ExecSQL("INSERT INTO Parts (Qty, Weight) VALUES (3, 1.25)");
  db->SetTableName("Parts");
  db->Open();
  auto* src = new TDataSource(Form);
  src->SetDataSet(db);
  auto* qty = Add<TVRQDBIntSpinEdit>();
  qty->SetDataSource(src);
  qty->SetDataField("Qty");
  auto* weight = Add<TVRQDBFloatSpinEdit>();
  weight->SetDataSource(src);
  weight->SetDataField("Weight");
  weight->SetStep(0.25L);

  Tester.Click(qty->UpButton(), 8, 5);
  Tester.Click(qty->UpButton(), 8, 5);
  Tester.Press(VK_DOWN);
  Tester.Press(VK_PRIOR);
  Tester.Focus(Other);
  Tester.Click(qty->InnerEdit());  // the click selects nothing: the text is replaced by Ctrl+A
  Tester.Press('A', {ssCtrl});
  Tester.Type("141");
  Tester.Click(weight->DownButton(), 8, 5);
  Tester.Press(VK_UP);
  Tester.Press(VK_UP);
  Tester.Focus(Other);
  db->Post();
  db->Close();
  db->Open();
  EXPECT_EQ(db->FieldByName("Qty")->AsInteger(), 100);  // 141 pulled to Max on leaving
  EXPECT_DOUBLE_EQ(db->FieldByName("Weight")->AsFloat(), 1.5);
  EXPECT_EQ(qty->InnerEdit()->GetText(), "100");
  EXPECT_EQ(weight->InnerEdit()->GetText(), "1.5000");
}

}  // namespace
