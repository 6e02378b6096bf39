// The value kinds of the typed-value core: each reads the core's text back, stores a value in
// a field of its family and reads it back whole, and tells whether a field already holds it.
#include <gtest/gtest.h>

#include "platform/db/MemDataSet.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Locale.h"
#include "vrqdbrt/VRQDbTypedValue.h"

namespace {

class TypedValue : public ::testing::Test {
 protected:
  void SetUp() override {
    SetUSLocale();
    Data.FieldDefs().Add("Big", ftLargeint);
    Data.FieldDefs().Add("Real", ftFloat);
    Data.FieldDefs().Add("Money", ftCurrency);
    Data.FieldDefs().Add("Cents", ftInteger);
    Data.FieldDefs().Add("When", ftDateTime);
    Data.Open();
    Data.Append();
  }
  TField& F(const char* name) { return *Data.FieldByName(name); }

  // Writes the value, reads it back, and checks the field holds it and not its neighbour.
  template <class T>
  void RoundTrip(const char* field, T value, T other, const char* text) {
    SCOPED_TRACE(field);
    using K = TVRQValueTraits<T>;
    if (text) {
      EXPECT_TRUE(K::Parse(text) == value);
    }
    K::Write(F(field), value);
    EXPECT_TRUE(K::Read(F(field)) == value);
    EXPECT_TRUE(K::Holds(F(field), value));
    EXPECT_FALSE(K::Holds(F(field), other));
  }

  TMemDataSet Data{nullptr};
};

TEST_F(TypedValue, EachKindRoundTripsThroughItsField) {
  RoundTrip<Int64>("Big", 5000000000, 5000000001, "5000000000");
  RoundTrip<Extended>("Real", 1.25L, 1.5L, "1.25");
  RoundTrip<Currency>("Money", Str2Currency("1234.5678"), Str2Currency("1234.5677"), "1234.5678");
  RoundTrip<TVRQCurrency>("Cents", TVRQCurrency{-12345}, TVRQCurrency{-12344}, "-123.45");
  const TDateTime day = EncodeDate(2024, 2, 29) + 0.75;
  RoundTrip<TDateTime>("When", day, day + 1, nullptr);  // a date text has no time of day
  EXPECT_EQ(TVRQValueTraits<TDateTime>::Parse(Date2Str(day)), EncodeDate(2024, 2, 29));
}

// A float is compared as the field stores it (double), so a held extended value that rounds
// to the stored double is no change.
TEST_F(TypedValue, FloatsCompareAtTheFieldsPrecision) {
  F("Real").SetAsFloat(0.1);
  EXPECT_TRUE(TVRQValueTraits<Extended>::Holds(F("Real"), 0.1L));
}

}  // namespace
