#include "platform/rtl/Win1252.h"

#include <gtest/gtest.h>

TEST(Win1252, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  for (int c = 1; c < 256; ++c) all += char(c);
  bool lossless = false;
  EXPECT_EQ(Utf8ToWin1252(Win1252ToUtf8(all), &lossless), all);
  EXPECT_TRUE(lossless);
}

TEST(Win1252, SpecialRangeMapsToItsUnicodeCharacters) {
  struct Case {
    unsigned char byte;
    const char* utf8;
  } cases[] = {
      {0x80, "€"}, {0x8A, "Š"}, {0x8C, "Œ"}, {0x8E, "Ž"}, {0x92, "\u2019"}, {0x96, "\u2013"},
      {0x99, "™"}, {0x9F, "Ÿ"}, {0xA0, "\u00A0"}, {0xE4, "ä"}, {0xFF, "ÿ"},
      {0x81, "\u0081"},  // undefined: stands for the C1 control of the same value
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.byte));
    EXPECT_EQ(Win1252ToUtf8(std::string(1, char(c.byte))), c.utf8);
    EXPECT_EQ(Utf8ToWin1252(c.utf8), std::string(1, char(c.byte)));
  }
}

TEST(Win1252, UnmappableAndInvalidInputBecomesReplacement) {
  struct Case {
    const char* name;
    std::string utf8;
    std::string expected;
  } cases[] = {
      {"CJK character", "a\u4E2Db", "a?b"},
      {"emoji (4 bytes)", "\xF0\x9F\x98\x80!", "?!"},
      {"C1 control that has no byte", "\xC2\x80", "?"},
      {"stray continuation byte", "a\x80z", "a?z"},
      {"truncated sequence at the end", "ab\xE2\x82", "ab??"},
      {"overlong slash", "\xC0\xAF", "??"},
      {"overlong three-byte NUL", "\xE0\x80\x80", "???"},
      {"encoded surrogate", "\xED\xA0\x80", "???"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", "????"},
      {"lead byte F5", "\xF5x", "?x"},
      {"lead then ASCII", "\xC3(", "?("},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool lossless = true;
    EXPECT_EQ(Utf8ToWin1252(c.utf8, &lossless), c.expected);
    EXPECT_FALSE(lossless);
  }
}

TEST(Win1252, DecodeUtf8AdvancesOverOneSequence) {
  const std::string s = "\xE2\x82\xAC\xC3";
  size_t pos = 0;
  EXPECT_EQ(DecodeUtf8(s, pos), U'€');
  EXPECT_EQ(pos, 3u);
  EXPECT_EQ(DecodeUtf8(s, pos), U'\uFFFD');
  EXPECT_EQ(pos, 4u);
}

TEST(Win1252, AppendUtf8WritesEachLength) {
  std::string out;
  for (char32_t cp : {U'A', U'é', U'€', U'\U0001F600'}) AppendUtf8(out, cp);
  EXPECT_EQ(out, "Aé€\U0001F600");
  out.clear();
  AppendUtf8(out, 0xD800);  // a lone surrogate is not written as such
  EXPECT_EQ(out, "\uFFFD");
}

TEST(Win1252, CodePointLookup) {
  EXPECT_EQ(CodePointToWin1252(U'€'), 0x80);
  EXPECT_EQ(CodePointToWin1252(U'ž'), 0x9E);
  EXPECT_EQ(CodePointToWin1252(0x100), -1);
  EXPECT_EQ(CodePointToWin1252(0x9D), 0x9D);
  EXPECT_EQ(CodePointToWin1252(0x9E), -1);
  EXPECT_EQ(Win1252ToCodePoint(0x85), U'…');
}
