// The year, month and day-of-week edits: two-digit years expanded when shown, names and
// numbers in both day numberings, values the edits cannot take left in the field, bounds
// texts, and what is stored with a form.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/VRQDates.h"
#include "core/VRQGlobals.h"
#include "platform/classes/FormFile.h"
#include "platform/classes/Published.h"
#include "platform/db/sqlite/SQLiteDataSet.h"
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

namespace {

static TDateTime D(int y, int m, int d) { return EncodeDate(Word(y), Word(m), Word(d)); }
static TDateTime T(int h, int n, int s = 0, int z = 0) {
  return EncodeTime(Word(h), Word(n), Word(s), Word(z));
}

// Fields: Born date, At date-time, Clock time, Qty integer. Records: 2 March 2024, 2 March 2024
// 10:30:15, 10:30:15, 1; then 1 January 1601, 30 December 1899, midnight, 2; then nulls.
class DateEdit : public EditRig {
 protected:
  DateEdit()
      : EditRig({.Fields = {{"Born", ftDate},
                            {"At", ftDateTime},
                            {"Clock", ftTime},
                            {"Qty", ftInteger}},
                 .Records = {{"", "", "", "1"}, {"", "", "", "2"}, {"", "", "", ""}}},
                true) {}
  void SetUp() override {
    EditRig::SetUp();
    SetUSLocale();
    Data->First();
    Data->Edit();
    F("Born")->SetAsDateTime(D(2024, 3, 2));
    F("At")->SetAsDateTime(D(2024, 3, 2) + T(10, 30, 15));
    F("Clock")->SetAsDateTime(T(10, 30, 15));
    Data->Post();
    Data->Next();
    Data->Edit();
    F("Born")->SetAsDateTime(D(1601, 1, 1));
    F("At")->SetAsDateTime(0);
    F("Clock")->SetAsDateTime(0);
    Data->Post();
    Data->First();
  }
  void Put(TWinControl* c, const std::string& text) {
    if (!text.empty()) return Enter(c, text);
    Focus(Other);
    Focus(c);
    Key(VK_DELETE);
    Focus(Other);
  }
};

TEST_F(DateEdit, FormatTypesShowAndReadTheirFormats) {
  struct Case {
    TVRQDateFormatType type;
    const char* shown;
    const char* typed;
    TDateTime value;  // after leaving
    const char* after;
  } cases[] = {
      {edfShort, "3/2/2024", "4/5/2023", D(2023, 4, 5), "4/5/2023"},
      {edfShort, "3/2/2024", "4/5/23", D(2023, 4, 5), "4/5/2023"},
      // The long form is for reading: the typing is not taken, leaving shows the date again.
      {edfLong, "Saturday, March 2, 2024", "4/5/2023", D(2024, 3, 2), "Saturday, March 2, 2024"},
      {edfCustom, "2024-03-02", "2023-04-05", D(2023, 4, 5), "2023-04-05"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Data->Edit();
    F("Born")->SetAsDateTime(D(2024, 3, 2));
    Data->Post();
    auto* e = Add<TVRQDbDateEdit>("Born");
    e->SetFormatType(c.type);
    e->SetFormat("yyyy-mm-dd");
    EXPECT_EQ(e->GetText(), c.shown);
    Enter(e, c.typed);
    EXPECT_EQ(e->GetDateValue(), c.value);
    EXPECT_EQ(e->GetText(), c.after);
    Data->Post();
    EXPECT_EQ(F("Born")->AsDateTime(), c.value);
    delete e;
  }
}

TEST_F(DateEdit, FormatIsCustomOnlyAndSurvivesAFormFile) {
  auto* e = AddEdit<TVRQDbDateEdit>("Born1", "");
  e->SetFormat("yyyy");
  EXPECT_EQ(e->GetFormat(), ShortDateFormat);
  EXPECT_TRUE(Messages().empty());
  e->SetDesigning(true);
  e->SetFormat("yyyy");
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "Format can only be changed for FormatType = edfCustom");
  e->SetDesigning(false);
  e->SetFormatType(edfLong);
  EXPECT_EQ(e->GetFormat(), LongDateFormat);
  e->SetFormatType(edfCustom);  // starts from the previous format
  EXPECT_EQ(e->GetFormat(), LongDateFormat);
  e->SetFormat("d mmm yyyy");
  e->SetFormat("");  // the short format
  EXPECT_EQ(e->GetFormat(), ShortDateFormat);
  e->SetFormat("d mmm yyyy");
  auto* t = AddEdit<TVRQDbTimeEdit>("Clock1", "");
  t->SetFormatType(etfCustom);
  t->SetFormat("hh:nn");
  const std::string text = WriteComponentToText(Form);
  TFormTester second;
  ReadComponentFromText(text, second.Form());
  auto* r = dynamic_cast<TVRQDbDateEdit*>(second.Form()->FindComponent("Born1"));
  auto* rt = dynamic_cast<TVRQDbTimeEdit*>(second.Form()->FindComponent("Clock1"));
  ASSERT_TRUE(r && rt);
  EXPECT_EQ(r->GetFormat(), "d mmm yyyy");
  EXPECT_EQ(rt->GetFormat(), "hh:nn");
  for (const char* name : {"TVRQDbDateEdit", "TVRQDbTimeEdit"})
    EXPECT_NE(CreateComponent(name, Form), nullptr) << name;
}

// A custom format is not read while the edit is read-only.
TEST_F(DateEdit, CustomFormatIsNotReadWhileReadOnly) {
  auto* e = Add<TVRQDbDateEdit>();
  e->SetDateValue(D(2024, 3, 2));
  e->SetFormatType(edfCustom);
  e->SetFormat("yyyy-mm-dd");
  e->SetReadOnly(true);
  e->SetText("2020-01-01");
  EXPECT_EQ(e->GetDateValue(), D(2024, 3, 2));
  e->SetReadOnly(false);
  e->SetText("2020-01-02");
  EXPECT_EQ(e->GetDateValue(), D(2020, 1, 2));
}

TEST_F(DateEdit, BlankOptionsAndBoundsOptionsExcludeEachOther) {
  auto* e = Add<TVRQDbDateEdit>();
  e->SetBlankWhenFileTimeIsZero(true);
  e->SetBlankWhenZero(true);
  EXPECT_FALSE(e->GetBlankWhenFileTimeIsZero());
  e->SetBlankWhenFileTimeIsZero(true);
  EXPECT_FALSE(e->GetBlankWhenZero());
  e->SetBoundsYearEnable(true);
  e->SetBoundsValidation(true);
  EXPECT_FALSE(e->GetBoundsYearEnable());
  e->SetBoundsYearEnable(true);
  EXPECT_FALSE(e->GetBoundsEnabled());
}

TEST_F(DateEdit, YearBoundsReplaceTheDateBounds) {
  auto* e = Add<TVRQDbDateEdit>("Born");
  e->SetBoundLower(D(2030, 1, 1));  // would refuse everything typed below
  e->SetBoundUpper(D(2030, 1, 1));
  e->SetBoundLowerYear(2000);
  e->SetBoundUpperYear(2010);
  e->SetBoundsYearEnable(true);
  Enter(e, "6/1/2005");
  EXPECT_TRUE(Messages().empty());
  Enter(e, "6/1/2015");
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "Your entered a Year is above the acceptable limit of 2010");
  EXPECT_EQ(Focused(), e);
  e->SetBoundsValidation(true);  // the focus stayed: leaving now checks the date bounds
  Focus(Other);
  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_EQ(Messages()[1], "Your entered a Date is below the acceptable limit of 1/1/2030");
}

TEST_F(DateEdit, NewEditsBoundToTheirDayAndTime) {
  auto* e = Add<TVRQDbDateEdit>("Born");
  EXPECT_EQ(e->GetBoundLower(), Date());
  EXPECT_EQ(e->GetBoundUpper(), Date());
  e->SetBoundsValidation(true);
  Enter(e, Date2Str(Date()));
  EXPECT_TRUE(Messages().empty());
  Enter(e, Date2Str(Date() + 1));
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "Your entered a Date is above the acceptable limit of " +
                               Date2Str(Date()));
  e->SetBoundsValidation(false);
  auto* t = Add<TVRQDbTimeEdit>("Clock");
  EXPECT_EQ(t->GetBoundLower(), t->GetBoundUpper());
  t->SetBoundsValidation(true);
  t->SetBoundLower(T(9, 0));
  t->SetBoundUpper(T(17, 0));
  Enter(t, "18:00");
  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_EQ(Messages()[1], "Your entered a Time is above the acceptable limit of 5:00:00 PM");
}

TEST_F(DateEdit, ZeroFileTimesShowBlankAndClearingGives1601) {
  auto* e = Add<TVRQDbDateEdit>("Born");
  e->SetBlankWhenFileTimeIsZero(true);
  EXPECT_EQ(e->GetText(), "3/2/2024");
  Data->Next();  // 1 January 1601
  EXPECT_EQ(e->GetText(), "");
  Data->First();
  Put(e, "");
  EXPECT_EQ(e->GetDateValue(), -109205.0);
  EXPECT_EQ(e->GetYearValue(), 1601);
  EXPECT_EQ(e->GetMonth(), 1);
  EXPECT_EQ(e->GetDay(), 1);
  Data->Post();
  EXPECT_EQ(F("Born")->AsDateTime(), -109205.0);
  const FILETIME zero{};
  e->SetDateValue(D(2024, 3, 2));
  e->SetFileTime(zero);
  EXPECT_EQ(e->GetDateValue(), -109205.0);
  EXPECT_EQ(e->GetFileTime(), zero);
  e->SetBlankWhenZero(true);  // the zero date instead
  Put(e, "");
  EXPECT_EQ(e->GetDateValue(), 0);
}

TEST_F(DateEdit, ArithmeticNamesAndDaysOfTheWeek) {
  auto* e = Add<TVRQDbDateEdit>("Born");
  Data->Edit();
  e->SetDateValue(D(2024, 1, 31));
  e->AddMonths(1);
  EXPECT_EQ(e->GetDateValue(), D(2024, 2, 29));
  e->SubtractYears(1);
  EXPECT_EQ(e->GetDateValue(), D(2023, 2, 28));
  e->AddWeeks(1);
  e->AddDays(-1);
  EXPECT_EQ(e->GetDateValue(), D(2023, 3, 6));
  e->AddQuarters(1);
  e->SubtractSemesters(1);
  EXPECT_EQ(e->GetDateValue(), D(2022, 12, 6));
  Data->Post();  // the arithmetic is an edit
  EXPECT_EQ(F("Born")->AsDateTime(), D(2022, 12, 6));
  e->SetDateValue(D(2024, 3, 3));  // a Sunday
  EXPECT_EQ(e->GetDOW(), 1);
  EXPECT_EQ(e->GetISO_DOW(), 7);
  EXPECT_EQ(e->GetShortDOW(), "Sun");
  EXPECT_EQ(e->GetLongDOW(), "Sunday");
  EXPECT_EQ(e->GetShortMonth(), "Mar");
  EXPECT_EQ(e->GetLongMonth(), "March");
  // On a null edit the value moves while the null text stays.
  Data->Cancel();
  Data->Last();
  ASSERT_TRUE(e->GetNull());
  e->AddDays(3);
  EXPECT_EQ(e->GetDateValue(), 3);
  EXPECT_EQ(e->GetText(), VRQNullStr);
}

TEST_F(DateEdit, ImpossiblePartsRaiseAndKeepTheValue) {
  auto* e = Add<TVRQDbDateEdit>("At");
  const TDateTime at = D(2024, 3, 2) + T(10, 30, 15);
  e->SetMonth(4);
  EXPECT_EQ(e->GetDateValue(), D(2024, 4, 2) + T(10, 30, 15));  // the time of day stays
  EXPECT_THROW(e->SetDay(31), EConvertError);
  EXPECT_THROW(e->SetMonth(13), EConvertError);
  e->SetYearValue(2023);
  EXPECT_EQ(e->GetDateValue(), D(2023, 4, 2) + T(10, 30, 15));
  e->SetDay(1);
  EXPECT_EQ(e->GetDateValue(), at - D(2024, 3, 2) + D(2023, 4, 1));
  auto* t = Add<TVRQDbTimeEdit>("At");
  EXPECT_THROW(t->SetHour(24), EConvertError);
  EXPECT_THROW(t->SetMinute(60), EConvertError);
  t->SetMinute(45);
  EXPECT_EQ(t->GetTimeValue(), D(2024, 3, 2) + T(10, 45, 15));  // the field's date stays
  EXPECT_EQ(t->GetHour(), 10);
  EXPECT_EQ(t->GetSecond(), 15);
}

// Text that is no date keeps the last date while typing and, on leaving, is reported with the
// typing and the focus kept and the field untouched.
TEST_F(DateEdit, UnreadableTextOnLeavingKeepsTheTypingAndTheField) {
  auto* e = Add<TVRQDbDateEdit>("Born");
  Focus(e);
  Type("13/45/2024");
  EXPECT_EQ(e->GetDateValue(), D(2024, 3, 2));
  Focus(Other);
  EXPECT_EQ(Focused(), e);
  EXPECT_EQ(e->GetText(), "13/45/2024");
  ASSERT_EQ(HandledMessages().size(), 1u);
  EXPECT_EQ(F("Born")->AsDateTime(), D(2024, 3, 2));
  // With OnConvertError the handler hears of it instead.
  std::string heard;
  e->SetOnConvertError([&](TObject*, const std::string& text) { heard = text; });
  Focus(Other);
  EXPECT_EQ(heard, "13/45/2024");
  EXPECT_EQ(Focused(), e);
  Data->Cancel();
  EXPECT_EQ(F("Born")->AsDateTime(), D(2024, 3, 2));
}

TEST_F(DateEdit, DateTimeFieldsShowTheirPartOnly) {
  auto* d = Add<TVRQDbDateEdit>("At");
  auto* t = Add<TVRQDbTimeEdit>("At");
  EXPECT_EQ(d->GetText(), "3/2/2024");
  EXPECT_EQ(t->GetText(), "10:30 AM");
  EXPECT_EQ(d->GetDateValue(), D(2024, 3, 2) + T(10, 30, 15));
}

TEST_F(DateEdit, TimeArithmeticWrapsAtMidnight) {
  struct Case {
    TDateTime start;
    void (TVRQDbTimeEdit::*step)(Extended);
    Extended n;
    TDateTime result;
  } cases[] = {
      {T(2, 0), &TVRQDbTimeEdit::AddHours, -6, T(20, 0)},
      {T(23, 0), &TVRQDbTimeEdit::AddMinutes, 90, T(0, 30)},
      {T(0, 0, 30), &TVRQDbTimeEdit::SubtractSeconds, 60, T(23, 59, 30)},
      {T(12, 0), &TVRQDbTimeEdit::SubtractHours, 36, T(0, 0)},
      {D(2024, 3, 2) + T(23, 0), &TVRQDbTimeEdit::AddHours, 2, D(2024, 3, 2) + T(1, 0)},
  };
  auto* e = Add<TVRQDbTimeEdit>("At");
  Data->Edit();
  for (const Case& c : cases) {
    e->SetTimeValue(c.start);
    (e->*c.step)(c.n);
    EXPECT_NEAR(e->GetTimeValue(), c.result, 1e-9) << c.start << " " << c.n;
  }
  Data->Post();
  EXPECT_NEAR(F("At")->AsDateTime(), D(2024, 3, 2) + T(1, 0), 1e-9);
}

// A clock shown with a day-half marker ("10:30 AM") takes the marker as typed, in either case
// and in its short forms; other letters are still refused. Before, the marker's letters beeped
// and "5:30 PM" was written as the morning.
TEST_F(DateEdit, TimeTakesTheDayHalfMarkerItShows) {
  auto* e = Add<TVRQDbTimeEdit>("Clock");
  EXPECT_EQ(e->GetText(), "10:30 AM");
  const struct {
    const char* typed;
    TDateTime stored;
  } cases[] = {{"5:30 PM", T(17, 30)}, {"5:30pm", T(17, 30)}, {"11 p", T(23, 0)},
               {"12:15 am", T(0, 15)}, {"7:05 AM", T(7, 5)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const int beeps = Beeps();
    Enter(e, c.typed);
    EXPECT_EQ(Beeps(), beeps);
    Data->Post();
    EXPECT_NEAR(F("Clock")->AsDateTime(), c.stored, 1e-9);
  }
  const int beeps = Beeps();
  Focus(e);
  Type("x");
  EXPECT_EQ(Beeps() - beeps, 1);
  // A 24-hour clock shows no marker and takes no letters.
  SetLocaleSettings("de_DE");
  auto* t = new TVRQDbTimeEdit(Form);
  EXPECT_FALSE(t->GetValidChars().Contains('P'));
  EXPECT_FALSE(t->GetValidChars().Contains(' '));
}

TEST_F(DateEdit, TimeTypingBlankMidnightAndNumericOnly) {
  auto* e = Add<TVRQDbTimeEdit>("Clock");
  e->SetFormatType(etfCustom);
  e->SetFormat("hh:nn");
  EXPECT_EQ(e->GetText(), "10:30");
  Enter(e, "11:20:30");  // read with Str2Time, not with the format
  EXPECT_EQ(e->GetTimeValue(), T(11, 20, 30));
  EXPECT_EQ(e->GetText(), "11:20");
  const int beeps = Beeps();
  Focus(e);
  Type("x");
  EXPECT_EQ(Beeps() - beeps, 1);
  Focus(Other);
  e->SetNumericOnly(false);
  Enter(e, "9 pm");
  EXPECT_EQ(e->GetTimeValue(), T(21, 0));
  e->SetReadOnly(true);
  e->SetNumericOnly(true);  // not while read-only
  EXPECT_FALSE(e->GetNumericOnly());
  e->SetReadOnly(false);
  e->SetBlankWhenZero(true);
  e->SetTimeValue(0);
  EXPECT_EQ(e->GetText(), "");
  e->SetTimeValue(T(8, 0));
  Put(e, "");
  EXPECT_EQ(e->GetTimeValue(), 0);
  Data->Post();
  EXPECT_EQ(F("Clock")->AsDateTime(), 0);
}

TEST_F(DateEdit, WrongFieldTypesAreRefused) {
  struct Case {
    TVRQDbBaseEdit* (*make)(TComponent*);
    const char* field;
    const char* message;
  } cases[] = {
      {[](TComponent* o) -> TVRQDbBaseEdit* { return new TVRQDbDateEdit(o); }, "Clock",
       "Only Date type Fields permitted."},
      {[](TComponent* o) -> TVRQDbBaseEdit* { return new TVRQDbTimeEdit(o); }, "Born",
       "Only Time type Fields permitted."},
      {[](TComponent* o) -> TVRQDbBaseEdit* { return new TVRQDbYearEdit(o); }, "Born",
       "Only Integer type Fields permitted."},
  };
  for (const Case& c : cases) {
    TVRQDbBaseEdit* e = c.make(Form);
    e->SetDataSource(Source);
    try {
      e->SetDataField(c.field);
      ADD_FAILURE() << c.field;
    } catch (const EInvalidFieldType& x) {
      EXPECT_STREQ(x.what(), c.message);
    }
  }
}

}  // namespace

namespace {

// A table with DATE, TIME and DATETIME columns stored as ISO-8601 text, and a month and a day
// column holding values no edit can show, in a database file so that a second connection can
// read the stored text as it is.
class StoredDates : public EditRig {
 protected:
  StoredDates() : EditRig({.Fields = {{"Qty", ftInteger}}, .Records = {{"1"}}}, true) {}
  void SetUp() override {
    EditRig::SetUp();
    char tmpl[] = "/tmp/vrqdatesXXXXXX";
    ASSERT_TRUE(::mkdtemp(tmpl));
    Dir = tmpl;
    Db = new TSQLiteDataSet(Form);
    Db->SetDatabaseName(Dir + "/parts.db");
    ::close(::open((Dir + "/parts.db").c_str(), O_CREAT | O_WRONLY, 0600));
    Db->ExecSQL(
        "create table t (id integer primary key, note varchar(20), d DATE, tm TIME, "
        "dt DATETIME, m INTEGER, w INTEGER);"
        "insert into t values (1, 'a', '2024-03-02', '10:30:15', '2024-03-02 10:30:15', 13, "
        "9)");
    Db->SetTableName("t");
    Db->Open();
    Src = new TDataSource(Form);
    Src->SetDataSet(Db);
  }
  void TearDown() override {
    Db->Close();
    std::filesystem::remove_all(Dir);
    EditRig::TearDown();
  }
  template <class E>
  E* On(const std::string& field) {
    E* e = Add<E>();
    e->SetDataSource(Src);
    e->SetDataField(field);
    return e;
  }
  // The row as stored: "d|tm|dt|m|w".
  std::string Stored() {
    TSQLiteDataSet probe(nullptr);
    probe.SetDatabaseName(Dir + "/parts.db");
    probe.SetSQL("select d || '|' || tm || '|' || dt || '|' || m || '|' || w as r from t");
    probe.Open();
    return probe.FieldByName("r")->AsString();
  }
  // Another column edited and posted, as a user editing the note would.
  void PostNote(const std::string& note) {
    Db->Edit();
    Db->FieldByName("note")->SetAsString(note);
    Db->Post();
  }
  std::string Dir;
  TSQLiteDataSet* Db = nullptr;
  TDataSource* Src = nullptr;
};

const char* const kStored = "2024-03-02|10:30:15|2024-03-02 10:30:15|13|9";

TEST_F(StoredDates, PassingThroughWritesNothing) {
  auto* date = On<TVRQDbDateEdit>("dt");
  auto* time = On<TVRQDbTimeEdit>("dt");
  auto* d = On<TVRQDbDateEdit>("d");
  auto* tm = On<TVRQDbTimeEdit>("tm");
  auto* month = On<TVRQDbMonthEdit>("m");
  auto* dow = On<TVRQDbDOWEdit>("w");
  for (TWinControl* c : std::initializer_list<TWinControl*>{date, time, d, tm, month, dow}) {
    Focus(c);
    Focus(Other);
  }
  EXPECT_EQ(Db->GetState(), dsBrowse);
  PostNote("b");
  EXPECT_EQ(Stored(), kStored);
}

TEST_F(StoredDates, ADateTypedKeepsTheStoredTimeOfDayAndATimeTheDate) {
  auto* date = On<TVRQDbDateEdit>("dt");
  auto* time = On<TVRQDbTimeEdit>("dt");
  Enter(date, "4/5/2023");
  Db->Post();
  EXPECT_EQ(Stored(), "2024-03-02|10:30:15|2023-04-05 10:30:15|13|9");
  Enter(time, "11:45");
  Db->Post();
  EXPECT_EQ(Stored(), "2024-03-02|10:30:15|2023-04-05 11:45:00|13|9");
}

TEST_F(StoredDates, UnreadableTextOnLeavingLeavesTheRow) {
  auto* d = On<TVRQDbDateEdit>("d");
  auto* tm = On<TVRQDbTimeEdit>("tm");
  Focus(d);
  Type("2/30/2024");
  Focus(Other);
  EXPECT_EQ(Focused(), d);
  EXPECT_EQ(d->GetText(), "2/30/2024");
  Db->Cancel();
  tm->SetNumericOnly(false);
  Focus(tm);
  Type("25:00");
  Focus(Other);
  EXPECT_EQ(Focused(), tm);
  EXPECT_EQ(tm->GetText(), "25:00");
  Db->Cancel();
  EXPECT_EQ(Stored(), kStored);
}

}  // namespace

namespace {

using WidthsAndKeys = EditRig;

// What each edit is made with: its width and the keys it takes.
TEST_F(WidthsAndKeys, TheConstructorsSetWidthAndKeyboard) {
  struct Case {
    TVRQDbBaseEdit* (*make)(TComponent*);
    int width;
    const char* taken;
    const char* refused;
  } cases[] = {
      {[](TComponent* o) -> TVRQDbBaseEdit* { return new TVRQDbYearEdit(o); }, 46, "0123456789",
       "-/a "},
      {[](TComponent* o) -> TVRQDbBaseEdit* { return new TVRQDbDateEdit(o); }, 100, "09-/",
       "a:. "},
      {[](TComponent* o) -> TVRQDbBaseEdit* { return new TVRQDbTimeEdit(o); }, 70, "09:.aPm ",
       "-/x"},
      {[](TComponent* o) -> TVRQDbBaseEdit* { return new TVRQDbMonthEdit(o); }, 46,
       "09aZ -\xE9\xFF", "\x1F"},
      {[](TComponent* o) -> TVRQDbBaseEdit* { return new TVRQDbDOWEdit(o); }, 46, "09aZ -\xE9",
       "\x1F"},
  };
  for (const Case& c : cases) {
    TVRQDbBaseEdit* e = c.make(Form);
    SCOPED_TRACE(e->ClassName());
    EXPECT_EQ(e->GetWidth(), c.width);
    for (const char* k = c.taken; *k; ++k)
      EXPECT_TRUE(e->GetValidChars().Contains(static_cast<unsigned char>(*k))) << *k;
    for (const char* k = c.refused; *k; ++k)
      EXPECT_FALSE(e->GetValidChars().Contains(static_cast<unsigned char>(*k))) << int(*k);
  }
  // The time edit's NumericOnly keys follow the locale's separators when switched.
  SetLocaleSettings("de_DE");
  auto* t = new TVRQDbTimeEdit(Form);
  t->SetNumericOnly(false);
  t->SetNumericOnly(true);
  EXPECT_TRUE(t->GetValidChars().Contains(static_cast<unsigned char>(DecimalSeparator)));
  EXPECT_FALSE(t->GetValidChars().Contains('a'));
}

}  // namespace
