// Integer and floating-point text conversions. They use the locale globals (DecimalSeparator),
// never the C library's locale.
#pragma once
#include <cstdint>
#include <string>

std::string IntToStr(int64_t v);
// Upper-case hexadecimal, zero-padded to at least `digits` digits.
std::string IntToHex(uint64_t v, int digits);
// Optional sign and decimal digits, or hexadecimal after "$" or "0x" (which may use the full
// width: "$FFFFFFFF" is -1). Leading/trailing blanks are not accepted.
// EConvertError "'x' is not a valid integer value", also when out of range.
int StrToInt(const std::string& s);
int64_t StrToInt64(const std::string& s);
int StrToIntDef(const std::string& s, int def);
int64_t StrToInt64Def(const std::string& s, int64_t def);
bool TryStrToInt(const std::string& s, int& out);
bool TryStrToInt64(const std::string& s, int64_t& out);
// Text to show a value: 15 significant digits, as FloatToStrF(v, ffGeneral, 15, 0), so that
// 0.1 + 0.2 shows as "0.3". Not for storing a value: use FloatToRoundTripStr.
std::string FloatToStr(long double v);
// Shortest text that reads back to the same value, with DecimalSeparator ("1.5", "1E20"), for
// text that stores a value. A value that is exactly a double is written as that double (0.1
// gives "0.1", 0.1 + 0.2 "0.30000000000000004"), any other Extended with the digits an Extended
// needs. Fixed notation while the value has at most 15 integer digits and is at least 0.0001 in
// magnitude, otherwise scientific ("1.5E-7"). "NAN", "INF", "-INF" for the special values.
std::string FloatToRoundTripStr(long double v);
// Reads decimal text with DecimalSeparator and an optional exponent ("1,5E3" in a ',' locale);
// blanks around it are ignored. EConvertError "'x' is not a valid floating point value", also
// for values beyond the range of Extended.
long double StrToFloat(const std::string& s);
bool TryStrToFloat(const std::string& s, long double& out);
bool TryStrToFloat(const std::string& s, double& out);
// Fixed notation with `digits` decimals (0..18), DecimalSeparator, no thousands separators.
// Rounds the shortest decimal form of the value (as FloatToStr) half away from zero, so that
// 2.675 gives "2.68" as the user expects; a result that rounds to zero carries no sign.
std::string FloatToStrF(long double v, int digits);
// "True"/"False", or "-1"/"0" without useBoolStrs.
std::string BoolToStr(bool b, bool useBoolStrs = false);
// "True"/"False" in any case, or a number (0 is false, any other true); blanks around ignored.
// EConvertError "'x' is not a valid boolean value".
bool StrToBool(const std::string& s);
bool TryStrToBool(const std::string& s, bool& out);
// The text forms of FloatToStrF and CurrToStrF.
//   ffGeneral   the shorter of fixed and scientific, `precision` significant digits, trailing zeros
//               removed, scientific when the value has more than `precision` integer digits or
//               is below 0.0001; `digits` is the least number of exponent digits (0..4)
//   ffExponent  "-d.dddE+ddd": `precision` significant digits, at least `digits` exponent digits
//   ffFixed     `digits` decimals (0..18), or fewer when `precision` significant digits end
//               sooner (rounded once, to whichever keeps fewer digits, the rest written as
//               zeros); scientific when there are more integer digits than `precision`
//   ffNumber    ffFixed with ThousandSeparator between groups of three
//   ffCurrency  ffNumber with CurrencyString placed after CurrencyFormat / NegCurrFormat
enum TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };
// Rounds the shortest decimal form half away from zero, as FloatToStrF above, once. precision
// 1..21. A subnormal value shows its own digits (DisplayDecimal), not zeros after its shortest.
std::string FloatToStrF(long double v, TFloatFormat format, int precision, int digits);
// printf-like formatting for the framework's own messages (%f uses '.', UTF-8 unaware).
std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
