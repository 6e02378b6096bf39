// Field values through text: what each field type makes of a text, and the errors.
#include <gtest/gtest.h>

#include <limits>

#include "tests/db/Fixtures.h"

namespace {

enum Outcome { Ok, Null, ConvertErr, RangeErr };

struct TextCase {
  TFieldType type;
  const char* input;
  Outcome outcome;
  const char* text;     // edit text after the assignment
  const char* display;  // display text after the assignment
};

const TextCase kTextCases[] = {
    {ftString, "Hello", Ok, "Hello", "Hello"},
    {ftString, "", Null, "", ""},
    {ftString, "exactly ten", RangeErr, "", ""},  // Size 10
    {ftSmallint, "-32768", Ok, "-32768", "-32768"},
    {ftSmallint, "32768", RangeErr, "", ""},
    {ftSmallint, " 12 ", Ok, "12", "12"},
    {ftSmallint, "12a", ConvertErr, "", ""},
    {ftWord, "65535", Ok, "65535", "65535"},
    {ftWord, "-1", RangeErr, "", ""},
    {ftInteger, "2147483647", Ok, "2147483647", "2147483647"},
    {ftInteger, "2147483648", RangeErr, "", ""},
    {ftInteger, "", Null, "", ""},
    {ftInteger, "1.5", ConvertErr, "", ""},
    {ftLargeint, "-9223372036854775808", Ok, "-9223372036854775808", "-9223372036854775808"},
    {ftLargeint, "99999999999999999999", ConvertErr, "", ""},
    {ftFloat, "1.25", Ok, "1.25", "1.25"},
    {ftFloat, "0.1", Ok, "0.1", "0.1"},
    {ftFloat, "1e300", Ok, "1E300", "1E300"},
    {ftFloat, "1,5", ConvertErr, "", ""},
    {ftFloat, "abc", ConvertErr, "", ""},
    {ftCurrency, "1234.5", Ok, "1234.5", "$1,234.50"},
    {ftCurrency, "-0.125", Ok, "-0.125", "($0.13)"},
    {ftCurrency, "12.34567", Ok, "12.3457", "$12.35"},
    {ftCurrency, "x", ConvertErr, "", ""},
    {ftBCD, "99.9999", Ok, "99.9999", "99.9999"},
    {ftBoolean, "true", Ok, "True", "True"},
    {ftBoolean, "F", Ok, "False", "False"},
    {ftBoolean, "maybe", ConvertErr, "", ""},
    {ftDate, "2/29/2024", Ok, "2/29/2024", "2/29/2024"},
    {ftDate, "2/30/2024", ConvertErr, "", ""},
    {ftTime, "13:45:30", Ok, "1:45:30 PM", "1:45:30 PM"},
    {ftTime, "25:00", ConvertErr, "", ""},
    {ftDateTime, "2/29/2024 6:05", Ok, "2/29/2024 6:05:00 AM", "2/29/2024 6:05:00 AM"},
    {ftDateTime, "2/29/2024", Ok, "2/29/2024", "2/29/2024"},
    {ftDateTime, "someday", ConvertErr, "", ""},
};

class FieldText : public ::testing::Test {
 protected:
  void SetUp() override {
    SetUSLocale();
    for (TFieldType t : {ftString, ftSmallint, ftWord, ftInteger, ftLargeint, ftFloat, ftCurrency,
                         ftBCD, ftBoolean, ftDate, ftTime, ftDateTime})
      ds->FieldDefs().Add(std::string("F") + FieldTypeName(t), t, t == ftString ? 10 : 0);
    ds->Open();
    ds->Append();
  }
  TField* Of(TFieldType t) { return ds->FieldByName(std::string("F") + FieldTypeName(t)); }

  TComponent owner{nullptr};
  TMemDataSet* ds = new TMemDataSet(&owner);
};

TEST_F(FieldText, TextConversionsPerType) {
  for (const TextCase& c : kTextCases) {
    SCOPED_TRACE(std::string(FieldTypeName(c.type)) + " <- '" + c.input + "'");
    TField* f = Of(c.type);
    f->SetText("");  // start null so a refused value visibly leaves it untouched
    try {
      f->SetText(c.input);
      EXPECT_TRUE(c.outcome == Ok || c.outcome == Null) << "no error raised";
    } catch (const EConvertError& e) {
      EXPECT_EQ(c.outcome, ConvertErr) << e.what();
      EXPECT_NE(std::string(e.what()).find(f->GetFieldName()), std::string::npos) << e.what();
    } catch (const EDatabaseError& e) {
      EXPECT_EQ(c.outcome, RangeErr) << e.what();
    }
    EXPECT_EQ(f->IsNull(), c.outcome != Ok);
    EXPECT_EQ(f->GetText(), c.text);
    EXPECT_EQ(f->GetDisplayText(), c.display);
    if (c.outcome == Ok) {
      // The edit text reads back to the same value.
      TFieldValue v = f->GetValue();
      f->SetText(f->GetText());
      EXPECT_EQ(f->GetValue(), v);
    }
  }
}

TEST_F(FieldText, TypedAccessorsConvertBetweenKinds) {
  Of(ftInteger)->SetAsFloat(2.5);
  EXPECT_EQ(Of(ftInteger)->AsInteger(), 3);  // half away from zero
  Of(ftFloat)->SetAsInteger(7);
  EXPECT_EQ(Of(ftFloat)->AsString(), "7");
  Of(ftCurrency)->SetAsFloat(0.1);
  EXPECT_EQ(Of(ftCurrency)->AsCurrency(), Currency::FromRaw(1000));
  Of(ftLargeint)->SetAsLargeInt(0x100000005LL);
  EXPECT_EQ(Of(ftLargeint)->AsInteger(), 5);  // the low 32 bits
  Of(ftDate)->SetAsDateTime(45000.75);
  EXPECT_EQ(Of(ftDate)->AsDateTime(), 45000.0);  // a date field keeps the day only
  Of(ftTime)->SetAsDateTime(45000.75);
  EXPECT_EQ(Of(ftTime)->AsDateTime(), 0.75);
  Of(ftString)->SetAsInteger(42);
  EXPECT_EQ(Of(ftString)->AsInteger(), 42);
  EXPECT_THROW(Of(ftInteger)->GetAsDateTime(), EDatabaseError);
  EXPECT_THROW(Of(ftSmallint)->SetAsInteger(40000), EDatabaseError);
  EXPECT_TRUE(Of(ftSmallint)->IsNull());
}

TEST_F(FieldText, DisplayAndEditFormats) {
  auto* f = dynamic_cast<TFloatField*>(Of(ftFloat));
  f->SetDisplayFormat("#,##0.00;(#,##0.00);zero");
  f->SetAsFloat(-1234.567);
  EXPECT_EQ(f->GetDisplayText(), "(1,234.57)");
  EXPECT_EQ(f->GetText(), "-1234.567");  // the edit text stays plain
  f->SetAsFloat(0);
  EXPECT_EQ(f->GetDisplayText(), "zero");
  f->SetCurrency(true);
  f->SetDisplayFormat("");
  f->SetAsFloat(-5);
  EXPECT_EQ(f->GetDisplayText(), "($5.00)");
  auto* d = dynamic_cast<TDateTimeField*>(Of(ftDate));
  d->SetDisplayFormat("yyyy-mm-dd");
  d->SetAsDateTime(EncodeDate(2024, 2, 29));
  EXPECT_EQ(d->GetDisplayText(), "2024-02-29");
  EXPECT_EQ(d->GetText(), "2/29/2024");
}

TEST_F(FieldText, WritingNeedsEditModeAndAModifiableField) {
  ds->Cancel();
  ds->AppendRecord({"x"});
  TField* f = Of(ftString);
  try {
    f->SetAsString("y");
    FAIL() << "no error";
  } catch (const EDatabaseError& e) {
    EXPECT_STREQ(e.what(), "Dataset not in edit or insert mode");
  }
  EXPECT_EQ(f->AsString(), "x");
  ds->Edit();
  f->SetReadOnly(true);
  EXPECT_FALSE(f->CanModify());
  EXPECT_THROW(f->SetAsString("y"), EDatabaseError);
  EXPECT_EQ(f->AsString(), "x");
}

TEST_F(FieldText, ValidateHandlerRejectsAndRestores) {
  TField* f = Of(ftInteger);
  f->SetAsInteger(5);
  int changes = 0;
  f->SetOnChange([&](TField*) { ++changes; });
  f->SetOnValidate([](TField* s) {
    if (s->AsInteger() < 0) throw EDatabaseError("negative");
  });
  EXPECT_THROW(f->SetAsInteger(-1), EDatabaseError);
  EXPECT_EQ(f->AsInteger(), 5);
  EXPECT_EQ(changes, 0);
  f->SetAsInteger(6);
  EXPECT_EQ(changes, 1);
}

TEST_F(FieldText, GetAndSetTextHandlersReplaceTheConversion) {
  TField* f = Of(ftInteger);
  f->SetOnGetText([](TField* s, std::string& text, bool display) {
    text = (display ? "#" : "") + s->AsString();
  });
  f->SetOnSetText([](TField* s, const std::string& text) { s->SetAsInteger(int(text.size())); });
  f->SetText("abcd");
  EXPECT_EQ(f->GetText(), "4");
  EXPECT_EQ(f->GetDisplayText(), "#4");
}

constexpr long double kInf = std::numeric_limits<long double>::infinity();
constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();

struct MaskCase {
  const char* mask;
  long double value;
  const char* expected;
};

TEST(NumberFormat, MasksAndGeneralText) {
  SetUSLocale();
  const MaskCase cases[] = {
      {"0.00", 3.14159L, "3.14"},   {"#,##0", 1234567, "1,234,567"}, {"#.##", 0.5L, ".5"},
      {"0.0#", 2, "2.0"},           {"000", 7, "007"},               {"0.00", -0.001L, "0.00"},
      {"0.00E+00", 12345, "1.23E+04"}, {"\"$\"0.00", 1.5L, "$1.50"},  {"0;(0)", -3, "(3)"},
      {"", 0.1L, "0.1"},
      // The sign leads literal text, in front as behind.
      {"\"$\"#,##0.00", -2.5L, "-$2.50"}, {"\"$\"#,##0.00", 2.5L, "$2.50"},
      {"#,##0.00\" USD\"", -2.5L, "-2.50 USD"}, {"\"$\"0.00E+00", -12345, "-$1.23E+04"},
      {"\"$\"0.00;\"$\"(0.00)", -2.5L, "$(2.50)"},
      // Infinity and NaN under every kind of mask.
      {"0.00E+00", kInf, "INF"}, {"0.00E+00", -kInf, "-INF"}, {"0.00E-00", kNaN, "NAN"},
      {"#,##0.00", -kInf, "-INF"}, {"0;(0);\"zero\"", -kInf, "-INF"}, {"\"$\"0", kNaN, "NAN"},
  };
  for (const MaskCase& c : cases) EXPECT_EQ(FormatNumberMask(c.mask, c.value), c.expected) << c.mask;
}

}  // namespace
