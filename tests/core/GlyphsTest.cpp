#include <gtest/gtest.h>

#include "core/VRQGlyphs.h"
#include "platform/graphics/Graphics.h"

static int InkPixels(const TBitmap& b) {
  int n = 0;
  for (int y = 0; y < b.GetHeight(); ++y)
    for (int x = 0; x < b.GetWidth(); ++x) n += b.GetPixel(x, y) == clBlack;
  return n;
}

TEST(GlyphsTest, ArrowsPointTheirWay) {
  TBitmap up(30, 30), down;
  LoadUpBtn(&up);
  LoadDownBtn(&down);
  ASSERT_EQ(up.GetWidth(), 7);
  ASSERT_EQ(up.GetHeight(), 4);
  EXPECT_EQ(up.GetPixel(3, 0), clBlack);   // apex on top
  EXPECT_EQ(up.GetPixel(0, 0), clFuchsia);
  EXPECT_EQ(up.GetPixel(0, 3), clBlack);   // base at the bottom
  EXPECT_EQ(down.GetPixel(3, 3), clBlack);
  EXPECT_EQ(down.GetPixel(0, 3), clFuchsia);
  EXPECT_EQ(down.GetPixel(6, 0), clBlack);
  EXPECT_EQ(InkPixels(up), 16);
  EXPECT_EQ(InkPixels(down), 16);
  EXPECT_TRUE(up.GetTransparent());
  EXPECT_EQ(up.GetTransparentColor(), clFuchsia);
}

TEST(GlyphsTest, CalculatorPicturesDiffer) {
  TBitmap one, two;
  LoadCalc1Btn(&one);
  LoadCalc2Btn(&two);
  EXPECT_EQ(one.GetWidth(), 13);
  EXPECT_EQ(one.GetHeight(), 15);
  EXPECT_EQ(two.GetHeight(), 13);
  EXPECT_GT(InkPixels(one), 40);
  EXPECT_GT(InkPixels(two), 15);
  EXPECT_EQ(one.GetPixel(0, 0), clBlack);    // the case
  EXPECT_EQ(two.GetPixel(0, 0), clFuchsia);  // no case
  LoadCalc1Btn(nullptr);                     // nothing to fill, nothing happens
}
