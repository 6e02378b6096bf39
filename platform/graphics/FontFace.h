// Text rendering: a font face at one size, found through fontconfig, rendered by FreeType with
// anti-aliasing, with a glyph cache. TCanvas draws text through this; controls normally use
// TCanvas::TextOut / TextWidth and never see it.
//
//   TFontFace::Get(name, height, bold, italic)   the cached face for a font request; never null.
//       height < 0: character height in pixels (the em size); height > 0: cell height
//       (ascent + descent); 0: the default of 11 pixels character height.
//       "MS Sans Serif", "Arial", "Tahoma", "Helvetica", ... ask fontconfig for its sans-serif
//       face ("Times New Roman" serif, "Courier New" monospace), those with Arial's widths as
//       Arial (a metric-compatible face where installed); any other name that is not
//       installed falls back to DejaVu Sans. EInvalidGraphicOperation when no font at all is
//       installed.
//   Metrics()    ascent, descent, cell height, internal leading, average character width,
//                underline and strike-out placement, the family and file used
//   TextWidth(text), CharWidth(c)     Windows-1252 text, whole-pixel advances
//   Draw(view, clip, x, y, text, px, underline, strikeout)   y is the top of the text cell
//   InkRows(text, underline, strikeout, top, bottom)   the rows that drawing would touch
//   ResolveFontFamily(name, bold, italic)   the family fontconfig gives for a request
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/graphics/Raster.h"

struct TFontFaceMetrics {
  int Ascent = 0;
  int Descent = 0;
  int Height = 0;  // cell height: Ascent + Descent
  int InternalLeading = 0;
  int AveCharWidth = 0;
  int UnderlinePos = 0;  // rows below the baseline
  int UnderlineThickness = 1;
  int StrikeoutPos = 0;  // rows above the baseline
  std::string Family;
  std::string File;
};

class TFontFace {
 public:
  static TFontFace* Get(const std::string& name, int height, bool bold, bool italic);

  const TFontFaceMetrics& Metrics() const { return metrics_; }
  int TextWidth(std::string_view text);
  int CharWidth(unsigned char c);
  void Draw(const TPixelView& view, const TRect& clip, int x, int y, std::string_view text,
            uint32_t px, bool underline = false, bool strikeout = false);
  // The rows Draw would touch for `text`, from the top of the text cell (y): [top, bottom);
  // both 0 when it draws nothing. Glyphs may reach outside the cell.
  void InkRows(std::string_view text, bool underline, bool strikeout, int& top, int& bottom);

  struct Impl;
  TFontFace(std::unique_ptr<Impl> impl, TFontFaceMetrics metrics);
  ~TFontFace();

 private:
  std::unique_ptr<Impl> impl_;
  TFontFaceMetrics metrics_;
};

std::string ResolveFontFamily(const std::string& name, bool bold, bool italic);
