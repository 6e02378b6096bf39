// Colours.
//
//   TColor            a 32-bit colour value: 0x00BBGGRR for an explicit colour, or a system
//                     colour (high bit set, low byte the index into the system colour table).
//   clBlack .. clWhite, clMoneyGreen, clSkyBlue, clCream, clMedGray   explicit colours
//   clScrollBar .. clMenuBar (clWindow = 0x80000005, clWindowText = 0x80000008, clBtnFace =
//                     0x8000000F, clHighlight = 0x8000000D, ...)       system colours
//   clNone, clDefault special values (no colour / the control's default)
//   RGB(r, g, b) -> TColor, GetRValue / GetGValue / GetBValue
//   ColorToRGB(c)     resolves a system colour through the one system colour table; returns
//                     0x00BBGGRR (explicit colours are masked to their 24 colour bits)
//   ColorToIdent / IdentToColor       "clWindow" <-> clWindow (case-insensitive on reading;
//                     the aliases clLtGray and clDkGray are read too)
//   ColorToString     the ident, or "$00BBGGRR" for a colour without a name
//   StringToColor     an ident or an integer ("$00CCBDB5", "13417909", "-2147483643");
//                     EConvertError for anything else
//   ColorToPixel(c)   the 0xAARRGGBB pixel value (opaque) a bitmap stores for a colour
//   TypeInfoOf<TColor>()   "TColor", an integer type whose values form files write by name
//                     where one exists (clWindow) and as a number otherwise
#pragma once
#include <functional>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/classes/TypeInfo.h"

// The value of system colour table index `index` (the high bit marks a system colour).
constexpr int32_t MakeSysColor(uint32_t index) {
  return static_cast<int32_t>(0x80000000u | index);
}

enum TColor : int32_t {
  clBlack = 0x000000,
  clMaroon = 0x000080,
  clGreen = 0x008000,
  clOlive = 0x008080,
  clNavy = 0x800000,
  clPurple = 0x800080,
  clTeal = 0x808000,
  clGray = 0x808080,
  clSilver = 0xC0C0C0,
  clRed = 0x0000FF,
  clLime = 0x00FF00,
  clYellow = 0x00FFFF,
  clBlue = 0xFF0000,
  clFuchsia = 0xFF00FF,
  clAqua = 0xFFFF00,
  clWhite = 0xFFFFFF,
  clLtGray = 0xC0C0C0,
  clDkGray = 0x808080,
  clMoneyGreen = 0xC0DCC0,
  clSkyBlue = 0xF0CAA6,
  clCream = 0xF0FBFF,
  clMedGray = 0xA4A0A0,

  clSystemColor = MakeSysColor(0),
  clScrollBar = MakeSysColor(0),
  clBackground = MakeSysColor(1),
  clActiveCaption = MakeSysColor(2),
  clInactiveCaption = MakeSysColor(3),
  clMenu = MakeSysColor(4),
  clWindow = MakeSysColor(5),
  clWindowFrame = MakeSysColor(6),
  clMenuText = MakeSysColor(7),
  clWindowText = MakeSysColor(8),
  clCaptionText = MakeSysColor(9),
  clActiveBorder = MakeSysColor(10),
  clInactiveBorder = MakeSysColor(11),
  clAppWorkSpace = MakeSysColor(12),
  clHighlight = MakeSysColor(13),
  clHighlightText = MakeSysColor(14),
  clBtnFace = MakeSysColor(15),
  clBtnShadow = MakeSysColor(16),
  clGrayText = MakeSysColor(17),
  clBtnText = MakeSysColor(18),
  clInactiveCaptionText = MakeSysColor(19),
  clBtnHighlight = MakeSysColor(20),
  cl3DDkShadow = MakeSysColor(21),
  cl3DLight = MakeSysColor(22),
  clInfoText = MakeSysColor(23),
  clInfoBk = MakeSysColor(24),
  clHotLight = MakeSysColor(26),
  clGradientActiveCaption = MakeSysColor(27),
  clGradientInactiveCaption = MakeSysColor(28),
  clMenuHighlight = MakeSysColor(29),
  clMenuBar = MakeSysColor(30),

  clNone = 0x1FFFFFFF,
  clDefault = 0x20000000,
};

constexpr TColor RGB(uint8_t r, uint8_t g, uint8_t b) {
  return static_cast<TColor>(uint32_t(r) | (uint32_t(g) << 8) | (uint32_t(b) << 16));
}
constexpr uint8_t GetRValue(int32_t rgb) { return static_cast<uint8_t>(rgb & 0xFF); }
constexpr uint8_t GetGValue(int32_t rgb) { return static_cast<uint8_t>((rgb >> 8) & 0xFF); }
constexpr uint8_t GetBValue(int32_t rgb) { return static_cast<uint8_t>((rgb >> 16) & 0xFF); }

constexpr bool IsSystemColor(TColor c) { return static_cast<uint32_t>(c) & 0x80000000u; }

// The system colour of table index `index` as 0x00BBGGRR; 0 (black) for an index outside it.
int32_t GetSysColor(int index);
int32_t ColorToRGB(TColor c);

// 0xAARRGGBB, fully opaque.
inline uint32_t ColorToPixel(TColor c) {
  uint32_t rgb = static_cast<uint32_t>(ColorToRGB(c));
  return 0xFF000000u | ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}
// The explicit TColor of a pixel value (alpha ignored).
constexpr TColor PixelToColor(uint32_t px) {
  return static_cast<TColor>(((px >> 16) & 0xFF) | (px & 0xFF00) | ((px & 0xFF) << 16));
}

bool ColorToIdent(int32_t color, std::string& ident);
bool IdentToColor(std::string_view ident, int32_t& color);
// Every colour name, in the order of the table (the standard colours, then the system colours).
void GetColorValues(const std::function<void(const std::string&)>& proc);
std::string ColorToString(TColor c);
TColor StringToColor(const std::string& s);

// The ident functions in the form the type information takes them.
bool ColorIntToIdent(int64_t color, std::string& ident);
bool ColorIdentToInt(const std::string& ident, int64_t& color);
VRQ_INT_TYPEINFO(TColor, "TColor", ColorIntToIdent, ColorIdentToInt);
