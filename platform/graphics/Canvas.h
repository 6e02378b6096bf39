// Canvases: drawing with a brush, a pen and a font on a bitmap's pixels.
//
//   TCanvas : TPersistent
//     TCanvas(bitmap)              draws on the whole bitmap (TBitmap::GetCanvas makes one)
//     TCanvas(bitmap, area)        draws on part of a bitmap: logical (0, 0) is area's top-left
//                                  and nothing is drawn outside area. This is how a control
//                                  paints into its part of a form's back buffer.
//     TCanvas(parent, area)        the same over part of another canvas's area (area in the
//                                  parent's logical coordinates, also clipped by the parent's
//                                  clip rectangle at creation). A new canvas starts with a
//                                  default brush, pen and font.
//     TCanvas()                    no surface yet: drawing does nothing until SetTarget
//     SetTarget(bitmap [, area])   (re)attach to a surface; resets origin and clip
//
//     GetBrush / GetPen / GetFont  the canvas's own objects (change them in place);
//     SetBrush / SetPen / SetFont  copy another object into them (Assign)
//     GetOrigin / SetOrigin(pt)    where logical (0, 0) lies, in area coordinates; MoveOrigin
//                                  shifts it (the clip rectangle stays where it is on screen)
//     GetClipRect / SetClipRect(r) the clip rectangle in logical coordinates; SetClipRect
//                                  intersects with the area; IntersectClipRect narrows the
//                                  current one; ResetClip gives the whole area back
//     All coordinates below are logical; Right and Bottom edges are exclusive.
//
//     FillRect(r)                  the brush over r (nothing for bsClear)
//     FillRect(r, brush) / FrameRect(r, brush)   with a given brush, as a window painter does
//                                  with the solid brushes it creates for one paint
//     FillRect(r, color)           as with a solid brush of that colour (no brush object: the
//                                  controls' frames and backgrounds are many such fills)
//     FrameRect(r)                 a one-pixel ring just inside r in the brush colour
//     Rectangle(l, t, r, b)        outline with the pen, inside filled with the brush
//     MoveTo / LineTo / GetPenPos  lines with the pen; the end point is not drawn
//     Polyline(points), Polygon(points)   Polygon fills with the brush, outlines with the pen
//     DrawFocusRect(r)             dotted XOR ring (drawing it twice restores the pixels)
//     GetPixel / SetPixel          one pixel (GetPixel: clNone outside the clip rectangle)
//     TextOut(x, y, text)          text with its cell's top-left at (x, y); unless the brush
//                                  is bsClear the cell background is filled with the brush
//     TextRect(r, x, y, text)      the same, clipped to r; r is filled with the brush first
//                                  (unless bsClear)
//     TextRect(r, text, format)    formatted text in r: tfLeft/tfCenter/tfRight,
//                                  tfTop/tfVerticalCenter/tfBottom, tfSingleLine, tfWordBreak,
//                                  tfEndEllipsis, tfNoPrefix ('&' underlines the next
//                                  character otherwise, "&&" is one '&'), tfNoClip, tfCalcRect
//                                  (only measures: r gets the size the text needs). Returns the
//                                  text's height. Background as TextOut.
//     TextWidth / TextHeight / TextExtent   of Windows-1252 text in the current font
//     Draw(x, y, bitmap)           copies a bitmap; a Transparent bitmap leaves out its
//                                  transparent colour (glyphs on buttons); a bitmap with
//                                  AlphaFormat afDefined is blended by its alpha channel
//     StretchDraw(r, bitmap)       scaled copy (nearest pixel)
//     CopyRect(dest, canvas, src)  copies pixels from another canvas (same size: a plain copy)
//     GetOnChange / SetOnChange    fired after each drawing operation
#pragma once
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/classes/Classes.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Geometry.h"
#include "platform/graphics/GraphicsObjects.h"
#include "platform/graphics/Raster.h"

enum TTextFormats {
  tfBottom,
  tfCalcRect,
  tfCenter,
  tfEndEllipsis,
  tfLeft,
  tfNoClip,
  tfNoPrefix,
  tfRight,
  tfSingleLine,
  tfTop,
  tfVerticalCenter,
  tfWordBreak
};
VRQ_ENUM(TTextFormats, "tfBottom", "tfCalcRect", "tfCenter", "tfEndEllipsis", "tfLeft", "tfNoClip",
         "tfNoPrefix", "tfRight", "tfSingleLine", "tfTop", "tfVerticalCenter", "tfWordBreak");
using TTextFormat = SetOf<TTextFormats>;

class TCanvas : public TPersistent {
  VRQ_CLASS(TCanvas, TPersistent)
 public:
  TCanvas();
  explicit TCanvas(TBitmap* bitmap);
  TCanvas(TBitmap* bitmap, const TRect& area);
  TCanvas(TCanvas* parent, const TRect& area);
  ~TCanvas() override;
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  void SetTarget(TBitmap* bitmap);
  void SetTarget(TBitmap* bitmap, const TRect& area);
  TBitmap* GetTargetBitmap() const { return FTarget; }
  // The canvas's area on its bitmap, in bitmap pixels.
  TRect GetArea() const { return Area(); }

  TBrush* GetBrush() { return &FBrush; }
  TPen* GetPen() { return &FPen; }
  TFont* GetFont() { return &FFont; }
  void SetBrush(TBrush* value) { FBrush.Assign(value); }
  void SetPen(TPen* value) { FPen.Assign(value); }
  void SetFont(TFont* value) { FFont.Assign(value); }

  TPoint GetOrigin() const { return FOrigin; }
  void SetOrigin(TPoint origin);
  void MoveOrigin(int dx, int dy) { SetOrigin(Point(FOrigin.X + dx, FOrigin.Y + dy)); }
  TRect GetClipRect() const;
  void SetClipRect(const TRect& r);
  void IntersectClipRect(const TRect& r);
  void ResetClip();

  void FillRect(const TRect& r);
  void FillRect(const TRect& r, const TBrush& brush);
  void FillRect(const TRect& r, TColor color);
  void FrameRect(const TRect& r);
  void FrameRect(const TRect& r, const TBrush& brush);
  void Rectangle(int left, int top, int right, int bottom);
  void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
  void MoveTo(int x, int y) { FPenPos = Point(x, y); }
  void LineTo(int x, int y);
  TPoint GetPenPos() const { return FPenPos; }
  void SetPenPos(TPoint p) { FPenPos = p; }
  void Polyline(const std::vector<TPoint>& points);
  void Polygon(const std::vector<TPoint>& points);
  void DrawFocusRect(const TRect& r);
  TColor GetPixel(int x, int y) const;
  void SetPixel(int x, int y, TColor color);

  void TextOut(int x, int y, const std::string& text);
  void TextRect(const TRect& r, int x, int y, const std::string& text);
  int TextRect(TRect& r, const std::string& text, TTextFormat format);
  int TextWidth(const std::string& text) const;
  int TextHeight(const std::string& text) const;
  TSize TextExtent(const std::string& text) const;

  void Draw(int x, int y, TBitmap* bitmap);
  void StretchDraw(const TRect& r, TBitmap* bitmap);
  void CopyRect(const TRect& dest, TCanvas* source, const TRect& src);

  const TNotifyEvent& GetOnChange() const { return FOnChange; }
  void SetOnChange(const TNotifyEvent& e) { FOnChange = e; }

 private:
  friend class TBitmap;
  // The canvas a bitmap owns reports its drawing to the bitmap.
  void SetOwnerBitmap(TBitmap* b) { FOwnerBitmap = b; }
  bool Attached() const { return FTarget && !FTarget->Empty(); }
  TPixelView View() const { return FTarget->View(); }
  // The canvas's area and clip rectangle in bitmap pixels; DeviceClip is also limited to the
  // bitmap.
  TRect Area() const;
  TRect DeviceClip() const;
  TPoint Shift() const { return Point(FBase.X + FOrigin.X, FBase.Y + FOrigin.Y); }
  TRect ToDevice(TRect r) const {
    r.Offset(Shift().X, Shift().Y);
    return r;
  }
  TPoint ToDevice(TPoint p) const { return Point(p.X + Shift().X, p.Y + Shift().Y); }
  void Changed();
  void FillWithBrush(const TRect& deviceRect, const TBrush& brush, const TRect& clip);
  void PenLine(TPoint a, TPoint b, const TRect& clip);
  void DrawTextLine(int x, int y, std::string_view text, const TRect& clip, int prefixAt);
  // One line of TextRect's: placed in r by the format's alignment, its cell filled with the
  // brush, the text drawn clipped to c (device pixels).
  void PlaceTextLine(const TRect& r, int top, std::string_view text, int prefixAt,
                     TTextFormat format, const TRect& c);

  TBitmap* FTarget = nullptr;
  TBitmap* FOwnerBitmap = nullptr;
  bool FWhole = true;  // the area is the whole bitmap, whatever size it has now
  TPoint FBase;        // bitmap pixel of the area's logical (0, 0) before the origin offset
  TRect FArea;         // in bitmap pixels (when not FWhole)
  TPoint FOrigin;      // logical (0, 0) relative to FBase
  bool FHasClip = false;
  TRect FClip;         // in bitmap pixels, when FHasClip
  TPoint FPenPos;
  TBrush FBrush;
  TPen FPen;
  TFont FFont;
  TNotifyEvent FOnChange;
};
