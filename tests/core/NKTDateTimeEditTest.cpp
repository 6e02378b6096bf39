// The palette's year, date, time, date-and-time, month and day-of-week edits.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/VRQNKTDateTimeEdit.h"
#include "platform/classes/FormFile.h"
#include "platform/rtl/Locale.h"
#include "tests/core/NKTEditRig.h"

namespace {

using DateTimeEdit = NKTEditRig;

TDateTime D(Word y, Word m, Word d) { return EncodeDate(y, m, d); }
TDateTime T(Word h, Word n) { return EncodeTime(h, n, 0, 0); }

TEST_F(DateTimeEdit, TwoDigitYearsExpandWhenShown) {
  auto* e = Add<TVRQYearEdit>();
  struct Case {
    TVRQ2DigitYr rule;
    const char* typed;
    Word year;
  } cases[] = {
      {e2yCutOff, "49", 2049}, {e2yCutOff, "50", 1950},      {e2yCutOff, "150", 150},
      {e2yCutOff, "1999", 1999}, {e2yUnchanged, "49", 49},
      {e2yNotFuture, "1", 2001}, {e2yNotFuture, "99", 1999},
  };
  for (const Case& c : cases) {
    e->SetYearDigitType(c.rule);
    Enter(e, c.typed);
    EXPECT_EQ(e->GetYear(), c.year) << c.typed;
    EXPECT_EQ(e->GetText(), std::to_string(c.year)) << c.typed;
  }
  e->SetBlankWhenZero(true);
  Tester.Focus(e);
  Tester.Press(VK_DELETE);
  Tester.Focus(Other);
  EXPECT_EQ(e->GetYear(), 0);
  EXPECT_EQ(e->GetText(), "");
  Enter(e, "x");
  EXPECT_EQ(Tester.BeepCount(), 1);  // digits only
}

TEST_F(DateTimeEdit, DateFormatsTypingAndTheKeptTimeOfDay) {
  auto* e = Add<TVRQDateEdit>();
  e->SetDate(D(2026, 3, 9) + T(14, 30));
  EXPECT_EQ(e->GetText(), "3/9/2026");
  Enter(e, "12/24/2026");
  EXPECT_NEAR(e->GetDate(), D(2026, 12, 24) + T(14, 30), 1e-9);  // the time of day stays
  EXPECT_EQ(e->GetYear(), 2026);
  EXPECT_EQ(e->GetMonth(), 12);
  EXPECT_EQ(e->GetDay(), 24);
  e->SetFormatType(edfLong);
  EXPECT_EQ(e->GetText(), "Thursday, December 24, 2026");
  e->SetFormat("yyyy");  // only for the custom format
  EXPECT_EQ(e->GetFormat(), LongDateFormat);
  e->SetFormatType(edfCustom);
  e->SetFormat("yyyy-mm-dd");
  EXPECT_EQ(e->GetText(), "2026-12-24");
  Enter(e, "2027-01-02");
  EXPECT_EQ(std::trunc(e->GetDate()), D(2027, 1, 2));
  e->SetAsDateTime(D(2027, 5, 1) + T(8, 0));  // a date without its time
  EXPECT_EQ(e->GetDate(), D(2027, 5, 1));
  e->SetMonth(2);
  EXPECT_THROW(e->SetDay(30), EConvertError);  // no such date: nothing changes
  EXPECT_EQ(e->GetDate(), D(2027, 2, 1));
}

TEST_F(DateTimeEdit, DateArithmeticNamesAndBlankFileTimes) {
  auto* e = Add<TVRQDateEdit>();
  e->SetDate(D(2024, 1, 31));
  e->AddMonths(1);
  EXPECT_EQ(e->GetDate(), D(2024, 2, 29));
  e->SubtractDays(1);
  e->AddYears(1);
  EXPECT_EQ(e->GetDate(), D(2025, 2, 28));
  e->SetDate(D(2026, 12, 27));  // a Sunday
  EXPECT_EQ(e->GetDOW(), 1);
  EXPECT_EQ(e->GetISO_DOW(), 7);
  EXPECT_EQ(e->GetLongDOW(), "Sunday");
  EXPECT_EQ(e->GetShortMonth(), "Dec");
  const FILETIME ft = e->GetFileTime();
  e->SetDate(0);
  e->SetFileTime(ft);
  EXPECT_EQ(e->GetDate(), D(2026, 12, 27));
  e->SetBlankWhenFileTimeIsZero(true);
  e->SetDate(-109205.0);
  EXPECT_EQ(e->GetText(), "");
  e->SetBlankWhenZero(true);  // the two blank options exclude each other
  EXPECT_FALSE(e->GetBlankWhenFileTimeIsZero());
}

TEST_F(DateTimeEdit, DateAndYearBoundsExcludeEachOther) {
  auto* e = Add<TVRQDateEdit>();
  e->SetBoundLower(D(2026, 1, 1));
  e->SetBoundUpper(D(2026, 12, 31));
  e->SetBoundsValidation(true);
  Enter(e, "1/1/2027");
  EXPECT_EQ(Messages().back(), "Your entered a Date is above the acceptable limit of 12/31/2026");
  e->SetDate(D(2026, 6, 1));
  e->SetBoundLowerYear(2000);
  e->SetBoundUpperYear(2010);
  e->SetBoundsYearEnable(true);
  EXPECT_FALSE(e->GetBoundsEnabled());
  Enter(e, "6/1/1999");
  EXPECT_EQ(Messages().back(), "Your entered a Year is below the acceptable limit of 2000");
  EXPECT_EQ(Messages().size(), 2u);
}

TEST_F(DateTimeEdit, TimeTypingArithmeticAndNumericOnly) {
  auto* e = Add<TVRQTimeEdit>();
  e->SetTime(D(2026, 1, 1) + T(9, 15));
  EXPECT_EQ(e->GetText(), "9:15 AM");
  e->SetNumericOnly(false);
  Enter(e, "14:30");
  EXPECT_EQ(e->GetTime(), D(2026, 1, 1) + T(14, 30));  // the date part stays
  EXPECT_EQ(e->GetText(), "2:30 PM");
  struct Case {
    TDateTime start;
    std::function<void(TVRQTimeEdit*)> step;
    TDateTime result;
  } cases[] = {
      {T(2, 0), [](TVRQTimeEdit* x) { x->AddHours(-6); }, T(20, 0)},
      {T(23, 0), [](TVRQTimeEdit* x) { x->AddMinutes(90); }, T(0, 30)},
      {T(12, 0), [](TVRQTimeEdit* x) { x->SubtractSeconds(60); }, T(11, 59)},
  };
  for (const Case& c : cases) {
    e->SetTime(c.start);
    c.step(e);
    EXPECT_NEAR(e->GetTime(), c.result, 1e-9);
  }
  e->SetNumericOnly(true);
  Enter(e, "9x");
  EXPECT_EQ(Tester.BeepCount(), 1);
  e->SetFormatType(etfCustom);
  e->SetFormat("hh:nn:ss");
  e->SetTime(T(7, 5) + 3.0 / 86400);
  EXPECT_EQ(e->GetText(), "07:05:03");
  e->SetBoundsValidation(true);
  e->SetBoundLower(T(8, 0));
  e->SetBoundUpper(T(17, 0));
  Enter(e, "18:00");
  EXPECT_EQ(Messages().back(), "Your entered a Time is above the acceptable limit of 5:00:00 PM");
  e->SetHour(10);
  EXPECT_EQ(e->GetText(), "10:00:00");
  EXPECT_THROW(e->SetMinute(60), EConvertError);
}

TEST_F(DateTimeEdit, DateAndTimeTogether) {
  auto* e = Add<TVRQDateTimeEdit>();
  e->SetDateTime(D(2026, 12, 24) + T(18, 5));
  EXPECT_EQ(e->GetText(), "12/24/2026 6:05:00 PM");
  Enter(e, "1/2/2027 7:30 AM");
  EXPECT_NEAR(e->GetDateTime(), D(2027, 1, 2) + T(7, 30), 1e-9);
  Enter(e, "3/4/2027");
  EXPECT_EQ(e->GetDateTime(), D(2027, 3, 4));
  e->SetDisplayFormat("yyyy-mm-dd hh:nn");
  EXPECT_EQ(e->GetText(), "2027-03-04 00:00");
  Enter(e, "2028-02-29 23:59");
  EXPECT_NEAR(e->GetDateTime(), D(2028, 2, 29) + T(23, 59), 1e-9);
  Enter(e, "not a date");
  EXPECT_EQ(Tester.Focused(), e);  // refused on leaving, the text kept
  EXPECT_EQ(e->GetText(), "not a date");
}

TEST_F(DateTimeEdit, MonthsAndDaysByNumberOrName) {
  auto* m = Add<TVRQMonthEdit>();
  m->SetMonthFormat(emfLong);
  struct Case {
    const char* typed;
    Word month;
  } months[] = {{"3", 3}, {"march", 3}, {"Sep", 9}, {"15", 12}, {"nonsense", 0}};
  for (const Case& c : months) {
    Enter(m, c.typed);
    EXPECT_EQ(m->GetMonth(), c.month) << c.typed;
    EXPECT_EQ(m->GetText(), c.month ? LongMonthNames[c.month - 1] : "") << c.typed;
  }
  m->SetMonth(5);
  m->SetMonth(15);  // ignored
  EXPECT_EQ(m->GetMonth(), 5);
  EXPECT_EQ(m->GetMonthShort(), "May");

  auto* d = Add<TVRQDOWEdit>();
  d->SetDOWFormat(edwLong);
  d->SetDOW(1);
  EXPECT_EQ(d->GetText(), "Sunday");
  d->SetISO8601(true);  // the same day, numbered from Monday
  EXPECT_EQ(d->GetDOW(), 7);
  EXPECT_EQ(d->GetText(), "Sunday");
  d->SetDOWLong("Monday");
  EXPECT_EQ(d->GetDOW(), 1);
  d->SetISO8601(false);
  EXPECT_EQ(d->GetDOW(), 2);
  d->SetDOWFormat(edwNumber);
  Enter(d, "9");
  EXPECT_EQ(d->GetDOW(), 7);
  d->SetBoundsValidation(true);
  d->SetBoundLower(2);
  d->SetBoundUpper(6);
  Enter(d, "sun");
  EXPECT_EQ(d->GetDOW(), 1);
  EXPECT_EQ(Messages().back(), "Your entered a DOW is below the acceptable limit of 2");
}

TEST_F(DateTimeEdit, FormFilesKeepValuesAndCustomFormats) {
  auto* date = Add<TVRQDateEdit>();
  date->SetName("Born");
  date->SetFormatType(edfCustom);
  date->SetFormat("dd.mm.yyyy");
  date->SetDate(D(1970, 7, 20) + T(20, 17));
  auto* time = Add<TVRQTimeEdit>();
  time->SetName("Alarm");
  time->SetTime(T(6, 45));
  auto* dow = Add<TVRQDOWEdit>();
  dow->SetName("Day");
  dow->SetISO8601(true);
  dow->SetDOW(6);
  auto* month = Add<TVRQMonthEdit>();
  month->SetName("Month");
  month->SetMonth(11);
  auto* year = Add<TVRQYearEdit>();
  year->SetName("Year");
  year->SetYear(1984);
  auto* none = Add<TVRQDateEdit>();  // a null date: its stored date must not undo the null
  none->SetName("None");
  none->SetNull(true);
  auto* both = Add<TVRQDateTimeEdit>();
  both->SetName("Both");
  both->SetDateTime(D(2000, 1, 1) + T(0, 1));
  const std::string text = WriteComponentToText(Tester.Form());
  std::unique_ptr<TComponent> back(ReadComponentFromText(text));
  auto* date2 = dynamic_cast<TVRQDateEdit*>(back->FindComponent("Born"));
  ASSERT_NE(date2, nullptr);
  EXPECT_EQ(date2->GetDate(), D(1970, 7, 20) + T(20, 17));
  EXPECT_EQ(date2->GetText(), "20.07.1970");
  EXPECT_EQ(dynamic_cast<TVRQTimeEdit*>(back->FindComponent("Alarm"))->GetTime(), T(6, 45));
  auto* dow2 = dynamic_cast<TVRQDOWEdit*>(back->FindComponent("Day"));
  EXPECT_TRUE(dow2->GetISO8601());
  EXPECT_EQ(dow2->GetDOW(), 6);
  EXPECT_EQ(dynamic_cast<TVRQMonthEdit*>(back->FindComponent("Month"))->GetMonth(), 11);
  EXPECT_EQ(dynamic_cast<TVRQYearEdit*>(back->FindComponent("Year"))->GetYear(), 1984);
  auto* none2 = dynamic_cast<TVRQDateEdit*>(back->FindComponent("None"));
  ASSERT_NE(none2, nullptr);
  EXPECT_TRUE(none2->GetNull());
  EXPECT_EQ(none2->GetText(), "(null)");
  EXPECT_EQ(dynamic_cast<TVRQDateTimeEdit*>(back->FindComponent("Both"))->GetDateTime(),
            D(2000, 1, 1) + T(0, 1));
  for (const char* name : {"TVRQYearEdit", "TVRQDateEdit", "TVRQTimeEdit", "TVRQDateTimeEdit",
                           "TVRQMonthEdit", "TVRQDOWEdit"}) {
    std::unique_ptr<TComponent> c(CreateComponent(name, nullptr));
    EXPECT_NE(c, nullptr) << name;
  }
}

}  // namespace
