// The year, month and day-of-week edits: two-digit years expanded when shown, names and
// numbers in both day numberings, values the edits cannot take left in the field, bounds
// texts, and what is stored with a form.
#include <gtest/gtest.h>

#include <string>

#include "core/VRQDates.h"
#include "core/VRQGlobals.h"
#include "platform/classes/FormFile.h"
#include "platform/classes/Published.h"
#include "platform/rtl/Locale.h"
#include "tests/vrqdbrt/EditRig.h"
#include "vrqdbrt/VRQNKTDbDateTimeEdit.h"

namespace {

// Fields: Year, Month and Dow integers. Records: 42, 13 and 9 (a month and a day no edit can
// show), then 2024, 3, 1, then one with every field null.
class DatePartEdit : public EditRig {
 protected:
  DatePartEdit()
      : EditRig({.Fields = {{"Year", ftInteger}, {"Month", ftInteger}, {"Dow", ftInteger}},
                 .Records = {{"42", "13", "9"}, {"2024", "3", "1"}, {"", "", ""}}},
                true) {}
  void SetUp() override {
    EditRig::SetUp();
    SetUSLocale();
  }
  // As Enter; an empty text deletes the whole text.
  void Put(TWinControl* c, const std::string& text) {
    if (!text.empty()) return Enter(c, text);
    Focus(c);
    Key(VK_DELETE);
    Focus(Other);
  }
};

TEST_F(DatePartEdit, TwoDigitYearsAreExpandedWhenShown) {
  const Word now = ThisYear();
  const Word yy = now % 100;
  struct Case {
    TVRQ2DigitYr rule;
    Word cutOff;
    std::string typed;
    Word year;
  } cases[] = {
      {e2yCutOff, 1950, "49", 2049},
      {e2yCutOff, 1950, "50", 1950},
      {e2yCutOff, 1950, "150", 150},
      {e2yCutOff, 1950, "0", 0},  // no year
      {e2yUnchanged, 1950, "49", 49},
      {e2yNotFuture, 1950, std::to_string(yy), Word(2000 + yy)},
      {e2yNotFuture, 1950, std::to_string((yy + 1) % 100),
       Word(yy == 99 ? 2000 : 1900 + yy + 1)},
  };
  auto* e = Add<TVRQDbYearEdit>("Year");
  Data->Next();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    e->SetYearDigitType(c.rule);
    e->SetYearCutoff(c.cutOff);
    Put(e, c.typed);
    EXPECT_EQ(e->GetYearValue(), c.year);
    EXPECT_EQ(e->GetText(), std::to_string(c.year));
    Data->Post();
    EXPECT_EQ(F("Year")->AsInteger(), c.year);
  }
}

TEST_F(DatePartEdit, YearEditTakesTheTwoDigitSwitchesAsTheyAreWhenMade) {
  VRQ2DigitYr = e2yUnchanged;
  VRQ2DigitCutOff = 1980;
  auto* e = Add<TVRQDbYearEdit>();
  VRQ2DigitYr = e2yCutOff;
  EXPECT_EQ(e->GetYearDigitType(), e2yUnchanged);
  EXPECT_EQ(e->GetYearCutoff(), 1980);
  e->SetYearValue(42);
  EXPECT_EQ(e->GetText(), "42");
  EXPECT_EQ(e->GetBoundLowerYear(), ThisYear());
  EXPECT_EQ(e->GetBoundUpperYear(), ThisYear());
}

TEST_F(DatePartEdit, ABlankYearIsZero) {
  auto* e = Add<TVRQDbYearEdit>("Year");
  Data->Next();
  e->SetYearDigitType(e2yUnchanged);
  e->SetBlankWhenZero(true);
  Put(e, "");
  EXPECT_EQ(e->GetYearValue(), 0);
  EXPECT_EQ(e->GetText(), "");
  Data->Post();
  EXPECT_EQ(F("Year")->AsInteger(), 0);
}

// A display that expands a stored two-digit year, or a month and a day the edits cannot take,
// is no edit: visiting the edits leaves every stored value as it was.
TEST_F(DatePartEdit, AVisitWritesNothingTheUserDidNotType) {
  auto* year = Add<TVRQDbYearEdit>("Year");
  auto* month = Add<TVRQDbMonthEdit>("Month");
  auto* dow = Add<TVRQDbDOWEdit>("Dow");
  EXPECT_EQ(year->GetText(), "2042");
  EXPECT_EQ(month->GetMonth(), ThisMonth());  // 13 is not taken
  EXPECT_EQ(dow->GetDOW(), DayOfWeek(Date()));
  for (TWinControl* c : std::initializer_list<TWinControl*>{year, month, dow}) {
    Focus(c);
    Focus(Other);
  }
  // Another field edited and posted: the three fields still hold what they held.
  Data->Edit();
  Data->Post();
  EXPECT_EQ(F("Year")->AsInteger(), 42);
  EXPECT_EQ(F("Month")->AsInteger(), 13);
  EXPECT_EQ(F("Dow")->AsInteger(), 9);
  // Typing replaces them.
  Enter(month, "4");
  Enter(dow, "2");
  Data->Post();
  EXPECT_EQ(F("Month")->AsInteger(), 4);
  EXPECT_EQ(F("Dow")->AsInteger(), 2);
}

TEST_F(DatePartEdit, MonthsAreTypedAsNumbersOrNames) {
  struct Case {
    TVRQMonthFormatType form;
    const char* typed;
    Word month;
    const char* shown;
  } cases[] = {
      {emfLong, "3", 3, "March"},       {emfLong, "march", 3, "March"},
      {emfLong, "Mar", 3, "March"},     {emfShort, "12", 12, "Dec"},
      {emfNumber, "15", 12, "12"},      {emfNumber, "October", 10, "10"},
      {emfNumber, "nothing", 0, "0"},   {emfLong, "", 0, ""},
  };
  auto* e = Add<TVRQDbMonthEdit>("Month");
  Data->Next();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    e->SetMonthFormat(c.form);
    Put(e, c.typed);
    EXPECT_EQ(e->GetMonth(), c.month);
    EXPECT_EQ(e->GetText(), c.shown);
    EXPECT_EQ(e->GetMonthShort(), c.month ? ShortMonthNames[c.month - 1] : "");
    EXPECT_EQ(e->GetMonthLong(), c.month ? LongMonthNames[c.month - 1] : "");
    Data->Post();
    EXPECT_EQ(F("Month")->AsInteger(), c.month);
  }
}

TEST_F(DatePartEdit, MonthSettersIgnoreMonthsAboveTwelve) {
  auto* e = Add<TVRQDbMonthEdit>();
  e->SetMonth(5);
  e->SetMonth(15);
  EXPECT_EQ(e->GetMonth(), 5);
  e->SetMonthLong("August");
  EXPECT_EQ(e->GetMonth(), 8);
  e->SetMonthShort("none");
  EXPECT_EQ(e->GetMonth(), 0);
  EXPECT_EQ(e->GetText(), "0");
  e->SetBlankWhenZero(true);
  EXPECT_EQ(e->GetText(), "");
  EXPECT_EQ(e->GetMonthShort(), "");
}

TEST_F(DatePartEdit, NullFieldsLeaveTheEditsNullWithNoNumber) {
  auto* month = Add<TVRQDbMonthEdit>("Month");
  auto* dow = Add<TVRQDbDOWEdit>("Dow");
  Data->Last();
  for (TVRQDbNamedNumberEdit* e : {static_cast<TVRQDbNamedNumberEdit*>(month),
                                   static_cast<TVRQDbNamedNumberEdit*>(dow)}) {
    EXPECT_TRUE(e->GetNull());
    EXPECT_EQ(e->GetText(), VRQNullStr);
  }
  EXPECT_EQ(month->GetMonth(), 0);
  EXPECT_EQ(month->GetMonthLong(), "");
  EXPECT_EQ(dow->GetDOW(), 0);
  EXPECT_EQ(dow->GetDOWShort(), "");
}

TEST_F(DatePartEdit, DaysInBothNumberings) {
  auto* e = Add<TVRQDbDOWEdit>();
  e->SetDOWLong("Monday");
  EXPECT_EQ(e->GetDOW(), 2);
  e->SetISO8601(true);  // a shown number stays: 2 now means Tuesday
  EXPECT_EQ(e->GetDOW(), 2);
  EXPECT_EQ(e->GetDOWLong(), "Tuesday");
  e->SetDOWLong("Monday");
  EXPECT_EQ(e->GetDOW(), 1);
  e->SetDOWShort("Sun");
  EXPECT_EQ(e->GetDOW(), 7);
  e->SetDOW(8);
  EXPECT_EQ(e->GetDOW(), 7);
  e->SetDOWLong("Someday");
  EXPECT_EQ(e->GetDOW(), 0);
}

// Changing the numbering reads the shown text again: a name keeps its day, a number keeps
// its number.
TEST_F(DatePartEdit, SwitchingTheNumberingKeepsWhatIsShown) {
  auto* e = Add<TVRQDbDOWEdit>();
  e->SetDOW(1);
  e->SetDOWFormat(edwLong);
  EXPECT_EQ(e->GetText(), "Sunday");
  e->SetISO8601(true);
  EXPECT_EQ(e->GetDOW(), 7);
  EXPECT_EQ(e->GetText(), "Sunday");
  e->SetISO8601(false);
  EXPECT_EQ(e->GetDOW(), 1);
  e->SetDOWFormat(edwNumber);
  e->SetISO8601(true);
  EXPECT_EQ(e->GetDOW(), 1);
  EXPECT_EQ(e->GetDOWLong(), "Monday");
}

TEST_F(DatePartEdit, TypedDaysAreTakenInTheCurrentNumbering) {
  struct Case {
    bool iso;
    const char* typed;
    Byte dow;
  } cases[] = {
      {false, "sunday", 1}, {true, "sunday", 7}, {false, "9", 7},
      {true, "Mon", 1},     {false, "3", 3},     {true, "xyz", 0},
  };
  auto* e = Add<TVRQDbDOWEdit>("Dow");
  Data->Next();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    e->SetISO8601(c.iso);
    Put(e, c.typed);
    EXPECT_EQ(e->GetDOW(), c.dow);
    Data->Post();
    EXPECT_EQ(F("Dow")->AsInteger(), c.dow);
  }
}

// A new edit's bounds are the current year, month or day: enabling them without setting them
// accepts only that one.
TEST_F(DatePartEdit, NewBoundsAcceptOnlyTheCurrentPart) {
  auto* year = Add<TVRQDbYearEdit>("Year");
  auto* month = Add<TVRQDbMonthEdit>("Month");
  Data->Next();
  year->SetBoundsValidation(true);
  month->SetBoundsValidation(true);
  Enter(year, std::to_string(ThisYear()));
  Enter(month, std::to_string(ThisMonth()));
  EXPECT_TRUE(Messages().empty());
  Enter(year, "1000");
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0],
            "Your entered a Year is below the acceptable limit of " + std::to_string(ThisYear()));
  EXPECT_EQ(Focused(), year);
}

// ISO8601 is read before DOW, so a stored day is taken in its stored numbering; Month comes
// from the field and is not stored.
TEST_F(DatePartEdit, FormFilesKeepTheDayInItsNumbering) {
  auto* dow = Add<TVRQDbDOWEdit>();
  dow->SetName("Day");
  dow->SetISO8601(true);
  dow->SetDOW(7);
  auto* month = Add<TVRQDbMonthEdit>();
  month->SetName("Mon");
  month->SetMonth(ThisMonth() % 12 + 1);
  const std::string text = WriteComponentToText(Form);
  EXPECT_NE(text.find("ISO8601 = True"), std::string::npos) << text;
  EXPECT_EQ(text.find("Month = "), std::string::npos) << text;
  TFormTester second;
  ReadComponentFromText(text, second.Form());
  auto* day = dynamic_cast<TVRQDbDOWEdit*>(second.Form()->FindComponent("Day"));
  ASSERT_TRUE(day);
  EXPECT_EQ(day->GetDOW(), 7);
  EXPECT_EQ(day->GetDOWLong(), "Sunday");
  for (const char* name : {"TVRQDbYearEdit", "TVRQDbMonthEdit", "TVRQDbDOWEdit"})
    EXPECT_NE(CreateComponent(name, Form), nullptr) << name;
}

}  // namespace
