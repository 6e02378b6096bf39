#include "platform/rtl/Decimal.h"

#include <cfloat>
#include <charconv>

namespace {

// The decimal of scientific text "-d.dddde+XX" as to_chars writes it.
TDecimal FromScientific(const char* p, const char* end) {
  TDecimal d;
  if (*p == '-') d.negative = true, ++p;
  int exp = 0;
  for (; p < end && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9' && d.count < int(sizeof d.digits)) d.digits[d.count++] = *p;
  if (p < end) std::from_chars(p + 1 + (p[1] == '+'), end, exp);
  while (d.count > 0 && d.digits[d.count - 1] == '0') --d.count;
  d.exponent = d.count ? exp + 1 : 0;
  return d;
}

bool IsExactlyDouble(long double v) {
  return static_cast<long double>(static_cast<double>(v)) == v;
}

}  // namespace

TDecimal ShortestDecimal(long double v) {
  char buf[64];
  std::to_chars_result r;
  if (IsExactlyDouble(v))
    r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(v), std::chars_format::scientific);
  else
    r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  return FromScientific(buf, r.ptr);
}

TDecimal DisplayDecimal(long double v, int precision) {
  // A subnormal value has fewer significant bits than its type, so its shortest digits are few
  // ("5E-324") and padding them with zeros would show digits it does not have.
  const bool isDouble = IsExactlyDouble(v);
  const long double magnitude = v < 0 ? -v : v;
  const bool subnormal = magnitude != 0 && (isDouble ? magnitude < DBL_MIN : magnitude < LDBL_MIN);
  if (!subnormal) return ShortestDecimal(v);
  if (precision < 1) precision = 1;
  if (precision > 21) precision = 21;
  char buf[64];
  std::to_chars_result r;
  if (isDouble)
    r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(v), std::chars_format::scientific,
                      precision - 1);
  else
    r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, precision - 1);
  return FromScientific(buf, r.ptr);
}

TDecimal DecimalFromInteger(uint64_t magnitude, bool negative, int scale) {
  TDecimal d;
  d.negative = negative;
  char buf[24];
  int n = 0;
  do {
    buf[n++] = char('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude);
  while (n > 0) d.digits[d.count++] = buf[--n];
  d.exponent = d.count - scale;
  while (d.count > 0 && d.digits[d.count - 1] == '0') --d.count;
  if (d.count == 0) d.exponent = 0;
  return d;
}

void RoundDecimal(TDecimal& d, int keep) {
  if (keep >= d.count) return;
  const bool up = keep >= 0 && d.digits[keep] >= '5';
  d.count = keep < 0 ? 0 : keep;
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.digits[i] == '9') --i;
    if (i < 0) {
      d.digits[0] = '1';
      d.count = 1;
      ++d.exponent;
    } else {
      ++d.digits[i];
      d.count = i + 1;
    }
  }
  while (d.count > 0 && d.digits[d.count - 1] == '0') --d.count;
  if (d.count == 0) d.exponent = 0;
}

bool RoundDecimalToInteger(std::string_view digits, int64_t exp10, unsigned __int128 limit,
                           unsigned __int128& out) {
  // Integer digits: all of them shifted left by exp10, or the first size+exp10 of them.
  const int64_t keep = int64_t(digits.size()) + (exp10 < 0 ? exp10 : 0);
  unsigned __int128 acc = 0;
  for (int64_t i = 0; i < keep; ++i) {
    acc = acc * 10 + unsigned(digits[size_t(i)] - '0');
    if (acc > limit) return false;
  }
  for (int64_t i = 0; i < exp10; ++i) {
    if (acc == 0) break;
    acc *= 10;
    if (acc > limit) return false;
  }
  if (exp10 < 0 && keep >= 0 && size_t(keep) < digits.size() && digits[size_t(keep)] >= '5') {
    ++acc;  // the first dropped digit decides: half away from zero
    if (acc > limit) return false;
  }
  out = acc;
  return true;
}
