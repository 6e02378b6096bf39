// The switches taken explicitly: a formatter or parser given options answers as the
// process-wide switches would, without reading or touching them; and the switch scope puts
// every switch back, also when an exception passes.
#include <functional>
#include <string>

#include "core/VRQCurrency.h"
#include "core/VRQDates.h"
#include "core/VRQNumbers.h"
#include "platform/rtl/DateTime.h"
#include "tests/core/CoreTestSupport.h"

namespace {

using SwitchesTest = CoreGlobalsTest;

// A routine's answer (or the error it raised) as text.
std::string Outcome(const std::function<std::string()>& f) {
  try {
    return f();
  } catch (const EConvertError& e) {
    return std::string("error: ") + e.what();
  }
}

template <class T>
std::string Text(T v) {
  return std::to_string(double(v));
}

TEST_F(SwitchesTest, ExplicitOptionsAnswerAsTheSwitchesWould) {
  struct Setting {
    bool blank, pos, raise, symbol;
    TCurrencyFormatType placement;
    TNegativeFormatType layout;
    TVRQ2DigitYr rule;
  } settings[] = {
      {false, false, true, true, cftLeft, nftParenSymNum, e2yCutOff},
      {true, true, false, false, cftRightSpace, nftMinusNumSym, e2yUnchanged},
      {true, false, true, true, cftLeftSpace, nftSymNumMinus, e2yCutOff},
  };
  const TDateTime day = EncodeDate(2024, 2, 29);
  // Each routine in its explicit form and through the switches.
  struct Routine {
    const char* name;
    std::function<std::string(const Setting&)> explicitly;
    std::function<std::string()> bySwitches;
  };
  auto num = [](const Setting& s) { return TVRQNumberOptions{s.blank, s.pos}; };
  auto cur = [](const Setting& s) {
    return TVRQCurrencyOptions{s.blank, s.symbol, s.placement, s.layout, {}};
  };
  auto dat = [](const Setting& s) {
    return TVRQDateOptions{s.blank, s.raise, s.rule, VRQ2DigitCutOff};
  };
  const Routine routines[] = {
      {"Int2EStr 0", [&](auto& s) { return Int2EStr(0, num(s)); }, [] { return Int2EStr(0); }},
      {"Int2CEStr", [&](auto& s) { return Int2CEStr(1234567, num(s)); },
       [] { return Int2CEStr(1234567); }},
      {"Float2EStr", [&](auto& s) { return Float2EStr(2.675L, 2, num(s)); },
       [] { return Float2EStr(2.675L, 2); }},
      {"Float2CEStr 0", [&](auto& s) { return Float2CEStr(-0.001L, 2, num(s)); },
       [] { return Float2CEStr(-0.001L, 2); }},
      {"SciFloat2EStr", [&](auto& s) { return SciFloat2EStr(1234.5L, 2, num(s)); },
       [] { return SciFloat2EStr(1234.5L, 2); }},
      {"Currency2EStr", [&](auto& s) { return Currency2EStr(TVRQCurrency{-12345}, 2, cur(s)); },
       [] { return Currency2EStr(TVRQCurrency{-12345}, 2); }},
      {"Currency2CEStr 0", [&](auto& s) { return Currency2CEStr(Currency(), 2, cur(s)); },
       [] { return Currency2CEStr(Currency(), 2); }},
      {"Date2FormatStr 0", [&](auto& s) { return Date2FormatStr(0, "dd/mm/yyyy", dat(s)); },
       [] { return Date2FormatStr(0, "dd/mm/yyyy"); }},
      {"Time2Str", [&](auto& s) { return Time2Str(day, dat(s)); }, [&] { return Time2Str(day); }},
      {"Str2Date 2-digit", [&](auto& s) { return Text(Str2Date("2/29/24", dat(s))); },
       [] { return Text(Str2Date("2/29/24")); }},
      {"Str2Date empty", [&](auto& s) { return Text(Str2Date("", dat(s))); },
       [] { return Text(Str2Date("")); }},
      {"StrFormat2Date bad", [&](auto& s) { return Text(StrFormat2Date("x", "yyyy", dat(s))); },
       [] { return Text(StrFormat2Date("x", "yyyy")); }},
      {"Str2Time bad", [&](auto& s) { return Text(Str2Time("25:00", dat(s))); },
       [] { return Text(Str2Time("25:00")); }},
  };
  auto apply = [](const Setting& s) {
    VRQBlankWhenZero = s.blank;
    VRQNumPosSign = s.pos;
    VRQRaiseDateError = s.raise;
    VRQUseCurrencySymbol = s.symbol;
    VRQCurrencyFormatType = s.placement;
    VRQNegativeFormatType = s.layout;
    VRQ2DigitYr = s.rule;
  };
  for (const Setting& s : settings) {
    for (const Setting& other : settings) {
      if (&other == &s) continue;
      for (const Routine& r : routines) {
        SCOPED_TRACE(r.name);
        apply(s);
        const std::string expected = Outcome(r.bySwitches);
        apply(other);
        const TVRQSwitches before = TVRQSwitches::Current();
        EXPECT_EQ(Outcome([&] { return r.explicitly(s); }), expected);
        EXPECT_TRUE(TVRQSwitches::Current() == before);
      }
    }
  }
}

// The parsers read the options' currency string, not the locale's.
TEST_F(SwitchesTest, CurrencyOptionsCarryTheirOwnString) {
  TVRQCurrencyOptions euro{false, true, cftRightSpace, nftMinusNumSym, "EUR"};
  EXPECT_EQ(Currency2EStr(TVRQCurrency{-12345}, 2, euro), "-123.45EUR");
  EXPECT_EQ(Str2VRQCurrency("-123.45EUR", euro), TVRQCurrency{-12345});
  EXPECT_THROW(Str2VRQCurrency("-123.45EUR"), EConvertError);
}

TEST_F(SwitchesTest, ScopePutsEverySwitchBackAlsoOnRaise) {
  const TVRQSwitches before = TVRQSwitches::Current();
  try {
    TVRQSwitchScope scope;
    TVRQSwitches changed{"--",           clYellow,       true,          true, true,
                         e2yUnchanged,     1980,           true,          true, cftRightSpace,
                         nftMinusNumSym, false,          false};
    changed.Apply();
    EXPECT_TRUE(TVRQSwitches::Current() == changed);
    throw EConvertError("raised");
  } catch (const EConvertError&) {
  }
  EXPECT_TRUE(TVRQSwitches::Current() == before);
}

}  // namespace
