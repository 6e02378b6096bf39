// Dates and times of the suite: display forms, parsers, calendar arithmetic, day and month
// names, file times. TDateTime counts days since 30 December 1899 with the time of day as the
// fraction; for days before that the fraction still counts forward from midnight (-1.25 is
// 29 December 1899, 06:00). Names and separators come from the platform's locale globals.
//
// Format letters (any case) of the *FormatStr routines and StrFormat2Date:
//   d dd         day, without / with leading zero      ddd dddd  short / long day name
//   m mm         month (minutes right after an hour)   mmm mmmm  short / long month name
//   yy yyyy      two-digit / four-digit year           ddddd dddddd  short / long date format
//   h hh         hour                                  n nn      minute
//   s ss         second                                z zzz     millisecond (zzz: three digits)
//   am/pm a/p    12-hour clock with that marker (case as written), ampm: TimeAMString/TimePMString
//   t tt         ShortTimeFormat / LongTimeFormat      c         short date, long time unless 0
//   /            DateSeparator                         :         TimeSeparator
//   "x" 'x'      literal text                          others    themselves
// An empty format is "c".
#pragma once
#include <string>
#include <string_view>

#include "core/VRQGlobals.h"
#include "platform/rtl/SysUtils.h"

// The current year and month of the machine's local date.
Word ThisYear();
Word ThisMonth();
// IsLeapYear(Word year) is the run-time library's (platform/rtl/SysUtils.h).

// Each formatter and parser takes the switches it reads (VRQBlankWhenZero, VRQRaiseDateError,
// VRQ2DigitYr, VRQ2DigitCutOff) as options; the form without them reads the process-wide ones.

// Expands a year below 100 by a two-digit rule (see TVRQ2DigitYr); other years are returned
// as they are.
Word VRQExpandYear(Word year, TVRQ2DigitYr rule, Word cutOff);

// The date part in ShortDateFormat. "" for the date 0 (30 December 1899) while VRQBlankWhenZero.
// EConvertError for dates outside the years 1 to 9999 and for NaN.
std::string Date2Str(TDateTime date);
std::string Date2Str(TDateTime date, const TVRQDateOptions& options);
// The value in `format` (letters above; date and time letters both work). "" while
// VRQBlankWhenZero when everything the format shows is zero (date 0, time 00:00:00.000).
std::string Date2FormatStr(TDateTime date, std::string_view format);
std::string Date2FormatStr(TDateTime date, std::string_view format,
                           const TVRQDateOptions& options);
// Reads a date in the order of day, month and year of ShortDateFormat: numbers separated by any
// of DateSeparator, '/', '-', '.', ',' or blanks; a month may be given by its short or long
// name in any position; day names are skipped. Two numbers are day and month of the current
// year; a single number of 4, 6 or 8 digits is read without separators (ddmm, ddmmyy,
// ddmmyyyy in the locale's order). Years of one or two digits are expanded by VRQ2DigitYr and
// VRQ2DigitCutOff; three or four digits are taken as written.
// Empty text reads as 0 while VRQBlankWhenZero is set. Unreadable text and impossible dates
// raise EConvertError while VRQRaiseDateError is set and give 0 otherwise.
TDateTime Str2Date(std::string_view text);
TDateTime Str2Date(std::string_view text, const TVRQDateOptions& options);
// Reads text in `format` (as Date2FormatStr writes it): numbers with up to the letter's digits
// (a year up to four unless a number follows directly), names in any case (short or long for
// either name letter; day names are checked for presence only), the separators as the letters
// say ('/' also accepts '/', '-', '.'; ':' also accepts ':' and '.'), blanks in the format match
// any run of blanks. Parts the format lacks are taken as day 1, January, the current year and
// midnight. Errors and empty text as Str2Date.
TDateTime StrFormat2Date(std::string_view text, std::string_view format);
TDateTime StrFormat2Date(std::string_view text, std::string_view format,
                         const TVRQDateOptions& options);

// The time of day in LongTimeFormat. "" for midnight while VRQBlankWhenZero.
std::string Time2Str(TDateTime time);
std::string Time2Str(TDateTime time, const TVRQDateOptions& options);
// The value in `format`; "" while VRQBlankWhenZero when everything it shows is zero.
std::string Time2FormatStr(TDateTime time, std::string_view format);
std::string Time2FormatStr(TDateTime time, std::string_view format,
                           const TVRQDateOptions& options);
// Reads a time of day: hours, then optionally minutes, seconds and milliseconds, separated by
// TimeSeparator, ':' or '.' (and DecimalSeparator before the milliseconds), and optionally an
// am/pm marker (TimeAMString/TimePMString, AM/PM, A/P, any case) before or after them; blanks
// around the parts are allowed. The millisecond part is a count of milliseconds, as the z
// letter writes it ("12:00:00.5" is 5 ms past noon). Hours 0..23 (1..12 or 0 with a marker),
// minutes and seconds 0..59, milliseconds 0..999. The result is the fraction of a day.
// Errors and empty text as Str2Date. Text written by any time format that keeps the order
// hours, minutes, seconds, milliseconds reads back to the time it shows.
TDateTime Str2Time(std::string_view text);
TDateTime Str2Time(std::string_view text, const TVRQDateOptions& options);

// Calendar arithmetic. The counts are whole numbers (a fraction is dropped, toward zero), except
// for days, hours, minutes and seconds, which may be fractional. Month steps keep the day of
// month where it exists and clamp it to the month's last day otherwise (31 January + 1 month is
// 28 or 29 February; 29 February + 1 year is 28 February); the time of day is kept. Days,
// weeks, hours, minutes and seconds are steps on the continuous time line, to the millisecond:
// across 30 December 1899 the time of day is kept as a time of day (31 December 1899 06:00
// less two days is 29 December 1899 06:00, the value -1.25).
TDateTime AddDays(TDateTime date, Extended days);
TDateTime SubtractDays(TDateTime date, Extended days);
TDateTime AddWeeks(TDateTime date, Extended weeks);
TDateTime SubtractWeeks(TDateTime date, Extended weeks);
TDateTime AddMonths(TDateTime date, Extended months);
TDateTime SubtractMonths(TDateTime date, Extended months);
TDateTime AddQuarters(TDateTime date, Extended quarters);
TDateTime SubtractQuarters(TDateTime date, Extended quarters);
TDateTime AddSemesters(TDateTime date, Extended semesters);
TDateTime SubtractSemesters(TDateTime date, Extended semesters);
TDateTime AddYrs(TDateTime date, Extended years);
TDateTime SubtractYrs(TDateTime date, Extended years);
TDateTime AddHrs(TDateTime time, Extended hours);
TDateTime SubtractHrs(TDateTime time, Extended hours);
TDateTime AddMins(TDateTime time, Extended minutes);
TDateTime SubtractMins(TDateTime time, Extended minutes);
TDateTime AddSecs(TDateTime time, Extended seconds);
TDateTime SubtractSecs(TDateTime time, Extended seconds);

// Day of the week, ISO 8601: 1 Monday .. 7 Sunday.
int ISODayOfWeek(TDateTime date);
// Between the numbering 1 Sunday .. 7 Saturday and 1 Monday .. 7 Sunday; 0 (no day) and values
// outside 1..7 give 0.
int DOW2ISODOW(int dow);
int ISODOW2DOW(int isoDow);
// The day (1 Sunday .. 7 Saturday) or month (1..12) whose short or long name the text is, in
// any case, blanks around it ignored; 0 when no name matches.
int DayName2DOW(std::string_view name);
int MonthName2Month(std::string_view name);

// Between TDateTime and file time (100 ns intervals since 1 January 1601, -109205.0 as a
// TDateTime), without a time-zone shift. The time of day is taken to the millisecond. Dates
// before 1601 give the zero file time; NaN and dates beyond the file-time range raise
// EConvertError.
FILETIME DateTime2FileTime(TDateTime dateTime);
TDateTime FileTime2DateTime(const FILETIME& fileTime);
