#include "platform/controls/Draw.h"

#include <algorithm>
#include <cmath>

#include "platform/rtl/SysUtils.h"

void FillRectColor(TCanvas& Canvas, const TRect& R, TColor Color) { Canvas.FillRect(R, Color); }

void FrameRectColor(TCanvas& Canvas, const TRect& R, TColor Color) {
  TBrush b(Color);
  Canvas.FrameRect(R, b);
}

void FillRectWithBrush(TCanvas& Canvas, const TRect& R) { Canvas.FillRect(R); }

void DrawRing(TCanvas& Canvas, const TRect& R, TColor TopLeft, TColor BottomRight) {
  if (R.IsEmpty()) return;
  Canvas.FillRect(TRect{R.Left, R.Top, R.Right - 1, R.Top + 1}, TopLeft);
  Canvas.FillRect(TRect{R.Left, R.Top, R.Left + 1, R.Bottom - 1}, TopLeft);
  Canvas.FillRect(TRect{R.Left, R.Bottom - 1, R.Right, R.Bottom}, BottomRight);
  Canvas.FillRect(TRect{R.Right - 1, R.Top, R.Right, R.Bottom}, BottomRight);
}

void DrawSunkenEdge(TCanvas& Canvas, const TRect& R) {
  DrawRing(Canvas, R, clBtnShadow, clBtnHighlight);
  DrawRing(Canvas, InflateRect(R, -1, -1), cl3DDkShadow, cl3DLight);
}

void DrawSingleBorder(TCanvas& Canvas, const TRect& R) { FrameRectColor(Canvas, R, clWindowFrame); }

TRect DrawBevel(TCanvas& Canvas, TRect R, bool Raised, int Width) {
  for (int i = 0; i < Width && !R.IsEmpty(); ++i) {
    if (Raised) DrawRing(Canvas, R, clBtnHighlight, clBtnShadow);
    else DrawRing(Canvas, R, clBtnShadow, clBtnHighlight);
    R.Inflate(-1, -1);
  }
  return R;
}

void DrawButtonFace(TCanvas& Canvas, const TRect& R, bool Pressed, bool Flat) {
  FillRectColor(Canvas, R, clBtnFace);
  if (Flat) {
    if (Pressed) DrawRing(Canvas, R, clBtnShadow, clBtnHighlight);
    return;
  }
  if (Pressed) {
    DrawRing(Canvas, R, cl3DDkShadow, clBtnHighlight);
    DrawRing(Canvas, InflateRect(R, -1, -1), clBtnShadow, cl3DLight);
  } else {
    DrawRing(Canvas, R, cl3DLight, cl3DDkShadow);
    DrawRing(Canvas, InflateRect(R, -1, -1), clBtnHighlight, clBtnShadow);
  }
}

void FillDitherRect(TCanvas& Canvas, const TRect& R) {
  for (int y = R.Top; y < R.Bottom; ++y)
    for (int x = R.Left + ((y + R.Left) & 1); x < R.Right; x += 2)
      Canvas.SetPixel(x, y, clBtnHighlight);
}

void DrawTab(TCanvas& Canvas, const TRect& R, bool Active, TColor Face) {
  FillRectColor(Canvas, R, Face);
  TBrush hi(clBtnHighlight), sh(clBtnShadow), dk(cl3DDkShadow);
  Canvas.FillRect(TRect{R.Left, R.Top + 2, R.Left + 1, R.Bottom}, hi);
  Canvas.FillRect(TRect{R.Left + 2, R.Top, R.Right - 2, R.Top + 1}, hi);
  Canvas.SetPixel(R.Left + 1, R.Top + 1, clBtnHighlight);
  Canvas.FillRect(TRect{R.Right - 2, R.Top + 1, R.Right - 1, R.Bottom}, sh);
  Canvas.FillRect(TRect{R.Right - 1, R.Top + 2, R.Right, R.Bottom}, dk);
  if (!Active) Canvas.FillRect(TRect{R.Left, R.Bottom - 1, R.Right, R.Bottom}, hi);
}

void SetCanvasFont(TCanvas& Canvas, TFont* Font) {
  if (!Font) return;
  // Resolved here, the control's font keeps its face, and the canvas's copy takes it along
  // instead of looking it up on every paint.
  Font->Face();
  Canvas.GetFont()->Assign(Font);
}
void SetCanvasFontColor(TCanvas& Canvas, TColor Color) { Canvas.GetFont()->SetColor(Color); }
void SetCanvasBrushColor(TCanvas& Canvas, TColor Color) {
  Canvas.GetBrush()->SetStyle(bsSolid);
  Canvas.GetBrush()->SetColor(Color);
}

void DrawTextWithFont(TCanvas& Canvas, const TRect& R, const std::string& Text,
                      TAlignment Alignment, TTextLayout Layout) {
  if (Text.empty()) return;
  TTextFormat f{tfSingleLine, tfNoPrefix};
  f.Include(Alignment == taCenter ? tfCenter : Alignment == taRightJustify ? tfRight : tfLeft);
  f.Include(Layout == tlCenter ? tfVerticalCenter : Layout == tlBottom ? tfBottom : tfTop);
  TBrushStyle saved = Canvas.GetBrush()->GetStyle();
  Canvas.GetBrush()->SetStyle(bsClear);
  TRect r = R;
  Canvas.TextRect(r, Text, f);
  Canvas.GetBrush()->SetStyle(saved);
}

void TextInkRows(TFont* Font, const TRect& R, const std::string& Text, TTextLayout Layout,
                 int& Top, int& Bottom) {
  Top = Bottom = R.Top;
  if (!Font || Text.empty()) return;
  TFontFace* face = Font->Face();
  // The text cell is placed as the canvas places one line of text.
  int height = face->Metrics().Height;
  int cell = Layout == tlCenter   ? R.Top + (R.Height() - height) / 2
             : Layout == tlBottom ? R.Bottom - height
                                  : R.Top;
  int top = 0, bottom = 0;
  face->InkRows(Text, Font->GetStyle().Contains(fsUnderline),
                Font->GetStyle().Contains(fsStrikeOut), top, bottom);
  Top = std::clamp(cell + top, R.Top, R.Bottom);
  Bottom = std::clamp(cell + bottom, Top, R.Bottom);
}

void DrawFocusRectOn(TCanvas& Canvas, const TRect& R) { Canvas.DrawFocusRect(R); }

int TextWidthOf(TFont* Font, std::string_view Text) {
  if (!Font || Text.empty()) return 0;
  return Font->Face()->TextWidth(Text);
}

int TextHeightOf(TFont* Font) { return Font ? Font->Face()->Metrics().Height : 0; }

std::string StripAccel(const std::string& Text) {
  std::string out;
  out.reserve(Text.size());
  for (size_t i = 0; i < Text.size(); ++i) {
    if (Text[i] == '&') {
      if (i + 1 < Text.size() && Text[i + 1] == '&') {
        out += '&';
        ++i;
      }
      continue;
    }
    out += Text[i];
  }
  return out;
}

bool IsAccel(char C, const std::string& Caption) {
  for (size_t i = 0; i + 1 < Caption.size(); ++i) {
    if (Caption[i] != '&') continue;
    if (Caption[i + 1] == '&') {
      ++i;
      continue;
    }
    return AnsiUpperChar(Caption[i + 1]) == AnsiUpperChar(C);
  }
  return false;
}

std::vector<std::string> WrapText(TFont* Font, const std::string& Text, int Width) {
  std::vector<std::string> lines;
  std::string line;
  size_t i = 0;
  while (i <= Text.size()) {
    size_t sp = Text.find_first_of(" \n", i);
    std::string word = Text.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
    std::string trial = line.empty() ? word : line + " " + word;
    if (!line.empty() && TextWidthOf(Font, trial) > Width) {
      lines.push_back(line);
      line = word;
    } else {
      line = trial;
    }
    if (sp == std::string::npos) break;
    if (Text[sp] == '\n') {
      lines.push_back(line);
      line.clear();
    }
    i = sp + 1;
  }
  if (!line.empty() || lines.empty()) lines.push_back(line);
  return lines;
}

int EditTextOrigin(TFont* Font, const TRect& R, const std::string& Text, int Caret,
                   TAlignment Alignment) {
  int total = TextWidthOf(Font, Text);
  if (Alignment == taRightJustify) return R.Right - 2 - total;
  if (Alignment == taCenter) return R.Left + (R.Width() - total) / 2;
  int x0 = R.Left + 1;
  int caretX = TextWidthOf(Font, std::string_view(Text).substr(0, size_t(std::clamp<int>(Caret, 0, int(Text.size())))));
  int avail = R.Width() - 3;
  if (caretX > avail) x0 -= caretX - avail;
  return x0;
}

void DrawEditText(TCanvas& Canvas, const TRect& R, const std::string& Text, int SelStart,
                  int SelLength, int Caret, bool ShowSelection, bool ShowCaret,
                  TAlignment Alignment) {
  TFont* font = Canvas.GetFont();
  int th = TextHeightOf(font);
  int y = R.Top + (R.Height() - th) / 2;
  int x0 = EditTextOrigin(font, R, Text, Caret, Alignment);
  TBrushStyle saved = Canvas.GetBrush()->GetStyle();
  Canvas.GetBrush()->SetStyle(bsClear);
  Canvas.TextOut(x0, y, Text);
  if (ShowSelection && SelLength > 0) {
    auto ss = size_t(std::clamp<int>(SelStart, 0, int(Text.size())));
    auto sl = size_t(std::clamp<int>(SelLength, 0, int(Text.size() - ss)));
    int sx = x0 + TextWidthOf(font, std::string_view(Text).substr(0, ss));
    std::string sel = Text.substr(ss, sl);
    int sw = TextWidthOf(font, sel);
    FillRectColor(Canvas, TRect{sx, y, sx + sw, y + th}, clHighlight);
    TColor textColor = font->GetColor();
    font->SetColor(clHighlightText);
    Canvas.TextOut(sx, y, sel);
    font->SetColor(textColor);
  }
  if (ShowCaret) {
    int cx = x0 + TextWidthOf(font, std::string_view(Text).substr(0, size_t(std::clamp<int>(Caret, 0, int(Text.size())))));
    FillRectColor(Canvas, TRect{cx, y, cx + 1, y + th}, font->GetColor());
  }
  Canvas.GetBrush()->SetStyle(saved);
}

int GlyphUnit(int Percent) { return std::max(1, static_cast<int>(std::lround(Percent / 100.0))); }

void DrawArrowGlyph(TCanvas& Canvas, const TRect& R, TColor Color, int Unit) {
  const int u = std::max(1, Unit);
  int cx = R.Left + R.Width() / 2 - u / 2, cy = R.Top + R.Height() / 2 - u;
  TBrush b(Color);
  for (int i = 0; i < 4; ++i)
    Canvas.FillRect(TRect{cx + (i - 3) * u, cy + i * u, cx + (4 - i) * u, cy + (i + 1) * u}, b);
}

void DrawCheckMark(TCanvas& Canvas, const TRect& R, TColor Color, int Unit) {
  const int u = std::max(1, Unit);
  TBrush b(Color);
  int x = R.Left + (R.Width() - 7 * u) / 2, y = R.Top + (R.Height() - 7 * u) / 2;
  // A tick: down three units, then up four, three units thick.
  for (int i = 0; i < 7; ++i) {
    int top = y + (i < 3 ? 2 + i : 4 - (i - 2)) * u;
    Canvas.FillRect(TRect{x + i * u, top, x + (i + 1) * u, top + 3 * u}, b);
  }
}

bool GlyphIsEmpty(const TBitmap* Glyph) { return !Glyph || Glyph->Empty(); }

void DrawGlyphAndCaption(TCanvas& Canvas, const TRect& R, TBitmap* Glyph, int NumGlyphs,
                         int Index, const std::string& Caption, TButtonLayout Layout,
                         int Margin, int Spacing, bool Enabled, int Unit) {
  std::string text = StripAccel(Caption);
  TFont* font = Canvas.GetFont();
  const int u = std::max(1, Unit);
  int gw = 0, gh = 0;
  if (!GlyphIsEmpty(Glyph)) {
    gw = Glyph->GetWidth() / std::max(1, NumGlyphs) * u;
    gh = Glyph->GetHeight() * u;
  }
  int tw = TextWidthOf(font, text), th = text.empty() ? 0 : TextHeightOf(font);
  bool horiz = Layout == blGlyphLeft || Layout == blGlyphRight;
  int space = (gw > 0 && !text.empty()) ? Spacing : 0;
  int totalW = horiz ? gw + space + tw : std::max(gw, tw);
  int totalH = horiz ? std::max(gh, th) : gh + space + th;
  int x = Margin >= 0 && Layout == blGlyphLeft ? R.Left + Margin : R.Left + (R.Width() - totalW) / 2;
  int y = Margin >= 0 && Layout == blGlyphTop ? R.Top + Margin : R.Top + (R.Height() - totalH) / 2;
  int gx = x, gy = y, tx = x, ty = y;
  switch (Layout) {
    case blGlyphLeft: gy = y + (totalH - gh) / 2; tx = x + gw + space; ty = y + (totalH - th) / 2; break;
    case blGlyphRight: tx = x; ty = y + (totalH - th) / 2; gx = x + tw + space; gy = y + (totalH - gh) / 2; break;
    case blGlyphTop: gx = x + (totalW - gw) / 2; tx = x + (totalW - tw) / 2; ty = y + gh + space; break;
    case blGlyphBottom: tx = x + (totalW - tw) / 2; gx = x + (totalW - gw) / 2; gy = y + th + space; break;
  }
  if (gw > 0) {
    int index = std::clamp(Index, 0, std::max(1, NumGlyphs) - 1);
    if (NumGlyphs <= 1 && u == 1) {
      Canvas.Draw(gx, gy, Glyph);
    } else {
      // The glyph's part, each of its pixels a u x u block.
      TBitmap part(gw, gh);
      for (int row = 0; row < gh; ++row) {
        const uint32_t* src = Glyph->ScanLine(row / u) + index * (gw / u);
        uint32_t* dst = part.ScanLine(row);
        for (int col = 0; col < gw; ++col) dst[col] = src[col / u];
      }
      part.SetTransparent(Glyph->GetTransparent());
      if (Glyph->GetTransparentMode() == tmFixed) part.SetTransparentColor(Glyph->GetTransparentColor());
      Canvas.Draw(gx, gy, &part);
    }
  }
  if (!text.empty()) {
    TColor saved = font->GetColor();
    if (!Enabled) font->SetColor(clGrayText);
    TBrushStyle bs = Canvas.GetBrush()->GetStyle();
    Canvas.GetBrush()->SetStyle(bsClear);
    Canvas.TextOut(tx, ty, text);
    Canvas.GetBrush()->SetStyle(bs);
    font->SetColor(saved);
  }
}

void DrawKindGlyph(TCanvas& Canvas, const TRect& R, TBitBtnKind Kind, const std::string& Caption,
                   bool Enabled, int Unit) {
  // A 12 x 12 mark drawn in code, so that the standard kinds need no image files.
  TBitmap mark(12, 12);
  FillRectColor(*mark.GetCanvas(), TRect{0, 0, 12, 12}, clFuchsia);
  TColor c = !Enabled ? clGrayText : Kind == bkCancel || Kind == bkNo || Kind == bkAbort ? clRed
                                                                                        : clGreen;
  TBrush b(c);
  if (Kind == bkCancel || Kind == bkNo || Kind == bkAbort) {
    for (int i = 1; i < 11; ++i) {
      mark.GetCanvas()->FillRect(TRect{i, i, i + 2, i + 1}, b);
      mark.GetCanvas()->FillRect(TRect{11 - i - 1, i, 11 - i + 1, i + 1}, b);
    }
  } else if (Kind == bkOK || Kind == bkYes || Kind == bkAll) {
    DrawCheckMark(*mark.GetCanvas(), TRect{0, 0, 12, 12}, c);
  } else {
    DrawGlyphAndCaption(Canvas, R, nullptr, 1, 0, Caption, blGlyphLeft, -1, 4 * Unit, Enabled, Unit);
    return;
  }
  mark.SetTransparent(true);
  mark.SetTransparentColor(clFuchsia);
  DrawGlyphAndCaption(Canvas, R, &mark, 1, 0, Caption, blGlyphLeft, -1, 4 * Unit, Enabled, Unit);
}
