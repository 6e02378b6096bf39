#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Locale.h"
#include "platform/rtl/Win1252.h"

namespace {

class DateTimeTest : public ::testing::Test {
 protected:
  void SetUp() override { SetUSLocale(); }
  void TearDown() override {
    SetUSLocale();
    TwoDigitYearCenturyWindow = 50;
  }
};

struct Ymd {
  Word y, m, d;
  bool operator==(const Ymd&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Ymd& v) {
  return os << v.y << '-' << v.m << '-' << v.d;
}
Ymd Decoded(TDateTime dt) {
  Ymd r;
  DecodeDate(dt, r.y, r.m, r.d);
  return r;
}

struct Hmsz {
  Word h, n, s, z;
  bool operator==(const Hmsz&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Hmsz& v) {
  return os << v.h << ':' << v.n << ':' << v.s << '.' << v.z;
}
Hmsz DecodedTime(TDateTime dt) {
  Hmsz r;
  DecodeTime(dt, r.h, r.n, r.s, r.z);
  return r;
}

}  // namespace

TEST_F(DateTimeTest, EncodeDateCountsDaysFrom30December1899) {
  struct Case {
    Ymd date;
    double serial;
    int dayOfWeek;
  } cases[] = {
      {{1899, 12, 30}, 0, 7},     {{1899, 12, 29}, -1, 6},     {{1900, 1, 1}, 2, 2},
      {{1900, 3, 1}, 61, 5},      {{2000, 1, 1}, 36526, 7},    {{2024, 2, 29}, 45351, 5},
      {{2026, 12, 24}, 46380, 5}, {{1800, 1, 1}, -36522, 4},   {{1, 1, 1}, -693593, 2},
      {{9999, 12, 31}, 2958465, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.date);
    EXPECT_EQ(EncodeDate(c.date.y, c.date.m, c.date.d), c.serial);
    EXPECT_EQ(Decoded(c.serial), c.date);
    EXPECT_EQ(DayOfWeek(c.serial), c.dayOfWeek);
  }
}

TEST_F(DateTimeTest, EveryDayDecodesToWhatEncodedIt) {
  for (int64_t day = -693593; day <= 2958465; ++day) {
    const Ymd d = Decoded(double(day));
    TDateTime back;
    ASSERT_TRUE(TryEncodeDate(d.y, d.m, d.d, back)) << day;
    ASSERT_EQ(back, double(day)) << d;
  }
}

TEST_F(DateTimeTest, InvalidPartsRaiseEConvertError) {
  const Ymd badDates[] = {{2023, 2, 29}, {2024, 2, 30}, {2024, 4, 31}, {2024, 13, 1},
                          {2024, 0, 1},  {2024, 1, 0},  {0, 1, 1},     {10000, 1, 1}};
  for (const Ymd& d : badDates) {
    SCOPED_TRACE(testing::Message() << d);
    EXPECT_THROW(EncodeDate(d.y, d.m, d.d), EConvertError);
  }
  const Hmsz badTimes[] = {{24, 0, 0, 0}, {0, 60, 0, 0}, {0, 0, 60, 0}, {0, 0, 0, 1000}};
  for (const Hmsz& t : badTimes) {
    SCOPED_TRACE(testing::Message() << t);
    EXPECT_THROW(EncodeTime(t.h, t.n, t.s, t.z), EConvertError);
  }
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_TRUE(IsLeapYear(2024));
  EXPECT_EQ(DaysInMonth(2024, 2), 29);
  EXPECT_EQ(DaysInMonth(2024, 13), 0);
}

TEST_F(DateTimeTest, TimesDecodeToTheNearestMillisecond) {
  struct Case {
    double value;
    Hmsz time;
  } cases[] = {
      {0.5, {12, 0, 0, 0}},
      {0.25, {6, 0, 0, 0}},
      {1.0 / 3, {8, 0, 0, 0}},
      {0.75 + 1.0 / 86400000 * 0.4, {18, 0, 0, 0}},
      {45000.5 + 1.0 / 86400000 * 0.6, {12, 0, 0, 1}},
      {-1.25, {6, 0, 0, 0}},  // the fraction of a negative date is the time of day
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(DecodedTime(c.value), c.time);
  }
  EXPECT_EQ(DecodedTime(EncodeTime(23, 59, 59, 999)), (Hmsz{23, 59, 59, 999}));
  EXPECT_EQ(EncodeTime(12, 0, 0, 0), 0.5);
}

TEST_F(DateTimeTest, NegativeDatesAndCarries) {
  EXPECT_EQ(EncodeDateTime(1899, 12, 29, 6, 0, 0, 0), -1.25);
  EXPECT_EQ(Decoded(-1.25), (Ymd{1899, 12, 29}));
  EXPECT_EQ(Decoded(-0.5), (Ymd{1899, 12, 30}));
  Word y, m, d, h, n, s, z;
  // A time that rounds up to midnight carries into the next day forward in time: for a
  // negative date that is the day nearer zero (29 December 23:59:59.99999 is 30 December).
  DecodeDateTime(2.9999999999, y, m, d, h, n, s, z);
  EXPECT_EQ((Ymd{y, m, d}), (Ymd{1900, 1, 2}));
  EXPECT_EQ((Hmsz{h, n, s, z}), (Hmsz{0, 0, 0, 0}));
  DecodeDateTime(-1.9999999999, y, m, d, h, n, s, z);
  EXPECT_EQ((Ymd{y, m, d}), (Ymd{1899, 12, 30}));
  EXPECT_EQ((Hmsz{h, n, s, z}), (Hmsz{0, 0, 0, 0}));
  EXPECT_EQ(DayOfWeek(-1.9999999999), 7);
  EXPECT_EQ(Decoded(-2.0), (Ymd{1899, 12, 28}));
  // Out of range and not-a-number decode as zeros.
  for (double bad : {2958466.0, -693594.0, std::numeric_limits<double>::quiet_NaN()})
    EXPECT_EQ(Decoded(bad), (Ymd{0, 0, 0})) << bad;
}

TEST_F(DateTimeTest, ClockIsLocalAndConsistent) {
  const TDateTime before = Now();
  const TDateTime date = Date(), time = Time();
  const TDateTime after = Now();
  EXPECT_EQ(date, std::floor(date));
  EXPECT_GE(time, 0);
  EXPECT_LT(time, 1);
  EXPECT_LE(before, after);
  EXPECT_GE(date + time, std::floor(before));
  EXPECT_LE(date + time, after + 1.0 / 86400);
  EXPECT_GT(date, EncodeDate(2020, 1, 1));
}

TEST_F(DateTimeTest, FormatDateTimeLetters) {
  const TDateTime dt = EncodeDateTime(2026, 3, 5, 14, 7, 9, 45);  // a Thursday
  struct Case {
    const char* format;
    const char* text;
  } cases[] = {
      {"d/m/yy", "5/3/26"},
      {"dd.mm.yyyy", "05.03.2026"},
      {"DDD dddd", "Thu Thursday"},
      {"mmm MMMM", "Mar March"},
      {"y yyy", "26 2026"},
      {"h:n:s.z", "14:7:9.45"},
      {"hh:nn:ss.zzz", "14:07:09.045"},
      {"h:mm", "14:07"},          // m after an hour is minutes
      {"hh mm", "14 07"},
      {"mm/dd h:mm", "03/05 14:07"},
      {"h:nn am/pm", "2:07 pm"},
      {"h:nn AM/PM", "2:07 PM"},
      {"h a/p", "2 p"},
      {"hh AMPM", "02 PM"},
      {"ddddd", "3/5/2026"},
      {"dddddd", "Thursday, March 5, 2026"},
      {"t|tt", "2:07 PM|2:07:09 PM"},
      {"c", "3/5/2026 2:07:09 PM"},
      {"", "3/5/2026 2:07:09 PM"},
      {"yyyy\"y\"'m'-x", "2026ym-x"},
      {"\"open quote", "open quote"},
      {"yyyy-mm-dd", "2026-03-05"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    EXPECT_EQ(FormatDateTime(c.format, dt), c.text);
  }
  EXPECT_EQ(FormatDateTime("h:nn AM/PM", EncodeTime(0, 30, 0, 0)), "12:30 AM");
  EXPECT_EQ(FormatDateTime("h:nn a/p", EncodeTime(12, 0, 0, 0)), "12:00 p");
  EXPECT_EQ(FormatDateTime("c", EncodeDate(2026, 3, 5)), "3/5/2026");
  EXPECT_EQ(FormatDateTime("yyyy yy", EncodeDate(1, 1, 1)), "0001 01");
  EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn", -1.25), "1899-12-29 06:00");
  EXPECT_EQ(FormatDateTime("dd/mm/yyyy", 1e9), "00/00/0000");
}

TEST_F(DateTimeTest, FormatDateTimeFollowsTheLocale) {
  SetLocaleSettings("de_DE.UTF-8");
  const TDateTime dt = EncodeDateTime(2026, 3, 5, 14, 7, 0, 0);
  EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn", dt), "05.03.2026 14:07");
  EXPECT_EQ(FormatDateTime("dddddd", dt), Utf8ToWin1252("Donnerstag, 5. März 2026"));
  EXPECT_EQ(DateTimeToStr(dt), "05.03.2026 14:07:00");
  // A locale format that refers to itself must not recurse without end.
  ShortDateFormat = "ddddd";
  EXPECT_EQ(FormatDateTime("ddddd", dt), "");
}

TEST_F(DateTimeTest, StrToDateReadsInTheOrderOfShortDateFormat) {
  TwoDigitYearCenturyWindow = 0;
  Word thisYear, m, d;
  DecodeDate(Date(), thisYear, m, d);
  struct Case {
    const char* locale;
    const char* text;
    Ymd date;
  } cases[] = {
      {"en_US", "3/5/2026", {2026, 3, 5}},
      {"en_US", " 12 / 31 / 99 ", {Word(thisYear / 100 * 100 + 99), 12, 31}},
      {"en_US", "2/29/2024", {2024, 2, 29}},
      {"en_US", "3/5", {thisYear, 3, 5}},
      {"en_US", "1/1/0030", {30, 1, 1}},
      {"de_DE", "24.12.2026", {2026, 12, 24}},
      {"de_DE", "24.12.", {thisYear, 12, 24}},
      {"sv_SE", "2026-12-24", {2026, 12, 24}},
      {"ja_JP", "2026/1/2", {2026, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.locale << " " << c.text);
    SetLocaleSettings(c.locale);
    EXPECT_EQ(Decoded(StrToDate(c.text)), c.date);
  }
  SetUSLocale();
  for (const char* bad : {"", "2/30/2024", "13/1/2024", "0/5/2026", "3/5/10000", "1/2/3/4",
                          "a/b/c", "3-5-2026", "3/", "3//5", "12345678901/1/1"}) {
    SCOPED_TRACE(bad);
    TDateTime v;
    EXPECT_FALSE(TryStrToDate(bad, v));
  }
  try {
    StrToDate("2/30/2024");
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'2/30/2024' is not a valid date");
  }
}

TEST_F(DateTimeTest, TwoDigitYearsFollowTheCenturyWindow) {
  Word thisYear, m, d;
  DecodeDate(Date(), thisYear, m, d);
  TwoDigitYearCenturyWindow = 50;
  const std::string yy = std::to_string(thisYear % 100 + 100).substr(1);
  EXPECT_EQ(Decoded(StrToDate("1/1/" + yy)).y, thisYear);
  const int back = (thisYear - 50) % 100, fwd = (thisYear + 49) % 100;
  EXPECT_EQ(Decoded(StrToDate("1/1/" + std::to_string(back))).y, thisYear - 50);
  EXPECT_EQ(Decoded(StrToDate("1/1/" + std::to_string(fwd))).y, thisYear + 49);
}

TEST_F(DateTimeTest, StrToTimeAndDateTime) {
  struct Case {
    const char* text;
    Hmsz time;
  } cases[] = {
      {"14:07", {14, 7, 0, 0}},   {"2:07 PM", {14, 7, 0, 0}},  {"12:00 AM", {0, 0, 0, 0}},
      {"12:30 pm", {12, 30, 0, 0}}, {"7 p", {19, 0, 0, 0}},    {"AM 9:15", {9, 15, 0, 0}},
      {"9:05:03.25", {9, 5, 3, 250}}, {" 23:59:59.999 ", {23, 59, 59, 999}},
      {"12", {12, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(DecodedTime(StrToTime(c.text)), c.time);
  }
  for (const char* bad : {"", "25:00", "12:60", "13:00 PM", "24", "1:2:3:4", "a:b", "10:30.5",
                          "1:2:3.", "PM"}) {
    SCOPED_TRACE(bad);
    TDateTime v;
    EXPECT_FALSE(TryStrToTime(bad, v));
  }
  EXPECT_THROW(StrToTime("99:99"), EConvertError);

  EXPECT_EQ(StrToDateTime("3/5/2026 2:07:09 PM"), EncodeDateTime(2026, 3, 5, 14, 7, 9, 0));
  EXPECT_EQ(StrToDateTime("3/5/2026"), EncodeDate(2026, 3, 5));
  EXPECT_EQ(StrToDateTime("14:07"), EncodeTime(14, 7, 0, 0));
  EXPECT_EQ(StrToDateTime("12/29/1899 6:00 AM"), -1.25);
  EXPECT_THROW(StrToDateTime("3/5/2026 x"), EConvertError);
}

TEST_F(DateTimeTest, TextRoundTripsInEveryLocale) {
  for (const char* locale : {"en_US", "en_GB", "de_DE", "fr_CA", "nl_NL", "sv_SE", "ja_JP", "ko_KR"}) {
    SCOPED_TRACE(locale);
    SetLocaleSettings(locale);
    for (int64_t day = -693593; day <= 2958465; day += 997) {
      const TDateTime dt = double(day) + (day < 0 ? -0.75 : 0.75);  // 18:00
      EXPECT_EQ(StrToDateTime(DateTimeToStr(dt)), dt);
    }
  }
}
