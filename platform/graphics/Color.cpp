#include "platform/graphics/Color.h"

#include <cstdio>

#include "platform/rtl/SysUtils.h"

namespace {

// The system colour table: the classic desktop scheme, as 0x00BBGGRR. One table for the whole
// process so that every control resolves a system colour to the same pixels.
constexpr int32_t kSysColors[] = {
    RGB(192, 192, 192),  //  0 clScrollBar
    RGB(0, 128, 128),    //  1 clBackground
    RGB(0, 0, 128),      //  2 clActiveCaption
    RGB(128, 128, 128),  //  3 clInactiveCaption
    RGB(192, 192, 192),  //  4 clMenu
    RGB(255, 255, 255),  //  5 clWindow
    RGB(0, 0, 0),        //  6 clWindowFrame
    RGB(0, 0, 0),        //  7 clMenuText
    RGB(0, 0, 0),        //  8 clWindowText
    RGB(255, 255, 255),  //  9 clCaptionText
    RGB(192, 192, 192),  // 10 clActiveBorder
    RGB(192, 192, 192),  // 11 clInactiveBorder
    RGB(128, 128, 128),  // 12 clAppWorkSpace
    RGB(0, 0, 128),      // 13 clHighlight
    RGB(255, 255, 255),  // 14 clHighlightText
    RGB(192, 192, 192),  // 15 clBtnFace
    RGB(128, 128, 128),  // 16 clBtnShadow
    RGB(128, 128, 128),  // 17 clGrayText
    RGB(0, 0, 0),        // 18 clBtnText
    RGB(192, 192, 192),  // 19 clInactiveCaptionText
    RGB(255, 255, 255),  // 20 clBtnHighlight
    RGB(0, 0, 0),        // 21 cl3DDkShadow
    RGB(223, 223, 223),  // 22 cl3DLight
    RGB(0, 0, 0),        // 23 clInfoText
    RGB(255, 255, 225),  // 24 clInfoBk
    RGB(0, 0, 0),        // 25 (unused)
    RGB(0, 0, 255),      // 26 clHotLight
    RGB(16, 132, 208),   // 27 clGradientActiveCaption
    RGB(181, 181, 181),  // 28 clGradientInactiveCaption
    RGB(0, 0, 128),      // 29 clMenuHighlight
    RGB(192, 192, 192),  // 30 clMenuBar
};

struct ColorName {
  int32_t Value;
  const char* Name;
};

// Names in the order a form file prefers them: the first entry for a value is its ident.
constexpr ColorName kColorNames[] = {
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clMoneyGreen, "clMoneyGreen"},
    {clSkyBlue, "clSkyBlue"},
    {clCream, "clCream"},
    {clMedGray, "clMedGray"},
    {clActiveBorder, "clActiveBorder"},
    {clActiveCaption, "clActiveCaption"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clBackground, "clBackground"},
    {clBtnFace, "clBtnFace"},
    {clBtnHighlight, "clBtnHighlight"},
    {clBtnShadow, "clBtnShadow"},
    {clBtnText, "clBtnText"},
    {clCaptionText, "clCaptionText"},
    {clDefault, "clDefault"},
    {clGradientActiveCaption, "clGradientActiveCaption"},
    {clGradientInactiveCaption, "clGradientInactiveCaption"},
    {clGrayText, "clGrayText"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clHotLight, "clHotLight"},
    {clInactiveBorder, "clInactiveBorder"},
    {clInactiveCaption, "clInactiveCaption"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clInfoBk, "clInfoBk"},
    {clInfoText, "clInfoText"},
    {clMenu, "clMenu"},
    {clMenuBar, "clMenuBar"},
    {clMenuHighlight, "clMenuHighlight"},
    {clMenuText, "clMenuText"},
    {clNone, "clNone"},
    {clScrollBar, "clScrollBar"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clWindowText, "clWindowText"},
    // Read-only aliases (their values already have a name above).
    {clLtGray, "clLtGray"},
    {clDkGray, "clDkGray"},
};

}  // namespace

int32_t GetSysColor(int index) {
  if (index < 0 || index >= static_cast<int>(std::size(kSysColors))) return 0;
  return kSysColors[index];
}

int32_t ColorToRGB(TColor c) {
  uint32_t v = static_cast<uint32_t>(c);
  if (v & 0x80000000u) return GetSysColor(static_cast<int>(v & 0xFF));
  return static_cast<int32_t>(v & 0x00FFFFFFu);
}

bool ColorToIdent(int32_t color, std::string& ident) {
  for (const ColorName& n : kColorNames)
    if (n.Value == color) {
      ident = n.Name;
      return true;
    }
  return false;
}

void GetColorValues(const std::function<void(const std::string&)>& proc) {
  for (const ColorName& n : kColorNames) proc(n.Name);
}

bool IdentToColor(std::string_view ident, int32_t& color) {
  for (const ColorName& n : kColorNames)
    if (SameText(ident, n.Name)) {
      color = n.Value;
      return true;
    }
  return false;
}

bool ColorIntToIdent(int64_t color, std::string& ident) {
  if (color < INT32_MIN || color > INT32_MAX) return false;
  return ColorToIdent(static_cast<int32_t>(color), ident);
}

bool ColorIdentToInt(const std::string& ident, int64_t& color) {
  int32_t v = 0;
  if (!IdentToColor(ident, v)) return false;
  color = v;
  return true;
}

std::string ColorToString(TColor c) {
  std::string ident;
  if (ColorToIdent(c, ident)) return ident;
  return "$" + IntToHex(static_cast<uint32_t>(c), 8);
}

TColor StringToColor(const std::string& s) {
  int32_t v = 0;
  if (IdentToColor(s, v)) return static_cast<TColor>(v);
  int64_t n = 0;
  // Hex text up to $FFFFFFFF stands for the 32-bit pattern (system colours are written so).
  if (!TryStrToInt64(s, n) || n < INT32_MIN || n > UINT32_MAX)
    throw EConvertError("'" + s + "' is not a valid color value");
  return static_cast<TColor>(static_cast<int32_t>(static_cast<uint32_t>(n)));
}
