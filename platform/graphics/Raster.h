// The raster primitives every canvas uses: plain functions over a view of 32-bit pixels
// (0xAARRGGBB), each clipped to a rectangle given in the view's own coordinates. No virtual
// calls, no per-pixel function calls: the canvas resolves colours once and hands pixel values
// down.
//
//   TPixelView { Bits, Stride (pixels per row), Width, Height }, Row(y), Bounds()
//   RasterFillRect(view, clip, rect, px)              solid fill
//   RasterInvertRect(view, clip, rect)                 inverts the colour bits (XOR 0xFFFFFF)
//   RasterLine(view, clip, x0, y0, x1, y1, px, width, pattern, xorMode)   the end point is
//                                                      not drawn; pattern: 0 solid, else a
//                                                      bit mask of which steps of 8 are set
//                                                      (dots, dashes); xorMode: pixel ^= px
//   RasterFillPolygon(view, clip, pts, n, px)          pixels whose top-left corner is inside
//                                                      (even-odd rule; left/top edges inside)
//   RasterBlendMask(view, clip, x, y, mask, w, h, pitch, px)   8-bit coverage, used for text
//   RasterCopy(view, clip, dx, dy, src, srcRect, transparent, transparentPx)
//   RasterAlphaCopy(view, clip, dx, dy, src, srcRect)   blends by the source's alpha channel
//   RasterIsUniform(view, rect, px)                    true when every pixel of rect (inside
//                                                      the view, not empty) is one value, px
#pragma once
#include <cstdint>

#include "platform/graphics/Geometry.h"

struct TPixelView {
  uint32_t* Bits = nullptr;
  int Stride = 0;
  int Width = 0;
  int Height = 0;

  uint32_t* Row(int y) const { return Bits + static_cast<std::ptrdiff_t>(y) * Stride; }
  TRect Bounds() const { return TRect{0, 0, Width, Height}; }
};

void RasterFillRect(const TPixelView& v, const TRect& clip, const TRect& r, uint32_t px);
void RasterInvertRect(const TPixelView& v, const TRect& clip, const TRect& r);
void RasterLine(const TPixelView& v, const TRect& clip, int x0, int y0, int x1, int y1,
                uint32_t px, int width = 1, uint8_t pattern = 0, bool xorMode = false);
void RasterFillPolygon(const TPixelView& v, const TRect& clip, const TPoint* pts, int n,
                       uint32_t px);
void RasterBlendMask(const TPixelView& v, const TRect& clip, int x, int y, const uint8_t* mask,
                     int w, int h, int pitch, uint32_t px);
void RasterCopy(const TPixelView& v, const TRect& clip, int dx, int dy, const TPixelView& src,
                const TRect& srcRect, bool transparent = false, uint32_t transparentPx = 0);
void RasterAlphaCopy(const TPixelView& v, const TRect& clip, int dx, int dy, const TPixelView& src,
                     const TRect& srcRect);
bool RasterIsUniform(const TPixelView& v, const TRect& r, uint32_t& px);
