#include <gtest/gtest.h>

#include "core/VRQEvents.h"
#include "core/VRQTypes.h"

TEST(CoreTypeInfoTest, EnumerationsCurrencyAndEvents) {
  EXPECT_EQ(TypeInfoOf<TVRQCurrencyFormatType>()->EnumName(ecfCustom), "ecfCustom");
  EXPECT_EQ(int(ecfCustom), 2);
  EXPECT_EQ(int(edfCustom), 2);
  EXPECT_EQ(int(etfCustom), 2);
  EXPECT_EQ(TypeInfoOf<TNegativeFormatType>()->EnumNames.size(), 16u);
  EXPECT_EQ(TypeInfoOf<TNegativeFormatType>()->EnumValue("nftParenNumSpaceSym"), 15);
  EXPECT_EQ(TypeInfoOf<TCurrencyFormatType>()->EnumNames.size(), 4u);
  EXPECT_EQ(TypeInfoOf<TVRQBoundsError>()->EnumName(ebeAbove), "ebeAbove");
  EXPECT_EQ(TypeInfoOf<TVRQ2DigitYr>()->Name, "TVRQ2DigitYr");
  EXPECT_EQ(sizeof(TVRQBoundsError), 1u);
  const TTypeInfo* curr = TypeInfoOf<TVRQCurrency>();
  EXPECT_EQ(curr->Name, "TVRQCurrency");
  EXPECT_EQ(curr->Kind, tkInteger);
  EXPECT_EQ(curr->MinValue, INT32_MIN);
  EXPECT_NE(curr, TypeInfoOf<Integer>());
  EXPECT_EQ(TypeInfoOf<TVRQCalcEvent>()->Kind, tkMethod);
  EXPECT_EQ(TypeInfoOf<TVRQExitStartEvent>()->Name, "TVRQExitStartEvent");
  EXPECT_NE(TypeInfoOf<TVRQConvertErrorEvent>(), TypeInfoOf<TVRQBoundsValidationEvent>());
}

TEST(CoreTypeInfoTest, EventsCarryTheirArguments) {
  TVRQExitStartEvent exitStart = [&](TObject*, std::string& value, bool& validate) {
    value += "!";
    validate = false;
  };
  std::string value = "12";
  bool validate = true;
  exitStart(nullptr, value, validate);
  EXPECT_EQ(value, "12!");
  EXPECT_FALSE(validate);
  TVRQCalcEvent calc = [](TObject*, Extended& v) { v *= 2; };
  Extended x = 1.5;
  calc(nullptr, x);
  EXPECT_EQ(x, 3);
  EXPECT_FALSE(TVRQBoundsValidationEvent().Assigned());
  EXPECT_THROW(throw EInvalidFieldType("Only Integer type Fields permitted."), Exception);
  EXPECT_STREQ(EInvalidFieldType("x").ClassName(), "EInvalidFieldType");
}
