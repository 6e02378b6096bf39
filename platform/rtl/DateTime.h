// Dates and times: TDateTime counts days since 30 December 1899, the time of day is the fraction.
//
// Dates before 30 December 1899 are negative. Their integral part (toward zero) is the day and
// the fraction is the time of day of the absolute value: -1.25 is 29 December 1899, 06:00, and
// -0.5 is 30 December 1899, 12:00 (the same as 0.5). Every routine below splits a value that
// way, rounding the time to the nearest millisecond first (0.5 is exactly 12:00:00.000). A time
// that rounds up to 24:00 carries into the next day forward in time, which for a negative date
// is the day nearer zero (-1.9999999999 is 30 December 1899, 00:00); on 31 December 9999, the
// last day, it stays at 23:59:59.999.
#pragma once
#include <string>
#include <string_view>

#include "platform/rtl/Types.h"

inline constexpr double MSecsPerDay = 86400000.0;
inline constexpr int DateDelta = 693594;     // days from 31 December 0000 to 30 December 1899
inline constexpr int UnixDateDelta = 25569;  // the TDateTime of 1 January 1970
// Two-digit years read by StrToDate fall within the hundred years that start this many years
// before the current year (50 in 2026: 1976..2075); 0 puts them in the current century.
extern Word TwoDigitYearCenturyWindow;

// EConvertError "Invalid argument to date encode" for an invalid year (1..9999), month or day.
TDateTime EncodeDate(Word year, Word month, Word day);
bool TryEncodeDate(Word year, Word month, Word day, TDateTime& out);
// Out of range (before 0001-01-01, after 9999-12-31, not a number): all parts 0.
void DecodeDate(TDateTime d, Word& year, Word& month, Word& day);
// EConvertError "Invalid argument to time encode" for hour > 23, min > 59, sec > 59, msec > 999.
TDateTime EncodeTime(Word hour, Word min, Word sec, Word msec);
bool TryEncodeTime(Word hour, Word min, Word sec, Word msec, TDateTime& out);
void DecodeTime(TDateTime t, Word& hour, Word& min, Word& sec, Word& msec);
// Date and time together (a negative date gets its time added away from zero).
TDateTime EncodeDateTime(Word year, Word month, Word day, Word hour, Word min, Word sec, Word msec);
void DecodeDateTime(TDateTime dt, Word& year, Word& month, Word& day, Word& hour, Word& min,
                    Word& sec, Word& msec);
bool IsLeapYear(Word year);
// 0 for a month outside 1..12.
Word DaysInMonth(Word year, Word month);
// 1 Sunday .. 7 Saturday.
int DayOfWeek(TDateTime d);
// The local date and time of the machine (TZ applies).
TDateTime Now();
TDateTime Date();
TDateTime Time();

// Format letters (case-insensitive):
//   d, dd        day without / with a leading zero
//   ddd, dddd    ShortDayNames / LongDayNames
//   ddddd        ShortDateFormat;  dddddd  LongDateFormat
//   m, mm        month without / with a leading zero; minutes instead when the letter token
//                before it (separators and literals aside) is an hour
//   mmm, mmmm    ShortMonthNames / LongMonthNames
//   yy, yyyy     two-digit / four-digit year (y reads as yy, yyy as yyyy)
//   h, hh        hour; on the 12-hour clock when the format holds am/pm, a/p or ampm anywhere
//   n, nn        minutes;  s, ss  seconds;  z  milliseconds;  zz, zzz  milliseconds, three digits
//   t, tt        ShortTimeFormat / LongTimeFormat
//   c            ShortDateFormat, then a blank and LongTimeFormat unless the time is midnight
//                (a run of c, "cc", is one date and time)
//   am/pm, a/p   "am"/"pm" or "a"/"p", each letter in the case it is written
//   ampm         TimeAMString / TimePMString
//   /  :         DateSeparator / TimeSeparator
//   "x" 'x'      literal text; any other character is copied as it is
// An empty format is "c". Values outside the years 1..9999 format as zeros; the last half
// millisecond of 31 December 9999 stays on that day, at 23:59:59.999.
std::string FormatDateTime(std::string_view format, TDateTime dt);
std::string DateToStr(TDateTime d);      // ShortDateFormat
std::string TimeToStr(TDateTime t);      // LongTimeFormat
std::string DateTimeToStr(TDateTime dt); // short date, then long time when the time is not 0
// Dates: day, month and year numbers in the order of ShortDateFormat, separated by
// DateSeparator; without the year the current year is taken; a year of one or two digits
// follows TwoDigitYearCenturyWindow. Times: h[:n[:s[.z]]] with TimeSeparator ('.' or
// DecimalSeparator before the milliseconds) and an optional am/pm marker (TimeAMString,
// TimePMString, "AM", "PM", "A", "P", any case) before or after it; an hour alone is that hour
// ("9" is 09:00, "12/24/2000 10" is 10:00 on that day). Blanks around are ignored.
// EConvertError "'x' is not a valid date" / "... time" / "... date and time".
TDateTime StrToDate(const std::string& s);
TDateTime StrToTime(const std::string& s);
TDateTime StrToDateTime(const std::string& s);
bool TryStrToDate(const std::string& s, TDateTime& out);
bool TryStrToTime(const std::string& s, TDateTime& out);
bool TryStrToDateTime(const std::string& s, TDateTime& out);
