#include <gtest/gtest.h>

#include <vector>

#include "platform/graphics/FontFace.h"

namespace {

struct Surface {
  std::vector<uint32_t> Pixels;
  TPixelView View;
  Surface(int w, int h) : Pixels(size_t(w) * size_t(h), 0xFFFFFFFFu) {
    View = TPixelView{Pixels.data(), w, w, h};
  }
  int Inked(const TRect& r) const {
    int n = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) n += View.Row(y)[x] != 0xFFFFFFFFu;
    return n;
  }
};

}  // namespace

TEST(FontFace, HeightSemantics) {
  // Negative: character height; the cell is taller by the internal leading.
  TFontFace* ch = TFontFace::Get("DejaVu Sans", -11, false, false);
  EXPECT_GT(ch->Metrics().Height, 11);
  EXPECT_EQ(ch->Metrics().Height, ch->Metrics().Ascent + ch->Metrics().Descent);
  EXPECT_EQ(ch->Metrics().InternalLeading, ch->Metrics().Height - 11);
  // Positive: the cell height itself.
  for (int h : {13, 16, 20}) EXPECT_EQ(TFontFace::Get("DejaVu Sans", h, false, false)->Metrics().Height, h);
  EXPECT_EQ(TFontFace::Get("DejaVu Sans", -11, false, false), ch);  // cached
}

TEST(FontFace, MissingFontFallsBackToDejaVuSans) {
  EXPECT_EQ(ResolveFontFamily("No Such Font Family", false, false), "DejaVu Sans");
  EXPECT_EQ(TFontFace::Get("No Such Font Family", -12, false, false),
            TFontFace::Get("DejaVu Sans", -12, false, false));
  // The classic names resolve to an installed sans face.
  EXPECT_FALSE(ResolveFontFamily("MS Sans Serif", false, false).empty());
  EXPECT_FALSE(ResolveFontFamily("Arial", true, false).empty());
}

TEST(FontFace, BoldIsWiderAndTextIsAntiAliased) {
  TFontFace* regular = TFontFace::Get("Arial", -16, false, false);
  TFontFace* bold = TFontFace::Get("Arial", -16, true, false);
  EXPECT_GT(bold->TextWidth("Calculator"), regular->TextWidth("Calculator"));
  EXPECT_EQ(regular->TextWidth("ab"), regular->CharWidth('a') + regular->CharWidth('b'));
  Surface s(100, 30);
  regular->Draw(s.View, s.View.Bounds(), 2, 2, "Wo", 0xFF000000u);
  bool gray = false;
  for (uint32_t px : s.Pixels) gray = gray || (px != 0xFFFFFFFFu && px != 0xFF000000u);
  EXPECT_TRUE(gray);
}

TEST(FontFace, Win1252CharactersHaveGlyphs) {
  TFontFace* f = TFontFace::Get("DejaVu Sans", -14, false, false);
  // The euro sign is byte 0x80; without conversion it would be a C1 control with no glyph.
  Surface s(40, 20);
  f->Draw(s.View, s.View.Bounds(), 0, 0, "\x80", 0xFF000000u);
  Surface box(40, 20);
  f->Draw(box.View, box.View.Bounds(), 0, 0, "\x81", 0xFF000000u);  // undefined: no glyph
  EXPECT_GT(s.Inked(s.View.Bounds()), 0);
  EXPECT_NE(s.Pixels, box.Pixels);
  EXPECT_EQ(f->CharWidth(0xE9), f->TextWidth("\xE9"));  // é
}
