#include <gtest/gtest.h>

#include <cmath>

#include "core/VRQCalculator.h"
#include "core/VRQNonVisual.h"
#include "platform/classes/FormFile.h"
#include "platform/testing/FormTester.h"
#include "tests/core/CoreTestSupport.h"

namespace {

using GlobalSettingsTest = CoreGlobalsTest;

TEST_F(GlobalSettingsTest, EachPropertyIsItsSwitch) {
  TVRQGlobalSettings settings(nullptr);
  struct Case {
    const char* prop;
    const char* value;
    std::function<bool()> applied;
  } cases[] = {
      {"NullStr", "<none>", [] { return VRQNullStr == "<none>"; }},
      {"ROColor", "clYellow", [] { return VRQROColor == clYellow; }},
      {"EnterAsTab", "True", [] { return VRQEnterAsTab; }},
      {"ESCAsUndo", "True", [] { return VRQESCAsUndo; }},
      {"ArrowsAsTab", "True", [] { return VRQArrowsAsTab; }},
      {"TwoDigitYr", "e2yNotFuture", [] { return VRQ2DigitYr == e2yNotFuture; }},
      {"TwoDigitCutOff", "1930", [] { return VRQ2DigitCutOff == 1930; }},
      {"BlankWhenZero", "True", [] { return VRQBlankWhenZero; }},
      {"NumPosSign", "True", [] { return VRQNumPosSign; }},
      {"CurrencyFormatType", "cftRightSpace", [] { return VRQCurrencyFormatType == cftRightSpace; }},
      {"NegativeFormatType", "nftMinusNumSym", [] { return VRQNegativeFormatType == nftMinusNumSym; }},
      {"UseCurrencySymbol", "False", [] { return !VRQUseCurrencySymbol; }},
      {"RaiseDateError", "False", [] { return !VRQRaiseDateError; }},
  };
  // At the initial switches nothing is written.
  settings.SetName("Settings");
  const std::string initial = WriteComponentToText(&settings);
  EXPECT_EQ(initial, "object Settings: TVRQGlobalSettings\nend\n");
  for (const Case& c : cases) EXPECT_EQ(initial.find(c.prop), std::string::npos) << c.prop;

  for (const Case& c : cases) {
    SetPropValue(&settings, c.prop, c.value);
    EXPECT_TRUE(c.applied()) << c.prop;
    EXPECT_EQ(GetPropValue(&settings, c.prop), c.value) << c.prop;
  }
  // Written now, and a form file read later applies them again.
  const std::string text = WriteComponentToText(&settings);
  for (const Case& c : cases) EXPECT_NE(text.find(c.prop), std::string::npos) << c.prop;
  TearDown();
  SetUp();
  EXPECT_FALSE(VRQEnterAsTab);
  std::unique_ptr<TComponent> back(ReadComponentFromText(text));
  for (const Case& c : cases) EXPECT_TRUE(c.applied()) << c.prop;
}

TEST(DescStats, StatisticsOfAKnownSample) {
  TVRQDescStats s(nullptr);
  s.GetData()->SetText("2\n4\n\n4\n 4 \n5\n+5\n7\n9e0");
  struct Case {
    const char* name;
    Extended value, expected;
  } cases[] = {
      {"Count", Extended(s.Count()), 8},
      {"Sum", s.Sum(), 40},
      {"Mean", s.Mean(), 5},
      {"Min", s.Min(), 2},
      {"Max", s.Max(), 9},
      {"Range", s.Range(), 7},
      {"Median", s.Median(), 4.5},
      {"Percentile 25", s.Percentile(25), 4},
      {"Percentile 0", s.Percentile(0), 2},
      {"Percentile 100", s.Percentile(100), 9},
      {"SumOfSquares", s.SumOfSquares(), 32},
      {"PopulationVariance", s.PopulationVariance(), 4},
      {"PopulationStdDev", s.PopulationStdDev(), 2},
      {"Variance", s.Variance(), 32.0L / 7},
      {"StdDev", s.StdDev(), std::sqrt(32.0L / 7)},
      {"StdError", s.StdError(), std::sqrt(32.0L / 7) / std::sqrt(8.0L)},
      {"GeometricMean", s.GeometricMean(), std::pow(2.0L * 64 * 25 * 7 * 9, 1.0L / 8)},
      {"HarmonicMean", s.HarmonicMean(), 8 / (0.5L + 0.75L + 0.4L + 1 / 7.0L + 1 / 9.0L)},
      {"Skewness", s.Skewness(), (-27.0L - 1 - 1 - 1 + 8 + 64) / 8 / 8},
      {"Kurtosis", s.Kurtosis(), (81.0L + 1 + 1 + 1 + 16 + 256) / 8 / 16 - 3},
  };
  for (const Case& c : cases) EXPECT_NEAR(double(c.value), double(c.expected), 1e-12) << c.name;
}

TEST(DescStats, TooFewOrUnsuitableValuesRaise) {
  TVRQDescStats s(nullptr);
  EXPECT_THROW(s.Mean(), EVRQStatsError);
  EXPECT_THROW(s.Median(), EVRQStatsError);
  EXPECT_EQ(s.Sum(), 0);
  s.Add(3);
  EXPECT_EQ(s.Mean(), 3);
  EXPECT_EQ(s.PopulationVariance(), 0);
  EXPECT_THROW(s.Variance(), EVRQStatsError);
  EXPECT_THROW(s.Skewness(), EVRQStatsError);
  s.Add(3);
  EXPECT_THROW(s.Kurtosis(), EVRQStatsError);  // all equal
  EXPECT_THROW(s.Percentile(101), EVRQStatsError);
  s.Add(-1);
  EXPECT_THROW(s.GeometricMean(), EVRQStatsError);
  EXPECT_THROW(s.HarmonicMean(), EVRQStatsError);
  EXPECT_THROW(s.Add(NAN), EVRQStatsError);
  EXPECT_EQ(s.Count(), 3);
  s.GetData()->Add("1,5");
  try {
    s.Mean();
    ADD_FAILURE() << "no error";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "Line 4 of the statistics data, '1,5', is not a number");
  }
  EXPECT_EQ(s.GetData()->Get(3), "1,5");  // the text stays
  for (const char* bad : {"inf", "nan", "1.5x", "--1", "0x10"}) {
    s.GetData()->Put(3, bad);
    EXPECT_THROW(s.Count(), EConvertError) << bad;
  }
  s.Clear();
  EXPECT_EQ(s.Count(), 0);
}

TEST(DescStats, AddedValuesKeepEveryBitAndRoundTripThroughAFormFile) {
  TVRQDescStats s(nullptr);
  s.SetName("Stats");
  const Extended values[] = {0.1L, 1.0L / 3, -2.5e-300L, 123456789.125L};
  for (Extended v : values) s.Add(v);
  std::unique_ptr<TComponent> back(ReadComponentFromText(WriteComponentToText(&s)));
  auto* s2 = dynamic_cast<TVRQDescStats*>(back.get());
  ASSERT_NE(s2, nullptr);
  ASSERT_EQ(s2->Count(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(s2->Values()[size_t(i)], values[i]) << i;
}

TEST(Calculator, ExecuteRunsThePopUpWithTitleValueAndDecimals) {
  SetUSLocale();
  TFormTester t;
  auto* calc = new TVRQCalculator(t.Form());
  SetPropValue(calc, "Title", "Price");
  SetPropValue(calc, "Value", "1.5");
  SetPropValue(calc, "Decimals", "3");
  t.OnModal([](TFormTester& m, TCustomForm& f) {
    EXPECT_EQ(f.GetCaption(), "Price");
    EXPECT_EQ(dynamic_cast<TVRQCalcForm&>(f).Display()->GetCaption(), "1.500 ");
    m.Type("*4=");
    m.Press(VK_RETURN);
  });
  EXPECT_TRUE(calc->Execute());
  EXPECT_EQ(calc->GetValue(), 6);
  t.OnModal([](TFormTester& m, TCustomForm&) {
    m.Type("99");
    m.Press(VK_ESCAPE);
  });
  EXPECT_FALSE(calc->Execute());
  EXPECT_EQ(calc->GetValue(), 6);  // a cancelled calculator changes nothing
  calc->SetDecimals(40);
  EXPECT_EQ(calc->GetDecimals(), 15);
  for (const char* name : {"TVRQGlobalSettings", "TVRQDescStats", "TVRQCalculator"}) {
    std::unique_ptr<TComponent> c(CreateComponent(name, nullptr));
    EXPECT_NE(c, nullptr) << name;
  }
}

}  // namespace
