// Internal helpers of the number and currency text routines: digit writing, grouping, the
// decimal point, and the common error. Not part of the public interface of the core.
#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// Gathered in one struct so that these helpers stay out of the global names.
struct VRQNumText {

static constexpr uint64_t kPow10U[20] = {1ull,
                                         10ull,
                                         100ull,
                                         1000ull,
                                         10000ull,
                                         100000ull,
                                         1000000ull,
                                         10000000ull,
                                         100000000ull,
                                         1000000000ull,
                                         10000000000ull,
                                         100000000000ull,
                                         1000000000000ull,
                                         10000000000000ull,
                                         100000000000000ull,
                                         1000000000000000ull,
                                         10000000000000000ull,
                                         100000000000000000ull,
                                         1000000000000000000ull,
                                         10000000000000000000ull};

static constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the decimal digits of v so that they end at `end`; returns where they start.
static char* WriteDigitsBackward(char* end, uint64_t v) {
  while (v >= 100) {
    const unsigned i = unsigned(v % 100) * 2;
    v /= 100;
    end -= 2;
    std::memcpy(end, kDigitPairs + i, 2);
  }
  if (v >= 10) {
    end -= 2;
    std::memcpy(end, kDigitPairs + v * 2, 2);
  } else {
    *--end = char('0' + v);
  }
  return end;
}

// Appends the number whose digit string is `digits` followed by `zeros` zeros, scaled by
// 10^-decimals: the integer part (at least "0"), grouped by threes with `thousandSep` when
// `grouped`, then `decimalSep` and exactly `decimals` digits.
static void AppendFixedDigits(std::string& out, std::string_view digits, size_t zeros,
                              size_t decimals, bool grouped, char thousandSep, char decimalSep) {
  const size_t total = digits.size() + zeros;
  auto at = [&](size_t i) { return i < digits.size() ? digits[i] : '0'; };
  if (total <= decimals) {
    out += '0';
    if (decimals > 0) {
      out += decimalSep;
      out.append(decimals - total, '0');
      out.append(digits);
      out.append(zeros, '0');
    }
    return;
  }
  const size_t intLen = total - decimals;
  if (!grouped && zeros == 0) {
    out.append(digits.substr(0, intLen));
  } else {
    for (size_t i = 0; i < intLen; ++i) {
      if (grouped && i > 0 && (intLen - i) % 3 == 0) out += thousandSep;
      out += at(i);
    }
  }
  if (decimals > 0) {
    out += decimalSep;
    if (zeros == 0) {
      out.append(digits.substr(intLen));
    } else {
      for (size_t i = intLen; i < total; ++i) out += at(i);
    }
  }
}

// A non-negative value rounded to a number of decimals: the digits of n followed by `zeros`
// zeros, scaled by 10^-decimals. Taken to 15 significant digits first, then rounded half away
// from zero (defined with the number formatters).
struct Fixed {
  uint64_t n;
  size_t zeros;
};
static Fixed RoundFixed(long double a, int decimals);
static Fixed RoundFixed(double a, int decimals);  // the same for a double, without the x87 unit

// A positive finite value to 15 significant digits: a ~ m * 10^-k with 10^14 <= m <= 10^15
// (10^15 only when rounding carried over), rounded half away from zero. Defined by Extended
// arithmetic: s = a * 10^k (one rounding to 64 bits), m = s + 0.5 truncated.
struct Dec15 {
  uint64_t m;
  int k;
};
static Dec15 Decompose15(long double a);
static Dec15 Decompose15(double a);  // what Decompose15(long double(a)) gives
// The definition itself, on the x87 unit. Decompose15 gives the same result with integer
// arithmetic where the scaling is a multiplication by an exact power of ten (values from about
// 1e-13 to 1e15), which is several times cheaper; this stays for the other values.
static Dec15 Decompose15Extended(long double a);

static bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

static std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// The thousands separator of the locale; a plain blank also counts where the locale's is a
// no-break space, since that is what a keyboard types.
static bool IsThousand(char c, char thousand) {
  return c == thousand || (thousand == '\xA0' && c == ' ');
}

static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

};
