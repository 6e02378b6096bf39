// The spin edits for the parts of a date: the year spin edit's range, two-digit expansion on
// leaving and its form file.
#include <gtest/gtest.h>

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

}  // namespace
