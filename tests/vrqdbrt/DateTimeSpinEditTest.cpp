// The spin edits for the parts of a date: the year spin edit's range, two-digit expansion on
// leaving and its form file; the month and weekday spin edits' fixed ranges, names and focus.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/VRQDates.h"
#include "core/VRQGlobals.h"
#include "platform/classes/FormFile.h"
#include "platform/controls/Application.h"
#include "platform/db/DataSource.h"
#include "platform/db/MemDataSet.h"
#include "platform/rtl/Locale.h"
#include "platform/testing/FormTester.h"
#include "tests/vrqdbrt/SpinRig.h"
#include "vrqdbrt/VRQNKTDbDateTimeSpinEdit.h"

namespace {

using DateSpin = SpinRig;

TEST_F(DateSpin, YearStartsAtThisYearWithinItsRange) {
  VRQ2DigitYr = e2yNotFuture;
  VRQ2DigitCutOff = 1960;
  auto* y = Add<TVRQDBYearSpinEdit>();
  EXPECT_EQ(y->GetYear(), ThisYear());
  EXPECT_EQ(y->GetMin(), 1900);
  EXPECT_EQ(y->GetMax(), 2100);
  EXPECT_EQ(y->GetYearDigitType(), e2yNotFuture);
  EXPECT_EQ(y->GetYearCutoff(), 1960);
  EXPECT_EQ(y->GetWidth(), 87);
  y->SetYear(1850);
  EXPECT_EQ(y->GetYear(), 1900);
  y->SetFocus();
  EXPECT_EQ(Tester.Focused(), y->InnerEdit());  // unlike the month and weekday spin edits
}

// What a typed year becomes when the edit is left: expanded by the rule, then clamped.
TEST_F(DateSpin, TypedYearsAreExpandedAndClampedOnLeaving) {
  const int now = ThisYear();
  struct Case {
    TVRQ2DigitYr rule;
    Word cutoff;
    std::string typed;
    int year;
  } cases[] = {
      {e2yCutOff, 1950, "49", 2049},
      {e2yCutOff, 1950, "50", 1950},
      {e2yCutOff, 1950, "1850", 1900},
      {e2yCutOff, 1950, "2500", 2100},
      {e2yUnchanged, 1950, "49", 1900},
      {e2yNotFuture, 1950, "00", 2000},
      {e2yNotFuture, 1950, std::to_string((now + 1) % 100), now % 100 == 99 ? 2000 : 1901 + now % 100},
      {e2yCutOff, 1950, "65600", 2100},  // not cut to 16 bits (64) and expanded to 1964
  };
  auto* y = Add<TVRQDBYearSpinEdit>("Yr");
  for (const Case& c : cases) {
    y->SetYearDigitType(c.rule);
    y->SetYearCutoff(c.cutoff);
    Enter(y, c.typed);
    EXPECT_EQ(y->GetYear(), c.year) << c.typed;
    Data->Post();
    EXPECT_EQ(F("Yr")->AsInteger(), c.year) << c.typed;
  }
}

TEST_F(DateSpin, YearStepsWrapsAndRuleChanges) {
  auto* y = Add<TVRQDBYearSpinEdit>("Yr");
  Store("Yr", "2100");
  Tester.Focus(y);
  Tester.Press(VK_UP);
  EXPECT_EQ(y->GetYear(), 2100);
  y->SetWrap(true);
  Tester.Press(VK_UP);
  EXPECT_EQ(y->GetYear(), 1900);
  Tester.Focus(Other);
  Data->Post();
  EXPECT_EQ(F("Yr")->AsInteger(), 1900);

  y->SetMin(0);
  y->SetYearDigitType(e2yCutOff);
  y->SetYearCutoff(1950);
  y->SetYear(30);
  EXPECT_EQ(y->GetYear(), 2030);
  y->SetYearCutoff(2040);
  EXPECT_EQ(y->GetYear(), 2030);  // no longer below 100

  // A two-digit year the field holds is left alone by a visit.
  Data->Cancel();
  Store("Yr", "49");
  EXPECT_EQ(y->InnerEdit()->GetText(), "49");
  Tester.Focus(y);
  Tester.Focus(Other);
  EXPECT_EQ(Data->State(), dsBrowse);
  EXPECT_EQ(F("Yr")->AsInteger(), 49);
}

TEST_F(DateSpin, YearFormFileKeepsTheRuleAndTheRange) {
  auto* y = Add<TVRQDBYearSpinEdit>();
  y->SetName("Year1");
  auto* z = Add<TVRQDBYearSpinEdit>();
  z->SetName("Year2");
  z->SetMax(2030);
  z->SetMin(2000);
  z->SetYear(2010);
  z->SetYearDigitType(e2yNotFuture);
  const std::string text = WriteComponentToText(Form);
  const size_t at = text.find("object Year1:");
  ASSERT_NE(at, std::string::npos);
  const std::string first = text.substr(at, text.find("end", at) - at);
  EXPECT_EQ(first.find("Max ="), std::string::npos) << first;
  EXPECT_EQ(first.find("Min ="), std::string::npos);
  EXPECT_NE(first.find("YearCutoff = "), std::string::npos);
  EXPECT_NE(first.find("YearDigitType = "), std::string::npos);
  EXPECT_EQ(first.find("Value"), std::string::npos);  // not published on the year spin edit

  TFormTester second;
  ReadComponentFromText(text, second.Form());
  auto* r = dynamic_cast<TVRQDBYearSpinEdit*>(second.Form()->FindComponent("Year2"));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->GetMax(), 2030);
  EXPECT_EQ(r->GetMin(), 2000);
  EXPECT_EQ(r->GetYear(), 2010);
  EXPECT_EQ(r->GetYearDigitType(), e2yNotFuture);
  EXPECT_NE(CreateComponent("TVRQDBYearSpinEdit", Form), nullptr);
}

// The month and weekday spin edits: fixed ranges that wrap by default, the step overshooting
// onto the bound before it wraps, page steps of three, and the number pulled into range.
TEST_F(DateSpin, MonthAndWeekdayStepTables) {
  enum Act { Up, Down, PgUp, PgDn, CtrlPgUp, CtrlPgDn };
  struct Case {
    const char* name;
    bool month;
    int step;
    bool wrap;
    int start;
    std::vector<Act> acts;
    std::vector<int> values;
  } cases[] = {
      {"December wraps to January", true, 1, true, 12, {Up, Up}, {1, 2}},
      {"no wrap stays in December", true, 1, false, 12, {Up}, {12}},
      {"step 5 lands on December, then wraps", true, 5, true, 10, {Up, Up}, {12, 1}},
      {"page of three lands, then wraps", true, 1, true, 11, {PgUp, PgUp}, {12, 1}},
      {"down from January wraps", true, 1, true, 1, {Down, PgDn}, {12, 9}},
      {"ctrl+page to the bounds", true, 1, true, 6, {CtrlPgUp, CtrlPgDn}, {12, 1}},
      {"weekday down from 1 wraps to 7", false, 1, true, 1, {Down, Down}, {7, 6}},
      {"weekday up from 7 wraps to 1", false, 1, true, 7, {Up, PgUp}, {1, 4}},
  };
  for (const Case& c : cases) {
    TWinControl* s;
    std::function<int()> value;
    if (c.month) {
      auto* m = Add<TVRQDBMonthSpinEdit>("Mon");
      m->SetStep(c.step);
      m->SetWrap(c.wrap);
      Store("Mon", std::to_string(c.start));
      value = [m] { return m->GetMonth(); };
      s = m;
    } else {
      auto* d = Add<TVRQDBDOWSpinEdit>("Day");
      d->SetStep(c.step);
      d->SetWrap(c.wrap);
      Store("Day", std::to_string(c.start));
      value = [d] { return d->GetDOW(); };
      s = d;
    }
    Tester.Focus(Other);
    Tester.Focus(static_cast<TWinControl*>(s->Controls(0)));  // the inner edit
    for (size_t i = 0; i < c.acts.size(); ++i) {
      switch (c.acts[i]) {
        case Up: Tester.Click(s->Controls(1)); break;
        case Down: Tester.Click(s->Controls(2)); break;
        case PgUp: Tester.Press(VK_PRIOR); break;
        case PgDn: Tester.Press(VK_NEXT); break;
        case CtrlPgUp: Tester.Press(VK_PRIOR, {ssCtrl}); break;
        case CtrlPgDn: Tester.Press(VK_NEXT, {ssCtrl}); break;
      }
      EXPECT_EQ(value(), c.values[i]) << c.name << " step " << i;
    }
    Tester.Focus(Other);
    if (Data->State() == dsEdit) Data->Post();
    EXPECT_EQ(F(c.month ? "Mon" : "Day")->AsInteger(), c.values.back()) << c.name;
    delete s;
  }
}

TEST_F(DateSpin, MonthAndWeekdayRangesNamesAndFocus) {
  auto* m = Add<TVRQDBMonthSpinEdit>();
  auto* d = Add<TVRQDBDOWSpinEdit>("Day");
  EXPECT_EQ(m->GetWidth(), 97);
  EXPECT_EQ(m->InnerEdit()->GetWidth(), 81);
  EXPECT_EQ(m->UpButton()->GetLeft(), 81);
  EXPECT_EQ(m->InnerEdit()->GetMonth(), ThisMonth());
  EXPECT_EQ(m->GetMonthFormat(), emfShort);
  EXPECT_EQ(d->GetDOWFormat(), edwShort);
  EXPECT_EQ(m->GetPageStep(), 3);
  EXPECT_TRUE(m->GetWrap());
  m->SetMonth(0);
  EXPECT_EQ(m->GetMonth(), 1);
  EXPECT_EQ(m->InnerEdit()->GetText(), ShortMonthNames[0]);
  m->SetMonth(13);
  EXPECT_EQ(m->GetMonth(), 12);
  d->SetDOW(9);
  EXPECT_EQ(d->GetDOW(), 7);
  m->SetMonthFormat(emfLong);
  EXPECT_EQ(m->InnerEdit()->GetText(), LongMonthNames[11]);
  m->SetMonthShort(ShortMonthNames[2]);
  EXPECT_EQ(m->GetMonth(), 3);

  // The numbers stay 1 to 7 in either numbering; only the day each names changes.
  Store("Day", "1");
  EXPECT_EQ(d->InnerEdit()->GetText(), ShortDayNames[0]);  // Sunday
  Tester.Focus(d->InnerEdit());
  Tester.Press(VK_DOWN);
  EXPECT_EQ(d->GetDOW(), 7);
  Tester.Focus(Other);
  Data->Post();
  d->SetISO8601(true);  // a shown name keeps its day: Saturday is 6 now
  EXPECT_EQ(d->GetDOW(), 6);
  Store("Day", "7");  // Monday first: 7 is Sunday
  EXPECT_EQ(d->InnerEdit()->GetText(), ShortDayNames[0]);
  Tester.Focus(d->InnerEdit());
  Tester.Press(VK_UP);
  EXPECT_EQ(d->GetDOW(), 1);
  EXPECT_EQ(d->InnerEdit()->GetText(), ShortDayNames[1]);  // Monday
  Tester.Press(VK_DOWN);
  EXPECT_EQ(d->GetDOW(), 7);

  m->SetFocus();
  EXPECT_EQ(Tester.Focused(), m);  // the panel keeps the focus
  d->SetFocus();
  EXPECT_EQ(Tester.Focused(), d);
  Tester.Tab();  // Tab still reaches the inner edits
  EXPECT_NE(Tester.Focused(), d);
}

TEST_F(DateSpin, MonthAndWeekdayFormFiles) {
  auto* m = Add<TVRQDBMonthSpinEdit>();
  m->SetName("Month1");
  auto* d = Add<TVRQDBDOWSpinEdit>();
  d->SetName("Day1");
  d->SetISO8601(true);
  d->SetDOW(3);
  d->SetDOWFormat(edwLong);
  const std::string text = WriteComponentToText(Form);
  const size_t at = text.find("object Month1:");
  ASSERT_NE(at, std::string::npos);
  const std::string month = text.substr(at, text.find("end", at) - at);
  for (const char* never : {"MonthFormat", "MonthShort", "MonthLong", "PageStep", "Wrap", "Width =",
                            "Height"})
    EXPECT_EQ(month.find(never), std::string::npos) << never << "\n" << month;
  EXPECT_NE(month.find("Month = "), std::string::npos);
  TFormTester second;
  ReadComponentFromText(text, second.Form());
  auto* r = dynamic_cast<TVRQDBDOWSpinEdit*>(second.Form()->FindComponent("Day1"));
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->GetISO8601());
  EXPECT_EQ(r->GetDOW(), 3);
  EXPECT_EQ(r->GetDOWFormat(), edwLong);
  EXPECT_EQ(r->InnerEdit()->GetText(), LongDayNames[3]);  // Wednesday, Monday first
  for (const char* name : {"TVRQDBMonthSpinEdit", "TVRQDBDOWSpinEdit"})
    EXPECT_NE(CreateComponent(name, Form), nullptr) << name;
}

}  // namespace
