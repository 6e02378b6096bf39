// The currency and calculator property editors of the plug-in.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PluginRig.h"
#include "core/VRQCalculator.h"
#include "core/VRQCurrency.h"
#include "core/VRQGlobals.h"
#include "platform/designer/DesignIntf.h"
#include "platform/rtl/Locale.h"
#include "platform/rtl/Strings.h"
#include "platform/testing/FormTester.h"

namespace {

struct Editors : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(LoadPlugin());
    ResetSettings();
    SetUSLocale();
    for (int i = 0; i < 3; ++i) {
      auto* a = new TAmounts(&root);
      a->SetName("A" + std::to_string(i));
      amounts.push_back(a);
    }
    designer.SetRoot(&root);
  }
  void TearDown() override { ResetSettings(); }
  std::unique_ptr<TPropertyEditor> Editor(const char* prop, int count = 1) {
    std::vector<TPersistent*> sel(amounts.begin(), amounts.begin() + count);
    return GetPropertyEditor(&designer, sel, prop);
  }
  TComponent root{nullptr};
  TDesigner designer;
  std::vector<TAmounts*> amounts;
};

TEST_F(Editors, CurrencyTextsFollowTheTwoSettings) {
  amounts[0]->FCents = TVRQCurrency{123450};
  amounts[0]->FPrice = Currency::FromRaw(12345000);
  struct Case {
    bool Thousands, Symbol;
    const char* Cents;
    const char* Price;
  } cases[] = {
      {false, true, "$1234.50", "$1234.50"},
      {true, true, "$1,234.50", "$1,234.50"},
      {false, false, "1234.50", "1234.50"},
      {true, false, "1,234.50", "1,234.50"},
  };
  auto cents = Editor("Cents");
  auto price = Editor("Price");
  for (const Case& c : cases) {
    Setting("DesignThousandSeparators") = c.Thousands;
    Setting("DesignCurrencySymbol") = c.Symbol;
    // The core's own switch is another one: the editors leave it as it was.
    for (bool coreSymbol : {false, true}) {
      VRQUseCurrencySymbol = coreSymbol;
      EXPECT_EQ(cents->GetValue(), c.Cents);
      EXPECT_EQ(price->GetValue(), c.Price);
      EXPECT_EQ(VRQUseCurrencySymbol, coreSymbol);
    }
  }
  VRQUseCurrencySymbol = true;
  // The largest amounts show exactly.
  amounts[0]->FPrice = Currency::MaxValue();
  amounts[0]->FCents = TVRQCurrency{INT32_MIN};
  Setting("DesignCurrencySymbol") = false;
  Setting("DesignThousandSeparators") = false;
  EXPECT_EQ(price->GetValue(), "922337203685477.5807");
  EXPECT_EQ(cents->GetValue(), "-21474836.48");
}

TEST_F(Editors, TypedAmountsAndLimits) {
  auto cents = Editor("Cents", 3);
  auto price = Editor("Price", 3);
  EXPECT_EQ(cents->GetEditLimit(), 19);
  EXPECT_EQ(price->GetEditLimit(), 32);
  for (auto* e : {cents.get(), price.get()}) {
    EXPECT_EQ(e->GetAttributes(), (TPropertyAttributes{paMultiSelect, paAutoUpdate, paRevertable}));
  }
  cents->SetValue("$1,234.56");
  price->SetValue("-922,337,203,685,477.5808");
  for (TAmounts* a : amounts) {
    EXPECT_EQ(a->FCents, TVRQCurrency{123456});
    EXPECT_EQ(a->FPrice, Currency::MinValue());
  }
  EXPECT_EQ(designer.ModifiedCount(), 2);
  // Text the core cannot read: its error, and nothing written.
  EXPECT_THROW(cents->SetValue("12a"), EConvertError);
  EXPECT_THROW(cents->SetValue("99999999"), EConvertError);  // beyond 32 bits of hundredths
  EXPECT_THROW(price->SetValue("1.2.3"), EConvertError);
  EXPECT_EQ(amounts[2]->FCents, TVRQCurrency{123456});
  EXPECT_EQ(designer.ModifiedCount(), 2);
}

TEST_F(Editors, AllEqualStopsAtTheFirstDifference) {
  auto cents = Editor("Cents", 3);
  EXPECT_TRUE(cents->AllEqual());
  amounts[1]->FCents = TVRQCurrency{1};
  for (TAmounts* a : amounts) a->centsReads = 0;
  EXPECT_FALSE(cents->AllEqual());
  EXPECT_EQ(amounts[1]->centsReads, 1);
  EXPECT_EQ(amounts[2]->centsReads, 0);
  EXPECT_TRUE(Editor("Cents", 1)->AllEqual());
  // Amounts beyond what the text of a count of hundredths could hold still compare.
  for (TAmounts* a : amounts) a->FCents = TVRQCurrency{INT32_MAX};
  EXPECT_TRUE(cents->AllEqual());

  auto price = Editor("Price", 3);
  EXPECT_TRUE(price->AllEqual());
  amounts[2]->FPrice = Currency::FromRaw(1);
  EXPECT_FALSE(price->AllEqual());
  SetLocaleSettings("de_DE");  // no text round trip through the locale
  amounts[2]->FPrice = Currency::FromRaw(0);
  EXPECT_TRUE(price->AllEqual());
  amounts[0]->FPrice = amounts[1]->FPrice = amounts[2]->FPrice = Currency::FromRaw(12345);
  EXPECT_TRUE(price->AllEqual());
  amounts[1]->FPrice = Currency::FromRaw(12346);
  EXPECT_FALSE(price->AllEqual());
}

TEST_F(Editors, CalculatorOnFloatProperties) {
  auto ratio = Editor("Ratio", 3);
  ASSERT_STREQ(ratio->ClassName(), "TVRQCalcProperty");
  EXPECT_EQ(ratio->GetAttributes(), (TPropertyAttributes{paDialog, paMultiSelect, paRevertable}));
  for (TAmounts* a : amounts) a->FRatio = 1.5;
  TFormTester t;
  std::string caption;
  std::string shown;
  // OK: the computed value goes to every selected component.
  t.OnModal([&](TFormTester& m, TCustomForm& f) {
    auto* calc = dynamic_cast<TVRQCalcForm*>(&f);
    ASSERT_NE(calc, nullptr);
    caption = f.GetCaption();
    shown = Trim(calc->Display()->GetCaption());
    m.Type("*4=");
    m.Click(calc->OkButton());
  });
  ratio->Edit();
  EXPECT_EQ(caption, "VRQ Calc");
  EXPECT_EQ(shown, "1.5000");  // four decimals
  for (TAmounts* a : amounts) EXPECT_EQ(a->FRatio, 6.0);
  EXPECT_EQ(designer.ModifiedCount(), 1);
  // Cancel: nothing changes.
  t.OnModal([&](TFormTester& m, TCustomForm& f) {
    m.Type("+1=");
    m.Click(dynamic_cast<TVRQCalcForm&>(f).CancelButton());
  });
  ratio->Edit();
  for (TAmounts* a : amounts) EXPECT_EQ(a->FRatio, 6.0);
  EXPECT_EQ(designer.ModifiedCount(), 1);
  // Display, typing and comparing stay the float editor's.
  ratio->SetValue("2.25");
  EXPECT_EQ(ratio->GetValue(), "2.25");
  EXPECT_TRUE(ratio->AllEqual());
}

}  // namespace
