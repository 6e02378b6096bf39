// The palette's amount edits: formats, typing per amount kind, decimal limits, the custom-only
// properties, bounds and form files.
#include <gtest/gtest.h>

#include "core/VRQNKTCurrEdit.h"
#include "platform/classes/FormFile.h"
#include "platform/controls/Application.h"
#include "platform/rtl/Locale.h"
#include "platform/testing/FormTester.h"
#include "tests/core/NKTEditRig.h"

namespace {

using CurrEdit = NKTEditRig;

TEST_F(CurrEdit, FormatsShowTheAmountAndPutTheSwitchesBack) {
  auto* e = Add<TVRQCurrencyEdit>();
  struct Case {
    TVRQCurrencyFormatType type;
    bool custom, thousands;
    double amount;
    const char* shown;
  } cases[] = {
      {ecfPlain, false, false, 1234.5, "1234.50"},
      {ecfSystem, false, false, 1234.5, "$1234.50"},
      {ecfSystem, false, false, -1234.5, "($1234.50)"},
      {ecfSystem, false, true, 1234.5, "$1,234.50"},
      {ecfCustom, true, false, 1234.5, "1234.50 EUR"},
      {ecfCustom, true, false, -1234.5, "-1234.50 EUR"},
  };
  for (const Case& c : cases) {
    e->SetFormatType(c.type);
    if (c.custom) {
      e->SetCurrencyStr("  EUR ");
      e->SetCurrencyFormat(cftRightSpace);
      e->SetNegativeFormat(nftMinusNumSpaceSym);
    }
    e->SetShowThousandSeparators(c.thousands);
    e->SetAsFloat(c.amount);
    EXPECT_EQ(e->GetText(), c.shown) << c.amount;
    EXPECT_EQ(CurrencyString, "$");
    EXPECT_EQ(VRQCurrencyFormatType, cftLeft);
    EXPECT_EQ(VRQNegativeFormatType, nftParenSymNum);
    EXPECT_TRUE(VRQUseCurrencySymbol);
  }
  EXPECT_EQ(e->GetCurrencyStr(), "EUR");  // trimmed
  // Leaving custom and coming back reloads the system's settings.
  e->SetFormatType(ecfPlain);
  e->SetFormatType(ecfCustom);
  EXPECT_EQ(e->GetCurrencyStr(), "$");
  e->SetBlankWhenZero(true);
  e->SetAsFloat(0);
  EXPECT_EQ(e->GetText(), "");
}

TEST_F(CurrEdit, TypingGivesTheAmountOfEachKind) {
  auto* curr = Add<TVRQCurrEdit>();
  Enter(curr, "12.345");
  EXPECT_EQ(static_cast<int32_t>(curr->GetAsVRQCurrency()), 1235);
  EXPECT_EQ(curr->GetText(), "12.35");
  auto* lng = Add<TVRQLongCurrEdit>();
  Enter(lng, "-30,000,000.5");
  EXPECT_EQ(lng->GetAsCents(), -3000000050LL);
  EXPECT_EQ(lng->GetText(), "-30000000.50");
  EXPECT_EQ(lng->GetInt64(), -30000000);
  auto* cy = Add<TVRQCurrencyEdit>();
  cy->SetDecimalPlaces(4);
  Enter(cy, "1.2345");
  EXPECT_EQ(cy->GetAsCurrency().Raw(), 12345);
  cy->SetDecimalPlaces(2);
  EXPECT_EQ(cy->GetText(), "1.23");
  EXPECT_EQ(cy->GetAsCurrency().Raw(), 12345);  // showing fewer decimals keeps the amount
  cy->SetFormatType(ecfSystem);
  Enter(cy, "($7.50)");
  EXPECT_EQ(cy->GetAsFloat(), -7.5L);
  // The 32-bit amount ends at 21 million: leaving with more is refused, the text stays and the
  // amount is the last one the text could hold while it was typed.
  Enter(curr, "30000000");
  EXPECT_EQ(Tester.Focused(), curr);
  EXPECT_EQ(curr->GetText(), "30000000");
  EXPECT_EQ(static_cast<int32_t>(curr->GetAsVRQCurrency()), 300000000);  // the last amount typed
  EXPECT_THROW(curr->SetAsFloat(3e7), EOverflow);
}

TEST_F(CurrEdit, DecimalLimitsAndCustomOnlyProperties) {
  auto* curr = Add<TVRQCurrEdit>();
  auto* cy = Add<TVRQCurrencyEdit>();
  curr->SetDecimalPlaces(3);
  EXPECT_EQ(curr->GetDecimalPlaces(), 2);
  cy->SetDecimalPlaces(4);
  EXPECT_EQ(cy->GetDecimalPlaces(), 4);
  cy->SetDecimalPlaces(5);
  EXPECT_EQ(cy->GetDecimalPlaces(), 4);
  ASSERT_EQ(Tester.MessageBoxes().size(), 2u);
  EXPECT_EQ(Tester.MessageBoxes()[0].Text, "Cannot have more than 2 decimal places");
  EXPECT_EQ(Tester.MessageBoxes()[1].Text, "Cannot have more than 4 decimal places");
  // Outside ecfCustom the custom members stay: silently at run time, with a warning in the
  // designer.
  curr->SetCurrencyStr("EUR");
  EXPECT_EQ(curr->GetCurrencyStr(), "$");
  EXPECT_EQ(Tester.MessageBoxes().size(), 2u);
  curr->SetDesigning(true);
  curr->SetNegativeFormat(nftMinusNumSym);
  EXPECT_EQ(curr->GetNegativeFormat(), nftParenSymNum);
  ASSERT_EQ(Tester.MessageBoxes().size(), 3u);
  EXPECT_EQ(Tester.MessageBoxes()[2].Caption, "Warning");
  EXPECT_EQ(Tester.MessageBoxes()[2].Text,
            "NegativeFormat can only be changed for FormatType = ecfCustom");
}

TEST_F(CurrEdit, BoundsCompareAmounts) {
  auto* e = Add<TVRQCurrEdit>();
  e->SetFormatType(ecfSystem);
  e->SetBoundsValidation(true);
  e->SetBoundLower(0.1);
  e->SetBoundUpper(10);
  std::vector<TVRQBoundsError> kinds;
  for (const char* typed : {"0.10", "10", "0.09", "10.01", "$20"}) {
    Tester.Focus(e);  // a missed bound keeps the focus here
    e->SelectAll();
    Tester.Type(typed);
    Tester.Focus(Other);
    kinds.push_back(e->GetBoundsError());
  }
  EXPECT_EQ(kinds, (std::vector<TVRQBoundsError>{ebeNone, ebeNone, ebeBelow, ebeAbove, ebeAbove}));
  ASSERT_GE(Tester.MessageBoxes().size(), 2u);
  EXPECT_EQ(Tester.MessageBoxes()[0].Text, "Your entered Value is below the acceptable limit of $0.10");
  EXPECT_EQ(Tester.MessageBoxes()[1].Text, "Your entered Value is above the acceptable limit of $10.00");
}

TEST_F(CurrEdit, FormFilesHoldTheAmountAndCustomFormatsOnly) {
  auto* a = Add<TVRQCurrEdit>();
  a->SetName("Price");
  a->SetAsVRQCurrency(TVRQCurrency{-1999});
  a->SetFormatType(ecfSystem);
  auto* b = Add<TVRQCurrencyEdit>();
  b->SetName("Total");
  b->SetAsCurrency(Currency::FromRaw(123456789));
  b->SetFormatType(ecfCustom);
  b->SetCurrencyStr("kr");
  auto* c = Add<TVRQLongCurrEdit>();
  c->SetName("Budget");
  c->SetAsCents(900000000000LL);
  const std::string text = WriteComponentToText(Tester.Form());
  const std::string price = text.substr(text.find("object Price"), text.find("object Total") - text.find("object Price"));
  EXPECT_EQ(price.find("CurrencyStr"), std::string::npos) << price;
  EXPECT_NE(text.find("CurrencyStr = 'kr'"), std::string::npos) << text;
  EXPECT_EQ(text.find("AsFloat"), std::string::npos) << text;
  std::unique_ptr<TComponent> back(ReadComponentFromText(text));
  auto* a2 = dynamic_cast<TVRQCurrEdit*>(back->FindComponent("Price"));
  auto* b2 = dynamic_cast<TVRQCurrencyEdit*>(back->FindComponent("Total"));
  auto* c2 = dynamic_cast<TVRQLongCurrEdit*>(back->FindComponent("Budget"));
  ASSERT_TRUE(a2 && b2 && c2);
  EXPECT_EQ(static_cast<int32_t>(a2->GetAsVRQCurrency()), -1999);
  EXPECT_EQ(a2->GetText(), "($19.99)");
  EXPECT_EQ(b2->GetAsCurrency().Raw(), 123456789);
  EXPECT_EQ(b2->GetCurrencyStr(), "kr");
  EXPECT_EQ(c2->GetAsCents(), 900000000000LL);
  for (const char* name : {"TVRQCurrEdit", "TVRQLongCurrEdit", "TVRQCurrencyEdit"}) {
    std::unique_ptr<TComponent> x(CreateComponent(name, nullptr));
    EXPECT_NE(x, nullptr) << name;
  }
}

}  // namespace
