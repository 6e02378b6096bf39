#include <cmath>
#include <random>

#include "core/VRQDateParts.h"
#include "core/VRQDates.h"
#include "tests/core/CoreTestSupport.h"

using DatesTest = CoreGlobalsTest;

static TDateTime D(int y, int m, int d) { return EncodeDate(Word(y), Word(m), Word(d)); }
static TDateTime T(int h, int n, int s = 0, int z = 0) {
  return EncodeTime(Word(h), Word(n), Word(s), Word(z));
}

TEST_F(DatesTest, Str2DateFollowsTheLocaleOrder) {
  const Word year = ThisYear();
  struct Case {
    const char* locale;
    const char* text;
    TDateTime value;
  } cases[] = {
      {"en_US", "12/25/2024", D(2024, 12, 25)},  {"en_US", " 1-2-2024 ", D(2024, 1, 2)},
      {"en_US", "12/25", D(year, 12, 25)},       {"en_US", "Dec 25, 2024", D(2024, 12, 25)},
      {"en_US", "Wednesday, December 25, 2024", D(2024, 12, 25)},
      {"en_US", "12252024", D(2024, 12, 25)},    {"en_US", "122524", D(2024, 12, 25)},
      {"en_US", "1/2/0024", D(24, 1, 2)},        {"en_US", "2/29/2024", D(2024, 2, 29)},
      {"en_GB", "25/12/2024", D(2024, 12, 25)},  {"en_GB", "25122024", D(2024, 12, 25)},
      {"en_GB", "25 december", D(year, 12, 25)}, {"de_DE", "25.12.2024", D(2024, 12, 25)},
      {"de_DE", "3. M\xE4rz 2024", D(2024, 3, 3)}, {"fr_CA", "2024-12-25", D(2024, 12, 25)},
      {"fr_CA", "20241225", D(2024, 12, 25)},
  };
  for (const Case& c : cases) {
    SetLocaleSettings(c.locale);
    EXPECT_EQ(Str2Date(c.text), c.value) << c.locale << " " << c.text;
  }
}

TEST_F(DatesTest, TwoDigitYearsFollowTheRule) {
  const int now = ThisYear();
  struct Case {
    TVRQ2DigitYr rule;
    Word cutoff;
    const char* text;
    int year;
  } cases[] = {
      {e2yCutOff, 1950, "1/1/49", 2049},     {e2yCutOff, 1950, "1/1/50", 1950},
      {e2yCutOff, 1950, "1/1/5", 2005},      {e2yCutOff, 1900, "1/1/99", 1999},
      {e2yCutOff, 1950, "1/1/150", 150},     {e2yUnchanged, 1950, "1/1/49", 49},
      {e2yNotFuture, 0, "1/1/00", 2000},
  };
  for (const Case& c : cases) {
    VRQ2DigitYr = c.rule;
    VRQ2DigitCutOff = c.cutoff;
    EXPECT_EQ(Str2Date(c.text), D(c.year, 1, 1)) << c.text;
  }
  VRQ2DigitYr = e2yNotFuture;
  const std::string thisYear = "1/1/" + std::to_string(now % 100);
  const std::string nextYear = "1/1/" + std::to_string((now + 1) % 100);
  EXPECT_EQ(Str2Date(thisYear), D(now, 1, 1));
  EXPECT_EQ(Str2Date(nextYear), D(now + 1 - 100, 1, 1));
  EXPECT_EQ(VRQExpandYear(24, e2yCutOff, 1950), 2024);
  EXPECT_EQ(VRQExpandYear(150, e2yCutOff, 1950), 150);
}

TEST_F(DatesTest, InvalidTextRaisesOnlyWhenAsked) {
  for (const char* bad :
       {"", "13/45/2024", "2/30/2024", "abc", "1/2/3/4", "12//", "1/1/10000", "Smarch 1"}) {
    VRQRaiseDateError = true;
    EXPECT_THROW(Str2Date(bad), EConvertError) << bad;
    EXPECT_THROW(StrFormat2Date(bad, "mm/dd/yyyy"), EConvertError) << bad;
    VRQRaiseDateError = false;
    EXPECT_EQ(Str2Date(bad), 0) << bad;
    EXPECT_EQ(StrFormat2Date(bad, "mm/dd/yyyy"), 0) << bad;
  }
  for (const char* bad : {"", "25:00", "12:60", "1:2:3:4:5", "abc", "12 XM", "13:00 PM", "12:"}) {
    VRQRaiseDateError = true;
    EXPECT_THROW(Str2Time(bad), EConvertError) << bad;
    VRQRaiseDateError = false;
    EXPECT_EQ(Str2Time(bad), 0) << bad;
  }
  VRQRaiseDateError = true;
  VRQBlankWhenZero = true;
  EXPECT_EQ(Str2Date("  "), 0);
  EXPECT_EQ(Str2Time(""), 0);
  EXPECT_EQ(Date2Str(0.75), "");
  EXPECT_EQ(Time2Str(3.0), "");
  EXPECT_EQ(Date2FormatStr(0.5, "dd/mm/yyyy hh:nn"), "30/12/1899 12:00");
}

TEST_F(DatesTest, Str2TimeTexts) {
  struct Case {
    const char* text;
    TDateTime value;
  } cases[] = {{"14:30", T(14, 30)},          {"2:30 PM", T(14, 30)},
               {"12:00 AM", 0},               {"12:00 pm", T(12, 0)},
               {"23:59:59.999", T(23, 59, 59, 999)}, {"pm 3:05", T(15, 5)},
               {"7", T(7, 0)},                {" 7 : 05 : 09 ", T(7, 5, 9)},
               {"12:00:00.5", T(12, 0, 0, 5)}, {"9a", T(9, 0)}};
  for (const Case& c : cases) EXPECT_NEAR(Str2Time(c.text), c.value, 1e-12) << c.text;
  SetLocaleSettings("de_DE");
  EXPECT_NEAR(Str2Time("07:05:09,250"), T(7, 5, 9, 250), 1e-12);
}

// Formatting then parsing gives back the value shown, for the locales' own formats and custom
// ones with names, packed digits and literals.
TEST_F(DatesTest, FormatsReadBack) {
  std::mt19937_64 rng(5);
  // Formats that show the milliseconds read back exactly; the others to what they show.
  const struct {
    const char* format;
    bool exact;
  } custom[] = {{"yyyymmdd", false},
                {"dd-mmm-yyyy", false},
                {"dddd, mmmm d, yyyy hh:nn:ss.zzz", true},
                {"\"Day\" d 'of' mmmm yyyy", false},
                {"yyyy/m/d h:n:s.z am/pm", true},
                {"c", false},
                {"", false},
                {"ddddd t", false}};
  for (const char* locale : {"en_US", "de_DE", "fr_CA", "nl_NL", "da_DK"}) {
    SetLocaleSettings(locale);
    for (int n = 0; n < 300; ++n) {
      const int64_t day = int64_t(rng() % 3000000) - 600000;  // years 256 .. 8113
      const double ms = double(rng() % 86400000) * (rng() % 2);
      const TDateTime date = double(day);
      const TDateTime dt = day >= 0 ? day + ms / MSecsPerDay : day - ms / MSecsPerDay;
      ASSERT_EQ(Str2Date(Date2Str(date)), date) << locale << " " << Date2Str(date);
      ASSERT_EQ(StrFormat2Date(Date2FormatStr(date, LongDateFormat), LongDateFormat), date)
          << locale << " " << Date2FormatStr(date, LongDateFormat);
      for (const auto& c : custom) {
        const std::string text = Date2FormatStr(dt, c.format);
        const TDateTime back = StrFormat2Date(text, c.format);
        ASSERT_EQ(Date2FormatStr(back, c.format), text) << locale << " " << c.format;
        if (c.exact)
          ASSERT_EQ(back, dt) << locale << " " << text;
        else
          ASSERT_EQ(std::trunc(back), std::trunc(dt)) << locale << " " << text;
      }
      const TDateTime t = ms / MSecsPerDay;
      for (const std::string& f : {ShortTimeFormat, LongTimeFormat, std::string("hh:nn:ss.zzz"),
                                   std::string("h:n:s.z a/p"), std::string("hh")}) {
        const std::string text = Time2FormatStr(t, f);
        const TDateTime back = Str2Time(text);
        ASSERT_EQ(Time2FormatStr(back, f), text) << locale << " " << f;
        ASSERT_LE(t - back, 1.0 / 24) << locale << " " << text;
      }
    }
  }
}

TEST_F(DatesTest, MonthStepsClampToTheMonthEnd) {
  struct Case {
    TDateTime (*step)(TDateTime, Extended);
    TDateTime from;
    Extended n;
    TDateTime to;
  } cases[] = {
      {AddMonths, D(2024, 1, 31), 1, D(2024, 2, 29)},
      {AddMonths, D(2023, 1, 31), 1, D(2023, 2, 28)},
      {AddMonths, D(2024, 3, 31), -1, D(2024, 2, 29)},
      {AddMonths, D(2024, 1, 15), -13, D(2022, 12, 15)},
      {SubtractMonths, D(2024, 12, 31), 10, D(2024, 2, 29)},
      {AddMonths, D(2024, 1, 31), 1.9, D(2024, 2, 29)},
      {AddQuarters, D(2023, 11, 30), 1, D(2024, 2, 29)},
      {SubtractQuarters, D(2024, 5, 31), 1, D(2024, 2, 29)},
      {AddSemesters, D(2024, 8, 31), 1, D(2025, 2, 28)},
      {SubtractSemesters, D(2024, 8, 31), 1, D(2024, 2, 29)},
      {AddYrs, D(2024, 2, 29), 1, D(2025, 2, 28)},
      {AddYrs, D(2024, 2, 29), 4, D(2028, 2, 29)},
      {SubtractYrs, D(2000, 2, 29), 100, D(1900, 2, 28)},
      {AddMonths, D(1899, 12, 29) - T(6, 0), 1, D(1900, 1, 29) + T(6, 0)},
      {AddMonths, D(2024, 1, 31) + T(13, 30), 1, D(2024, 2, 29) + T(13, 30)},
      {AddDays, D(2024, 2, 28), 1, D(2024, 2, 29)},
      {SubtractDays, D(2024, 3, 1), 1, D(2024, 2, 29)},
      {AddWeeks, D(2024, 2, 26), 1, D(2024, 3, 4)},
      {SubtractWeeks, D(2025, 1, 3), 1, D(2024, 12, 27)},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.step(c.from, c.n), c.to, 1e-9) << c.from << " " << c.n;
  EXPECT_THROW(AddYrs(D(9999, 6, 1), 1), EConvertError);
  EXPECT_THROW(SubtractMonths(D(1, 1, 15), 1), EConvertError);
}

TEST_F(DatesTest, TimeStepsOnTheTimeLine) {
  // Back past 30 December 1899 lands on 29 December, whose time of day counts forward from its
  // midnight: 20:00 there is -1 - 20/24.
  EXPECT_NEAR(AddHrs(T(2, 0), -6), -(1 + T(20, 0)), 1e-12);  // the time edit shows 20:00
  EXPECT_NEAR(AddMins(T(23, 0), 90), 1 + T(0, 30), 1e-12);
  EXPECT_NEAR(SubtractSecs(T(0, 0, 1), 2), -(1 + T(23, 59, 59)), 1e-12);
  EXPECT_NEAR(AddHrs(-(1 + T(18, 0)), 12), T(6, 0), 1e-12);  // and forward again
  EXPECT_NEAR(AddHrs(T(1, 0), 0.5), T(1, 30), 1e-12);
  EXPECT_NEAR(SubtractMins(D(2024, 1, 1), 1), D(2023, 12, 31) + T(23, 59), 1e-9);
  EXPECT_EQ(AddSecs(T(10, 0), 0.0004), T(10, 0));  // rounded to the millisecond
}

// One value is one day for every routine: rounded to the millisecond first, so a value a
// fraction of a millisecond before midnight is the next day everywhere.
TEST_F(DatesTest, EveryRoutineTakesTheSameDay) {
  SetUSLocale();
  const TDateTime late = D(2024, 3, 2) + (MSecsPerDay - 0.4) / MSecsPerDay;  // 23:59:59.9996
  Word y, m, d;
  DecodeDate(late, y, m, d);
  EXPECT_EQ(d, 3);
  EXPECT_EQ(Date2Str(late), "3/3/2024");
  EXPECT_EQ(Date2FormatStr(late, "m/d/yyyy"), "3/3/2024");
  EXPECT_EQ(DayOfWeek(late), 1);  // 3 March 2024 was a Sunday
  EXPECT_EQ(ISODayOfWeek(late), 7);
  EXPECT_EQ(VRQDayOf(late), D(2024, 3, 3));
  EXPECT_EQ(VRQTimeOf(late), 0);
}

// Day and week steps across 30 December 1899 keep the time of day as a time of day.
TEST_F(DatesTest, DayStepsAcrossTheEpoch) {
  struct Case {
    TDateTime (*step)(TDateTime, Extended);
    TDateTime from;
    Extended n;
    TDateTime to;
  } cases[] = {
      {AddDays, 1.25, -2, -1.25},  // 31 December 06:00 less two days: 29 December 06:00
      {AddDays, -1.25, 2, 1.25},
      {SubtractDays, 0.75, 1, -1.75},
      {AddDays, 0.5, -0.75, -1.75},  // 30 December 12:00 less 18 hours: 29 December 18:00
      {SubtractWeeks, D(1900, 1, 5) + T(8, 0), 1, -(1 + T(8, 0))},
      {AddWeeks, -(8 + T(8, 0)), 1, -(1 + T(8, 0))},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.step(c.from, c.n), c.to, 1e-12) << c.from << " " << c.n;
}

TEST_F(DatesTest, FileTimeAtThe1601Boundary) {
  EXPECT_EQ(FileTime2DateTime(FILETIME{0, 0}), -109205.0);
  EXPECT_EQ(DateTime2FileTime(-109205.0), (FILETIME{0, 0}));
  EXPECT_EQ(DateTime2FileTime(-109206.0), (FILETIME{0, 0}));
  EXPECT_EQ(DateTime2FileTime(-1e9), (FILETIME{0, 0}));
  EXPECT_EQ(DateTime2FileTime(-109205.0 - 1.0 / MSecsPerDay).Ticks(), 10000u);
  EXPECT_EQ(DateTime2FileTime(D(1970, 1, 1)).Ticks(), 116444736000000000ull);
  const FILETIME ft = DateTime2FileTime(D(2024, 12, 24) + T(1, 2, 3, 4));
  EXPECT_EQ(ft.dwHighDateTime, uint32_t(ft.Ticks() >> 32));
  EXPECT_NEAR(FileTime2DateTime(ft), D(2024, 12, 24) + T(1, 2, 3, 4), 1e-10);
  EXPECT_EQ(FileTime2DateTime(FILETIME::FromTicks(864000000000ull)), -109204.0);
  EXPECT_THROW(DateTime2FileTime(NAN), EConvertError);
  EXPECT_THROW(DateTime2FileTime(1e12), EConvertError);
  std::mt19937_64 rng(9);
  for (int n = 0; n < 1000; ++n) {
    const uint64_t ticks = (rng() % 3000000000000000000ull) / 10000 * 10000;  // whole ms
    EXPECT_EQ(DateTime2FileTime(FileTime2DateTime(FILETIME::FromTicks(ticks))).Ticks(), ticks);
  }
}

TEST_F(DatesTest, NamesAndDaysOfTheWeek) {
  EXPECT_EQ(DayName2DOW("monday"), 2);
  EXPECT_EQ(DayName2DOW("Mon"), 2);
  EXPECT_EQ(DayName2DOW(" SUNDAY "), 1);
  EXPECT_EQ(DayName2DOW("Sund"), 0);
  EXPECT_EQ(DayName2DOW(""), 0);
  EXPECT_EQ(MonthName2Month("dec"), 12);
  EXPECT_EQ(MonthName2Month("SEPTEMBER"), 9);
  EXPECT_EQ(MonthName2Month("13"), 0);
  SetLocaleSettings("de_DE");
  EXPECT_EQ(MonthName2Month("m\xC4rz"), 3);
  EXPECT_EQ(DayName2DOW("Sonntag"), 1);
  const int iso[8] = {0, 7, 1, 2, 3, 4, 5, 6};
  for (int d = 0; d <= 7; ++d) {
    EXPECT_EQ(DOW2ISODOW(d), iso[d]);
    EXPECT_EQ(ISODOW2DOW(iso[d]), d);
  }
  EXPECT_EQ(DOW2ISODOW(8), 0);
  EXPECT_EQ(ISODayOfWeek(D(2024, 12, 22)), 7);  // a Sunday
  EXPECT_EQ(ISODayOfWeek(D(1899, 12, 25)), 1);  // a Monday before day 0
  EXPECT_EQ(ISODayOfWeek(D(1899, 12, 25) - T(12, 0)), 1);
}
