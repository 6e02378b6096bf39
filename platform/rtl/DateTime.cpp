// Encoding and decoding of TDateTime values and the machine's clock.
#include "platform/rtl/DateTime.h"

#include <cmath>
#include <ctime>

#include "platform/rtl/DateTimeParts.h"
#include "platform/rtl/Exceptions.h"

Word TwoDigitYearCenturyWindow = 50;

namespace {

constexpr int64_t kMSecsPerDay = 86400000;
constexpr int64_t kMinDay = -693593;  // 0001-01-01
constexpr int64_t kMaxDay = 2958465;  // 9999-12-31
constexpr int64_t kUnixEpochDay = 25569;

// Days since 1970-01-01 of a proleptic Gregorian date (after H. Hinnant's civil algorithms).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = unsigned(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + int64_t(doe) - 719468;
}

void CivilFromDays(int64_t z, Word& year, Word& month, Word& day) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = unsigned(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  year = Word(int64_t(yoe) + era * 400 + (m <= 2));
  month = Word(m);
  day = Word(d);
}

}  // namespace

bool SplitDateTime(TDateTime dt, int64_t& day, int64_t& msOfDay) {
  if (!std::isfinite(dt) || std::fabs(dt) > double(kMaxDay + 2)) return false;
  // The day is the integral part (toward zero); the time of day is the fraction of the absolute
  // value. A time that rounds up to midnight moves on to the next day forward in time, which for
  // a negative day is the one nearer zero (-1.9999999999 is 30 December 1899, 00:00).
  const double whole = std::trunc(dt);
  day = static_cast<int64_t>(whole);
  msOfDay = std::llround(std::fabs(dt - whole) * MSecsPerDay);
  if (msOfDay >= kMSecsPerDay) {
    if (day == kMaxDay) {  // no day after the last one: the time stays on it
      msOfDay = kMSecsPerDay - 1;
    } else {
      msOfDay -= kMSecsPerDay;
      day += 1;
    }
  }
  return day >= kMinDay && day <= kMaxDay;
}

bool DecodeParts(TDateTime dt, TDateParts& p) {
  int64_t day, ms;
  if (!SplitDateTime(dt, day, ms)) {
    p = TDateParts{};
    return false;
  }
  CivilFromDays(day - kUnixEpochDay, p.year, p.month, p.day);
  p.hour = Word(ms / 3600000);
  p.min = Word(ms / 60000 % 60);
  p.sec = Word(ms / 1000 % 60);
  p.msec = Word(ms % 1000);
  p.dayOfWeek = int(((day % 7) + 7 + 6) % 7) + 1;  // day 0 was a Saturday
  return true;
}

bool IsLeapYear(Word year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

Word DaysInMonth(Word year, Word month) {
  static constexpr Word kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool TryEncodeDate(Word year, Word month, Word day, TDateTime& out) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > DaysInMonth(year, month))
    return false;
  out = double(DaysFromCivil(year, month, day) + kUnixEpochDay);
  return true;
}

TDateTime EncodeDate(Word year, Word month, Word day) {
  TDateTime d;
  if (!TryEncodeDate(year, month, day, d)) throw EConvertError("Invalid argument to date encode");
  return d;
}

void DecodeDate(TDateTime d, Word& year, Word& month, Word& day) {
  TDateParts p;
  DecodeParts(d, p);
  year = p.year, month = p.month, day = p.day;
}

bool TryEncodeTime(Word hour, Word min, Word sec, Word msec, TDateTime& out) {
  if (hour > 23 || min > 59 || sec > 59 || msec > 999) return false;
  out = double(((hour * 60 + min) * 60 + sec) * 1000 + msec) / MSecsPerDay;
  return true;
}

TDateTime EncodeTime(Word hour, Word min, Word sec, Word msec) {
  TDateTime t;
  if (!TryEncodeTime(hour, min, sec, msec, t))
    throw EConvertError("Invalid argument to time encode");
  return t;
}

void DecodeTime(TDateTime t, Word& hour, Word& min, Word& sec, Word& msec) {
  // Only the time of day matters here, so a day out of range still decodes its time.
  int64_t ms = 0;
  if (std::isfinite(t) && std::fabs(t) < 1e11)
    ms = std::llround(std::fabs(t) * MSecsPerDay) % kMSecsPerDay;
  hour = Word(ms / 3600000);
  min = Word(ms / 60000 % 60);
  sec = Word(ms / 1000 % 60);
  msec = Word(ms % 1000);
}

TDateTime CombineDateTime(TDateTime date, TDateTime time) {
  return date < 0 ? date - time : date + time;
}

TDateTime EncodeDateTime(Word year, Word month, Word day, Word hour, Word min, Word sec,
                         Word msec) {
  return CombineDateTime(EncodeDate(year, month, day), EncodeTime(hour, min, sec, msec));
}

void DecodeDateTime(TDateTime dt, Word& year, Word& month, Word& day, Word& hour, Word& min,
                    Word& sec, Word& msec) {
  TDateParts p;
  DecodeParts(dt, p);
  year = p.year, month = p.month, day = p.day;
  hour = p.hour, min = p.min, sec = p.sec, msec = p.msec;
}

int DayOfWeek(TDateTime d) {
  TDateParts p;
  DecodeParts(d, p);
  return p.dayOfWeek;
}

TDateTime Now() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  tm local{};
  const time_t secs = ts.tv_sec;
  localtime_r(&secs, &local);
  const TDateTime date = double(DaysFromCivil(local.tm_year + 1900, unsigned(local.tm_mon + 1),
                                              unsigned(local.tm_mday)) +
                                kUnixEpochDay);
  const int sec = local.tm_sec > 59 ? 59 : local.tm_sec;  // a leap second
  const int64_t ms = ((int64_t(local.tm_hour) * 60 + local.tm_min) * 60 + sec) * 1000 +
                     ts.tv_nsec / 1000000;
  return date + double(ms) / MSecsPerDay;
}

TDateTime Date() { return std::floor(Now()); }

TDateTime Time() {
  const TDateTime n = Now();
  return n - std::floor(n);
}
