#include "platform/graphics/Canvas.h"

#include <algorithm>

#include "platform/graphics/FontFace.h"

VRQ_PUBLISH(TCanvas) {}

namespace {

// Steps of 8 that a patterned pen sets.
uint8_t PatternOf(TPenStyle s) {
  switch (s) {
    case psDash: return 0x3F;        // ______..
    case psDot: return 0x55;         // _._._._.
    case psDashDot: return 0x2F;     // ____._..
    case psDashDotDot: return 0x57;  // ___._._.
    default: return 0;
  }
}

bool HatchSet(TBrushStyle s, int x, int y) {
  const bool h = (y & 7) == 0, v = (x & 7) == 0;
  const bool f = ((x - y) & 7) == 0, b = ((x + y) & 7) == 0;
  switch (s) {
    case bsHorizontal: return h;
    case bsVertical: return v;
    case bsFDiagonal: return f;
    case bsBDiagonal: return b;
    case bsCross: return h || v;
    case bsDiagCross: return f || b;
    default: return true;
  }
}

// A line of formatted text: its characters, and which one (if any) carries the underline of
// an '&' prefix.
struct TextLine {
  std::string Text;
  int PrefixAt = -1;
};

// Removes '&' prefixes: "&x" underlines x, "&&" is a literal '&'.
TextLine StripPrefix(const std::string& s) {
  TextLine out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '&' && i + 1 < s.size()) {
      ++i;
      if (s[i] != '&' && out.PrefixAt < 0) out.PrefixAt = static_cast<int>(out.Text.size());
    }
    out.Text += s[i];
  }
  return out;
}

std::vector<std::string> SplitParagraphs(const std::string& s) {
  std::vector<std::string> out(1);
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\r' || s[i] == '\n') {
      if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
      out.emplace_back();
    } else {
      out.back() += s[i];
    }
  }
  return out;
}

}  // namespace

TCanvas::TCanvas() = default;

TCanvas::TCanvas(TBitmap* bitmap) { SetTarget(bitmap); }

TCanvas::TCanvas(TBitmap* bitmap, const TRect& area) { SetTarget(bitmap, area); }

TCanvas::TCanvas(TCanvas* parent, const TRect& area) {
  FTarget = parent->FTarget;
  FWhole = false;
  FBase = parent->ToDevice(area.TopLeft());
  FArea = parent->ToDevice(area).Intersect(parent->FHasClip ? parent->FClip.Intersect(parent->Area())
                                                            : parent->Area());
}

TCanvas::~TCanvas() = default;

void TCanvas::SetTarget(TBitmap* bitmap) {
  FTarget = bitmap;
  FWhole = true;
  FBase = TPoint{};
  FOrigin = TPoint{};
  FHasClip = false;
}

void TCanvas::SetTarget(TBitmap* bitmap, const TRect& area) {
  FTarget = bitmap;
  FWhole = false;
  FBase = area.TopLeft();
  FArea = area;
  FOrigin = TPoint{};
  FHasClip = false;
}

TRect TCanvas::Area() const {
  if (!FTarget) return TRect{};
  return FWhole ? Rect(0, 0, FTarget->GetWidth(), FTarget->GetHeight()) : FArea;
}

TRect TCanvas::DeviceClip() const {
  if (!FTarget) return TRect{};
  TRect c = FHasClip ? FClip.Intersect(Area()) : Area();
  return c.Intersect(Rect(0, 0, FTarget->GetWidth(), FTarget->GetHeight()));
}

void TCanvas::SetOrigin(TPoint origin) { FOrigin = origin; }

TRect TCanvas::GetClipRect() const {
  TRect c = FHasClip ? FClip.Intersect(Area()) : Area();
  c.Offset(-Shift().X, -Shift().Y);
  return c;
}

void TCanvas::SetClipRect(const TRect& r) {
  FClip = ToDevice(r).Intersect(Area());
  FHasClip = true;
}

void TCanvas::IntersectClipRect(const TRect& r) {
  FClip = ToDevice(r).Intersect(FHasClip ? FClip.Intersect(Area()) : Area());
  FHasClip = true;
}

void TCanvas::ResetClip() { FHasClip = false; }

void TCanvas::Changed() {
  FOnChange(this);
  if (FOwnerBitmap) FOwnerBitmap->Changed();
}

void TCanvas::FillWithBrush(const TRect& d, const TBrush& brush, const TRect& clip) {
  const TBrushStyle style = brush.GetStyle();
  if (style == bsClear) return;
  const uint32_t px = ColorToPixel(brush.GetColor());
  const TPixelView v = View();
  if (style == bsSolid) {
    RasterFillRect(v, clip, d, px);
    return;
  }
  const TRect c = d.Intersect(clip.Intersect(v.Bounds()));
  for (int y = c.Top; y < c.Bottom; ++y) {
    uint32_t* row = v.Row(y);
    for (int x = c.Left; x < c.Right; ++x)
      if (HatchSet(style, x, y)) row[x] = px;
  }
}

void TCanvas::FillRect(const TRect& r) { FillRect(r, FBrush); }

void TCanvas::FillRect(const TRect& r, const TBrush& brush) {
  if (!Attached()) return;
  FillWithBrush(ToDevice(r), brush, DeviceClip());
  Changed();
}

void TCanvas::FillRect(const TRect& r, TColor color) {
  if (!Attached()) return;
  RasterFillRect(View(), DeviceClip(), ToDevice(r), ColorToPixel(color));
  Changed();
}

void TCanvas::FrameRect(const TRect& r) { FrameRect(r, FBrush); }

void TCanvas::FrameRect(const TRect& r, const TBrush& brush) {
  if (!Attached() || r.IsEmpty()) return;
  const TRect d = ToDevice(r), c = DeviceClip();
  FillWithBrush(Rect(d.Left, d.Top, d.Right, d.Top + 1), brush, c);
  FillWithBrush(Rect(d.Left, d.Bottom - 1, d.Right, d.Bottom), brush, c);
  FillWithBrush(Rect(d.Left, d.Top + 1, d.Left + 1, d.Bottom - 1), brush, c);
  FillWithBrush(Rect(d.Right - 1, d.Top + 1, d.Right, d.Bottom - 1), brush, c);
  Changed();
}

void TCanvas::PenLine(TPoint a, TPoint b, const TRect& clip) {
  const TPenStyle style = FPen.GetStyle();
  const TPenMode mode = FPen.GetMode();
  if (style == psClear || mode == pmNop) return;
  uint32_t px = ColorToPixel(FPen.GetColor());
  bool xorMode = false;
  switch (mode) {
    case pmBlack: px = 0xFF000000u; break;
    case pmWhite: px = 0xFFFFFFFFu; break;
    case pmNot: px = 0x00FFFFFFu, xorMode = true; break;
    case pmNotCopy: px ^= 0x00FFFFFFu; break;
    case pmXor: xorMode = true; break;
    case pmNotXor: px ^= 0x00FFFFFFu, xorMode = true; break;
    default: break;
  }
  // Patterned pens are one pixel wide, as painting systems draw them.
  const uint8_t pattern = PatternOf(style);
  RasterLine(View(), clip, a.X, a.Y, b.X, b.Y, px, pattern ? 1 : FPen.GetWidth(), pattern,
             xorMode);
}

void TCanvas::LineTo(int x, int y) {
  if (Attached()) {
    PenLine(ToDevice(FPenPos), ToDevice(Point(x, y)), DeviceClip());
    Changed();
  }
  FPenPos = Point(x, y);
}

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
  if (!Attached()) return;
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  const TRect c = DeviceClip();
  const TRect d = ToDevice(Rect(left, top, right, bottom));
  const bool outline = FPen.GetStyle() != psClear && FPen.GetMode() != pmNop;
  // Without an outline the filled area is one pixel smaller, as the pen would have covered
  // the right and bottom edges.
  const int w = outline ? std::min({FPen.GetWidth(), d.Width() / 2, d.Height() / 2}) : 0;
  if (outline)
    FillWithBrush(Rect(d.Left + w, d.Top + w, d.Right - w, d.Bottom - w), FBrush, c);
  else
    FillWithBrush(Rect(d.Left, d.Top, d.Right - 1, d.Bottom - 1), FBrush, c);
  if (outline) {
    const int rings = std::max(w, 1);
    TPen saved;
    saved.Assign(&FPen);
    FPen.SetWidth(1);
    // Each ring's corners are drawn once, so XOR outlines stay intact.
    for (int i = 0; i < rings; ++i) {
      const int l = d.Left + i, t = d.Top + i, r = d.Right - 1 - i, b = d.Bottom - 1 - i;
      if (r < l || b < t) break;
      if (r == l || b == t) {
        PenLine(Point(l, t), Point(r + (b == t), b + (r == l && b != t)), c);
        continue;
      }
      PenLine(Point(l, t), Point(r, t), c);
      PenLine(Point(r, t), Point(r, b), c);
      PenLine(Point(r, b), Point(l, b), c);
      PenLine(Point(l, b), Point(l, t), c);
    }
    FPen.Assign(&saved);
  }
  Changed();
}

void TCanvas::Polyline(const std::vector<TPoint>& points) {
  if (points.empty()) return;
  if (Attached()) {
    const TRect c = DeviceClip();
    for (size_t i = 1; i < points.size(); ++i)
      PenLine(ToDevice(points[i - 1]), ToDevice(points[i]), c);
    Changed();
  }
  FPenPos = points.back();
}

void TCanvas::Polygon(const std::vector<TPoint>& points) {
  if (!Attached() || points.empty()) return;
  const TRect c = DeviceClip();
  std::vector<TPoint> d;
  d.reserve(points.size());
  for (TPoint p : points) d.push_back(ToDevice(p));
  if (FBrush.GetStyle() != bsClear)
    RasterFillPolygon(View(), c, d.data(), static_cast<int>(d.size()),
                      ColorToPixel(FBrush.GetColor()));
  for (size_t i = 0; i < d.size(); ++i) PenLine(d[i], d[(i + 1) % d.size()], c);
  Changed();
}

void TCanvas::DrawFocusRect(const TRect& r) {
  if (!Attached() || r.IsEmpty()) return;
  const TRect d = ToDevice(r), c = DeviceClip();
  const int R = d.Right - 1, B = d.Bottom - 1;
  const TPixelView v = View();
  auto dots = [&](TPoint a, TPoint b) {
    RasterLine(v, c, a.X, a.Y, b.X, b.Y, 0x00FFFFFFu, 1, 0x55, true);
  };
  if (R == d.Left || B == d.Top) {
    dots(Point(d.Left, d.Top), Point(R + (B == d.Top), B + (B != d.Top)));
  } else {
    dots(Point(d.Left, d.Top), Point(R, d.Top));
    dots(Point(R, d.Top), Point(R, B));
    dots(Point(R, B), Point(d.Left, B));
    dots(Point(d.Left, B), Point(d.Left, d.Top));
  }
  Changed();
}

TColor TCanvas::GetPixel(int x, int y) const {
  if (!Attached()) return clNone;
  const TPoint d = ToDevice(Point(x, y));
  if (!DeviceClip().Contains(d)) return clNone;
  return PixelToColor(View().Row(d.Y)[d.X]);
}

void TCanvas::SetPixel(int x, int y, TColor color) {
  if (!Attached()) return;
  const TPoint d = ToDevice(Point(x, y));
  if (!DeviceClip().Contains(d)) return;
  View().Row(d.Y)[d.X] = ColorToPixel(color);
  Changed();
}

int TCanvas::TextWidth(const std::string& text) const { return FFont.Face()->TextWidth(text); }

int TCanvas::TextHeight(const std::string&) const { return FFont.Face()->Metrics().Height; }

TSize TCanvas::TextExtent(const std::string& text) const {
  return TSize{TextWidth(text), TextHeight(text)};
}

void TCanvas::DrawTextLine(int x, int y, std::string_view text, const TRect& clip,
                           int prefixAt) {
  TFontFace* face = FFont.Face();
  const TFontStyles st = FFont.GetStyle();
  const uint32_t px = ColorToPixel(FFont.GetColor());
  const TPixelView v = View();
  face->Draw(v, clip, x, y, text, px, st.Contains(fsUnderline), st.Contains(fsStrikeOut));
  if (prefixAt >= 0 && prefixAt < static_cast<int>(text.size())) {
    const TFontFaceMetrics& m = face->Metrics();
    const int left = x + face->TextWidth(text.substr(0, size_t(prefixAt)));
    const int w = face->CharWidth(static_cast<unsigned char>(text[size_t(prefixAt)]));
    const int top = y + m.Ascent + m.UnderlinePos;
    RasterFillRect(v, clip, Rect(left, top, left + w, top + m.UnderlineThickness), px);
  }
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
  const int width = TextWidth(text);
  if (Attached()) {
    const TPoint d = ToDevice(Point(x, y));
    const TRect c = DeviceClip();
    FillWithBrush(Bounds(d.X, d.Y, width, TextHeight(text)), FBrush, c);
    DrawTextLine(d.X, d.Y, text, c, -1);
    Changed();
  }
  FPenPos = Point(x + width, y);
}

void TCanvas::TextRect(const TRect& r, int x, int y, const std::string& text) {
  if (!Attached()) return;
  const TRect d = ToDevice(r);
  const TRect c = d.Intersect(DeviceClip());
  FillWithBrush(d, FBrush, c);
  const TPoint p = ToDevice(Point(x, y));
  DrawTextLine(p.X, p.Y, text, c, -1);
  Changed();
}

void TCanvas::PlaceTextLine(const TRect& r, int top, std::string_view text, int prefixAt,
                            TTextFormat format, const TRect& c) {
  TFontFace* face = FFont.Face();
  const int w = face->TextWidth(text);
  int left = r.Left;
  if (format.Contains(tfCenter))
    left = r.Left + (r.Width() - w) / 2;
  else if (format.Contains(tfRight))
    left = r.Right - w;
  const TPoint d = ToDevice(Point(left, top));
  FillWithBrush(Bounds(d.X, d.Y, w, face->Metrics().Height), FBrush, c);
  DrawTextLine(d.X, d.Y, text, c, prefixAt);
}

int TCanvas::TextRect(TRect& r, const std::string& text, TTextFormat format) {
  TFontFace* face = FFont.Face();
  const int lineHeight = face->Metrics().Height;
  const int maxWidth = r.Width();
  const bool prefix = !format.Contains(tfNoPrefix);
  // Where lines `total` pixels high start, and what they are clipped to.
  auto topFor = [&](int total) {
    return format.Contains(tfVerticalCenter) ? r.Top + (r.Height() - total) / 2
           : format.Contains(tfBottom)       ? r.Bottom - total
                                             : r.Top;
  };
  auto textClip = [&] {
    return format.Contains(tfNoClip) ? DeviceClip() : ToDevice(r).Intersect(DeviceClip());
  };

  // One line shown as it stands (the usual caption or item text): nothing to copy or split.
  if (format.Contains(tfSingleLine) && !format.Contains(tfCalcRect) &&
      (!prefix || text.find('&') == std::string::npos) &&
      (!format.Contains(tfEndEllipsis) || face->TextWidth(text) <= maxWidth)) {
    if (!Attached()) return lineHeight;
    PlaceTextLine(r, topFor(lineHeight), text, -1, format, textClip());
    Changed();
    return lineHeight;
  }

  std::vector<TextLine> lines;
  const std::vector<std::string> paragraphs =
      format.Contains(tfSingleLine) ? std::vector<std::string>{text} : SplitParagraphs(text);
  for (const std::string& para : paragraphs) {
    TextLine whole = prefix ? StripPrefix(para) : TextLine{para, -1};
    if (!format.Contains(tfWordBreak) || format.Contains(tfSingleLine) ||
        face->TextWidth(whole.Text) <= maxWidth) {
      lines.push_back(whole);
      continue;
    }
    // Break at spaces; a word wider than the rectangle keeps its own line.
    size_t start = 0;
    const std::string& s = whole.Text;
    while (start < s.size()) {
      size_t end = start, lastFit = std::string::npos;
      while (end <= s.size()) {
        const size_t next = s.find(' ', end);
        const size_t wordEnd = next == std::string::npos ? s.size() : next;
        if (face->TextWidth(std::string_view(s).substr(start, wordEnd - start)) > maxWidth &&
            lastFit != std::string::npos)
          break;
        lastFit = wordEnd;
        if (wordEnd == s.size()) break;
        end = wordEnd + 1;
      }
      TextLine line{s.substr(start, lastFit - start), -1};
      if (whole.PrefixAt >= int(start) && whole.PrefixAt < int(lastFit))
        line.PrefixAt = whole.PrefixAt - int(start);
      lines.push_back(line);
      start = lastFit;
      while (start < s.size() && s[start] == ' ') ++start;
    }
  }

  if (format.Contains(tfEndEllipsis)) {
    for (TextLine& line : lines) {
      if (face->TextWidth(line.Text) <= maxWidth) continue;
      const int dots = face->TextWidth("...");
      size_t n = line.Text.size();
      while (n > 0 && face->TextWidth(std::string_view(line.Text).substr(0, n)) + dots > maxWidth)
        --n;
      line.Text = line.Text.substr(0, n) + "...";
      if (line.PrefixAt >= int(n)) line.PrefixAt = -1;
    }
  }

  const int total = lineHeight * static_cast<int>(lines.size());
  if (format.Contains(tfCalcRect)) {
    int widest = 0;
    for (const TextLine& line : lines) widest = std::max(widest, face->TextWidth(line.Text));
    if (!format.Contains(tfWordBreak)) r.Right = r.Left + widest;
    r.Bottom = r.Top + total;
    return total;
  }
  if (!Attached()) return total;

  int top = topFor(total);
  const TRect c = textClip();
  for (const TextLine& line : lines) {
    PlaceTextLine(r, top, line.Text, line.PrefixAt, format, c);
    top += lineHeight;
  }
  Changed();
  return total;
}

void TCanvas::Draw(int x, int y, TBitmap* bitmap) {
  if (!Attached() || !bitmap || bitmap->Empty()) return;
  const TPoint d = ToDevice(Point(x, y));
  if (bitmap->GetAlphaFormat() == afDefined) {
    RasterAlphaCopy(View(), DeviceClip(), d.X, d.Y, bitmap->View(),
                    Rect(0, 0, bitmap->GetWidth(), bitmap->GetHeight()));
    Changed();
    return;
  }
  const bool transparent = bitmap->GetTransparent();
  const uint32_t key = transparent ? ColorToPixel(bitmap->GetTransparentColor()) : 0;
  RasterCopy(View(), DeviceClip(), d.X, d.Y, bitmap->View(),
             Rect(0, 0, bitmap->GetWidth(), bitmap->GetHeight()), transparent, key);
  Changed();
}

void TCanvas::StretchDraw(const TRect& r, TBitmap* bitmap) {
  if (!Attached() || !bitmap || bitmap->Empty() || r.IsEmpty()) return;
  if (r.Width() == bitmap->GetWidth() && r.Height() == bitmap->GetHeight()) {
    Draw(r.Left, r.Top, bitmap);
    return;
  }
  const TRect d = ToDevice(r);
  const TRect c = d.Intersect(DeviceClip());
  const TPixelView v = View(), s = bitmap->View();
  const bool transparent = bitmap->GetTransparent();
  const uint32_t key = ColorToPixel(bitmap->GetTransparentColor()) & 0x00FFFFFFu;
  for (int y = c.Top; y < c.Bottom; ++y) {
    const uint32_t* srow = s.Row(int(int64_t(y - d.Top) * s.Height / d.Height()));
    uint32_t* drow = v.Row(y);
    for (int x = c.Left; x < c.Right; ++x) {
      const uint32_t px = srow[int64_t(x - d.Left) * s.Width / d.Width()];
      if (!transparent || (px & 0x00FFFFFFu) != key) drow[x] = px;
    }
  }
  Changed();
}

void TCanvas::CopyRect(const TRect& dest, TCanvas* source, const TRect& src) {
  if (!Attached() || !source || !source->Attached() || dest.IsEmpty() || src.IsEmpty()) return;
  const TRect s = source->ToDevice(src);
  const TRect d = ToDevice(dest);
  if (s.Width() == d.Width() && s.Height() == d.Height()) {
    // Only what lies inside the source canvas's area is read.
    TRect inside = s.Intersect(source->Area());
    RasterCopy(View(), DeviceClip(), d.Left + (inside.Left - s.Left), d.Top + (inside.Top - s.Top),
               source->View(), inside);
    Changed();
    return;
  }
  const TRect c = d.Intersect(DeviceClip());
  const TRect sa = source->Area().Intersect(source->View().Bounds());
  const TPixelView v = View(), sv = source->View();
  // Read through a copy: source and destination may be the same pixels.
  std::vector<uint32_t> out;
  out.reserve(size_t(std::max(0, c.Width())) * size_t(std::max(0, c.Height())));
  for (int y = c.Top; y < c.Bottom; ++y)
    for (int x = c.Left; x < c.Right; ++x) {
      const int sx = s.Left + int(int64_t(x - d.Left) * s.Width() / d.Width());
      const int sy = s.Top + int(int64_t(y - d.Top) * s.Height() / d.Height());
      out.push_back(sa.Contains(Point(sx, sy)) ? sv.Row(sy)[sx] : v.Row(y)[x]);
    }
  size_t i = 0;
  for (int y = c.Top; y < c.Bottom; ++y)
    for (int x = c.Left; x < c.Right; ++x) v.Row(y)[x] = out[i++];
  Changed();
}
