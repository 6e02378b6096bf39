#include <random>

#include "core/VRQCurrency.h"
#include "tests/core/CoreTestSupport.h"

using CurrencyTest = CoreGlobalsTest;

TEST_F(CurrencyTest, PlacementsAndNegativeLayouts) {
  const char* positive[4] = {"$1,234.50", "1,234.50$", "$ 1,234.50", "1,234.50 $"};
  for (int f = 0; f < 4; ++f) {
    VRQCurrencyFormatType = TCurrencyFormatType(f);
    EXPECT_EQ(Currency2CEStr(TVRQCurrency{123450}), positive[f]);
  }
  const char* negative[16] = {"($1234.50)", "-$1234.50", "$-1234.50", "$1234.50-",
                              "(1234.50$)", "-1234.50$", "1234.50-$", "1234.50$-",
                              "-1234.50 $", "-$ 1234.50", "1234.50 $-", "$ 1234.50-",
                              "$ -1234.50", "1234.50- $", "($ 1234.50)", "(1234.50 $)"};
  for (int f = 0; f < 16; ++f) {
    VRQNegativeFormatType = TNegativeFormatType(f);
    EXPECT_EQ(Currency2EStr(TVRQCurrency{-123450}), negative[f]);
    EXPECT_EQ(Str2VRQCurrency(negative[f]), TVRQCurrency{-123450}) << negative[f];
  }
  VRQUseCurrencySymbol = false;
  EXPECT_EQ(Currency2EStr(TVRQCurrency{-123450}), "-1234.50");
  EXPECT_EQ(Currency2CEStr(Currency::FromRaw(12345678900), 2), "1,234,567.89");
}

TEST_F(CurrencyTest, DecimalsRoundHalfAwayAndDefaults) {
  VRQUseCurrencySymbol = false;
  EXPECT_EQ(Currency2EStr(TVRQCurrency{-1299}, 0), "-13");
  EXPECT_EQ(Currency2EStr(TVRQCurrency{-1250}, 1), "-12.5");
  EXPECT_EQ(Currency2EStr(TVRQCurrency{-1}, 0), "0");
  EXPECT_EQ(Currency2EStr(TVRQCurrency{5}, 4), "0.0500");
  EXPECT_EQ(Currency2EStr(Currency::FromRaw(12345)), "1.2345");
  EXPECT_EQ(Currency2EStr(Currency::FromRaw(12340)), "1.234");
  EXPECT_EQ(Currency2EStr(Currency::FromRaw(12000)), "1.20");
  EXPECT_EQ(Currency2EStr(Currency::FromRaw(15), 2), "0.00");
  EXPECT_EQ(Currency2EStr(Currency::MinValue(), 4), "-922337203685477.5808");
  VRQBlankWhenZero = true;
  EXPECT_EQ(Currency2EStr(TVRQCurrency{-1}, 0), "");
  EXPECT_EQ(Currency2EStr(TVRQCurrency{0}), "");
  VRQUseCurrencySymbol = true;
  EXPECT_EQ(Currency2EStr(Currency::FromRaw(49), 2), "");
}

TEST_F(CurrencyTest, ParsingTextsAndErrors) {
  struct Case {
    const char* text;
    int32_t cents;
  } ok[] = {{"", 0},          {"$", 0},        {"-", 0},          {"(", 0},
            {"(12", -1200},   {" $ 1,234.5 ", 123450}, {"1234.565", 123457}, {"-1234.564", -123456},
            {"12.", 1200},   {"1,", 100},       {"21474836.47", INT32_MAX},
            {"-21474836.48", INT32_MIN},       {"+$5", 500},      {"5$+", 500}};
  for (const Case& c : ok) EXPECT_EQ(Str2VRQCurrency(c.text), TVRQCurrency{c.cents}) << c.text;
  for (const char* bad : {"abc", "1.2.3", "(-1)", "-(1)", "1)", "--1", "$$1", "1$2", "21474836.48",
                          "-21474836.49", "1e3", ",5", "1-2", "USD"})
    EXPECT_THROW(Str2VRQCurrency(bad), EConvertError) << bad;
  SetLocaleSettings("fr_FR");
  EXPECT_EQ(Str2VRQCurrency("-1 234,50 \x80"), TVRQCurrency{-123450});
  SetUSLocale();
  CurrencyString = "USD";
  EXPECT_EQ(Str2VRQCurrency("usd 5"), TVRQCurrency{500});
  EXPECT_EQ(Str2VRQCurrency("(5 USD"), TVRQCurrency{-500});
  EXPECT_EQ(Str2Currency("-922337203685477.5808"), Currency::MinValue());
  EXPECT_EQ(Str2Currency("1.23456"), Currency::FromRaw(12346));
  EXPECT_THROW(Str2Currency("922337203685477.58075"), EConvertError);
  EXPECT_THROW(Str2Currency("1000000000000000"), EConvertError);
}

TEST_F(CurrencyTest, FloatConversions) {
  EXPECT_EQ(Float2VRQCurrency(2.675), TVRQCurrency{268});
  EXPECT_EQ(Float2VRQCurrency(-0.005), TVRQCurrency{-1});
  EXPECT_EQ(Float2VRQCurrency(21474836.47), TVRQCurrency{INT32_MAX});
  EXPECT_EQ(Float2VRQCurrency(-21474836.48), TVRQCurrency{INT32_MIN});
  EXPECT_THROW(Float2VRQCurrency(21474836.48), EOverflow);
  EXPECT_THROW(Float2VRQCurrency(1e20), EOverflow);
  EXPECT_THROW(Float2VRQCurrency(NAN), EOverflow);
  EXPECT_EQ(Currency2Float(TVRQCurrency{-1299}), -12.99L);
  EXPECT_EQ(Currency2Float(Currency::FromRaw(12345)), 1.2345L);
}

// Every layout, switch and separator set: the text reads back to the amount it shows.
TEST_F(CurrencyTest, EveryFormatterReadsBackUnderEverySwitch) {
  std::mt19937_64 rng(11);
  for (const char* locale : kSeparatorLocales) {
    SetLocaleSettings(locale);
    for (int sw = 0; sw < 4; ++sw) {
      VRQUseCurrencySymbol = sw & 1;
      VRQBlankWhenZero = sw & 2;
      for (int pos = 0; pos < 4; ++pos) {
        VRQCurrencyFormatType = TCurrencyFormatType(pos);
        for (int neg = 0; neg < 16; ++neg) {
          VRQNegativeFormatType = TNegativeFormatType(neg);
          for (int n = 0; n < 12; ++n) {
            const int32_t cents = n == 0 ? 0 : int32_t(rng()) >> (rng() % 31);
            const int decimals = int(rng() % 4);
            const int64_t unit = decimals >= 2 ? 1 : (decimals == 1 ? 10 : 100);
            const int64_t mag = (std::abs(int64_t(cents)) + unit / 2) / unit * unit;
            const int64_t shown = cents < 0 ? -mag : mag;
            for (auto format : {static_cast<std::string (*)(TVRQCurrency, int)>(Currency2EStr),
                                static_cast<std::string (*)(TVRQCurrency, int)>(Currency2CEStr)}) {
              const std::string text = format(TVRQCurrency{cents}, decimals);
              ASSERT_EQ(static_cast<int32_t>(Str2VRQCurrency(text)), shown)
                  << locale << " " << pos << "/" << neg << " '" << text << "'";
            }
            const int64_t raw = (int64_t(rng()) >> (rng() % 63));
            const Currency c = Currency::FromRaw(n == 0 ? 0 : raw);
            for (auto format : {static_cast<std::string (*)(Currency)>(Currency2EStr),
                                static_cast<std::string (*)(Currency)>(Currency2CEStr)}) {
              const std::string text = format(c);
              ASSERT_EQ(Str2Currency(text), c) << locale << " " << pos << "/" << neg << " '"
                                               << text << "'";
            }
          }
        }
      }
    }
  }
}

TEST_F(CurrencyTest, SettingsComeFromTheLocale) {
  SetLocaleSettings("de_DE");
  std::string cs;
  TCurrencyFormatType cf = cftLeft;
  TNegativeFormatType nf = nftParenSymNum;
  GetCurrencySettings(cs, cf, nf);
  EXPECT_EQ(cs, "\x80");
  EXPECT_EQ(cf, cftRightSpace);
  EXPECT_EQ(nf, nftMinusNumSpaceSym);
}
