#include <gtest/gtest.h>

#include "platform/graphics/Color.h"
#include "platform/rtl/Exceptions.h"

TEST(Color, SystemColoursResolveThroughTheTable) {
  struct Case {
    TColor Color;
    int32_t Value;
    int Index;
  };
  const Case cases[] = {
      {clWindow, int32_t(0x80000005), 5},        {clWindowText, int32_t(0x80000008), 8},
      {clHighlight, int32_t(0x8000000D), 13},    {clHighlightText, int32_t(0x8000000E), 14},
      {clBtnFace, int32_t(0x8000000F), 15},      {clInfoBk, int32_t(0x80000018), 24},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(int32_t(c.Color), c.Value);
    EXPECT_TRUE(IsSystemColor(c.Color));
    EXPECT_EQ(ColorToRGB(c.Color), GetSysColor(c.Index));
  }
  EXPECT_EQ(ColorToRGB(clWindow), 0xFFFFFF);
  EXPECT_EQ(ColorToRGB(clWindowText), 0x000000);
  EXPECT_EQ(ColorToRGB(clHighlight), ColorToRGB(clNavy));
  // Explicit colours pass through; the high byte is not a colour.
  EXPECT_EQ(ColorToRGB(TColor(13417909)), 13417909);
  EXPECT_EQ(ColorToRGB(TColor(0x02123456)), 0x123456);
  // An index outside the table is black rather than memory past its end.
  EXPECT_EQ(ColorToRGB(TColor(int32_t(0x800000FF))), 0);
  EXPECT_EQ(ColorToPixel(RGB(0x12, 0x34, 0x56)), 0xFF123456u);
  EXPECT_EQ(PixelToColor(0xFF123456u), RGB(0x12, 0x34, 0x56));
}

TEST(Color, NamesForFormFiles) {
  EXPECT_EQ(ColorToString(clWindow), "clWindow");
  EXPECT_EQ(ColorToString(clRed), "clRed");
  EXPECT_EQ(ColorToString(clSilver), "clSilver");  // clLtGray is only an alias
  EXPECT_EQ(ColorToString(TColor(13417909)), "$00CCBDB5");
  EXPECT_EQ(StringToColor("clbtnface"), clBtnFace);
  EXPECT_EQ(StringToColor("clLtGray"), clSilver);
  EXPECT_EQ(StringToColor("$00CCBDB5"), TColor(13417909));
  EXPECT_EQ(StringToColor("13417909"), TColor(13417909));
  EXPECT_EQ(StringToColor("$80000005"), clWindow);
  EXPECT_EQ(StringToColor("-2147483643"), clWindow);
  for (const char* bad : {"", "clNoSuchColour", "12abc", "$", "99999999999"})
    EXPECT_THROW(StringToColor(bad), EConvertError) << bad;
  int32_t v = 0;
  EXPECT_FALSE(IdentToColor("Window", v));
  std::string ident;
  EXPECT_FALSE(ColorToIdent(0x123456, ident));
}
