#include "platform/rtl/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "platform/rtl/Decimal.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Locale.h"
#include "platform/rtl/Strings.h"

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Parses into [min, max]. Hexadecimal may use the full unsigned width of `bits` and is then
// read as two's complement.
bool ParseInt(const std::string& s, int64_t min, int64_t max, int bits, int64_t& out) {
  size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
  bool hex = false;
  if (i < s.size() && s[i] == '$') {
    hex = true, ++i;
  } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    hex = true, i += 2;
  }
  if (i >= s.size()) return false;
  if (hex) {
    const uint64_t umax = bits == 64 ? UINT64_MAX : (uint64_t(1) << bits) - 1;
    uint64_t v = 0;
    for (; i < s.size(); ++i) {
      const int d = HexDigit(s[i]);
      if (d < 0 || v > (umax >> 4)) return false;
      v = (v << 4) | unsigned(d);
    }
    int64_t sv = (bits < 64 && v > uint64_t(max)) ? int64_t(v) - (int64_t(1) << bits) : int64_t(v);
    if (negative) {
      if (sv == INT64_MIN || -sv < min) return false;
      sv = -sv;
    }
    out = sv;
    return true;
  }
  // Accumulate the magnitude as unsigned so that the most negative value fits.
  const uint64_t limit = negative ? uint64_t(0) - uint64_t(min) : uint64_t(max);
  uint64_t v = 0;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (c < '0' || c > '9') return false;
    const unsigned d = unsigned(c - '0');
    if (v > (limit - d) / 10) return false;
    v = v * 10 + d;
  }
  out = negative ? int64_t(uint64_t(0) - v) : int64_t(v);
  return true;
}

[[noreturn]] void NotAnInteger(const std::string& s) {
  throw EConvertError("'" + s + "' is not a valid integer value");
}

// Trims blanks (0..32) and turns DecimalSeparator into '.', or gives false when the text
// holds a character that cannot belong to a number ('.' in a ',' locale, say).
bool NormaliseFloatText(const std::string& s, std::string& out) {
  out = Trim(s);
  for (char& c : out) {
    if (c == DecimalSeparator)
      c = '.';
    else if (!((c >= '0' && c <= '9') || c == '+' || c == '-' || c == 'e' || c == 'E'))
      return false;
  }
  return !out.empty();
}

int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

std::string SpecialText(long double v) {
  if (std::isnan(v)) return "NAN";
  return v < 0 ? "-INF" : "INF";
}

char DigitAt(const TDecimal& d, int i) { return i >= 0 && i < d.count ? d.digits[i] : '0'; }

void AppendExponent(std::string& out, int e, bool plus, int minDigits) {
  out += 'E';
  if (e < 0)
    out += '-';
  else if (plus)
    out += '+';
  const std::string n = std::to_string(e < 0 ? -e : e);
  if (int(n.size()) < minDigits) out.append(size_t(minDigits) - n.size(), '0');
  out += n;
}

// The rounded digits in fixed notation with exactly `decimals` decimals. A value that rounded to
// zero carries no sign.
void AppendFixed(std::string& out, const TDecimal& d, int decimals, bool group) {
  if (d.negative && d.count > 0) out += '-';
  const int e = d.exponent;
  if (e <= 0) {
    out += '0';
  } else {
    for (int i = 0; i < e; ++i) {
      if (group && i > 0 && (e - i) % 3 == 0) out += ThousandSeparator;
      out += DigitAt(d, i);
    }
  }
  if (decimals > 0) {
    out += DecimalSeparator;
    for (int k = 0; k < decimals; ++k) out += DigitAt(d, e + k);
  }
}

// Scientific with `precision` mantissa digits: "-1.2300E+005".
void AppendScientific(std::string& out, const TDecimal& d, int precision, int expDigits) {
  if (d.negative && d.count > 0) out += '-';
  out += DigitAt(d, 0);
  if (precision > 1) {
    out += DecimalSeparator;
    for (int i = 1; i < precision; ++i) out += DigitAt(d, i);
  }
  AppendExponent(out, d.count ? d.exponent - 1 : 0, true, expDigits);
}

// The shorter notation for the digits as they are: fixed while the value has at most
// `precision` integer digits and is at least 0.0001 in magnitude, otherwise "1.5E-7".
void AppendGeneral(std::string& out, const TDecimal& d, int precision, int expDigits) {
  if (d.count == 0) {
    out += '0';
    return;
  }
  if (d.negative) out += '-';
  const int e = d.exponent;  // value = 0.digits × 10^e
  if (e > precision || e < -3) {
    out += d.digits[0];
    if (d.count > 1) {
      out += DecimalSeparator;
      out.append(d.digits + 1, size_t(d.count - 1));
    }
    AppendExponent(out, e - 1, false, expDigits);
  } else if (e <= 0) {
    out += '0';
    out += DecimalSeparator;
    out.append(size_t(-e), '0');
    out.append(d.digits, size_t(d.count));
  } else {
    for (int i = 0; i < e; ++i) out += DigitAt(d, i);
    if (d.count > e) {
      out += DecimalSeparator;
      out.append(d.digits + e, size_t(d.count - e));
    }
  }
}

// Places the currency string around an amount's digits (without sign) after CurrencyFormat for
// positive and NegCurrFormat for negative amounts.
std::string PlaceCurrency(const std::string& number, bool negative) {
  const std::string& c = CurrencyString;
  if (!negative) {
    switch (CurrencyFormat) {
      case 1: return number + c;
      case 2: return c + " " + number;
      case 3: return number + " " + c;
      default: return c + number;
    }
  }
  switch (NegCurrFormat) {
    case 1: return "-" + c + number;
    case 2: return c + "-" + number;
    case 3: return c + number + "-";
    case 4: return "(" + number + c + ")";
    case 5: return "-" + number + c;
    case 6: return number + "-" + c;
    case 7: return number + c + "-";
    case 8: return "-" + number + " " + c;
    case 9: return "-" + c + " " + number;
    case 10: return number + " " + c + "-";
    case 11: return c + " " + number + "-";
    case 12: return c + " -" + number;
    case 13: return number + "- " + c;
    case 14: return "(" + c + " " + number + ")";
    case 15: return "(" + number + " " + c + ")";
    default: return "(" + c + number + ")";
  }
}

}  // namespace

std::string FormatDecimal(TDecimal d, TFloatFormat format, int precision, int digits) {
  std::string out;
  switch (format) {
    case ffGeneral:
      RoundDecimal(d, precision);
      AppendGeneral(out, d, precision, Clamp(digits, 0, 4));
      break;
    case ffExponent:
      RoundDecimal(d, precision);
      AppendScientific(out, d, precision, Clamp(digits, 0, 4));
      break;
    case ffFixed:
    case ffNumber:
    case ffCurrency: {
      digits = Clamp(digits, 0, 18);
      TDecimal atPrecision = d;
      RoundDecimal(atPrecision, precision);
      if (atPrecision.exponent > precision) {  // more integer digits than the precision holds
        AppendScientific(out, atPrecision, precision, 0);
        break;
      }
      // One rounding, to the precision or to the decimals, whichever keeps fewer digits:
      // rounding to the precision first would round twice (123.456 at precision 4 and no
      // decimals would become 123.5 and then 124).
      RoundDecimal(d, std::min(precision, d.exponent + digits));
      if (format != ffCurrency) {
        AppendFixed(out, d, digits, format == ffNumber);
        break;
      }
      const bool negative = d.negative && d.count > 0;
      d.negative = false;
      AppendFixed(out, d, digits, true);
      out = PlaceCurrency(out, negative);
      break;
    }
  }
  return out;
}


std::string IntToStr(int64_t v) {
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

std::string IntToHex(uint64_t v, int digits) {
  static const char kHex[] = "0123456789ABCDEF";
  char buf[16];
  int n = 0;
  do {
    buf[15 - n++] = kHex[v & 15];
    v >>= 4;
  } while (v);
  std::string out;
  if (digits > n) out.assign(size_t(digits - n), '0');
  out.append(buf + 16 - n, size_t(n));
  return out;
}

bool TryStrToInt(const std::string& s, int& out) {
  int64_t v;
  if (!ParseInt(s, INT32_MIN, INT32_MAX, 32, v)) return false;
  out = int(v);
  return true;
}

bool TryStrToInt64(const std::string& s, int64_t& out) {
  return ParseInt(s, INT64_MIN, INT64_MAX, 64, out);
}

int StrToInt(const std::string& s) {
  int v;
  if (!TryStrToInt(s, v)) NotAnInteger(s);
  return v;
}

int64_t StrToInt64(const std::string& s) {
  int64_t v;
  if (!TryStrToInt64(s, v)) NotAnInteger(s);
  return v;
}

int StrToIntDef(const std::string& s, int def) {
  int v;
  return TryStrToInt(s, v) ? v : def;
}

int64_t StrToInt64Def(const std::string& s, int64_t def) {
  int64_t v;
  return TryStrToInt64(s, v) ? v : def;
}

std::string FloatToStr(long double v) { return FloatToStrF(v, ffGeneral, 15, 0); }

std::string FloatToRoundTripStr(long double v) {
  if (!std::isfinite(v)) return SpecialText(v);
  std::string out;
  AppendGeneral(out, ShortestDecimal(v), 15, 0);
  return out;
}

bool TryStrToFloat(const std::string& s, long double& out) {
  std::string t;
  if (!NormaliseFloatText(s, t)) return false;
  const char* b = t.data();
  const char* e = b + t.size();
  if (*b == '+') {  // from_chars takes '-' only
    ++b;
    if (b == e || *b == '+' || *b == '-') return false;
  }
  long double v;
  const auto r = std::from_chars(b, e, v, std::chars_format::general);
  if (r.ec != std::errc() || r.ptr != e) return false;
  out = v;
  return true;
}

bool TryStrToFloat(const std::string& s, double& out) {
  long double v;
  if (!TryStrToFloat(s, v) || std::fabs(v) > 1.7976931348623157e308L) return false;
  out = double(v);
  return true;
}

long double StrToFloat(const std::string& s) {
  long double v;
  if (!TryStrToFloat(s, v)) throw EConvertError("'" + s + "' is not a valid floating point value");
  return v;
}

std::string FloatToStrF(long double v, int digits) {
  if (!std::isfinite(v)) return SpecialText(v);
  TDecimal d = ShortestDecimal(v);
  digits = Clamp(digits, 0, 18);
  RoundDecimal(d, d.exponent + digits);
  std::string out;
  AppendFixed(out, d, digits, false);
  return out;
}

std::string FloatToStrF(long double v, TFloatFormat format, int precision, int digits) {
  if (!std::isfinite(v)) return SpecialText(v);
  precision = Clamp(precision, 1, 21);
  return FormatDecimal(DisplayDecimal(v, precision), format, precision, digits);
}

std::string BoolToStr(bool b, bool useBoolStrs) {
  if (useBoolStrs) return b ? "True" : "False";
  return b ? "-1" : "0";
}

bool TryStrToBool(const std::string& s, bool& out) {
  const std::string t = Trim(s);
  if (SameText(t, "True")) return out = true, true;
  if (SameText(t, "False")) return out = false, true;
  long double v;
  if (!TryStrToFloat(t, v)) return false;
  out = v != 0;
  return true;
}

bool StrToBool(const std::string& s) {
  bool b;
  if (!TryStrToBool(s, b)) throw EConvertError("'" + s + "' is not a valid boolean value");
  return b;
}

std::string Format(const char* fmt, ...) {
  char buf[256];
  va_list ap;
  va_start(ap, fmt);
  va_list ap2;
  va_copy(ap2, ap);
  const int n = std::vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  std::string out;
  if (n < 0) {
    va_end(ap2);
    return out;
  }
  if (size_t(n) < sizeof buf) {
    out.assign(buf, size_t(n));
  } else {
    out.resize(size_t(n));
    std::vsnprintf(out.data(), size_t(n) + 1, fmt, ap2);
  }
  va_end(ap2);
  return out;
}
