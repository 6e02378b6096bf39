// String, number and date utilities of the run-time library. Strings are Windows-1252.
#pragma once
#include <string>
#include <string_view>

#include "platform/rtl/Currency.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Locale.h"
#include "platform/rtl/Types.h"

// --- strings --------------------------------------------------------------------------------
// Remove characters 0..32 from both ends / the left / the right.
std::string Trim(std::string_view s);
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);
// Case mapping over the whole Windows-1252 code page (a-z, à-þ except ÷, š/Š, œ/Œ, ž/Ž, ÿ/Ÿ).
std::string AnsiUpperCase(std::string_view s);
std::string AnsiLowerCase(std::string_view s);
char AnsiUpperChar(char c);
char AnsiLowerChar(char c);
// ASCII-only case mapping and comparison.
std::string UpperCase(std::string_view s);
std::string LowerCase(std::string_view s);
int CompareText(std::string_view a, std::string_view b);      // ASCII case-insensitive, <0 0 >0
bool SameText(std::string_view a, std::string_view b);
int AnsiCompareText(std::string_view a, std::string_view b);  // code-page case-insensitive
bool AnsiSameText(std::string_view a, std::string_view b);
std::string StringOfChar(char c, int count);
// 1-based position of sub in s, 0 when absent (as the Pascal Pos).
int Pos(std::string_view sub, std::string_view s);
std::string QuotedStr(std::string_view s);  // 'it''s'

// --- numbers --------------------------------------------------------------------------------
std::string IntToStr(int64_t v);
std::string IntToHex(uint64_t v, int digits);
// Leading/trailing blanks are not accepted; "$1F" hex is. EConvertError "'x' is not a valid integer value".
int StrToInt(const std::string& s);
int64_t StrToInt64(const std::string& s);
int StrToIntDef(const std::string& s, int def);
bool TryStrToInt(const std::string& s, int& out);
bool TryStrToInt64(const std::string& s, int64_t& out);
// Shortest text that reads back to the same value, with DecimalSeparator ("1.5", "1E20").
std::string FloatToStr(long double v);
// Reads decimal text with DecimalSeparator and an optional exponent. EConvertError
// "'x' is not a valid floating point value".
long double StrToFloat(const std::string& s);
bool TryStrToFloat(const std::string& s, long double& out);
bool TryStrToFloat(const std::string& s, double& out);
// Fixed notation with `digits` decimals, rounded half away from zero, DecimalSeparator.
std::string FloatToStrF(long double v, int digits);
// printf-like formatting for the framework's own messages (std::format-free, UTF-8 unaware).
std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// --- dates and times ------------------------------------------------------------------------
inline constexpr double MSecsPerDay = 86400000.0;
// EConvertError for an invalid year (1..9999), month or day.
TDateTime EncodeDate(Word year, Word month, Word day);
bool TryEncodeDate(Word year, Word month, Word day, TDateTime& out);
void DecodeDate(TDateTime d, Word& year, Word& month, Word& day);
// EConvertError for hour > 23, min > 59, sec > 59, msec > 999.
TDateTime EncodeTime(Word hour, Word min, Word sec, Word msec);
bool TryEncodeTime(Word hour, Word min, Word sec, Word msec, TDateTime& out);
void DecodeTime(TDateTime t, Word& hour, Word& min, Word& sec, Word& msec);
bool IsLeapYear(Word year);
Word DaysInMonth(Word year, Word month);
// 1 Sunday .. 7 Saturday.
int DayOfWeek(TDateTime d);
// The local date and time of the machine.
TDateTime Now();
TDateTime Date();
TDateTime Time();
// Format letters: d dd ddd dddd ddddd(short date) dddddd(long date) m mm mmm mmmm yy yyyy
// h hh n nn s ss z zzz t(short time) tt(long time) am/pm a/p ampm / : "quoted" 'quoted', c.
// 'm' right after an hour is minutes. Case-insensitive letters.
std::string FormatDateTime(std::string_view format, TDateTime dt);
std::string DateToStr(TDateTime d);      // ShortDateFormat
std::string TimeToStr(TDateTime t);      // LongTimeFormat
std::string DateTimeToStr(TDateTime dt); // short date, then long time when the time is not 0
// Read dates in the order of ShortDateFormat with DateSeparator; times h:n[:s[.z]] [am/pm].
TDateTime StrToDate(const std::string& s);
TDateTime StrToTime(const std::string& s);
TDateTime StrToDateTime(const std::string& s);
bool TryStrToDate(const std::string& s, TDateTime& out);
bool TryStrToTime(const std::string& s, TDateTime& out);
