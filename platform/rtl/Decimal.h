// Internal to the run-time library: the decimal digits of a binary floating-point value and
// exact decimal rounding, shared by the float and currency conversions.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/rtl/Numbers.h"

// Value = 0.digits × 10^exponent (digits without leading or trailing zeros; none for zero).
struct TDecimal {
  bool negative = false;
  int exponent = 0;
  int count = 0;
  char digits[40] = {};
};

// The shortest digits that read back to v: those of the double when v is exactly a double
// (0.1 written from a double stays "1" × 10^0), otherwise those an Extended needs.
// v must be finite.
TDecimal ShortestDecimal(long double v);

// The digits shown for v at `precision` significant digits (1..21): its shortest digits, except
// for a subnormal value (of a double, or of an Extended that is no double), which shows its own
// digits rounded to the precision (4.94065645841247E-324 rather than 5.00000000000000E-324).
// v must be finite.
TDecimal DisplayDecimal(long double v, int precision);

// A scaled integer as a decimal: magnitude × 10^-scale.
TDecimal DecimalFromInteger(uint64_t magnitude, bool negative, int scale);

// Keeps the first `keep` digits, rounding half away from zero on the first one dropped; a carry
// may add a digit in front (exponent + 1). keep <= 0 leaves zero or, rounding up, a single 1.
// Trailing zeros are removed; zero has no digits.
void RoundDecimal(TDecimal& d, int keep);

// Rounds digits × 10^exp10 (digits: decimal digits, no sign) to an integer, half away from zero.
// False when the magnitude exceeds `limit`.
bool RoundDecimalToInteger(std::string_view digits, int64_t exp10, unsigned __int128 limit,
                           unsigned __int128& out);

// The decimal in one of the TFloatFormat forms (see Numbers.h), precision significant digits.
std::string FormatDecimal(TDecimal d, TFloatFormat format, int precision, int digits);
