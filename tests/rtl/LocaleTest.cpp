#include "platform/rtl/Locale.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/rtl/Win1252.h"

namespace {

class LocaleTest : public ::testing::Test {
 protected:
  void TearDown() override { SetUSLocale(); }
};

// Sets the environment for one test and puts the previous values back afterwards.
class ScopedEnv {
 public:
  ScopedEnv(std::initializer_list<std::pair<const char*, const char*>> vars) {
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LC_MONETARY", "LC_TIME", "LC_CTYPE", "LANG"}) {
      const char* old = std::getenv(name);
      saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
      unsetenv(name);
    }
    for (auto& [name, value] : vars) setenv(name, value, 1);
  }
  ~ScopedEnv() {
    for (auto& [name, value] : saved_) {
      if (value)
        setenv(name, value->c_str(), 1);
      else
        unsetenv(name);
    }
  }

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

}  // namespace

TEST_F(LocaleTest, KnownLocalesGiveTheirSettings) {
  struct Case {
    const char* posix;
    char decimal, thousand, dateSep;
    const char* currency;  // UTF-8
    const char* shortDate;
    const char* march;     // LongMonthNames[2], UTF-8
    const char* monday;    // LongDayNames[1], UTF-8
    bool farEast;
  } cases[] = {
      {"de_DE.UTF-8", ',', '.', '.', "€", "dd.MM.yyyy", "März", "Montag", false},
      {"de_CH.utf8", '.', '\'', '.', "CHF", "dd.MM.yyyy", "März", "Montag", false},
      {"fr_FR@euro", ',', '\xA0', '/', "€", "dd/MM/yyyy", "mars", "lundi", false},
      {"en_GB.ISO-8859-1", '.', ',', '/', "£", "dd/MM/yyyy", "March", "Monday", false},
      {"sv_SE", ',', '\xA0', '-', "kr", "yyyy-MM-dd", "mars", "måndag", false},
      {"pt_BR.UTF-8", ',', '.', '/', "R$", "dd/MM/yyyy", "março", "segunda-feira", false},
      {"ja_JP.UTF-8", '.', ',', '/', "¥", "yyyy/MM/dd", "March", "Monday", true},
      {"ko_KR.eucKR", '.', ',', '-', "W", "yyyy-MM-dd", "March", "Monday", true},
      // An unknown territory takes the language's main locale, an unknown language en_US.
      {"de_LU.UTF-8", ',', '.', '.', "€", "dd.MM.yyyy", "März", "Montag", false},
      {"no_NO", ',', '\xA0', '.', "kr", "dd.MM.yyyy", "mars", "mandag", false},
      {"xx_YY", '.', ',', '/', "$", "M/d/yyyy", "March", "Monday", false},
      {"C", '.', ',', '/', "$", "M/d/yyyy", "March", "Monday", false},
      {"POSIX", '.', ',', '/', "$", "M/d/yyyy", "March", "Monday", false},
      {"C.UTF-8", '.', ',', '/', "$", "M/d/yyyy", "March", "Monday", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.posix);
    SetLocaleSettings(c.posix);
    EXPECT_EQ(DecimalSeparator, c.decimal);
    EXPECT_EQ(ThousandSeparator, c.thousand);
    EXPECT_EQ(DateSeparator, c.dateSep);
    EXPECT_EQ(CurrencyString, Utf8ToWin1252(c.currency));
    EXPECT_EQ(ShortDateFormat, c.shortDate);
    EXPECT_EQ(LongMonthNames[2], Utf8ToWin1252(c.march));
    EXPECT_EQ(LongDayNames[1], Utf8ToWin1252(c.monday));
    EXPECT_EQ(SysLocale.FarEast, c.farEast);
  }
}

TEST_F(LocaleTest, NamesAreWindows1252AndSundayFirst) {
  SetLocaleSettings("fr_FR.UTF-8");
  EXPECT_EQ(LongMonthNames[1], "f\xE9vrier");
  EXPECT_EQ(LongMonthNames[7], "ao\xFBt");
  EXPECT_EQ(LongDayNames[0], "dimanche");
  EXPECT_EQ(ShortDayNames[6], "sam.");
  SetLocaleSettings("de_DE");
  EXPECT_EQ(ShortMonthNames[2], "M\xE4r");
  EXPECT_EQ(CurrencyString, "\x80");
  EXPECT_EQ(CurrencyFormat, 3);  // "1 €"
  EXPECT_EQ(NegCurrFormat, 8);   // "-1 €"
  SetUSLocale();
  EXPECT_EQ(LongDateFormat, "dddd, MMMM d, yyyy");
  EXPECT_EQ(LongTimeFormat, "h:nn:ss AMPM");
  EXPECT_EQ(TimeAMString, "AM");
  EXPECT_EQ(CurrencyDecimals, 2);
  EXPECT_EQ(ShortMonthNames[11], "Dec");
}

TEST_F(LocaleTest, EnvironmentIsReadPerCategory) {
  {
    ScopedEnv env({{"LANG", "de_DE.UTF-8"}});
    InitLocaleFromEnvironment();
    EXPECT_EQ(DecimalSeparator, ',');
    EXPECT_EQ(LongMonthNames[2], "M\xE4rz");
  }
  {
    // Numbers from LC_NUMERIC, money from LC_MONETARY, dates from LANG.
    ScopedEnv env({{"LANG", "fr_FR.UTF-8"}, {"LC_NUMERIC", "en_US.UTF-8"},
                   {"LC_MONETARY", "en_GB.UTF-8"}});
    InitLocaleFromEnvironment();
    EXPECT_EQ(DecimalSeparator, '.');
    EXPECT_EQ(CurrencyString, "\xA3");
    EXPECT_EQ(ShortDateFormat, "dd/MM/yyyy");
    EXPECT_EQ(LongMonthNames[0], "janvier");
  }
  {
    // LC_ALL wins over everything; an empty variable counts as unset.
    ScopedEnv env({{"LC_ALL", "ja_JP.UTF-8"}, {"LC_NUMERIC", "de_DE"}, {"LANG", "de_DE"}});
    InitLocaleFromEnvironment();
    EXPECT_EQ(DecimalSeparator, '.');
    EXPECT_TRUE(SysLocale.FarEast);
  }
  {
    ScopedEnv env({{"LC_ALL", ""}, {"LANG", "it_IT"}});
    InitLocaleFromEnvironment();
    EXPECT_EQ(LongMonthNames[0], "gennaio");
  }
  {
    ScopedEnv env({});
    InitLocaleFromEnvironment();
    EXPECT_EQ(ShortDateFormat, "M/d/yyyy");
  }
}
