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
    TVRQSwitches::Initial().Apply();
  }
  void TearDown() override { SetUSLocale(); }

 private:
  TVRQSwitchScope switches_;  // every switch back as it was, after TearDown
};

// Locales whose separators cover the cases: ',' and '.', '.' and ',', a no-break space,
// an apostrophe, and a currency string holding the thousands separator ("kr." with '.').
inline const char* const kSeparatorLocales[] = {"en_US", "de_DE", "fr_FR", "de_CH", "da_DK"};
