// The complex-number and fraction edits: the texts they read, show and refuse.
#include <gtest/gtest.h>

#include <cmath>

#include "core/VRQNKTMathEdit.h"
#include "platform/classes/FormFile.h"
#include "tests/core/NKTEditRig.h"

namespace {

using MathEdit = NKTEditRig;

TEST_F(MathEdit, ComplexNumbersReadAndShow) {
  struct Case {
    const char* typed;
    Extended re, im;
    const char* shown;
  } cases[] = {
      {"3+4i", 3, 4, "3.00 + 4.00i"},     {"3 - 4.5i", 3, -4.5, "3.00 - 4.50i"},
      {"-2i", 0, -2, "-2.00i"},           {"i", 0, 1, "1.00i"},
      {"-i + 1", 1, -1, "1.00 - 1.00i"},  {"4j+1", 1, 4, "1.00 + 4.00i"},
      {"1e2-1e-1i", 100, -0.1L, "100.00 - 0.10i"}, {"7", 7, 0, "7.00"},
  };
  auto* e = Add<TVRQComplexEdit>();
  for (const Case& c : cases) {
    Enter(e, c.typed);
    EXPECT_EQ(e->GetReal(), c.re) << c.typed;
    EXPECT_EQ(e->GetImaginary(), c.im) << c.typed;
    EXPECT_EQ(e->GetText(), c.shown) << c.typed;
  }
  for (const char* bad : {"3+4i+5i", "1i2", "ii", "3+x", "2+3"}) {
    Extended re, im;
    EXPECT_THROW(TVRQComplexEdit::Parse(bad, re, im), EConvertError) << bad;
  }
  e->SetValue(3, 4);
  EXPECT_EQ(e->Modulus(), 5);
  EXPECT_NEAR(double(e->Argument()), std::atan2(4.0, 3.0), 1e-15);
}

TEST_F(MathEdit, FractionsAreKeptReduced) {
  struct Case {
    const char* typed;
    Int64 n, d;
    const char* shown;
  } cases[] = {
      {"6/8", 3, 4, "3/4"},     {"-1 1/2", -3, 2, "-3/2"}, {"0.75", 3, 4, "3/4"},
      {"2", 2, 1, "2"},         {"4/-8", 0, 1, ""},        {"10/5", 2, 1, "2"},
      {"-0.125", -1, 8, "-1/8"},
  };
  auto* e = Add<TVRQFractionEdit>();
  for (const Case& c : cases) {
    Int64 n, d;
    if (std::string(c.typed) == "4/-8") {
      EXPECT_THROW(TVRQFractionEdit::Parse(c.typed, n, d), EConvertError);  // '-' only in front
      continue;
    }
    Enter(e, c.typed);
    EXPECT_EQ(e->GetNumerator(), c.n) << c.typed;
    EXPECT_EQ(e->GetDenominator(), c.d) << c.typed;
    EXPECT_EQ(e->GetText(), c.shown) << c.typed;
  }
  e->SetShowMixed(true);
  e->SetFraction(-7, 2);
  EXPECT_EQ(e->GetText(), "-3 1/2");
  e->SetFraction(6, -4);
  EXPECT_EQ(e->GetNumerator(), -3);
  EXPECT_EQ(e->GetDenominator(), 2);
  EXPECT_THROW(e->SetDenominator(0), EConvertError);
  EXPECT_EQ(e->GetDenominator(), 2);
  // A zero denominator typed: refused on leaving, the text kept.
  Enter(e, "3/0");
  EXPECT_EQ(Tester.Focused(), e);
  EXPECT_EQ(e->GetText(), "3/0");
  ASSERT_FALSE(Tester.HandledExceptions().empty());
  EXPECT_EQ(Tester.HandledExceptions().back().Message, "'3/0' has the denominator 0");
  Int64 n, d;
  TVRQFractionEdit::Parse(" ", n, d);  // nothing typed yet
  EXPECT_EQ(n, 0);
  EXPECT_EQ(d, 1);
  for (const char* bad : {"1/2/3", "a/b", "1 2", "99999999999999999999/1", "1 1"})
    EXPECT_THROW(TVRQFractionEdit::Parse(bad, n, d), EConvertError) << bad;
}

TEST_F(MathEdit, BoundsAndFormFiles) {
  auto* f = Add<TVRQFractionEdit>();
  f->SetName("Share");
  f->SetBoundsValidation(true);
  f->SetBoundUpper(1);
  Enter(f, "5/4");
  EXPECT_EQ(Messages().back(), "Your entered Value is above the acceptable limit of 1");
  f->SetFraction(2, 3);
  Tester.Focus(Other);
  auto* c = Add<TVRQComplexEdit>();
  c->SetName("Z");
  c->SetValue(-1.5, 0.25);
  std::unique_ptr<TComponent> back(ReadComponentFromText(WriteComponentToText(Tester.Form())));
  auto* f2 = dynamic_cast<TVRQFractionEdit*>(back->FindComponent("Share"));
  auto* c2 = dynamic_cast<TVRQComplexEdit*>(back->FindComponent("Z"));
  ASSERT_TRUE(f2 && c2);
  EXPECT_EQ(f2->GetNumerator(), 2);
  EXPECT_EQ(f2->GetDenominator(), 3);
  EXPECT_EQ(c2->GetReal(), -1.5);
  EXPECT_EQ(c2->GetImaginary(), 0.25);
  EXPECT_EQ(c2->GetText(), "-1.50 + 0.25i");
}

}  // namespace
