#include "platform/rtl/Currency.h"

#include <cmath>

#include "platform/rtl/Decimal.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Locale.h"
#include "platform/rtl/Strings.h"

namespace {

constexpr unsigned __int128 kMaxMagnitude = uint64_t(INT64_MAX) + uint64_t(1);  // |INT64_MIN|

[[noreturn]] void Overflow() { throw EOverflow("Currency value out of range"); }

// A signed 128-bit result back into the 64-bit range, or EOverflow.
int64_t Narrow(__int128 v) {
  if (v > INT64_MAX || v < INT64_MIN) Overflow();
  return int64_t(v);
}

// n / d rounded half away from zero (d != 0).
__int128 DivRound(__int128 n, __int128 d) {
  __int128 q = n / d;
  const __int128 r = n % d;
  const __int128 ar = r < 0 ? -r : r;
  const __int128 ad = d < 0 ? -d : d;
  if (2 * ar >= ad) q += ((n < 0) != (d < 0)) ? -1 : 1;
  return q;
}

// Signed magnitude into the raw count, or false when out of range.
bool ToRaw(bool negative, unsigned __int128 magnitude, int64_t& raw) {
  if (negative) {
    if (magnitude > kMaxMagnitude) return false;
    raw = int64_t(-__int128(magnitude));
  } else {
    if (magnitude > uint64_t(INT64_MAX)) return false;
    raw = int64_t(magnitude);
  }
  return true;
}

}  // namespace

Currency Currency::FromDouble(long double v) {
  if (std::isnan(v)) throw EInvalidOp("Invalid floating point operation");
  if (std::isinf(v)) Overflow();
  // Round the decimal form of the value, so that 0.00005 (a double slightly below it) is 0.0001.
  const TDecimal d = ShortestDecimal(v);
  unsigned __int128 magnitude;
  int64_t raw;
  if (!RoundDecimalToInteger({d.digits, size_t(d.count)}, int64_t(d.exponent) - d.count + 4,
                             kMaxMagnitude, magnitude) ||
      !ToRaw(d.negative, magnitude, raw))
    Overflow();
  return FromRaw(raw);
}

Currency Currency::operator+(Currency o) const {
  int64_t r;
  if (__builtin_add_overflow(raw_, o.raw_, &r)) Overflow();
  return FromRaw(r);
}

Currency Currency::operator-(Currency o) const {
  int64_t r;
  if (__builtin_sub_overflow(raw_, o.raw_, &r)) Overflow();
  return FromRaw(r);
}

Currency Currency::operator-() const {
  if (raw_ == INT64_MIN) Overflow();
  return FromRaw(-raw_);
}

Currency Currency::operator*(Currency o) const {
  return FromRaw(Narrow(DivRound(__int128(raw_) * o.raw_, kScale)));
}

Currency Currency::operator/(Currency o) const {
  if (o.raw_ == 0) throw EZeroDivide("Division by zero");
  return FromRaw(Narrow(DivRound(__int128(raw_) * kScale, o.raw_)));
}

std::string CurrToStr(Currency c) {
  const int64_t raw = c.Raw();
  const uint64_t mag = raw < 0 ? uint64_t(0) - uint64_t(raw) : uint64_t(raw);
  std::string out = raw < 0 ? "-" : "";
  out += std::to_string(mag / Currency::kScale);
  unsigned frac = unsigned(mag % Currency::kScale);
  if (frac) {
    char digits[5] = {char('0' + frac / 1000), char('0' + frac / 100 % 10),
                      char('0' + frac / 10 % 10), char('0' + frac % 10), 0};
    int n = 4;
    while (digits[n - 1] == '0') --n;
    out += DecimalSeparator;
    out.append(digits, size_t(n));
  }
  return out;
}

std::string CurrToStrF(Currency c, TFloatFormat format, int digits) {
  const int64_t raw = c.Raw();
  const uint64_t mag = raw < 0 ? uint64_t(0) - uint64_t(raw) : uint64_t(raw);
  return FormatDecimal(DecimalFromInteger(mag, raw < 0, 4), format, 19, digits);
}

bool TryStrToCurr(const std::string& text, Currency& out) {
  const std::string s = Trim(text);
  size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
  std::string digits;
  int64_t exp10 = 0;
  bool any = false, point = false;
  for (; i < s.size(); ++i) {
    const char ch = s[i];
    if (ch >= '0' && ch <= '9') {
      any = true;
      if (!(digits.empty() && ch == '0')) digits += ch;
      if (point) --exp10;
    } else if (ch == DecimalSeparator && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!any) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool expNeg = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) expNeg = s[i++] == '-';
    if (i >= s.size()) return false;
    int64_t e = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
      if (e < 100000) e = e * 10 + (s[i] - '0');
    exp10 += expNeg ? -e : e;
  }
  if (i != s.size()) return false;
  unsigned __int128 magnitude;
  int64_t raw;
  if (!RoundDecimalToInteger(digits, exp10 + 4, kMaxMagnitude, magnitude) ||
      !ToRaw(negative, magnitude, raw))
    return false;
  out = Currency::FromRaw(raw);
  return true;
}

Currency StrToCurr(const std::string& s) {
  Currency c;
  if (!TryStrToCurr(s, c)) throw EConvertError("'" + s + "' is not a valid floating point value");
  return c;
}
