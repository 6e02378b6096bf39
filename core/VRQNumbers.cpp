#include "core/VRQNumbers.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#include "core/VRQNumText.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Locale.h"
#include "platform/rtl/SysUtils.h"

using N = VRQNumText;

static constexpr int kMaxDecimals = 30;

// Exact powers of ten in Extended: 10^27 is the largest whose odd part fits 64 bits.
static constexpr long double kPow10L[28] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,
                                     1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
                                     1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L,
                                     1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};

// a * 10^k, exact operands for |k| <= 27 (one rounding), close otherwise.
static long double ScaleByPow10(long double a, int k) {
  if (k >= 0 && k <= 27) return a * kPow10L[k];
  if (k < 0 && k >= -27) return a / kPow10L[-k];
  while (k > 27) {
    const int step = k > 4000 ? 4000 : k;
    a *= std::pow(10.0L, step);
    k -= step;
  }
  while (k < -27) {
    const int step = k < -4000 ? 4000 : -k;
    a /= std::pow(10.0L, step);
    k += step;
  }
  return ScaleByPow10(a, k);
}

// The exponent frexp gives a positive finite value (a = f * 2^e, 0.5 <= f < 1), read straight
// from the exponent field where long double is the x87 80-bit format (a normal value; the
// library call is several times the cost of the rest of a number's formatting).
static int BinaryExponent(long double a) {
  if constexpr (std::numeric_limits<long double>::digits == 64 &&
                std::endian::native == std::endian::little) {
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &a, sizeof a);
    const int biased = (bytes[8] | (bytes[9] << 8)) & 0x7FFF;
    if (biased != 0) return biased - 16382;
  }
  int e2 = 0;
  std::frexp(a, &e2);
  return e2;
}

N::Dec15 N::Decompose15Extended(long double a) {
  const int e2 = BinaryExponent(a);      // a = f * 2^e2, 0.5 <= f < 1
  int e10 = ((e2 - 1) * 78913) >> 18;    // floor(log10(a)), or one less
  int k = 14 - e10;
  long double s = ScaleByPow10(a, k);
  if (s >= 1e15L) {
    --k;
    s = ScaleByPow10(a, k);
  } else if (s < 1e14L) {
    ++k;
    s = ScaleByPow10(a, k);
  }
  return Dec15{uint64_t(s + 0.5L), k};
}

#if defined(__SIZEOF_INT128__)
using TVRQU128 = unsigned __int128;

// 5^k for 0 <= k <= 27 (5^27 < 2^63).
static constexpr auto kPow5U = [] {
  std::array<uint64_t, 28> p{};
  p[0] = 1;
  for (size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 5;
  return p;
}();

// q * 2^-g with q of 64 bits (top bit set), as the x87 unit rounds a value: to nearest, ties to
// even. `v` is the exact value times 2^g, with at most 128 bits.
struct TVRQScaled {
  uint64_t q;
  int g;
};
static inline TVRQScaled Round64(TVRQU128 v, int g) {
  const uint64_t high = uint64_t(v >> 64);
  const int bits = high ? 128 - std::countl_zero(high) : 64 - std::countl_zero(uint64_t(v));
  if (bits <= 64) {
    const int up = 64 - bits;  // normalise, exactly
    return {uint64_t(v) << up, g + up};
  }
  const int d = bits - 64;
  uint64_t q = uint64_t(v >> d);
  const TVRQU128 rem = v & ((TVRQU128(1) << d) - 1);
  const TVRQU128 half = TVRQU128(1) << (d - 1);
  if (rem > half || (rem == half && (q & 1))) {
    if (++q == 0) return {uint64_t(1) << 63, g - d - 1};
  }
  return {q, g - d};
}

// The Extended arithmetic of Decompose15Extended done exactly with integers, for a value
// mant * 2^(e2 - 64) (mant with its top bit set) whose scalings are all by 10^k with
// 0 <= k <= 27 (a product of two exact operands); false for any other value.
static bool Decompose15Exact(uint64_t mant, int e2, N::Dec15& out) {
  const int e10 = ((e2 - 1) * 78913) >> 18;
  int k = 14 - e10;
  // s = a * 10^k = mant * 5^k * 2^(e2 - 64 + k), rounded; its integer part and s + 0.5.
  auto scale = [&](int kk, TVRQScaled& s) {
    if (kk < 0 || kk > 27) return false;
    s = Round64(TVRQU128(mant) * kPow5U[size_t(kk)], 64 - e2 - kk);
    return s.g >= 1 && s.g <= 63;
  };
  TVRQScaled s;
  if (!scale(k, s)) return false;
  const uint64_t whole = s.q >> s.g;
  if (whole >= N::kPow10U[15]) {
    if (!scale(--k, s)) return false;
  } else if (whole < N::kPow10U[14]) {
    if (!scale(++k, s)) return false;
  }
  // s + 0.5, truncated; rounded to 64 bits again first when the sum needs 65.
  uint64_t sum;
  if (!__builtin_add_overflow(s.q, uint64_t(1) << (s.g - 1), &sum)) {
    out = N::Dec15{sum >> s.g, k};
  } else {
    const TVRQScaled t = Round64(TVRQU128(s.q) + (uint64_t(1) << (s.g - 1)), s.g);
    out = N::Dec15{uint64_t(t.q >> t.g), k};
  }
  return true;
}

static bool Decompose15Exact(long double a, N::Dec15& out) {
  if constexpr (std::numeric_limits<long double>::digits != 64 ||
                std::endian::native != std::endian::little) {
    return false;
  } else {
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &a, sizeof a);
    const int biased = (bytes[8] | (bytes[9] << 8)) & 0x7FFF;
    uint64_t mant;
    std::memcpy(&mant, bytes, sizeof mant);
    if (biased == 0 || biased == 0x7FFF || !(mant >> 63)) return false;
    return Decompose15Exact(mant, biased - 16382, out);
  }
}

// A double is an Extended exactly: its 53-bit significand at the top of the 64.
static bool Decompose15Exact(double a, N::Dec15& out) {
  if constexpr (std::numeric_limits<long double>::digits != 64 ||
                !std::numeric_limits<double>::is_iec559) {
    return false;
  } else {
    const uint64_t bits = std::bit_cast<uint64_t>(a);
    const int biased = int(bits >> 52) & 0x7FF;
    if (biased == 0 || biased == 0x7FF) return false;
    const uint64_t mant = ((bits & ((uint64_t(1) << 52) - 1)) | (uint64_t(1) << 52)) << 11;
    return Decompose15Exact(mant, biased - 1022, out);
  }
}
#else
static bool Decompose15Exact(long double, N::Dec15&) { return false; }
static bool Decompose15Exact(double, N::Dec15&) { return false; }
#endif

N::Dec15 N::Decompose15(long double a) {
  Dec15 d;
  if (Decompose15Exact(a, d)) return d;
  return Decompose15Extended(a);
}

N::Dec15 N::Decompose15(double a) {
  Dec15 d;
  if (Decompose15Exact(a, d)) return d;
  return Decompose15Extended(a);
}

// x / 10^r for 1 <= r <= 19, each power a constant divisor (a multiplication; a division by a
// variable costs tens of cycles).
template <int... R>
static uint64_t DivPow10(uint64_t x, int r, std::integer_sequence<int, R...>) {
  uint64_t q = 0;
  (void)((r == R && (q = x / N::kPow10U[R], true)) || ...);
  return q;
}

template <class F>
static N::Fixed RoundFixedOf(F a, int decimals) {
  if (a == 0) return {0, 0};
  const N::Dec15 d = N::Decompose15(a);
  if (d.k > decimals) {
    const int r = d.k - decimals;
    if (r > 19) return {0, 0};
    return {DivPow10(d.m + 5 * N::kPow10U[r - 1], r, std::make_integer_sequence<int, 20>{}), 0};
  }
  return {d.m, size_t(decimals - d.k)};
}
N::Fixed N::RoundFixed(long double a, int decimals) { return RoundFixedOf(a, decimals); }
N::Fixed N::RoundFixed(double a, int decimals) { return RoundFixedOf(a, decimals); }

static int ClampDecimals(int decimals) {
  return decimals < 0 ? 0 : (decimals > kMaxDecimals ? kMaxDecimals : decimals);
}

template <class F>
static bool NonFinite(F v, std::string& out) {
  if (std::isnan(v)) {
    out = "NAN";
    return true;
  }
  if (std::isinf(v)) {
    out = v < 0 ? "-INF" : "INF";
    return true;
  }
  return false;
}

// The value Str2Float reads from the text of f (digits, zeros, decimals) with that sign: the
// same single rounding of the digits' integer by a power of ten, where Str2Float takes that
// exact path; false where it does not (more than 19 significant digits or 27 decimals).
static bool ShownValue(const N::Fixed& f, size_t digits, int decimals, bool negative,
                       Extended& shown) {
  if (f.n == 0) {
    shown = 0.0L;  // a rounded zero is written without its sign
    return true;
  }
  if (digits + f.zeros > 19 || decimals > 27) return false;
  const long double m = static_cast<long double>(f.n * N::kPow10U[f.zeros]);
  const long double r = decimals == 0 ? m * kPow10L[0] : m / kPow10L[decimals];
  shown = negative ? -r : r;
  return true;
}

// F is Extended, or double for a value that is one: a double takes the same steps without the
// x87 unit (its arithmetic on an exact double gives what Extended's gives).
template <class F>
static std::string FormatFloatOf(F value, int decimals, bool grouped, const TVRQNumberOptions& o,
                                 Extended* shown) {
  std::string out;
  if (NonFinite(value, out)) {
    if (shown) *shown = Str2Float(out);
    return out;
  }
  decimals = ClampDecimals(decimals);
  const N::Fixed f = N::RoundFixed(std::fabs(value), decimals);
  if (f.n == 0) {
    if (shown) ShownValue(f, 0, decimals, false, *shown);
    if (o.BlankWhenZero) return out;
    out += '0';
    if (decimals > 0) {
      out += DecimalSeparator;
      out.append(size_t(decimals), '0');
    }
    return out;
  }
  char buf[24];
  char* end = buf + sizeof buf;
  char* p = N::WriteDigitsBackward(end, f.n);
  const size_t digits = size_t(end - p);
  const char sign = value < 0 ? '-' : o.PosSign ? '+' : 0;
  if (!grouped && f.zeros == 0 && digits > size_t(decimals)) {
    // The usual case, written in one piece: sign, integer digits, separator, decimals.
    char text[48];
    char* t = text;
    if (sign) *t++ = sign;
    const size_t intLen = digits - size_t(decimals);
    std::memcpy(t, p, intLen);
    t += intLen;
    if (decimals > 0) {
      *t++ = DecimalSeparator;
      std::memcpy(t, p + intLen, size_t(decimals));
      t += decimals;
    }
    out.assign(text, size_t(t - text));
  } else {
    if (sign) out += sign;
    N::AppendFixedDigits(out, std::string_view(p, digits), f.zeros, size_t(decimals), grouped,
                         ThousandSeparator, DecimalSeparator);
  }
  // (Grouping with the decimal separator itself would not read back as written.)
  if (shown && ((grouped && ThousandSeparator == DecimalSeparator) ||
                !ShownValue(f, digits, decimals, value < 0, *shown)))
    *shown = Str2Float(out);
  return out;
}

static std::string FormatFloat(Extended value, int decimals, bool grouped,
                               const TVRQNumberOptions& o, Extended* shown = nullptr) {
  const double d = double(value);
  if (d == value) return FormatFloatOf(d, decimals, grouped, o, shown);
  return FormatFloatOf(value, decimals, grouped, o, shown);
}

static std::string FormatInt(Int64 value, bool grouped, const TVRQNumberOptions& o) {
  if (value == 0) return o.BlankWhenZero ? std::string() : std::string("0");
  char buf[48];
  char* end = buf + sizeof buf;
  const uint64_t u = value < 0 ? 0 - uint64_t(value) : uint64_t(value);
  char* p;
  if (!grouped) {
    p = N::WriteDigitsBackward(end, u);
  } else {
    char digits[24];
    char* dend = digits + sizeof digits;
    char* d = N::WriteDigitsBackward(dend, u);
    p = end;
    int count = 0;
    for (char* q = dend; q != d;) {
      if (count == 3) {
        *--p = ThousandSeparator;
        count = 0;
      }
      *--p = *--q;
      ++count;
    }
  }
  if (value < 0)
    *--p = '-';
  else if (o.PosSign)
    *--p = '+';
  return std::string(p, size_t(end - p));
}

[[noreturn]] static void BadInteger(std::string_view text) {
  throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

[[noreturn]] static void BadFloat(std::string_view text) {
  throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

static bool SameLetters(std::string_view a, const char* upper) {
  for (size_t i = 0; i < a.size(); ++i) {
    if (upper[i] == 0) return false;
    char c = a[i];
    if (c >= 'a' && c <= 'z') c = char(c - 32);
    if (c != upper[i]) return false;
  }
  return upper[a.size()] == 0;
}

std::string Int2EStr(Int64 value, const TVRQNumberOptions& options) {
  return FormatInt(value, false, options);
}
std::string Int2CEStr(Int64 value, const TVRQNumberOptions& options) {
  return FormatInt(value, true, options);
}
std::string Float2EStr(Extended value, int decimals, const TVRQNumberOptions& options) {
  return FormatFloat(value, decimals, false, options);
}
std::string Float2CEStr(Extended value, int decimals, const TVRQNumberOptions& options) {
  return FormatFloat(value, decimals, true, options);
}
std::string Float2EStr(Extended value, int decimals, const TVRQNumberOptions& options,
                       bool grouped, Extended& shown) {
  return FormatFloat(value, decimals, grouped, options, &shown);
}

std::string SciFloat2EStr(Extended value, int decimals, const TVRQNumberOptions& o) {
  std::string out;
  if (NonFinite(value, out)) return out;
  decimals = ClampDecimals(decimals);
  const int digits = decimals + 1;
  uint64_t n = 0;
  size_t zeros = 0;
  int exponent = 0;
  if (value != 0) {
    N::Dec15 d = N::Decompose15(std::fabs(value));
    if (d.m == N::kPow10U[15]) {
      d.m = N::kPow10U[14];
      --d.k;
    }
    exponent = 14 - d.k;
    if (digits < 15) {
      const int r = 15 - digits;
      n = (d.m + 5 * N::kPow10U[r - 1]) / N::kPow10U[r];
      if (n == N::kPow10U[digits]) {
        n = N::kPow10U[digits - 1];
        ++exponent;
      }
    } else {
      n = d.m;
      zeros = size_t(digits - 15);
    }
  }
  if (n == 0) {
    if (o.BlankWhenZero) return out;
    exponent = 0;
  } else if (value < 0) {
    out += '-';
  } else if (o.PosSign) {
    out += '+';
  }
  char buf[24];
  char* end = buf + sizeof buf;
  char* p = N::WriteDigitsBackward(end, n);
  std::string_view mant(p, size_t(end - p));
  // n == 0 writes one digit; otherwise it has exactly min(digits, 15) digits.
  N::AppendFixedDigits(out, mant, n == 0 ? size_t(decimals) : zeros, size_t(decimals), false,
                       ThousandSeparator, DecimalSeparator);
  out += 'E';
  out += exponent < 0 ? '-' : '+';
  const unsigned ae = unsigned(exponent < 0 ? -exponent : exponent);
  if (ae < 10) out += '0';
  char eb[12];
  char* ee = eb + sizeof eb;
  char* ep = N::WriteDigitsBackward(ee, ae);
  out.append(ep, size_t(ee - ep));
  return out;
}

Int64 Str2Int64(std::string_view text) {
  const std::string_view s = N::TrimBlanks(text);
  size_t i = 0;
  bool neg = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
  uint64_t v = 0;
  bool anyDigit = false;
  const uint64_t limit = neg ? uint64_t(INT64_MAX) + 1 : uint64_t(INT64_MAX);
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (N::IsDigit(c)) {
      const unsigned d = unsigned(c - '0');
      if (v > (limit - d) / 10) BadInteger(text);
      v = v * 10 + d;
      anyDigit = true;
    } else if (N::IsThousand(c, ThousandSeparator) && anyDigit) {
      continue;
    } else {
      BadInteger(text);
    }
  }
  return neg ? Int64(0 - v) : Int64(v);
}

Word Str2Word(std::string_view text) {
  std::string_view s = N::TrimBlanks(text);
  // A leading '+' is what Int2EStr writes while VRQNumPosSign is set.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return 0;
  uint32_t v = 0;
  for (char c : s) {
    if (!N::IsDigit(c)) return 0;
    v = v * 10 + unsigned(c - '0');
    if (v > 65535) v = 65536;  // stays above the limit without overflowing
  }
  return v > 65535 ? Word(65535) : Word(v);
}

Extended Str2Float(std::string_view text) {
  const std::string_view s = N::TrimBlanks(text);
  size_t i = 0;
  bool neg = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
  {
    const std::string_view rest = s.substr(i);
    if (SameLetters(rest, "INF")) return neg ? -HUGE_VALL : HUGE_VALL;
    if (SameLetters(rest, "NAN")) return std::nanl("");
  }
  const char thousand = ThousandSeparator;
  const char decimal = DecimalSeparator;
  uint64_t mant = 0;
  int kept = 0;       // significant digits held in mant
  int exp10 = 0;      // value = mant * 10^exp10 (before the exponent part)
  bool sticky = false;  // nonzero digits dropped beyond the 19 held
  bool anyDigit = false;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (N::IsDigit(c)) {
      anyDigit = true;
      if (kept < 19) {
        if (mant != 0 || c != '0') {
          mant = mant * 10 + unsigned(c - '0');
          ++kept;
        }
      } else {
        ++exp10;
        if (c != '0') sticky = true;
      }
    } else if (N::IsThousand(c, thousand) && anyDigit && thousand != decimal) {
      continue;
    } else {
      break;
    }
  }
  if (i < s.size() && s[i] == decimal) {
    for (++i; i < s.size() && N::IsDigit(s[i]); ++i) {
      anyDigit = true;
      if (kept < 19) {
        if (mant != 0 || s[i] != '0') {
          mant = mant * 10 + unsigned(s[i] - '0');
          ++kept;
        }
        --exp10;
      } else if (s[i] != '0') {
        sticky = true;
      }
    }
  }
  int exponent = 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    if (!anyDigit) BadFloat(text);
    ++i;
    bool eneg = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) eneg = s[i++] == '-';
    for (; i < s.size() && N::IsDigit(s[i]); ++i)
      if (exponent < 100000) exponent = exponent * 10 + (s[i] - '0');
    if (eneg) exponent = -exponent;
  }
  while (i < s.size() && N::IsBlank(s[i])) ++i;
  if (i < s.size() && s[i] == '%') ++i;
  if (i != s.size()) BadFloat(text);
  if (mant == 0) return neg ? -0.0L : 0.0L;

  const long total = long(exp10) + exponent;
  if (!sticky && total >= -27 && total <= 27) {
    const long double m = static_cast<long double>(mant);
    const long double r = total >= 0 ? m * kPow10L[total] : m / kPow10L[-total];
    return neg ? -r : r;
  }
  // Beyond the exact cases: hand a clean C-locale text to the correctly rounding reader.
  std::string clean;
  clean.reserve(s.size() + 16);
  for (size_t j = 0; j < s.size(); ++j) {
    const char c = s[j];
    if (N::IsDigit(c))
      clean += c;
    else if (N::IsThousand(c, thousand))
      continue;
    else if (c == decimal)
      clean += '.';
    else if (c == 'e' || c == 'E' || c == '%' || N::IsBlank(c))
      break;
  }
  clean += 'e';
  clean += std::to_string(exponent);
  long double r = 0;
  const auto res = std::from_chars(clean.data(), clean.data() + clean.size(), r);
  if (res.ec == std::errc::result_out_of_range) {
    // Magnitude: position of the first significant digit relative to the decimal point.
    if (long(kept) + total > 0) BadFloat(text);
    r = 0;
  } else if (res.ec != std::errc()) {
    BadFloat(text);
  }
  return neg ? -r : r;
}

std::string RightAfterStr(std::string_view s, std::string_view sub) {
  const size_t p = s.find(sub);
  if (p == std::string_view::npos) return {};
  return std::string(s.substr(p + sub.size()));
}

std::string PadChLeftStr(std::string_view s, char ch, Byte length) {
  std::string out;
  if (s.size() < length) out.assign(length - s.size(), ch);
  out.append(s);
  return out;
}

std::string VRQProperStr(std::string_view s) {
  std::string out(s);
  bool wordStart = true;
  for (char& c : out) {
    const char up = AnsiUpperChar(c);
    const char low = AnsiLowerChar(c);
    const bool letter = up != low || c == '\xDF' || c == '\xAA' || c == '\xBA';
    if (letter) {
      c = wordStart ? up : low;
      wordStart = false;
    } else {
      wordStart = !(N::IsDigit(c) || c == '\'');
    }
  }
  return out;
}

Extended IntPower(Extended base, int exponent) {
  unsigned long e = exponent < 0 ? 0ul - (unsigned long)exponent : (unsigned long)exponent;
  Extended result = 1;
  Extended b = base;
  while (e) {
    if (e & 1) result *= b;
    b *= b;
    e >>= 1;
  }
  return exponent < 0 ? 1 / result : result;
}

int VRQSign(Extended value) { return value > 0 ? 1 : (value < 0 ? -1 : 0); }
