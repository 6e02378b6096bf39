// Points and rectangles in pixels, as painting and layout use them.
//
//   TPoint { X, Y }                 Point(x, y)
//   TRect { Left, Top, Right, Bottom }  Rect(l, t, r, b), Bounds(l, t, w, h)
//     Right and Bottom are exclusive: a rectangle covers the pixels Left..Right-1, Top..Bottom-1.
//     Width(), Height(), IsEmpty(), Contains(pt), Offset(dx, dy), Inflate(dx, dy),
//     Intersect(other) (empty result is normalised to Left == Right, Top == Bottom), TopLeft().
//   TSize { cx, cy }
//   IntersectRect(a, b), UnionRect(a, b), PtInRect(r, pt), OffsetRect, InflateRect.
#pragma once
#include <algorithm>

struct TPoint {
  int X = 0;
  int Y = 0;
  constexpr bool operator==(const TPoint&) const = default;
};

struct TSize {
  int cx = 0;
  int cy = 0;
  constexpr bool operator==(const TSize&) const = default;
};

struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  constexpr int Width() const { return Right - Left; }
  constexpr int Height() const { return Bottom - Top; }
  constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  constexpr bool Contains(TPoint p) const {
    return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom;
  }
  constexpr TPoint TopLeft() const { return {Left, Top}; }
  constexpr TPoint BottomRight() const { return {Right, Bottom}; }
  constexpr void Offset(int dx, int dy) {
    Left += dx;
    Right += dx;
    Top += dy;
    Bottom += dy;
  }
  constexpr void Inflate(int dx, int dy) {
    Left -= dx;
    Right += dx;
    Top -= dy;
    Bottom += dy;
  }
  // The common part of both rectangles; an empty result collapses onto this one's corner.
  constexpr TRect Intersect(const TRect& o) const {
    TRect r{std::max(Left, o.Left), std::max(Top, o.Top), std::min(Right, o.Right),
            std::min(Bottom, o.Bottom)};
    if (r.IsEmpty()) return TRect{r.Left, r.Top, r.Left, r.Top};
    return r;
  }
  constexpr bool operator==(const TRect&) const = default;
};

constexpr TPoint Point(int x, int y) { return TPoint{x, y}; }
constexpr TRect Rect(int left, int top, int right, int bottom) {
  return TRect{left, top, right, bottom};
}
constexpr TRect Bounds(int left, int top, int width, int height) {
  return TRect{left, top, left + width, top + height};
}
constexpr TRect IntersectRect(const TRect& a, const TRect& b) { return a.Intersect(b); }
constexpr TRect UnionRect(const TRect& a, const TRect& b) {
  if (a.IsEmpty()) return b;
  if (b.IsEmpty()) return a;
  return TRect{std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
               std::max(a.Bottom, b.Bottom)};
}
constexpr bool PtInRect(const TRect& r, TPoint p) { return r.Contains(p); }
constexpr TRect OffsetRect(TRect r, int dx, int dy) {
  r.Offset(dx, dy);
  return r;
}
constexpr TRect InflateRect(TRect r, int dx, int dy) {
  r.Inflate(dx, dy);
  return r;
}
