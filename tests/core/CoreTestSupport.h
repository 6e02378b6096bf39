// A fixture for the core's text routines: every test starts from English (United States) and
// the documented initial switches, and whatever a test changes is put back afterwards.
#pragma once
#include <gtest/gtest.h>

#include "core/VRQGlobals.h"
#include "platform/rtl/Locale.h"

class CoreGlobalsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetUSLocale();
    VRQBlankWhenZero = false;
    VRQNumPosSign = false;
    VRQUseCurrencySymbol = true;
    VRQCurrencyFormatType = cftLeft;
    VRQNegativeFormatType = nftParenSymNum;
    VRQRaiseDateError = true;
    VRQ2DigitYr = e2yCutOff;
    VRQ2DigitCutOff = 1950;
  }
  void TearDown() override {
    VRQBlankWhenZero = saved_.blank;
    VRQNumPosSign = saved_.pos;
    VRQUseCurrencySymbol = saved_.sym;
    VRQCurrencyFormatType = saved_.cf;
    VRQNegativeFormatType = saved_.nf;
    VRQRaiseDateError = saved_.raise;
    VRQ2DigitYr = saved_.rule;
    VRQ2DigitCutOff = saved_.cutoff;
    SetUSLocale();
  }

 private:
  struct Saved {
    bool blank = VRQBlankWhenZero, pos = VRQNumPosSign, sym = VRQUseCurrencySymbol;
    TCurrencyFormatType cf = VRQCurrencyFormatType;
    TNegativeFormatType nf = VRQNegativeFormatType;
    bool raise = VRQRaiseDateError;
    TVRQ2DigitYr rule = VRQ2DigitYr;
    Word cutoff = VRQ2DigitCutOff;
  } saved_;
};

// Locales whose separators cover the cases: ',' and '.', '.' and ',', a no-break space,
// an apostrophe, and a currency string holding the thousands separator ("kr." with '.').
inline const char* const kSeparatorLocales[] = {"en_US", "de_DE", "fr_FR", "de_CH", "da_DK"};
