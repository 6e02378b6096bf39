#include "platform/graphics/Raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

TRect Effective(const TPixelView& v, const TRect& clip) { return clip.Intersect(v.Bounds()); }

// n pixels of one row set to px. Filling is most of what a frame costs, and a plain loop over
// 32-bit pixels is not vectorised at our optimisation level: wide rows are written with 16-byte
// stores (one unaligned store for the head, aligned ones after it, one unaligned store ending
// exactly at the last pixel; the overlaps write the same value twice).
inline void FillSpan(uint32_t* p, int n, uint32_t px) {
#if defined(__SSE2__)
  if (n >= 8) {
    const __m128i v = _mm_set1_epi32(static_cast<int>(px));
    uint32_t* const end = p + n;
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
    auto* a = reinterpret_cast<uint32_t*>((reinterpret_cast<uintptr_t>(p) + 16) & ~uintptr_t{15});
    for (; a + 16 <= end; a += 16) {
      _mm_store_si128(reinterpret_cast<__m128i*>(a), v);
      _mm_store_si128(reinterpret_cast<__m128i*>(a + 4), v);
      _mm_store_si128(reinterpret_cast<__m128i*>(a + 8), v);
      _mm_store_si128(reinterpret_cast<__m128i*>(a + 12), v);
    }
    for (; a + 4 <= end; a += 4) _mm_store_si128(reinterpret_cast<__m128i*>(a), v);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(end - 4), v);
    return;
  }
#endif
  for (int i = 0; i < n; ++i) p[i] = px;
}

inline void PlotSpan(const TPixelView& v, const TRect& c, int x0, int x1, int y, uint32_t px,
                     bool xorMode = false) {
  if (y < c.Top || y >= c.Bottom) return;
  x0 = std::max(x0, c.Left);
  x1 = std::min(x1, c.Right);
  if (x0 >= x1) return;
  uint32_t* p = v.Row(y);
  if (!xorMode) {
    FillSpan(p + x0, x1 - x0, px);
    return;
  }
  for (int x = x0; x < x1; ++x) p[x] ^= px & 0x00FFFFFFu;
}

// `d` moved towards `s` by coverage a (0..255), each colour channel rounded as
// (d * (255 - a) + s * a) / 255; red and blue travel together in 16-bit lanes. Alpha of d stays.
inline uint32_t Blend(uint32_t d, uint32_t s, uint32_t a) {
  const uint32_t na = 255 - a;
  uint32_t rb = (d & 0x00FF00FFu) * na + (s & 0x00FF00FFu) * a + 0x00800080u;
  rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  uint32_t g = ((d >> 8) & 0xFFu) * na + ((s >> 8) & 0xFFu) * a + 0x80u;
  g = ((g + (g >> 8)) >> 8) & 0xFFu;
  return (d & 0xFF000000u) | rb | (g << 8);
}

// One row of a coverage mask over d: a == 0 leaves the pixel, a == 255 stores px, anything
// between blends as Blend does (d's alpha stays).
inline void BlendMaskRow(uint32_t* d, const uint8_t* m, int n, uint32_t px) {
  int i = 0;
#if defined(__SSE2__)
  // Four pixels at a time in 16-bit lanes, rounded exactly as Blend rounds; text masks are
  // mostly runs of empty or full coverage, which need no arithmetic.
  const __m128i zero = _mm_setzero_si128();
  const __m128i src = _mm_set1_epi32(static_cast<int>(px));
  const __m128i src16 = _mm_unpacklo_epi8(src, zero);
  const __m128i c255 = _mm_set1_epi16(255), c128 = _mm_set1_epi16(128);
  const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  auto mix = [&](__m128i d16, __m128i a16) {
    __m128i x = _mm_add_epi16(_mm_mullo_epi16(d16, _mm_sub_epi16(c255, a16)),
                              _mm_add_epi16(_mm_mullo_epi16(src16, a16), c128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
  };
  for (; i + 4 <= n; i += 4) {
    uint32_t cover;
    std::memcpy(&cover, m + i, sizeof cover);
    if (cover == 0) continue;
    __m128i* p = reinterpret_cast<__m128i*>(d + i);
    if (cover == 0xFFFFFFFFu) {
      _mm_storeu_si128(p, src);
      continue;
    }
    const __m128i dst = _mm_loadu_si128(p);
    __m128i a = _mm_cvtsi32_si128(static_cast<int>(cover));
    a = _mm_unpacklo_epi8(a, a);
    a = _mm_unpacklo_epi16(a, a);  // each pixel's coverage in its four bytes
    const __m128i mixed = _mm_packus_epi16(mix(_mm_unpacklo_epi8(dst, zero), _mm_unpacklo_epi8(a, zero)),
                                           mix(_mm_unpackhi_epi8(dst, zero), _mm_unpackhi_epi8(a, zero)));
    // Alpha: px's where the coverage is full, else d's.
    const __m128i full = _mm_cmpeq_epi32(a, _mm_set1_epi32(-1));
    const __m128i keptAlpha = _mm_or_si128(_mm_and_si128(full, src), _mm_andnot_si128(full, dst));
    _mm_storeu_si128(p, _mm_or_si128(_mm_andnot_si128(alpha, mixed), _mm_and_si128(alpha, keptAlpha)));
  }
#endif
  for (; i < n; ++i) {
    const uint32_t a = m[i];
    if (a == 0) continue;
    d[i] = a == 255 ? px : Blend(d[i], px, a);
  }
}

}  // namespace

void RasterFillRect(const TPixelView& v, const TRect& clip, const TRect& r, uint32_t px) {
  TRect c = r.Intersect(Effective(v, clip));
  if (c.IsEmpty()) return;
  const int w = c.Width();
  uint32_t* p = v.Row(c.Top) + c.Left;
  if (w == 1) {  // the sides of frames and rings
    for (int y = c.Top; y < c.Bottom; ++y, p += v.Stride) *p = px;
    return;
  }
  // Each row is stored afresh rather than copied from the first: a copy reads as much as it
  // writes.
  for (int y = c.Top; y < c.Bottom; ++y, p += v.Stride) FillSpan(p, w, px);
}

void RasterInvertRect(const TPixelView& v, const TRect& clip, const TRect& r) {
  TRect c = r.Intersect(Effective(v, clip));
  for (int y = c.Top; y < c.Bottom; ++y) {
    uint32_t* p = v.Row(y);
    for (int x = c.Left; x < c.Right; ++x) p[x] ^= 0x00FFFFFFu;
  }
}

void RasterLine(const TPixelView& v, const TRect& clip, int x0, int y0, int x1, int y1,
                uint32_t px, int width, uint8_t pattern, bool xorMode) {
  const TRect c = Effective(v, clip);
  if (c.IsEmpty()) return;
  width = std::max(width, 1);
  const int lo = (width - 1) / 2, hi = width - lo;
  // Horizontal and vertical solid lines are the common case (frames, rules): spans.
  if (pattern == 0 && y0 == y1) {
    int a = std::min(x0, x1), b = std::max(x0, x1);
    if (x1 < x0) ++a, ++b;  // drawn right to left: the start point is included, not the end
    for (int y = y0 - lo; y < y0 + hi; ++y) PlotSpan(v, c, a - lo, b + hi - 1, y, px, xorMode);
    return;
  }
  if (pattern == 0 && x0 == x1) {
    int a = std::min(y0, y1), b = std::max(y0, y1);
    if (y1 < y0) ++a, ++b;
    for (int y = a; y < b; ++y) PlotSpan(v, c, x0 - lo, x0 + hi, y, px, xorMode);
    return;
  }
  // Bresenham over the major axis; the end point is left out as painting APIs do, so that
  // joined segments do not draw their shared corner twice (which matters for XOR drawing).
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  int x = x0, y = y0;
  for (int step = 0; !(x == x1 && y == y1); ++step) {
    if (pattern == 0 || ((pattern >> (step & 7)) & 1)) {
      for (int yy = y - lo; yy < y + hi; ++yy) PlotSpan(v, c, x - lo, x + hi, yy, px, xorMode);
    }
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

void RasterFillPolygon(const TPixelView& v, const TRect& clip, const TPoint* pts, int n,
                       uint32_t px) {
  const TRect c = Effective(v, clip);
  if (n < 3 || c.IsEmpty()) return;
  int minY = pts[0].Y, maxY = pts[0].Y;
  for (int i = 1; i < n; ++i) {
    minY = std::min(minY, pts[i].Y);
    maxY = std::max(maxY, pts[i].Y);
  }
  minY = std::max(minY, c.Top);
  maxY = std::min(maxY, c.Bottom - 1);
  std::vector<double> xs;
  xs.reserve(static_cast<size_t>(n));
  for (int y = minY; y <= maxY; ++y) {
    // Pixels are sampled at their top-left corner, so that a polygon with the corners of a
    // rectangle fills exactly the pixels FillRect would.
    const double yc = y;
    xs.clear();
    for (int i = 0; i < n; ++i) {
      const TPoint& a = pts[i];
      const TPoint& b = pts[(i + 1) % n];
      if ((a.Y <= yc && b.Y > yc) || (b.Y <= yc && a.Y > yc))
        xs.push_back(a.X + (yc - a.Y) * (b.X - a.X) / double(b.Y - a.Y));
    }
    std::sort(xs.begin(), xs.end());
    for (size_t i = 0; i + 1 < xs.size(); i += 2) {
      const int xa = static_cast<int>(std::ceil(xs[i]));
      const int xb = static_cast<int>(std::ceil(xs[i + 1]));
      PlotSpan(v, c, xa, xb, y, px);
    }
  }
}

void RasterBlendMask(const TPixelView& v, const TRect& clip, int x, int y, const uint8_t* mask,
                     int w, int h, int pitch, uint32_t px) {
  const TRect c = Bounds(x, y, w, h).Intersect(Effective(v, clip));
  if (c.IsEmpty()) return;
  for (int yy = c.Top; yy < c.Bottom; ++yy) {
    const uint8_t* m = mask + static_cast<std::ptrdiff_t>(yy - y) * pitch + (c.Left - x);
    BlendMaskRow(v.Row(yy) + c.Left, m, c.Width(), px);
  }
}

void RasterCopy(const TPixelView& v, const TRect& clip, int dx, int dy, const TPixelView& src,
                const TRect& srcRect, bool transparent, uint32_t transparentPx) {
  TRect s = srcRect.Intersect(src.Bounds());
  // Where the (clipped) source lands, clipped again by the destination.
  TRect d = Bounds(dx + (s.Left - srcRect.Left), dy + (s.Top - srcRect.Top), s.Width(),
                   s.Height())
                .Intersect(Effective(v, clip));
  if (d.IsEmpty()) return;
  const int ox = srcRect.Left - dx, oy = srcRect.Top - dy;  // source = destination + offset
  const int w = d.Width();
  // Copying within one buffer downwards must walk the rows from the bottom.
  const bool backwards = src.Bits == v.Bits && oy < 0;
  for (int i = 0; i < d.Height(); ++i) {
    const int y = backwards ? d.Bottom - 1 - i : d.Top + i;
    const uint32_t* sp = src.Row(y + oy) + d.Left + ox;
    uint32_t* dp = v.Row(y) + d.Left;
    if (!transparent) {
      std::memmove(dp, sp, static_cast<size_t>(w) * sizeof(uint32_t));
      continue;
    }
    const uint32_t key = transparentPx & 0x00FFFFFFu;
    for (int x = 0; x < w; ++x)
      if ((sp[x] & 0x00FFFFFFu) != key) dp[x] = sp[x];
  }
}

void RasterAlphaCopy(const TPixelView& v, const TRect& clip, int dx, int dy, const TPixelView& src,
                     const TRect& srcRect) {
  const TRect s = srcRect.Intersect(src.Bounds());
  const TRect d = Bounds(dx + (s.Left - srcRect.Left), dy + (s.Top - srcRect.Top), s.Width(),
                         s.Height())
                      .Intersect(Effective(v, clip));
  const int ox = srcRect.Left - dx, oy = srcRect.Top - dy;
  for (int y = d.Top; y < d.Bottom; ++y) {
    const uint32_t* sp = src.Row(y + oy) + ox;
    uint32_t* dp = v.Row(y);
    for (int x = d.Left; x < d.Right; ++x) {
      const uint32_t a = sp[x] >> 24;
      if (a == 0) continue;
      dp[x] = a == 255 ? sp[x] : Blend(dp[x], sp[x], a);
    }
  }
}

bool RasterIsUniform(const TPixelView& v, const TRect& r, uint32_t& px) {
  const TRect c = r.Intersect(v.Bounds());
  if (c.IsEmpty() || c != r) return false;
  const uint32_t first = v.Row(c.Top)[c.Left];
  const int w = c.Width();
  for (int y = c.Top; y < c.Bottom; ++y) {
    const uint32_t* p = v.Row(y) + c.Left;
    int x = 0;
#if defined(__SSE2__)
    const __m128i want = _mm_set1_epi32(static_cast<int>(first));
    for (; x + 4 <= w; x += 4)
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + x)), want)) != 0xFFFF)
        return false;
#endif
    for (; x < w; ++x)
      if (p[x] != first) return false;
  }
  px = first;
  return true;
}
