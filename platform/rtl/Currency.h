// Currency: a fixed-point amount held as a signed 64-bit count of ten-thousandths.
#pragma once
#include <compare>
#include <cstdint>
#include <string>

#include "platform/rtl/Numbers.h"

class Currency {
 public:
  static constexpr int64_t kScale = 10000;
  constexpr Currency() = default;
  constexpr Currency(int v) : raw_(int64_t(v) * kScale) {}
  // Rounds the value's shortest decimal form half away from zero to four decimals; EOverflow
  // when out of range (or infinite), EInvalidOp for NaN.
  static Currency FromDouble(long double v);
  static constexpr Currency FromRaw(int64_t raw) { Currency c; c.raw_ = raw; return c; }
  constexpr int64_t Raw() const { return raw_; }
  long double ToExtended() const { return (long double)raw_ / kScale; }
  double ToDouble() const { return (double)ToExtended(); }
  // Truncates toward zero.
  constexpr int64_t Trunc() const { return raw_ / kScale; }

  // Exact arithmetic; EOverflow on overflow, EZeroDivide on division by zero.
  Currency operator+(Currency o) const;
  Currency operator-(Currency o) const;
  Currency operator-() const;
  Currency operator*(Currency o) const;   // rounded half away from zero
  Currency operator/(Currency o) const;   // rounded half away from zero
  Currency& operator+=(Currency o) { return *this = *this + o; }
  Currency& operator-=(Currency o) { return *this = *this - o; }
  constexpr auto operator<=>(const Currency&) const = default;

  static constexpr Currency MaxValue() { return FromRaw(INT64_MAX); }
  static constexpr Currency MinValue() { return FromRaw(INT64_MIN); }

 private:
  int64_t raw_ = 0;
};

// Plain text with up to four decimals, '.' replaced by DecimalSeparator, no thousands separators
// ("-1234.5" style, trailing zeros removed).
std::string CurrToStr(Currency c);
// Reads what CurrToStr produces: optional sign, digits with DecimalSeparator, an optional
// exponent, blanks around; more than four decimals round half away from zero.
// EConvertError "'x' is not a valid floating point value" otherwise, also when out of range.
Currency StrToCurr(const std::string& s);
bool TryStrToCurr(const std::string& s, Currency& out);
// The amount's exact digits in one of the TFloatFormat forms (all 19 digits are significant):
// CurrToStrF(c, ffCurrency, CurrencyDecimals) is the locale's display form ("-1.234,50 €").
std::string CurrToStrF(Currency c, TFloatFormat format, int digits);
