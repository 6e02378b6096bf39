#include "platform/rtl/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/rtl/Currency.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Locale.h"

namespace {

class NumbersTest : public ::testing::Test {
 protected:
  void SetUp() override { SetUSLocale(); }
  void TearDown() override { SetUSLocale(); }
};

}  // namespace

TEST_F(NumbersTest, IntegerText) {
  EXPECT_EQ(IntToStr(INT64_MIN), "-9223372036854775808");
  EXPECT_EQ(IntToStr(0), "0");
  EXPECT_EQ(IntToHex(255, 4), "00FF");
  EXPECT_EQ(IntToHex(0xABCDEF12, 2), "ABCDEF12");

  struct Case {
    const char* text;
    int value;
  } good[] = {
      {"0", 0}, {"-17", -17}, {"+5", 5}, {"2147483647", INT32_MAX}, {"-2147483648", INT32_MIN},
      {"$1F", 31}, {"0x10", 16}, {"$FFFFFFFF", -1}, {"-$10", -16}, {"007", 7},
  };
  for (const Case& c : good) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(StrToInt(c.text), c.value);
  }
  for (const char* bad : {"", " 1", "1 ", "-", "$", "0x", "2147483648", "-2147483649", "1.0",
                          "$100000000", "12a", "--1"}) {
    SCOPED_TRACE(bad);
    int v;
    EXPECT_FALSE(TryStrToInt(bad, v));
  }
  try {
    StrToInt("x1");
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'x1' is not a valid integer value");
  }
  EXPECT_EQ(StrToInt64("-9223372036854775808"), INT64_MIN);
  EXPECT_EQ(StrToInt64("$FFFFFFFFFFFFFFFF"), -1);
  EXPECT_THROW(StrToInt64("9223372036854775808"), EConvertError);
  EXPECT_EQ(StrToIntDef("nope", 42), 42);
}

TEST_F(NumbersTest, RoundTripTextIsShortestAndReadsBack) {
  struct Case {
    long double v;
    const char* text;
  } cases[] = {
      {0, "0"}, {1.5, "1.5"}, {-2, "-2"}, {0.1, "0.1"}, {1.0 / 3, "0.3333333333333333"},
      {100, "100"}, {123456789012345.0, "123456789012345"}, {1e15, "1E15"}, {1e20, "1E20"},
      {0.0001, "0.0001"}, {0.00001, "1E-5"}, {-1.5e-7, "-1.5E-7"}, {1.0L / 3, "0.33333333333333333334"},
      {std::numeric_limits<long double>::infinity(), "INF"},
      {-std::numeric_limits<long double>::infinity(), "-INF"},
      {std::numeric_limits<long double>::quiet_NaN(), "NAN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FloatToRoundTripStr(c.v), c.text);
    if (!std::isfinite(c.v)) continue;
    // Text from a double reads back to that double; from any other Extended, to itself.
    if ((long double)(double)c.v == c.v) {
      double d = 0;
      EXPECT_TRUE(TryStrToFloat(c.text, d));
      EXPECT_EQ(d, (double)c.v);
    } else {
      EXPECT_EQ(StrToFloat(c.text), c.v);
    }
  }
}

TEST_F(NumbersTest, StrToFloatAcceptsAndRejects) {
  struct Case {
    const char* text;
    long double v;
  } good[] = {
      {" 1.5 ", 1.5}, {"-0.25", -0.25}, {"+3", 3}, {"1e3", 1000}, {"2.5E-2", 0.025L}, {".5", 0.5},
  };
  for (const Case& c : good) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(StrToFloat(c.text), c.v);
  }
  for (const char* bad : {"", "1,5", "abc", "1e", "inf", "nan", "1.2.3", "+-1", "0x10", "1e99999"}) {
    SCOPED_TRACE(bad);
    long double v;
    EXPECT_FALSE(TryStrToFloat(bad, v));
  }
  double d;
  EXPECT_FALSE(TryStrToFloat("1e400", d));  // fits an Extended, not a double
  EXPECT_THROW(StrToFloat("x"), EConvertError);
}

TEST_F(NumbersTest, FloatToStrFRoundsHalfAwayFromZero) {
  struct Case {
    long double v;
    int digits;
    const char* text;
  } cases[] = {
      {2.675, 2, "2.68"}, {-2.675, 2, "-2.68"}, {0.5, 0, "1"}, {1.5, 0, "2"}, {-0.5, 0, "-1"},
      {1234.5678, 2, "1234.57"}, {0.001, 2, "0.00"}, {-0.001, 2, "0.00"}, {1, 3, "1.000"},
      {0.045, 1, "0.0"}, {9.995, 2, "10.00"}, {1e20, 1, "100000000000000000000.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FloatToStrF(c.v, c.digits), c.text);
  }
}

TEST_F(NumbersTest, FloatFormats) {
  struct Case {
    long double v;
    TFloatFormat format;
    int precision, digits;
    const char* text;
  } cases[] = {
      {1234.5678, ffGeneral, 15, 0, "1234.5678"},
      {1234.5678, ffGeneral, 3, 0, "1.23E3"},
      {1234.5678, ffGeneral, 6, 0, "1234.57"},
      {0.00001234, ffGeneral, 15, 2, "1.234E-05"},
      {0, ffGeneral, 15, 0, "0"},
      {1234.5678, ffExponent, 4, 3, "1.235E+003"},
      {-0.000125, ffExponent, 2, 0, "-1.3E-4"},
      {0, ffExponent, 3, 2, "0.00E+00"},
      {1234.5678, ffFixed, 15, 2, "1234.57"},
      {1234.5678, ffFixed, 4, 2, "1235.00"},
      {123456, ffFixed, 3, 2, "1.23E+5"},
      {-0.004, ffFixed, 15, 2, "0.00"},
      {9999.995, ffFixed, 15, 2, "10000.00"},
      {1234567.891, ffNumber, 15, 2, "1,234,567.89"},
      {-999.5, ffNumber, 15, 0, "-1,000"},
      {123, ffNumber, 15, 0, "123"},
      {-1234.5, ffCurrency, 15, 2, "($1,234.50)"},
      {1234.5, ffCurrency, 15, 0, "$1,235"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FloatToStrF(c.v, c.format, c.precision, c.digits), c.text);
  }
}

TEST_F(NumbersTest, CurrencyPlacementCoversEveryLayout) {
  const char* negative[16] = {"($1.50)", "-$1.50", "$-1.50", "$1.50-", "(1.50$)", "-1.50$",
                              "1.50-$",  "1.50$-", "-1.50 $", "-$ 1.50", "1.50 $-", "$ 1.50-",
                              "$ -1.50", "1.50- $", "($ 1.50)", "(1.50 $)"};
  for (int f = 0; f < 16; ++f) {
    SCOPED_TRACE(f);
    NegCurrFormat = (unsigned char)f;
    EXPECT_EQ(CurrToStrF(Currency::FromRaw(-15000), ffCurrency, 2), negative[f]);
  }
  const char* positive[4] = {"$1.50", "1.50$", "$ 1.50", "1.50 $"};
  for (int f = 0; f < 4; ++f) {
    SCOPED_TRACE(f);
    CurrencyFormat = (unsigned char)f;
    EXPECT_EQ(CurrToStrF(Currency::FromRaw(15000), ffCurrency, 2), positive[f]);
  }
  SetLocaleSettings("de_DE");
  EXPECT_EQ(CurrToStrF(Currency::FromRaw(-12345678900), ffCurrency, 2), "-1.234.567,89 \x80");
  EXPECT_EQ(CurrToStrF(Currency::MinValue(), ffFixed, 4), "-922337203685477,5808");
  EXPECT_EQ(CurrToStrF(Currency::FromRaw(-49), ffCurrency, 2), "0,00 \x80");  // no "-0,00"
  EXPECT_EQ(CurrToStrF(Currency::FromRaw(5), ffNumber, 3), "0,001");
}

TEST_F(NumbersTest, FloatTextFollowsTheDecimalSeparator) {
  SetLocaleSettings("de_DE.UTF-8");
  EXPECT_EQ(FloatToStr(-1.25), "-1,25");
  EXPECT_EQ(FloatToStr(1.5e-7), "1,5E-7");
  EXPECT_EQ(FloatToStrF(3.14159, 2), "3,14");
  EXPECT_EQ(StrToFloat("1,5e1"), 15);
  long double v;
  EXPECT_FALSE(TryStrToFloat("1.5", v));
}

TEST_F(NumbersTest, BooleanText) {
  EXPECT_EQ(BoolToStr(true), "-1");
  EXPECT_EQ(BoolToStr(false, true), "False");
  struct Case {
    const char* text;
    bool value;
  } good[] = {{"True", true}, {" false ", false}, {"TRUE", true}, {"0", false}, {"-1", true},
              {"2", true}};
  for (const Case& c : good) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(StrToBool(c.text), c.value);
  }
  EXPECT_THROW(StrToBool("yes"), EConvertError);
  EXPECT_THROW(StrToBool(""), EConvertError);
}

TEST_F(NumbersTest, FormatLikePrintf) {
  EXPECT_EQ(Format("%s=%d (%.2f)", "x", 42, 1.5), "x=42 (1.50)");
  const std::string longText(1000, 'a');
  EXPECT_EQ(Format("[%s]", longText.c_str()), "[" + longText + "]");
}
