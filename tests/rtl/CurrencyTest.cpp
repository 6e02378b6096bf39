#include "platform/rtl/Currency.h"

#include <gtest/gtest.h>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Locale.h"

namespace {

Currency R(int64_t raw) { return Currency::FromRaw(raw); }

class CurrencyTest : public ::testing::Test {
 protected:
  void SetUp() override { SetUSLocale(); }
  void TearDown() override { SetUSLocale(); }
};

}  // namespace

TEST_F(CurrencyTest, MultiplyAndDivideRoundHalfAwayFromZero) {
  struct Case {
    int64_t a, b, product, quotient;
  } cases[] = {
      {1, 5000, 1, 2},                       // 0.0001 * 0.5 = 0.00005 -> 0.0001
      {-1, 5000, -1, -2},
      {1, 30000, 3, 0},                      // 0.0001 / 3 = 0.0000333 -> 0
      {2, 40000, 8, 1},                      // 0.0002 / 4 = 0.00005 -> 0.0001
      {-2, 40000, -8, -1},
      {15000, 15000, 22500, 10000},          // 1.5 * 1.5, 1.5 / 1.5
      {10000, 30000, 30000, 3333},           // 1 / 3 = 0.3333
      {20000, 30000, 60000, 6667},           // 2 / 3 = 0.6667
      {-20000, 30000, -60000, -6667},
      {-20000, -30000, 60000, 6667},
      {5, 10000 * 2, 10, 3},                 // 0.0005 / 2 = 0.00025 -> 0.0003
      {INT64_MAX, 10000, INT64_MAX, INT64_MAX},  // * 1, / 1
      // Products far beyond 64 bits in between: max * 1 / 1 stays exact through 128 bits.
      {INT64_MAX / 10000 * 10000, 10000, INT64_MAX / 10000 * 10000, INT64_MAX / 10000 * 10000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " op " << c.b);
    EXPECT_EQ((R(c.a) * R(c.b)).Raw(), c.product);
    EXPECT_EQ((R(c.a) / R(c.b)).Raw(), c.quotient);
  }
}

TEST_F(CurrencyTest, OverflowAndDivisionByZeroRaise) {
  EXPECT_THROW(Currency::MaxValue() + R(1), EOverflow);
  EXPECT_THROW(Currency::MinValue() - R(1), EOverflow);
  EXPECT_THROW(-Currency::MinValue(), EOverflow);
  EXPECT_THROW(Currency::MaxValue() * Currency(2), EOverflow);
  EXPECT_THROW(Currency::MinValue() / Currency(-1), EOverflow);
  EXPECT_THROW(Currency::MaxValue() / R(1), EOverflow);  // divided by 0.0001
  EXPECT_THROW(Currency(1) / Currency(0), EZeroDivide);
  EXPECT_NO_THROW(Currency::MinValue() + Currency::MaxValue());
  EXPECT_EQ((Currency::MinValue() * Currency(1)).Raw(), INT64_MIN);
}

TEST_F(CurrencyTest, FromDoubleRoundsTheDecimalForm) {
  struct Case {
    long double v;
    int64_t raw;
  } cases[] = {
      {1.5L, 15000}, {0.00005, 1}, {-0.00005, -1}, {0.00004999, 0}, {1.23456789, 12346},
      {2.675, 26750}, {1.00005, 10001}, {922337203685477.5807L, INT64_MAX},
      {-922337203685477.5808L, INT64_MIN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(double(c.v));
    EXPECT_EQ(Currency::FromDouble(c.v).Raw(), c.raw);
  }
  EXPECT_THROW(Currency::FromDouble(1e15), EOverflow);
  EXPECT_THROW(Currency::FromDouble(922337203685477.5808L), EOverflow);
  EXPECT_THROW(Currency::FromDouble(1.0L / 0.0L), EOverflow);
  EXPECT_THROW(Currency::FromDouble(0.0L / 0.0L), EInvalidOp);
}

TEST_F(CurrencyTest, TextRoundTrip) {
  struct Case {
    int64_t raw;
    const char* text;
  } cases[] = {
      {0, "0"}, {10000, "1"}, {-15000, "-1.5"}, {1, "0.0001"}, {-1, "-0.0001"},
      {12345670, "1234.567"}, {INT64_MAX, "922337203685477.5807"},
      {INT64_MIN, "-922337203685477.5808"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(CurrToStr(R(c.raw)), c.text);
    EXPECT_EQ(StrToCurr(c.text).Raw(), c.raw);
  }
}

TEST_F(CurrencyTest, ReadingTextAcceptsAndRejects) {
  struct Case {
    const char* text;
    int64_t raw;
  } good[] = {
      {" 12 ", 120000}, {"+3", 30000}, {".5", 5000}, {"1.", 10000}, {"0.00005", 1},
      {"-0.00005", -1}, {"0.000049999", 0}, {"1.5E2", 1500000}, {"25e-4", 25},
      {"000000000000000000000001", 10000},
  };
  for (const Case& c : good) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(StrToCurr(c.text).Raw(), c.raw);
  }
  for (const char* bad : {"", "-", "1,5", "1.2.3", "abc", "1e", "1e+", "12x", "922337203685477.5808",
                          "-922337203685477.58085", "1e20"}) {
    SCOPED_TRACE(bad);
    Currency c;
    EXPECT_FALSE(TryStrToCurr(bad, c));
  }
  EXPECT_THROW(StrToCurr("x1"), EConvertError);
}

TEST_F(CurrencyTest, UsesTheDecimalSeparator) {
  SetLocaleSettings("de_DE");
  EXPECT_EQ(CurrToStr(R(-15000)), "-1,5");
  EXPECT_EQ(StrToCurr("2,25").Raw(), 22500);
  Currency c;
  EXPECT_FALSE(TryStrToCurr("2.25", c));
}
