#include "core/VRQGlyphs.h"

#include "platform/graphics/Graphics.h"

static constexpr TColor kBackground = clFuchsia;
static constexpr TColor kInk = clBlack;

// The pixels are written through the scan lines, and the bitmap announces one change at the end
// of each picture rather than one per pixel.
static void Plot(TBitmap* b, int x, int y, TColor c) { b->ScanLine(y)[x] = ColorToPixel(c); }

static void Prepare(TBitmap* bitmap, int width, int height) {
  if (!bitmap) return;
  bitmap->SetSize(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) Plot(bitmap, x, y, kBackground);
  bitmap->SetTransparentColor(kBackground);
  bitmap->SetTransparent(true);
}

static void HLine(TBitmap* b, int x0, int x1, int y, TColor c) {
  for (int x = x0; x <= x1; ++x) Plot(b, x, y, c);
}

static void VLine(TBitmap* b, int x, int y0, int y1, TColor c) {
  for (int y = y0; y <= y1; ++y) Plot(b, x, y, c);
}

// Row r of the 7 x 4 arrow (r = 0 the apex) holds 2r + 1 pixels around the middle column.
static void Arrow(TBitmap* bitmap, bool up) {
  Prepare(bitmap, 7, 4);
  if (!bitmap) return;
  for (int r = 0; r < 4; ++r) HLine(bitmap, 3 - r, 3 + r, up ? r : 3 - r, kInk);
  bitmap->Changed();
}

void LoadUpBtn(TBitmap* bitmap) { Arrow(bitmap, true); }
void LoadDownBtn(TBitmap* bitmap) { Arrow(bitmap, false); }

void LoadCalc1Btn(TBitmap* bitmap) {
  Prepare(bitmap, 13, 15);
  if (!bitmap) return;
  // Case.
  HLine(bitmap, 0, 12, 0, kInk);
  HLine(bitmap, 0, 12, 14, kInk);
  VLine(bitmap, 0, 0, 14, kInk);
  VLine(bitmap, 12, 0, 14, kInk);
  for (int y = 1; y <= 13; ++y) HLine(bitmap, 1, 11, y, clSilver);
  // Display.
  for (int y = 2; y <= 4; ++y) HLine(bitmap, 2, 10, y, clWhite);
  HLine(bitmap, 6, 9, 3, kInk);
  // Keys: three columns of 2 x 2 blocks, three rows.
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const int x = 2 + col * 3, y = 6 + row * 3;
      HLine(bitmap, x, x + 1, y, kInk);
      HLine(bitmap, x, x + 1, y + 1, kInk);
    }
  bitmap->Changed();
}

void LoadCalc2Btn(TBitmap* bitmap) {
  Prepare(bitmap, 13, 13);
  if (!bitmap) return;
  // Plus, top left.
  HLine(bitmap, 0, 4, 2, kInk);
  VLine(bitmap, 2, 0, 4, kInk);
  // Minus, top right.
  HLine(bitmap, 8, 12, 2, kInk);
  // Times, bottom left.
  for (int i = 0; i < 5; ++i) {
    Plot(bitmap, i, 8 + i, kInk);
    Plot(bitmap, 4 - i, 8 + i, kInk);
  }
  // Divide, bottom right.
  HLine(bitmap, 8, 12, 10, kInk);
  Plot(bitmap, 10, 8, kInk);
  Plot(bitmap, 10, 12, kInk);
  bitmap->Changed();
}
