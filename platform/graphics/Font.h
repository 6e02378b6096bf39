// Fonts.
//
//   TFont : TGraphicsObject (change notification through OnChange, Assign(TFont*))
//     Name     family name, Windows-1252 (default "MS Sans Serif"). "MS Sans Serif", "Arial"
//              and the other classic names map through fontconfig to the installed sans face;
//              a name that is not installed falls back to DejaVu Sans (see FontFace.h).
//     Height   pixels: negative = character height (em size), positive = cell height
//              (ascent + descent). Default -11.
//     Size     points at GetPixelsPerInch() (96 unless scaled): Height = -round(Size * ppi / 72),
//              and Size reads back as -round(Height * 72 / ppi). Setting one changes the other.
//     ScaleBy(M, D)  a font of a form scaled for the display: the pixel height and the pixels per
//              inch are multiplied by M / D, so its points stay what they were.
//     Style    TFontStyles: fsBold, fsItalic, fsUnderline, fsStrikeOut
//     Color    TColor (default clWindowText)
//     Charset  TFontCharset, kept as state (default DEFAULT_CHARSET); text is Windows-1252
//     Pitch    fpDefault, fpVariable, fpFixed, kept as state
//     Face()   the rendered face for the current Name/Height/Style (cached; cheap to call)
#pragma once
#include <cstdint>
#include <functional>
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

// The character set a font was chosen for; kept as state (text is always Windows-1252). Form
// files write the names (DEFAULT_CHARSET), other values as numbers.
enum TFontCharset : uint8_t {
  ANSI_CHARSET = 0,
  DEFAULT_CHARSET = 1,
  SYMBOL_CHARSET = 2,
  MAC_CHARSET = 77,
  SHIFTJIS_CHARSET = 128,
  HANGEUL_CHARSET = 129,
  JOHAB_CHARSET = 130,
  GB2312_CHARSET = 134,
  CHINESEBIG5_CHARSET = 136,
  GREEK_CHARSET = 161,
  TURKISH_CHARSET = 162,
  VIETNAMESE_CHARSET = 163,
  HEBREW_CHARSET = 177,
  ARABIC_CHARSET = 178,
  BALTIC_CHARSET = 186,
  RUSSIAN_CHARSET = 204,
  THAI_CHARSET = 222,
  EASTEUROPE_CHARSET = 238,
  OEM_CHARSET = 255,
};
bool CharsetToIdent(int64_t charset, std::string& ident);
bool IdentToCharset(const std::string& ident, int64_t& charset);
// The names in value order.
void GetCharsetValues(const std::function<void(const std::string&)>& proc);
VRQ_INT_TYPEINFO(TFontCharset, "TFontCharset", CharsetToIdent, IdentToCharset);

class TFont : public TGraphicsObject {
  VRQ_CLASS(TFont, TGraphicsObject)
 public:
  // The resolution fonts are designed at.
  static constexpr int DesignPixelsPerInch = 96;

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

  int GetPixelsPerInch() const { return FPixelsPerInch; }
  void ScaleBy(int M, int D);

  TFontFace* Face() const;

 protected:
  void Changed() override;

 private:
  std::string FName = "MS Sans Serif";
  int FHeight = -11;
  int FPixelsPerInch = DesignPixelsPerInch;
  TFontStyles FStyle;
  TColor FColor = clWindowText;
  TFontCharset FCharset = DEFAULT_CHARSET;
  TFontPitch FPitch = fpDefault;
  mutable TFontFace* FFace = nullptr;  // resolved on first use after a change
};
