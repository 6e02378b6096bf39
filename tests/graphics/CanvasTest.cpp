#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/graphics/Graphics.h"
#include "platform/graphics/Raster.h"

namespace {

// The smallest rectangle holding every pixel that differs from `background`.
TRect InkBounds(TBitmap& b, TColor background) {
  TRect r{b.GetWidth(), b.GetHeight(), 0, 0};
  for (int y = 0; y < b.GetHeight(); ++y)
    for (int x = 0; x < b.GetWidth(); ++x)
      if (b.GetPixel(x, y) != background) {
        r.Left = std::min(r.Left, x);
        r.Top = std::min(r.Top, y);
        r.Right = std::max(r.Right, x + 1);
        r.Bottom = std::max(r.Bottom, y + 1);
      }
  return r;
}

// One character per pixel of a row: '#' for `ink`, '.' for anything else.
std::string Row(TBitmap& b, int y, TColor ink, int from = 0, int to = -1) {
  std::string s;
  for (int x = from; x < (to < 0 ? b.GetWidth() : to); ++x) s += b.GetPixel(x, y) == ink ? '#' : '.';
  return s;
}

}  // namespace

TEST(Canvas, FillAndFrameWithSystemColours) {
  TBitmap b(10, 6);
  TCanvas* c = b.GetCanvas();
  c->GetBrush()->SetColor(clBtnFace);
  c->FillRect(Rect(0, 0, 10, 6));
  c->FrameRect(Rect(1, 1, 9, 5), TBrush(clWindowText));
  const TColor face = static_cast<TColor>(ColorToRGB(clBtnFace));
  EXPECT_EQ(b.GetPixel(0, 0), face);
  EXPECT_EQ(Row(b, 1, clBlack), ".########.");
  EXPECT_EQ(Row(b, 2, clBlack), ".#......#.");
  EXPECT_EQ(Row(b, 4, clBlack), ".########.");
  EXPECT_EQ(Row(b, 5, clBlack), "..........");
  EXPECT_EQ(b.GetPixel(4, 3), face);
  // Three one-pixel rings, the way a flat edit border is painted.
  TBitmap e(8, 8);
  TCanvas* ec = e.GetCanvas();
  TRect r = Rect(0, 0, 8, 8);
  ec->FrameRect(r, TBrush(clRed));
  r.Inflate(-1, -1);
  ec->FrameRect(r, TBrush(clWindow));
  r.Inflate(-1, -1);
  ec->FrameRect(r, TBrush(clBlue));
  EXPECT_EQ(Row(e, 0, clRed), "########");
  EXPECT_EQ(Row(e, 1, clWhite), ".######.");
  EXPECT_EQ(Row(e, 3, clBlue), "..#..#..");
}

TEST(Canvas, AreaOriginAndClipConfineAControl) {
  // A "form" buffer and a "control" canvas over its part at (5, 4), 6 x 3.
  TBitmap form(20, 10);
  form.GetCanvas()->GetBrush()->SetColor(clBlack);
  form.GetCanvas()->FillRect(Rect(0, 0, 20, 10));
  TCanvas control(&form, Bounds(5, 4, 6, 3));
  control.GetBrush()->SetColor(clWhite);
  control.FillRect(Rect(-100, -100, 100, 100));  // cannot spill out of its area
  EXPECT_EQ(InkBounds(form, clBlack), Bounds(5, 4, 6, 3));
  EXPECT_EQ(control.GetClipRect(), Rect(0, 0, 6, 3));
  control.SetPixel(0, 0, clRed);
  EXPECT_EQ(form.GetPixel(5, 4), clRed);
  EXPECT_EQ(control.GetPixel(0, 0), clRed);
  EXPECT_EQ(control.GetPixel(6, 0), clNone);  // outside the area
  // Moving the origin shifts drawing, not the clip rectangle.
  control.SetOrigin(Point(2, 1));
  control.SetPixel(0, 0, clLime);
  EXPECT_EQ(form.GetPixel(7, 5), clLime);
  EXPECT_EQ(control.GetClipRect(), Rect(-2, -1, 4, 2));
  // A narrower clip rectangle, then the whole area back.
  control.SetOrigin(Point(0, 0));
  control.SetClipRect(Rect(1, 1, 3, 2));
  control.GetBrush()->SetColor(clBlue);
  control.FillRect(Rect(0, 0, 6, 3));
  EXPECT_EQ(Row(form, 5, clBlue, 5, 11), ".##...");
  EXPECT_EQ(Row(form, 4, clBlue, 5, 11), "......");
  control.ResetClip();
  EXPECT_EQ(control.GetClipRect(), Rect(0, 0, 6, 3));
  // A canvas over part of the control canvas: nested offsets, still inside the control.
  TCanvas inner(&control, Bounds(4, 1, 10, 10));
  inner.GetBrush()->SetColor(clYellow);
  inner.FillRect(Rect(0, 0, 10, 10));
  EXPECT_EQ(Row(form, 5, clYellow, 5, 12), "....##.");
  EXPECT_EQ(Row(form, 7, clYellow, 5, 12), ".......");
}

TEST(Canvas, LinesRectanglesAndPolygons) {
  TBitmap b(12, 8);
  TCanvas* c = b.GetCanvas();
  c->MoveTo(1, 1);
  c->LineTo(6, 1);  // the end point is not drawn
  EXPECT_EQ(Row(b, 1, clBlack), ".#####......");
  EXPECT_EQ(c->GetPenPos(), Point(6, 1));
  c->LineTo(6, 6);
  EXPECT_EQ(b.GetPixel(6, 1), clBlack);
  EXPECT_EQ(b.GetPixel(6, 5), clBlack);
  EXPECT_EQ(b.GetPixel(6, 6), clWhite);

  TBitmap r(8, 6);
  TCanvas* rc = r.GetCanvas();
  rc->GetPen()->SetColor(clRed);
  rc->GetBrush()->SetColor(clLime);
  rc->Rectangle(1, 1, 7, 5);
  EXPECT_EQ(Row(r, 1, clRed), ".######.");
  EXPECT_EQ(Row(r, 2, clRed), ".#....#.");
  EXPECT_EQ(Row(r, 2, clLime), "..####..");
  EXPECT_EQ(Row(r, 4, clRed), ".######.");
  // An XOR outline drawn twice leaves nothing: each corner is drawn once.
  rc->GetPen()->SetMode(pmXor);
  rc->GetBrush()->SetStyle(bsClear);
  TBitmap before;
  before.Assign(&r);
  rc->Rectangle(0, 0, 8, 6);
  EXPECT_NE(r.ToImage().Pixels, before.ToImage().Pixels);
  rc->Rectangle(0, 0, 8, 6);
  EXPECT_EQ(r.ToImage().Pixels, before.ToImage().Pixels);

  // A small down arrow, as spin buttons draw it.
  TBitmap a(7, 4);
  TCanvas* ac = a.GetCanvas();
  ac->GetBrush()->SetColor(clBlack);
  ac->Polygon({Point(0, 0), Point(6, 0), Point(3, 3)});
  EXPECT_EQ(Row(a, 0, clBlack), "#######");
  EXPECT_EQ(Row(a, 1, clBlack), ".#####.");
  EXPECT_EQ(Row(a, 2, clBlack), "..###..");
  EXPECT_EQ(Row(a, 3, clBlack), "...#...");
}

TEST(Canvas, FocusRectangleIsUndoneByDrawingItAgain) {
  TBitmap b(9, 7);
  b.GetCanvas()->GetBrush()->SetColor(clNavy);
  b.GetCanvas()->FillRect(Rect(2, 2, 5, 5));
  const std::vector<uint32_t> before = b.ToImage().Pixels;
  b.GetCanvas()->DrawFocusRect(Rect(1, 1, 8, 6));
  EXPECT_EQ(Row(b, 1, clBlack), ".#.#.#.#.");  // dotted, inverted white
  b.GetCanvas()->DrawFocusRect(Rect(1, 1, 8, 6));
  EXPECT_EQ(b.ToImage().Pixels, before);
}

TEST(Canvas, TextInTheFontColourClippedToItsRectangle) {
  TBitmap b(120, 30);
  TCanvas* c = b.GetCanvas();
  c->GetBrush()->SetColor(clWindow);
  c->FillRect(Rect(0, 0, 120, 30));
  c->GetFont()->SetColor(clRed);
  const TRect r = Rect(10, 5, 40, 20);
  c->GetBrush()->SetStyle(bsClear);
  c->TextRect(r, 12, 6, "Calculator Calculator");
  const TRect ink = InkBounds(b, clWhite);
  EXPECT_FALSE(ink.IsEmpty());
  EXPECT_EQ(ink.Intersect(r), ink);   // nothing outside the rectangle
  EXPECT_EQ(ink.Right, r.Right);      // and the text runs into its right edge
  // The strongest ink is the font colour (anti-aliased edges are lighter; a face whose stems
  // cover no pixel fully at this size comes within a few steps of it).
  bool pure = false;
  for (int y = ink.Top; y < ink.Bottom; ++y)
    for (int x = ink.Left; x < ink.Right; ++x) {
      const int32_t p = ColorToRGB(b.GetPixel(x, y));
      pure = pure || (GetRValue(p) == 0xFF && GetGValue(p) < 0x18 && GetBValue(p) < 0x18);
    }
  EXPECT_TRUE(pure);
  // With a solid brush, the whole rectangle takes the brush colour behind the text.
  c->GetBrush()->SetStyle(bsSolid);
  c->GetBrush()->SetColor(clYellow);
  c->TextRect(Rect(60, 5, 100, 20), 200, 200, "x");
  EXPECT_EQ(InkBounds(b, clWhite).Right, 100);
  EXPECT_EQ(b.GetPixel(60, 5), clYellow);
  EXPECT_EQ(b.GetPixel(99, 19), clYellow);
}

TEST(Canvas, TextOutMeasuresAndMovesThePen) {
  TBitmap b(200, 40);
  TCanvas* c = b.GetCanvas();
  const int w = c->TextWidth("12.345,67");
  EXPECT_GT(w, 0);
  EXPECT_EQ(c->TextExtent("12.345,67"), (TSize{w, c->TextHeight("12.345,67")}));
  c->GetBrush()->SetColor(clAqua);
  c->TextOut(3, 4, "12.345,67");
  EXPECT_EQ(c->GetPenPos(), Point(3 + w, 4));
  // The opaque background covers exactly the text cell.
  EXPECT_EQ(InkBounds(b, clWhite), Bounds(3, 4, w, c->TextHeight("x")));
}

TEST(Canvas, FormattedText) {
  TBitmap b(100, 40);
  TCanvas* c = b.GetCanvas();
  c->GetBrush()->SetStyle(bsClear);
  TRect r = Rect(0, 0, 100, 40);
  const int h = c->TextHeight("Ok");
  EXPECT_EQ(c->TextRect(r, "Ok", TTextFormat{tfCenter, tfVerticalCenter, tfSingleLine}), h);
  const TRect ink = InkBounds(b, clWhite);
  EXPECT_NEAR((ink.Left + ink.Right) / 2.0, 50, 2);
  EXPECT_NEAR((ink.Top + ink.Bottom) / 2.0, 20, 4);

  // Measuring: the rectangle gets the text's size and nothing is drawn.
  TBitmap m(100, 100);
  TRect calc = Rect(5, 5, 5, 5);
  EXPECT_EQ(m.GetCanvas()->TextRect(calc, "one\ntwo words", TTextFormat{tfCalcRect}), 2 * h);
  EXPECT_EQ(calc, Rect(5, 5, 5 + m.GetCanvas()->TextWidth("two words"), 5 + 2 * h));
  EXPECT_TRUE(InkBounds(m, clWhite).IsEmpty());
  // Word breaking keeps words whole.
  TRect narrow = Rect(0, 0, m.GetCanvas()->TextWidth("two words") - 1, 0);
  EXPECT_EQ(m.GetCanvas()->TextRect(narrow, "two words", TTextFormat{tfCalcRect, tfWordBreak}),
            2 * h);
  // "&&" is one ampersand; "&u" underlines the u and is not shown as "&".
  EXPECT_EQ(m.GetCanvas()->TextRect(calc = Rect(0, 0, 0, 0), "A&&B", TTextFormat{tfCalcRect}), h);
  EXPECT_EQ(calc.Width(), m.GetCanvas()->TextWidth("A&B"));
  m.GetCanvas()->TextRect(calc = Rect(0, 0, 0, 0), "Abo&ut", TTextFormat{tfCalcRect});
  EXPECT_EQ(calc.Width(), m.GetCanvas()->TextWidth("About"));
  // Ellipsis: the text is cut to fit.
  TBitmap e(40, 20);
  TRect er = Rect(0, 0, 40, 20);
  e.GetCanvas()->TextRect(er, "A rather long caption", TTextFormat{tfSingleLine, tfEndEllipsis});
  EXPECT_LE(InkBounds(e, clWhite).Right, 40);
}

TEST(Canvas, TransparentGlyphLeavesTheBackground) {
  // A 4 x 3 glyph: a fuchsia ground (the bottom-left pixel) with a black bar in the middle row.
  TBitmap glyph(4, 3);
  glyph.GetCanvas()->GetBrush()->SetColor(clFuchsia);
  glyph.GetCanvas()->FillRect(Rect(0, 0, 4, 3));
  glyph.GetCanvas()->GetBrush()->SetColor(clBlack);
  glyph.GetCanvas()->FillRect(Rect(0, 1, 4, 2));
  TBitmap button(6, 5);
  button.GetCanvas()->GetBrush()->SetColor(clBtnFace);
  button.GetCanvas()->FillRect(Rect(0, 0, 6, 5));
  glyph.SetTransparent(true);
  button.GetCanvas()->Draw(1, 1, &glyph);
  const TColor face = static_cast<TColor>(ColorToRGB(clBtnFace));
  EXPECT_EQ(Row(button, 1, face), "######");
  EXPECT_EQ(Row(button, 2, clBlack), ".####.");
  EXPECT_EQ(glyph.GetTransparentColor(), clFuchsia);
  // A fixed transparent colour instead: now the ground is drawn and the bar left out.
  glyph.SetTransparentColor(clBlack);
  EXPECT_EQ(glyph.GetTransparentMode(), tmFixed);
  button.GetCanvas()->FillRect(Rect(0, 0, 6, 5));
  button.GetCanvas()->Draw(1, 1, &glyph);
  EXPECT_EQ(Row(button, 1, clFuchsia), ".####.");
  EXPECT_EQ(Row(button, 2, face), "######");
  // Opaque: everything is copied.
  glyph.SetTransparent(false);
  button.GetCanvas()->Draw(1, 1, &glyph);
  EXPECT_EQ(Row(button, 2, clBlack), ".####.");
}

TEST(Canvas, DrawingOnABitmapsCanvasNotifiesTheBitmap) {
  TBitmap b(4, 4);
  int changes = 0;
  b.SetOnChange(TNotifyEvent([&](TObject*) { ++changes; }));
  b.GetCanvas()->FillRect(Rect(0, 0, 2, 2));
  b.GetCanvas()->TextOut(0, 0, "x");
  EXPECT_EQ(changes, 2);
  b.SetSize(8, 8);
  EXPECT_EQ(changes, 3);
  // The canvas follows the bitmap's new size.
  b.GetCanvas()->GetBrush()->SetColor(clRed);
  b.GetCanvas()->FillRect(Rect(0, 0, 8, 8));
  EXPECT_EQ(b.GetPixel(7, 7), clRed);
}

TEST(Canvas, PngWithAlphaIsBlended) {
  TImageData img;
  img.Width = 3;
  img.Height = 1;
  img.Pixels = {0x00FF0000u, 0x80FF0000u, 0xFFFF0000u};  // clear, half, opaque red
  TBitmap icon;
  const std::vector<uint8_t> png = EncodePng(img);
  icon.LoadFromBytes(png.data(), png.size());
  EXPECT_EQ(icon.GetAlphaFormat(), afDefined);
  TBitmap b(3, 1);
  b.GetCanvas()->Draw(0, 0, &icon);
  EXPECT_EQ(b.GetPixel(0, 0), clWhite);
  EXPECT_EQ(b.GetPixel(1, 0), RGB(255, 127, 127));
  EXPECT_EQ(b.GetPixel(2, 0), clRed);
  EXPECT_EQ(b.ScanLine(0)[1] >> 24, 0xFFu);  // the destination stays opaque
}

// Text is blended in runs of pixels; a run must give exactly the pixels that blending its
// pixels one at a time gives (empty, full and partial coverage, the destination's alpha, runs
// cut by the clip at any offset).
TEST(Canvas, BlendingACoverageRunMatchesBlendingEachPixel) {
  std::mt19937 rng(11);
  const int w = 37, h = 4;
  std::vector<uint8_t> mask(size_t(w) * h);
  for (uint8_t& a : mask) {
    const unsigned r = rng() % 4;
    a = r == 0 ? 0 : r == 1 ? 255 : uint8_t(rng());
  }
  std::fill_n(mask.begin() + 4, 8, uint8_t(0));     // whole groups of empty and of full cover
  std::fill_n(mask.begin() + 12, 8, uint8_t(255));
  std::vector<uint32_t> start(size_t(w + 6) * h);
  for (uint32_t& p : start) p = uint32_t(rng());
  for (uint32_t ink : {0xFF336699u, 0x00FFFFFFu, 0x80000000u}) {
    for (int left : {0, 1, 3, 6}) {
      std::vector<uint32_t> run = start, each = start;
      const TPixelView runView{run.data(), w + 6, w + 6, h};
      const TPixelView eachView{each.data(), w + 6, w + 6, h};
      const TRect clip{left, 0, w + 6, h};
      RasterBlendMask(runView, clip, 2, 0, mask.data(), w, h, w, ink);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
          RasterBlendMask(eachView, clip, 2 + x, y, &mask[size_t(y) * w + x], 1, 1, 1, ink);
      ASSERT_EQ(run, each) << std::hex << ink << " clipped at " << left;
    }
  }
}

// Rows are filled with wide stores from the first aligned pixel on; every width, start
// alignment and clip must set exactly the pixels a plain loop sets.
TEST(Canvas, FillingAtEveryAlignmentSetsExactlyTheRectangle) {
  const int w = 48, h = 3;
  // Room for the widest stride below, after the guard pixel in front.
  std::vector<uint32_t> start(size_t(w + 1) * h + 1);
  for (size_t i = 0; i < start.size(); ++i) start[i] = uint32_t(i * 2654435761u);
  const uint32_t px = 0xFF123456u;
  for (int stride : {w, w + 1}) {  // an odd stride moves each row's alignment
    for (const TRect clip : {TRect{0, 0, w, h}, TRect{3, 1, 29, 3}}) {
      for (int left = 0; left < 8; ++left) {
        for (int width = 0; width <= 40; ++width) {
          std::vector<uint32_t> got = start, want = start;
          const TRect r{left, 0, left + width, h};
          RasterFillRect(TPixelView{got.data() + 1, stride, w, h}, clip, r, px);
          const TRect c = r.Intersect(clip);
          for (int y = c.Top; y < c.Bottom; ++y)
            for (int x = c.Left; x < c.Right; ++x) want[size_t(1 + y * stride + x)] = px;
          ASSERT_EQ(got, want) << "stride " << stride << " left " << left << " width " << width
                               << " clip left " << clip.Left;
        }
      }
    }
  }
}

// Text drawn again in the same colours over the same background is copied from what the first
// drawing gave. Blending is per pixel, so text over a background of two colours (side by side,
// or one above the other) must equal, on each side, the same text over that colour alone: with
// the run seen before or not, clipped anywhere, underlined or not.
TEST(Canvas, TextOverASplitBackgroundEqualsTextOverEachColour) {
  const int w = 90, h = 20;
  struct Split {
    bool Across;  // the first colour above the split row, else left of the split column
    int At;
  };
  auto draw = [&](TColor first, TColor second, Split split, const TRect& clip, TColor ink,
                  bool underline) {
    auto b = std::make_unique<TBitmap>(w, h);
    TCanvas* c = b->GetCanvas();
    c->GetBrush()->SetColor(first);
    c->FillRect(split.Across ? Rect(0, 0, w, split.At) : Rect(0, 0, split.At, h));
    c->GetBrush()->SetColor(second);
    c->FillRect(split.Across ? Rect(0, split.At, w, h) : Rect(split.At, 0, w, h));
    c->GetBrush()->SetStyle(bsClear);
    c->GetFont()->SetColor(ink);
    if (underline) c->GetFont()->SetStyle(TFontStyles{fsUnderline});
    c->SetClipRect(clip);
    c->TextOut(4, 2, "Wq|j, kept 47");
    return b;
  };
  const TRect whole{0, 0, w, h};
  for (bool underline : {false, true}) {
    for (TColor ink : {clBlack, clRed}) {
      for (const TRect clip : {TRect{13, 0, 61, h}, whole, TRect{0, 7, w, 12}}) {  // clipped first
        for (Split split : {Split{false, 9}, Split{false, 31}, Split{false, 50}, Split{true, 6},
                            Split{true, 10}}) {
          for (int pass = 0; pass < 2; ++pass) {  // the second time from what the first kept
            auto mixed = draw(clWindow, clBtnFace, split, clip, ink, underline);
            auto onWindow = draw(clWindow, clWindow, split, clip, ink, underline);
            auto onFace = draw(clBtnFace, clBtnFace, split, clip, ink, underline);
            for (int y = 0; y < h; ++y)
              for (int x = 0; x < w; ++x) {
                const bool first = (split.Across ? y : x) < split.At;
                ASSERT_EQ(mixed->GetPixel(x, y), (first ? onWindow : onFace)->GetPixel(x, y))
                    << "at " << x << "," << y << " split " << split.At << " across "
                    << split.Across << " clip " << clip.Left << "," << clip.Top << " pass " << pass;
              }
          }
        }
      }
    }
  }
}
