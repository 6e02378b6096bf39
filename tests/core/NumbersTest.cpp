#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <random>
#include <vector>

#include "core/VRQNumText.h"
#include "core/VRQNumbers.h"
#include "tests/core/CoreTestSupport.h"

using NumbersTest = CoreGlobalsTest;

// The three fixed forms of a float, under the process-wide switches.
using TFloatText = std::string (*)(Extended, int);
static const TFloatText kFloatTexts[] = {Float2EStr, Float2CEStr, SciFloat2EStr};

// Rounds the decimal digit string (a point after `pointPos` digits) half away from zero to
// `keep` digits, by string arithmetic.
static void RoundDigits(std::string& digits, int& pointPos, size_t keep) {
  while (digits.size() <= keep) digits += '0';
  const bool up = digits[keep] >= '5';
  digits.resize(keep);
  if (!up) return;
  int i = int(keep) - 1;
  while (i >= 0 && digits[size_t(i)] == '9') digits[size_t(i--)] = '0';
  if (i < 0) {
    digits.insert(0, "1");
    ++pointPos;
  } else {
    ++digits[size_t(i)];
  }
}

// The text Float2EStr must give in en_US: the value to 15 significant digits, then to
// `decimals`, both rounded half away from zero, by decimal string arithmetic on printf's digits.
static std::string FixedOracle(long double x, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.24Le", std::fabs(x));
  std::string digits = std::string(1, buf[0]) + std::string(buf + 2, 24);
  int pointPos = std::atoi(std::strchr(buf, 'e') + 1) + 1;  // digits before the point
  if (x != 0) RoundDigits(digits, pointPos, 15);
  if (pointPos < 1) {
    digits.insert(0, size_t(1 - pointPos), '0');
    pointPos = 1;
  }
  RoundDigits(digits, pointPos, size_t(pointPos + decimals));
  std::string intPart = digits.substr(0, size_t(pointPos));
  while (intPart.size() > 1 && intPart[0] == '0') intPart.erase(0, 1);
  std::string out = intPart;
  if (decimals > 0) out += "." + digits.substr(size_t(pointPos));
  const bool zero = out.find_first_not_of("0.") == std::string::npos;
  return (x < 0 && !zero ? "-" : "") + out;
}

static long double RandomValue(std::mt19937_64& rng) {
  std::uniform_real_distribution<double> mant(1.0, 10.0);
  std::uniform_int_distribution<int> exp(-9, 17);
  const double v = mant(rng) * std::pow(10.0, exp(rng));
  switch (rng() % 4) {
    case 0: return -v;
    case 1: return double(int64_t(rng() % 2000001) - 1000000) / 1000.0;  // decimal ties
    default: return v;
  }
}

TEST_F(NumbersTest, FixedNotationRoundsHalfAwayAt15Digits) {
  struct Case {
    long double v;
    int decimals;
    const char* text;
  } cases[] = {
      {2.675, 2, "2.68"},     {0.125, 2, "0.13"},   {-0.125, 2, "-0.13"}, {1.005, 2, "1.01"},
      {0.5, 0, "1"},          {-0.5, 0, "-1"},      {-0.001, 2, "0.00"},  {0, 3, "0.000"},
      {1e20, 2, "100000000000000000000.00"},      {123456789012345678.0L, 0, "123456789012346000"},
      {9.9999999999999995, 2, "10.00"},           {1.5e-12, 4, "0.0000"}, {7, 0, "7"},
      {0.1L, 20, "0.10000000000000000000"},
  };
  for (const Case& c : cases) EXPECT_EQ(Float2EStr(c.v, c.decimals), c.text) << double(c.v);
  EXPECT_EQ(Float2EStr(NAN, 2), "NAN");
  EXPECT_EQ(Float2EStr(-INFINITY, 2), "-INF");
  EXPECT_EQ(Float2CEStr(-1234567.891, 2), "-1,234,567.89");
  EXPECT_EQ(Float2CEStr(999.999, 2), "1,000.00");
  EXPECT_EQ(Int2CEStr(-1234567), "-1,234,567");
  EXPECT_EQ(Int2CEStr(INT64_MIN), "-9,223,372,036,854,775,808");
  EXPECT_EQ(SciFloat2EStr(-1234.56, 4), "-1.2346E+03");
  EXPECT_EQ(SciFloat2EStr(5e-7, 2), "5.00E-07");
  EXPECT_EQ(SciFloat2EStr(9.9999, 2), "1.00E+01");
  EXPECT_EQ(SciFloat2EStr(0, 1), "0.0E+00");
  EXPECT_EQ(SciFloat2EStr(1e300, 0), "1E+300");
}

TEST_F(NumbersTest, FixedNotationMatchesDecimalOracle) {
  std::mt19937_64 rng(42);
  for (int n = 0; n < 20000; ++n) {
    const long double v = RandomValue(rng);
    const int decimals = int(rng() % 7);
    ASSERT_EQ(Float2EStr(v, decimals), FixedOracle(v, decimals)) << double(v) << " " << decimals;
  }
}

// The 15-digit decomposition every fixed and scientific text starts from is taken with integer
// arithmetic where it can be; it must be bit for bit what the Extended arithmetic gives, above
// all where that arithmetic rounds: ties of the 15th digit, products a * 10^k that lie halfway
// between two Extended values, sums s + 0.5 that carry into a 65th bit (s just below 2^47,
// 2^48, 2^49), the edges of the range the integer path takes, doubles and full 64-bit
// significands (a double takes its own way there, without the x87 unit).
TEST_F(NumbersTest, DecompositionIsTheExtendedArithmetic) {
  std::mt19937_64 rng(11);
  std::vector<long double> values = {1e-14L, 1e-13L, 1e14L, 1e15L, 1e16L, 999999999999999.5L,
                                     99999999999999.95L, 0.5L, 1, 2.675L, 2.675, 0.125,
                                     9007199254740993.0L, 1e300L, 1e-300L, 5e-4940L};
  auto around = [&](long double x) {  // x and its neighbours in Extended and in double
    values.push_back(x);
    long double up = x, down = x;
    for (int i = 0; i < 3; ++i) values.push_back(up = std::nextafter(up, HUGE_VALL));
    for (int i = 0; i < 3; ++i) values.push_back(down = std::nextafter(down, 0.0L));
    const double d = double(x);
    values.insert(values.end(), {d, std::nextafter(d, HUGE_VAL), std::nextafter(d, 0.0)});
  };
  for (int k = -2; k <= 29; ++k) {
    const long double scale = std::pow(10.0L, -k);
    for (int p : {47, 48, 49})
      for (long double below : {0.5L, 0.25L, 0.0L}) around((std::ldexp(1.0L, p) - below) * scale);
    for (int n = 0; n < 200; ++n) {
      // A significand whose low d bits are 100..0: for the d that the product's rounding
      // drops, a * 10^k is an exact tie of Extended.
      const int e = 14 - k + int(rng() % 2);
      int exp2 = 0;
      const long double f = std::frexp(std::pow(10.0L, e) * (1 + (rng() % 1000) / 1000.0L), &exp2);
      const uint64_t top = uint64_t(std::ldexp(f, 64));
      const int d = 1 + int(rng() % 63);
      const uint64_t tie = (top & ~((uint64_t(1) << d) - 1)) | (uint64_t(1) << (d - 1));
      values.push_back(std::ldexp(static_cast<long double>(tie), exp2 - 64));
    }
  }
  for (int n = 0; n < 20000; ++n) {
    const int e = int(rng() % 36) - 17;  // about 1e-17 .. 1e18
    const long double m = 100000000000000.0L + static_cast<long double>(rng() % 900000000000000ull);
    around((m + 0.5L) * std::pow(10.0L, e - 14));  // a tie of the 15th digit
    const uint64_t bits = rng() | (uint64_t(1) << 63);
    values.push_back(std::ldexp(static_cast<long double>(bits), e * 3 - 64 - 30));
    values.push_back(double(int64_t(rng() % 2000001) - 1000000) / std::pow(10.0, rng() % 8));
  }
  for (long double v : values) {
    v = std::fabs(v);
    if (v == 0) continue;
    const VRQNumText::Dec15 fast = VRQNumText::Decompose15(v), slow = VRQNumText::Decompose15Extended(v);
    ASSERT_TRUE(fast.m == slow.m && fast.k == slow.k)
        << std::setprecision(21) << v << ": " << fast.m << "e" << -fast.k << " against "
        << slow.m << "e" << -slow.k;
    if (double(v) != v) continue;
    const VRQNumText::Dec15 ofDouble = VRQNumText::Decompose15(double(v));
    ASSERT_TRUE(ofDouble.m == slow.m && ofDouble.k == slow.k)
        << std::setprecision(17) << double(v) << ": " << ofDouble.m << "e" << -ofDouble.k;
  }
}

TEST_F(NumbersTest, SwitchesSignsAndZero) {
  VRQNumPosSign = true;
  EXPECT_EQ(Int2EStr(42), "+42");
  EXPECT_EQ(Int2EStr(-42), "-42");
  EXPECT_EQ(Int2EStr(0), "0");
  EXPECT_EQ(Float2EStr(1.5, 2), "+1.50");
  EXPECT_EQ(Float2EStr(0.001, 2), "0.00");
  EXPECT_EQ(SciFloat2EStr(150, 1), "+1.5E+02");
  VRQBlankWhenZero = true;
  EXPECT_EQ(Int2EStr(0), "");
  EXPECT_EQ(Int2CEStr(0), "");
  EXPECT_EQ(Float2EStr(-0.004, 2), "");
  EXPECT_EQ(Float2CEStr(0, 2), "");
  EXPECT_EQ(SciFloat2EStr(0, 3), "");
  EXPECT_EQ(Float2EStr(0.005, 2), "+0.01");
}

// The fixed forms that also give the shown value: the same text, and exactly (sign of zero
// included) the value Str2Float reads from it.
static void ExpectShownValueIsReadBack(long double v, int decimals, const char* context) {
  const TVRQNumberOptions options = TVRQNumberOptions::Current();
  for (bool grouped : {false, true}) {
    Extended shown = 12345;
    const std::string text = Float2EStr(v, decimals, options, grouped, shown);
    ASSERT_EQ(text, grouped ? Float2CEStr(v, decimals) : Float2EStr(v, decimals)) << context;
    const Extended back = Str2Float(text);
    if (std::isnan(back)) {
      ASSERT_TRUE(std::isnan(shown)) << context << " " << text;
      continue;
    }
    ASSERT_TRUE(shown == back && std::signbit(shown) == std::signbit(back))
        << context << " " << text << " " << double(shown) << " " << double(back);
  }
}

TEST_F(NumbersTest, ShownValueOfTheFixedFormsIsWhatTheirTextReadsBackAs) {
  // Beyond 19 significant digits or 27 decimals the text is read back the long way.
  const long double values[] = {0.0L,   -0.0L,  -0.001L, 0.005L,    2.675L, -1234.5L, 1e300L,
                                -7e22L, 1e-30L, 123.456L, HUGE_VALL, -HUGE_VALL, NAN};
  for (const char* locale : kSeparatorLocales) {
    SetLocaleSettings(locale);
    for (int sw = 0; sw < 4; ++sw) {
      VRQBlankWhenZero = sw & 1;
      VRQNumPosSign = sw & 2;
      for (long double v : values)
        for (int decimals : {0, 2, 5, 19, 27, 28, 30}) ExpectShownValueIsReadBack(v, decimals, locale);
    }
  }
}

// Every formatter under every switch and separator set reads back to the value it shows, and
// showing that value again gives the same text.
TEST_F(NumbersTest, EveryFormatterReadsBackUnderEverySwitch) {
  std::mt19937_64 rng(7);
  for (const char* locale : kSeparatorLocales) {
    SetLocaleSettings(locale);
    for (int sw = 0; sw < 4; ++sw) {
      VRQBlankWhenZero = sw & 1;
      VRQNumPosSign = sw & 2;
      for (int n = 0; n < 400; ++n) {
        const int64_t i = n == 0 ? 0 : int64_t(rng()) >> (rng() % 63);
        ASSERT_EQ(Str2Int64(Int2EStr(i)), i) << locale << " " << Int2EStr(i);
        ASSERT_EQ(Str2Int64(Int2CEStr(i)), i) << locale << " " << Int2CEStr(i);
        const long double v = n == 1 ? 0.0L : RandomValue(rng);
        const int decimals = int(rng() % 6);
        for (TFloatText format : kFloatTexts) {
          const std::string text = format(v, decimals);
          const long double back = Str2Float(text);
          ASSERT_EQ(format(back, decimals), text) << locale << " " << text;
          const double scale = std::pow(10.0, -decimals);
          const double tolerance = format == TFloatText(SciFloat2EStr) ? std::fabs(double(v)) * scale
                                                           : std::fabs(double(v)) * 1e-14 + scale;
          ASSERT_NEAR(double(back), double(v), tolerance) << locale << " " << text;
        }
        ExpectShownValueIsReadBack(v, decimals, locale);
      }
    }
  }
}

TEST_F(NumbersTest, Str2FloatIsCorrectlyRounded) {
  std::mt19937_64 rng(3);
  for (int n = 0; n < 5000; ++n) {
    std::string text;
    const int digits = 1 + int(rng() % 24);
    for (int k = 0; k < digits; ++k) text += char('0' + rng() % 10);
    text.insert(rng() % text.size(), ".");
    text += "e" + std::to_string(int(rng() % 80) - 40);
    ASSERT_EQ(Str2Float(text), std::strtold(text.c_str(), nullptr)) << text;
  }
  EXPECT_EQ(Str2Float("0.1"), 0.1L);
  EXPECT_EQ(Str2Float("1e-5000"), 0.0L);
  EXPECT_THROW(Str2Float("1e5000"), EConvertError);
}

TEST_F(NumbersTest, Str2FloatTexts) {
  struct Case {
    const char* text;
    long double value;
  } ok[] = {{"1,234.5", 1234.5L}, {" -12.5 ", -12.5L}, {"12.50%", 12.5L}, {"12.50 %", 12.5L},
            {"1.5E3", 1500}, {"1.5e-3", 0.0015L}, {"+7", 7}, {"", 0}, {"-", 0}, {"+", 0},
            {".", 0}, {"12.", 12}, {"1E", 1}, {"1E-", 1}, {"-.", 0}, {"%", 0}, {"1,", 1},
            {"inf", INFINITY}, {"-INF", -INFINITY}};
  for (const Case& c : ok) EXPECT_EQ(Str2Float(c.text), c.value) << c.text;
  EXPECT_TRUE(std::isnan(Str2Float("NaN")));
  for (const char* bad : {"abc", "1.2.3", "1e5e5", "--1", "1-", ",5", "E5", "1 2", "1%%", "0x10",
                          "1.5,3", "%1"})
    EXPECT_THROW(Str2Float(bad), EConvertError) << bad;
  SetLocaleSettings("fr_FR");  // the separator is a no-break space; a typed blank counts too
  EXPECT_EQ(Str2Float("1\xA0" "234,5"), 1234.5L);
  EXPECT_EQ(Str2Float("-1 234 567,25 %"), -1234567.25L);
  EXPECT_EQ(Str2Int64("1 234"), 1234);
  SetLocaleSettings("de_DE");
  EXPECT_EQ(Str2Float("1.234,5"), 1234.5L);
  EXPECT_THROW(Str2Float("1 234,5"), EConvertError);
  EXPECT_THROW(Str2Float("1,2,3"), EConvertError);
}

TEST_F(NumbersTest, Str2Int64AndStr2WordTexts) {
  EXPECT_EQ(Str2Int64("9223372036854775807"), INT64_MAX);
  EXPECT_EQ(Str2Int64("-9223372036854775808"), INT64_MIN);
  EXPECT_EQ(Str2Int64(" 1,234 "), 1234);
  EXPECT_EQ(Str2Int64("1,"), 1);
  EXPECT_EQ(Str2Int64("-"), 0);
  EXPECT_EQ(Str2Int64(""), 0);
  EXPECT_EQ(Str2Int64("-00042"), -42);
  for (const char* bad : {"9223372036854775808", "1.5", "+-1", "1e3", "abc", ",1", "1 2"})
    EXPECT_THROW(Str2Int64(bad), EConvertError) << bad;
  struct Case {
    const char* text;
    Word value;
  } words[] = {{"150", 150}, {" 12 ", 12}, {"abc", 0}, {"", 0}, {"-5", 0},
               {"+5", 5},    {"70000", 65535}, {"1,2", 0}, {"March", 0}};
  for (const Case& c : words) EXPECT_EQ(Str2Word(c.text), c.value) << c.text;
}

TEST_F(NumbersTest, StringHelpers) {
  EXPECT_EQ(PadChLeftStr("42", '0', 6), "000042");
  EXPECT_EQ(PadChLeftStr("1234567", '0', 6), "1234567");
  EXPECT_EQ(RightAfterStr("key=value=x", "="), "value=x");
  EXPECT_EQ(RightAfterStr("abc", "="), "");
  EXPECT_EQ(VRQProperStr("o'neil-SMITH jr."), "O'neil-Smith Jr.");
  EXPECT_EQ(VRQProperStr("  \xC9MILE z\xD6LA 3rd"), "  \xC9mile Z\xF6la 3rd");
  EXPECT_EQ(IntPower(10, 2), 100);
  EXPECT_EQ(IntPower(2, -2), 0.25L);
  EXPECT_EQ(IntPower(7, 0), 1);
  EXPECT_EQ(VRQSign(-3.5), -1);
  EXPECT_EQ(VRQSign(0), 0);
  EXPECT_EQ(VRQSign(1e-300), 1);
}
