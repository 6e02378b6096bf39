#include <cmath>

#include "core/VRQCalcEngine.h"
#include "tests/core/CoreTestSupport.h"

using CalcEngineTest = CoreGlobalsTest;

static TVRQCalcEngine Press(const char* keys, Extended start = 0, int decimals = 2) {
  TVRQCalcEngine e;
  e.Start(start, decimals);
  for (const char* k = keys; *k; ++k) e.Key(*k);
  return e;
}

TEST_F(CalcEngineTest, KeySequences) {
  struct Case {
    const char* keys;
    Extended start;
    const char* display;
    Extended value;
  } cases[] = {
      {"12.5*2=", 0, "25", 25},
      {"", 3.14159, "3.14", 3.14159},
      {"7", 3.5, "7", 7},
      {"+1=", 3.5, "4.5", 4.5},
      {"1+2+3=", 0, "6", 6},
      {"2*3+4=", 0, "10", 10},
      {"9-*3=", 0, "27", 27},
      {"10/4=", 0, "2.5", 2.5},
      {"1/3=", 0, "0.333333333333333", 1.0L / 3},
      {"200+10%", 0, "20", 20},
      {"200+10%=", 0, "220", 220},
      {"50*10%=", 0, "5", 5},
      {"12_", 0, "-12", -12},
      {"12_+2=", 0, "-10", -10},
      {"123\b\b", 0, "1", 1},
      {"1\b\b", 0, "0", 0},
      {"5+3E2=", 0, "7", 7},
      {"5+3C", 0, "0", 0},
      {"1..5", 0, "1.5", 1.5},
      {"0007", 0, "7", 7},
      {"1234567890123456789", 0, "123456789012345", 123456789012345.0L},
      {"99999999*99999999*99999999=", 0, "9.9999997E+23", 9.99999970000000299999999e23L},
  };
  for (const Case& c : cases) {
    const TVRQCalcEngine e = Press(c.keys, c.start);
    EXPECT_EQ(e.Display(), c.display) << c.keys;
    EXPECT_NEAR(double(e.Value()), double(c.value), std::fabs(double(c.value)) * 1e-15) << c.keys;
    EXPECT_FALSE(e.Failed()) << c.keys;
  }
}

TEST_F(CalcEngineTest, DivisionByZeroFailsUntilCleared) {
  TVRQCalcEngine e = Press("8/0=");
  EXPECT_TRUE(e.Failed());
  EXPECT_EQ(e.Display(), "Cannot divide by zero");
  e.Key('5');
  EXPECT_TRUE(e.Failed());
  e.Key('C');
  EXPECT_FALSE(e.Failed());
  e.Key('4');
  EXPECT_EQ(e.Value(), 4);
  EXPECT_FALSE(e.Key('?'));
}

TEST_F(CalcEngineTest, LocaleSeparatorAndPlainDisplay) {
  SetLocaleSettings("de_DE");
  VRQBlankWhenZero = true;
  VRQNumPosSign = true;
  EXPECT_EQ(Press("", 0, 2).Display(), "0,00");
  EXPECT_EQ(Press("1,5*3=").Display(), "4,5");
  EXPECT_TRUE(VRQBlankWhenZero && VRQNumPosSign);
}
