#include "platform/rtl/Strings.h"

#include <gtest/gtest.h>

#include "platform/rtl/Win1252.h"

namespace {
std::string W(const char* utf8) { return Utf8ToWin1252(utf8); }
}  // namespace

TEST(Strings, TrimRemovesControlCharactersAndBlanksOnly) {
  const std::string s = std::string("\0\t\r\n ", 5) + W("\u00A0x y\u00A0") + "\x1F ";
  EXPECT_EQ(Trim(s), W("\u00A0x y\u00A0"));  // no-break space (0xA0) is not a blank
  EXPECT_EQ(TrimLeft(s), W("\u00A0x y\u00A0") + "\x1F ");
  EXPECT_EQ(TrimRight(s), std::string("\0\t\r\n ", 5) + W("\u00A0x y\u00A0"));
  EXPECT_EQ(Trim(" \t "), "");
  EXPECT_EQ(Trim(""), "");
}

TEST(Strings, CaseMappingCoversTheCodePage) {
  struct Case {
    const char* lower;
    const char* upper;
  } pairs[] = {
      {"abcxyz", "ABCXYZ"}, {"àáâãäåæç", "ÀÁÂÃÄÅÆÇ"}, {"èéêëìíîï", "ÈÉÊËÌÍÎÏ"},
      {"ðñòóôõöø", "ÐÑÒÓÔÕÖØ"}, {"ùúûüýþ", "ÙÚÛÜÝÞ"}, {"šœžÿ", "ŠŒŽŸ"},
  };
  for (const Case& c : pairs) {
    SCOPED_TRACE(c.lower);
    EXPECT_EQ(AnsiUpperCase(W(c.lower)), W(c.upper));
    EXPECT_EQ(AnsiLowerCase(W(c.upper)), W(c.lower));
  }
  // Characters without a partner stay: ß, µ, the division and multiplication signs, symbols.
  const std::string fixed = W("ßµ÷×€™1 ");
  EXPECT_EQ(AnsiUpperCase(fixed), fixed);
  EXPECT_EQ(AnsiLowerCase(fixed), fixed);
  // The ASCII-only forms leave the upper half alone.
  EXPECT_EQ(UpperCase(W("straße é")), W("STRAßE é"));
  EXPECT_EQ(LowerCase(W("É A")), W("É a"));
}

TEST(Strings, Comparison) {
  EXPECT_TRUE(AnsiSameText(W("Ärger"), W("äRGER")));
  EXPECT_FALSE(SameText(W("Ärger"), W("äRGER")));
  EXPECT_TRUE(SameText("Hello", "hELLO"));
  EXPECT_LT(CompareText("abc", "ABD"), 0);
  EXPECT_GT(CompareText("abcd", "ABC"), 0);
  EXPECT_EQ(AnsiCompareText(W("ÿ"), W("Ÿ")), 0);
  EXPECT_LT(CompareStr("B", "a"), 0);
  EXPECT_GT(AnsiCompareStr(W("é"), "e"), 0);  // bytes compare unsigned
  EXPECT_EQ(CompareStr("", ""), 0);
}

TEST(Strings, SmallHelpers) {
  EXPECT_EQ(Pos("lo", "hello"), 4);
  EXPECT_EQ(Pos("x", "hello"), 0);
  EXPECT_EQ(Pos("", "hello"), 0);
  EXPECT_EQ(QuotedStr("it's"), "'it''s'");
  EXPECT_EQ(StringOfChar('*', 3), "***");
  EXPECT_EQ(StringOfChar('*', -1), "");
}
