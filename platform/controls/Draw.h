// Drawing helpers the controls share: 3D frames and bevels, button faces, text placed in a
// rectangle, the single-line edit's text with selection and caret, glyphs and small marks.
// All take a canvas whose logical coordinates are the control's own.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls/ControlTypes.h"
#include "platform/graphics/Graphics.h"

void FillRectColor(TCanvas& Canvas, const TRect& R, TColor Color);
void FrameRectColor(TCanvas& Canvas, const TRect& R, TColor Color);
void FillRectWithBrush(TCanvas& Canvas, const TRect& R);
// A one-pixel ring: top and left edges in TopLeft, bottom and right in BottomRight.
void DrawRing(TCanvas& Canvas, const TRect& R, TColor TopLeft, TColor BottomRight);
// The two-ring sunken frame of edits and list boxes (2 pixels).
void DrawSunkenEdge(TCanvas& Canvas, const TRect& R);
// A one-pixel border in the window-frame colour.
void DrawSingleBorder(TCanvas& Canvas, const TRect& R);
// Bevel rings (raised: light top-left, shadow bottom-right); returns the rectangle inside.
TRect DrawBevel(TCanvas& Canvas, TRect R, bool Raised, int Width);
// A push-button face: filled with clBtnFace, raised or pressed 3D edges.
void DrawButtonFace(TCanvas& Canvas, const TRect& R, bool Pressed, bool Flat);
void FillDitherRect(TCanvas& Canvas, const TRect& R);
void DrawTab(TCanvas& Canvas, const TRect& R, bool Active, TColor Face);

void SetCanvasFont(TCanvas& Canvas, TFont* Font);
void SetCanvasFontColor(TCanvas& Canvas, TColor Color);
void SetCanvasBrushColor(TCanvas& Canvas, TColor Color);
// One line of text in R (no background), placed by alignment and layout.
void DrawTextWithFont(TCanvas& Canvas, const TRect& R, const std::string& Text,
                      TAlignment Alignment, TTextLayout Layout);
// The rows [Top, Bottom) of R that DrawTextWithFont(.., R, Text, .., Layout) touches (within
// R, which clips the text); Top == Bottom when it draws nothing.
void TextInkRows(TFont* Font, const TRect& R, const std::string& Text, TTextLayout Layout,
                 int& Top, int& Bottom);
void DrawFocusRectOn(TCanvas& Canvas, const TRect& R);

int TextWidthOf(TFont* Font, std::string_view Text);
int TextHeightOf(TFont* Font);
// '&' accelerator marks removed ("&&" is one '&').
std::string StripAccel(const std::string& Text);
// True when Caption marks C (either case) as its accelerator ("&Name" for N).
bool IsAccel(char C, const std::string& Caption);
// Lines of Text broken at spaces to fit Width.
std::vector<std::string> WrapText(TFont* Font, const std::string& Text, int Width);

// Where the text of a single-line edit starts in R: alignment, and for left-aligned text
// scrolled so that the caret stays visible.
int EditTextOrigin(TFont* Font, const TRect& R, const std::string& Text, int Caret,
                   TAlignment Alignment);
// The text of a single-line edit with its selection (highlight colours) and caret, in the
// canvas font (whose colour is the text colour).
void DrawEditText(TCanvas& Canvas, const TRect& R, const std::string& Text, int SelStart,
                  int SelLength, int Caret, bool ShowSelection, bool ShowCaret,
                  TAlignment Alignment);

// The size of one pixel of the small drawn marks below at a display scale (percent): a whole
// number of pixels, so that the marks stay crisp.
int GlyphUnit(int Percent);
void DrawArrowGlyph(TCanvas& Canvas, const TRect& R, TColor Color, int Unit = 1);
void DrawCheckMark(TCanvas& Canvas, const TRect& R, TColor Color, int Unit = 1);
bool GlyphIsEmpty(const TBitmap* Glyph);
// A glyph (image Index of NumGlyphs side by side) and a caption laid out in R; each pixel of
// the glyph drawn as a Unit x Unit block (GlyphUnit) on a scaled form.
void DrawGlyphAndCaption(TCanvas& Canvas, const TRect& R, TBitmap* Glyph, int NumGlyphs,
                         int Index, const std::string& Caption, TButtonLayout Layout,
                         int Margin, int Spacing, bool Enabled, int Unit = 1);
// The mark of a standard bitmap-button kind (a check for OK, a cross for Cancel ...) and
// its caption.
void DrawKindGlyph(TCanvas& Canvas, const TRect& R, TBitBtnKind Kind, const std::string& Caption,
                   bool Enabled, int Unit = 1);
