// The amount calculator edits: the accepted result taken as each inner edit's amount, where
// OnCalcClick runs in each class, the format forwarded and stored only when custom, and the
// amount never written to a form file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/VRQCalculator.h"
#include "platform/classes/FormFile.h"
#include "platform/rtl/Locale.h"
#include "tests/vrqdbrt/EditRig.h"
#include "vrqdbrt/VRQNKTDbCurrCalcEdit.h"

namespace {

// Fields: Cents integer (hundredths), Price currency. Records: 12345 and 1.2345.
class CurrCalc : public EditRig {
 protected:
  CurrCalc()
      : EditRig({.Fields = {{"Cents", ftInteger}, {"Price", ftCurrency}},
                 .Records = {{"12345", "1.2345"}}},
                true) {}

  void SetUp() override {
    EditRig::SetUp();
    SetUSLocale();
    Tester.OnModal([this](TFormTester& m, TCustomForm& f) {
      Displays.push_back(dynamic_cast<TVRQCalcForm&>(f).Display()->GetCaption());
      m.Type(Typed);
      m.Press(Accept ? VK_RETURN : VK_ESCAPE);
    });
  }

  std::vector<std::string> Displays;
  std::string Typed;
  bool Accept = true;
};

// Accepted results become the inner edit's amount, rounded to what its type holds, and are
// shown with its two decimals; a cancel leaves a stored amount with more decimals alone.
TEST_F(CurrCalc, AcceptedResultsBecomeTheAmount) {
  struct Case {
    const char* typed;
    bool accept;
    const char* curText;
    int cents;
    const char* currencyText;
    double price;
  } cases[] = {
      {"1234.567", true, "1234.57", 123457, "1234.57", 1234.567},
      {"10/3", true, "3.33", 333, "3.33", 3.3333},
      {"99", false, "123.45", 12345, "1.23", 1.2345},
  };
  for (const Case& k : cases) {
    Displays.clear();
    Typed = k.typed;
    Accept = k.accept;
    auto* cur = Add<TVRQDbCurrCalcEdit>("Cents");
    auto* currency = Add<TVRQDbCurrencyCalcEdit>("Price");
    Tester.Click(cur->CalcButton());
    Tester.Click(currency->CalcButton());
    ASSERT_EQ(Displays.size(), 2u);
    EXPECT_EQ(Displays[0], "123.45 ") << k.typed;
    EXPECT_EQ(Displays[1], "1.23 ") << k.typed;  // two decimals in the calculator
    EXPECT_EQ(cur->InnerEdit()->GetText(), k.curText) << k.typed;
    EXPECT_EQ(currency->InnerEdit()->GetText(), k.currencyText) << k.typed;
    EXPECT_EQ(int32_t(cur->GetAsVRQCurrency()), k.cents) << k.typed;
    Tester.Focus(Other);
    if (Data->State() == dsEdit) Data->Post();
    EXPECT_EQ(F("Cents")->AsInteger(), k.cents) << k.typed;
    EXPECT_DOUBLE_EQ(F("Price")->AsFloat(), k.price) << k.typed;
    Store("Cents", "12345");
    Store("Price", "1.2345");
    delete cur;
    delete currency;
  }
}

// OnCalcClick runs before edit mode in the 32-bit class and after it in the Currency class,
// which therefore does not raise it when edit mode is refused.
TEST_F(CurrCalc, OnCalcClickPlacement) {
  auto* cur = Add<TVRQDbCurrCalcEdit>("Cents");
  auto* currency = Add<TVRQDbCurrencyCalcEdit>("Price");
  std::vector<TDataSetState> seen;
  auto record = [&](TObject*) { seen.push_back(Data->State()); };
  cur->SetOnCalcClick(record);
  currency->SetOnCalcClick(record);
  Tester.Click(cur->CalcButton());
  Data->Cancel();
  Tester.Click(currency->CalcButton());
  Data->Cancel();
  EXPECT_EQ(seen, (std::vector<TDataSetState>{dsBrowse, dsEdit}));

  seen.clear();
  Data->SetReadOnly(true);
  EXPECT_ANY_THROW(cur->CalcClick(cur->CalcButton()));
  EXPECT_ANY_THROW(currency->CalcClick(currency->CalcButton()));
  EXPECT_EQ(seen, (std::vector<TDataSetState>{dsBrowse}));
  EXPECT_EQ(Displays.size(), 2u);
}

// The format is the inner edit's; its custom members are stored only with ecfCustom, the
// amount never, and a form file reads back the custom format.
TEST_F(CurrCalc, FormatForwardedAndStoredOnlyWhenCustom) {
  for (TVRQCurrencyFormatType type : {ecfPlain, ecfSystem, ecfCustom}) {
    auto* cur = Add<TVRQDbCurrCalcEdit>("Cents");
    cur->SetName("Cur");
    auto* currency = Add<TVRQDbCurrencyCalcEdit>("Price");
    currency->SetName("Currency");
    for (TWinControl* c : std::vector<TWinControl*>{cur, currency}) {
      auto set = [&](auto* e) {
        e->SetFormatType(type);
        e->SetCurrencyStr("EUR");
        e->SetCurrencyFormat(cftRightSpace);
        e->SetNegativeFormat(nftMinusNumSym);
        EXPECT_EQ(e->GetFormatType(), e->InnerEdit()->GetFormatType());
        EXPECT_EQ(e->GetCurrencyStr(), e->InnerEdit()->GetCurrencyStr());
        EXPECT_EQ(e->GetCurrencyStr() == "EUR", type == ecfCustom);
      };
      if (c == cur) set(cur); else set(currency);
    }
    const std::string text = WriteComponentToText(Form);
    for (const char* name : {"CurrencyFormat", "CurrencyStr", "NegativeFormat"}) {
      size_t at = 0;
      int count = 0;
      while ((at = text.find(name, at)) != std::string::npos) ++count, ++at;
      EXPECT_EQ(count, type == ecfCustom ? 2 : 0) << name << " " << int(type) << "\n" << text;
    }
    for (const char* never : {"AsVRQCurrency", "AsCurrency", "AsFloat", "ZeroPad"})
      EXPECT_EQ(text.find(never), std::string::npos) << never;
    if (type == ecfCustom) {
      TFormTester second;
      ReadComponentFromText(text, second.Form());
      auto* r = dynamic_cast<TVRQDbCurrencyCalcEdit*>(second.Form()->FindComponent("Currency"));
      ASSERT_TRUE(r);
      EXPECT_EQ(r->InnerEdit()->GetCurrencyStr(), "EUR");
      EXPECT_EQ(r->InnerEdit()->GetCurrencyFormat(), cftRightSpace);
      EXPECT_EQ(r->InnerEdit()->GetNegativeFormat(), nftMinusNumSym);
      EXPECT_EQ(r->GetDecimalPlaces(), 2);
    }
    delete cur;
    delete currency;
  }
  for (const char* name : {"TVRQDbCurrCalcEdit", "TVRQDbCurrencyCalcEdit"}) {
    TComponent* c = CreateComponent(name, Form);
    ASSERT_NE(c, nullptr) << name;
    EXPECT_EQ(dynamic_cast<TWinControl*>(c)->ControlCount(), 2) << name;
    delete c;
  }
}

}  // namespace
