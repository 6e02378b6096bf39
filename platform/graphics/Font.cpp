#include "platform/graphics/Font.h"

#include <cmath>

#include "platform/graphics/FontFace.h"
#include "platform/rtl/Strings.h"

namespace {

struct CharsetName {
  TFontCharset Value;
  const char* Name;
};
constexpr CharsetName kCharsetNames[] = {
    {ANSI_CHARSET, "ANSI_CHARSET"},
    {DEFAULT_CHARSET, "DEFAULT_CHARSET"},
    {SYMBOL_CHARSET, "SYMBOL_CHARSET"},
    {MAC_CHARSET, "MAC_CHARSET"},
    {SHIFTJIS_CHARSET, "SHIFTJIS_CHARSET"},
    {HANGEUL_CHARSET, "HANGEUL_CHARSET"},
    {JOHAB_CHARSET, "JOHAB_CHARSET"},
    {GB2312_CHARSET, "GB2312_CHARSET"},
    {CHINESEBIG5_CHARSET, "CHINESEBIG5_CHARSET"},
    {GREEK_CHARSET, "GREEK_CHARSET"},
    {TURKISH_CHARSET, "TURKISH_CHARSET"},
    {VIETNAMESE_CHARSET, "VIETNAMESE_CHARSET"},
    {HEBREW_CHARSET, "HEBREW_CHARSET"},
    {ARABIC_CHARSET, "ARABIC_CHARSET"},
    {BALTIC_CHARSET, "BALTIC_CHARSET"},
    {RUSSIAN_CHARSET, "RUSSIAN_CHARSET"},
    {THAI_CHARSET, "THAI_CHARSET"},
    {EASTEUROPE_CHARSET, "EASTEUROPE_CHARSET"},
    {OEM_CHARSET, "OEM_CHARSET"},
};

}  // namespace

bool CharsetToIdent(int64_t charset, std::string& ident) {
  for (const CharsetName& n : kCharsetNames)
    if (n.Value == charset) {
      ident = n.Name;
      return true;
    }
  return false;
}

bool IdentToCharset(const std::string& ident, int64_t& charset) {
  for (const CharsetName& n : kCharsetNames)
    if (SameText(ident, n.Name)) {
      charset = n.Value;
      return true;
    }
  return false;
}

void GetCharsetValues(const std::function<void(const std::string&)>& proc) {
  for (const CharsetName& n : kCharsetNames) proc(n.Name);
}

VRQ_PUBLISH(TFont) {
  // A font's description is always written: the form then shows the same text everywhere.
  p.Prop("Charset", &TFont::GetCharset, &TFont::SetCharset).NoDefault();
  p.Prop("Color", &TFont::GetColor, &TFont::SetColor).NoDefault();
  p.Prop("Height", &TFont::GetHeight, &TFont::SetHeight).NoDefault().Pixels();
  p.Prop("Name", &TFont::GetName, &TFont::SetName).NoDefault();
  p.Prop("Pitch", &TFont::GetPitch, &TFont::SetPitch).Default(fpDefault);
  p.Prop("Size", &TFont::GetSize, &TFont::SetSize).Stored(false);
  p.Prop("Style", &TFont::GetStyle, &TFont::SetStyle).NoDefault();
}

void TFont::Assign(TPersistent* source) {
  if (auto* f = dynamic_cast<TFont*>(source)) {
    if (f == this) return;
    const bool same = f->FName == FName && f->FHeight == FHeight && f->FStyle == FStyle &&
                      f->FColor == FColor && f->FCharset == FCharset && f->FPitch == FPitch &&
                      f->FPixelsPerInch == FPixelsPerInch;
    if (same) {
      if (!FFace) FFace = f->FFace;
      return;
    }
    FName = f->FName;
    FHeight = f->FHeight;
    FPixelsPerInch = f->FPixelsPerInch;
    FStyle = f->FStyle;
    FColor = f->FColor;
    FCharset = f->FCharset;
    FPitch = f->FPitch;
    Changed();
    // Same name, height and style, so the same face: a canvas taking a control's font on
    // every paint need not look it up again.
    if (f->FFace) FFace = f->FFace;
    return;
  }
  inherited::Assign(source);
}

void TFont::Changed() {
  FFace = nullptr;
  inherited::Changed();
}

void TFont::SetName(const std::string& value) {
  if (value == FName || value.empty()) return;
  FName = value;
  Changed();
}

void TFont::SetHeight(int value) {
  if (value == FHeight) return;
  FHeight = value;
  Changed();
}

int TFont::GetSize() const {
  return -static_cast<int>(std::lround(FHeight * 72.0 / FPixelsPerInch));
}

void TFont::SetSize(int value) {
  SetHeight(-static_cast<int>(std::lround(value * double(FPixelsPerInch) / 72.0)));
}

void TFont::ScaleBy(int M, int D) {
  if (M == D || M <= 0 || D <= 0) return;
  FPixelsPerInch = static_cast<int>(std::lround(double(FPixelsPerInch) * M / D));
  FHeight = static_cast<int>(std::lround(double(FHeight) * M / D));
  Changed();
}

void TFont::SetStyle(TFontStyles value) {
  if (value == FStyle) return;
  FStyle = value;
  Changed();
}

void TFont::SetColor(TColor value) {
  if (value == FColor) return;
  FColor = value;
  // The colour does not change the face.
  TGraphicsObject::Changed();
}

void TFont::SetCharset(TFontCharset value) {
  if (value == FCharset) return;
  FCharset = value;
  Changed();
}

void TFont::SetPitch(TFontPitch value) {
  if (value == FPitch) return;
  FPitch = value;
  Changed();
}

TFontFace* TFont::Face() const {
  if (!FFace)
    FFace = TFontFace::Get(FName, FHeight, FStyle.Contains(fsBold), FStyle.Contains(fsItalic));
  return FFace;
}
