// Fonts.
//
//   TFont : TGraphicsObject (change notification through OnChange, Assign(TFont*))
//     Name     family name, Windows-1252 (default "MS Sans Serif"). "MS Sans Serif", "Arial"
//              and the other classic names map through fontconfig to the installed sans face;
//              a name that is not installed falls back to DejaVu Sans (see FontFace.h).
//     Height   pixels: negative = character height (em size), positive = cell height
//              (ascent + descent). Default -11.
//     Size     points at PixelsPerInch (96): Height = -round(Size * 96 / 72), and Size reads
//              back as -round(Height * 72 / 96). Setting one changes the other.
//     Style    TFontStyles: fsBold, fsItalic, fsUnderline, fsStrikeOut
//     Color    TColor (default clWindowText)
//     Charset  TFontCharset, kept as state (default DEFAULT_CHARSET); text is Windows-1252
//     Pitch    fpDefault, fpVariable, fpFixed, kept as state
//     Face()   the rendered face for the current Name/Height/Style (cached; cheap to call)
#pragma once
#include <cstdint>
#include <string>

#include "platform/classes/Classes.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/GraphicsObjects.h"

class TFontFace;

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
VRQ_ENUM(TFontStyle, "fsBold", "fsItalic", "fsUnderline", "fsStrikeOut");
using TFontStyles = SetOf<TFontStyle>;

enum TFontPitch { fpDefault, fpVariable, fpFixed };
VRQ_ENUM(TFontPitch, "fpDefault", "fpVariable", "fpFixed");

using TFontCharset = Byte;
inline constexpr TFontCharset ANSI_CHARSET = 0;
inline constexpr TFontCharset DEFAULT_CHARSET = 1;
inline constexpr TFontCharset SYMBOL_CHARSET = 2;
inline constexpr TFontCharset MAC_CHARSET = 77;
inline constexpr TFontCharset SHIFTJIS_CHARSET = 128;
inline constexpr TFontCharset HANGEUL_CHARSET = 129;
inline constexpr TFontCharset JOHAB_CHARSET = 130;
inline constexpr TFontCharset GB2312_CHARSET = 134;
inline constexpr TFontCharset CHINESEBIG5_CHARSET = 136;
inline constexpr TFontCharset GREEK_CHARSET = 161;
inline constexpr TFontCharset TURKISH_CHARSET = 162;
inline constexpr TFontCharset VIETNAMESE_CHARSET = 163;
inline constexpr TFontCharset HEBREW_CHARSET = 177;
inline constexpr TFontCharset ARABIC_CHARSET = 178;
inline constexpr TFontCharset BALTIC_CHARSET = 186;
inline constexpr TFontCharset RUSSIAN_CHARSET = 204;
inline constexpr TFontCharset THAI_CHARSET = 222;
inline constexpr TFontCharset EASTEUROPE_CHARSET = 238;
inline constexpr TFontCharset OEM_CHARSET = 255;

class TFont : public TGraphicsObject {
  VRQ_CLASS(TFont, TGraphicsObject)
 public:
  static constexpr int PixelsPerInch = 96;

  TFont() = default;
  void Assign(TPersistent* source) override;

  const std::string& GetName() const { return FName; }
  void SetName(const std::string& value);
  int GetHeight() const { return FHeight; }
  void SetHeight(int value);
  int GetSize() const;
  void SetSize(int value);
  TFontStyles GetStyle() const { return FStyle; }
  void SetStyle(TFontStyles value);
  TColor GetColor() const { return FColor; }
  void SetColor(TColor value);
  TFontCharset GetCharset() const { return FCharset; }
  void SetCharset(TFontCharset value);
  TFontPitch GetPitch() const { return FPitch; }
  void SetPitch(TFontPitch value);

  TFontFace* Face() const;

 protected:
  void Changed() override;

 private:
  std::string FName = "MS Sans Serif";
  int FHeight = -11;
  TFontStyles FStyle;
  TColor FColor = clWindowText;
  TFontCharset FCharset = DEFAULT_CHARSET;
  TFontPitch FPitch = fpDefault;
  mutable TFontFace* FFace = nullptr;  // resolved on first use after a change
};
