#include "vrqdbrt/VRQNKTDBCurrEdit.h"

#include <cmath>

#include "core/VRQCurrencyParts.h"
#include "core/VRQMessages.h"
#include "core/VRQNumbers.h"
#include "platform/controls/Grid.h"
#include "platform/rtl/Strings.h"

namespace {

constexpr const char* kVRQCurrencyFieldsOnly = "Only 32-bit Integer type Fields permitted.";
constexpr const char* kCurrencyFieldsOnly = "Only Currency type Fields permitted.";

// The currency options a text is read with: only the currency string matters to the parsers
// (empty: the system's).
TVRQCurrencyOptions ParseOptions(const std::string& CurrencyStr) {
  TVRQCurrencyOptions O;
  O.CurrencyString = CurrencyStr;
  return O;
}

}  // namespace

// ---- TVRQDbBaseCurrEdit ---------------------------------------------------------------------

TVRQDbBaseCurrEdit::TVRQDbBaseCurrEdit(TComponent* AOwner) : TVRQDbBaseEdit(AOwner) {
  FBlankWhenZero = false;
  FDecimalPlaces = 2;
  FShowThousandSeparators = false;
  FDecimalsLimit = 2;
  FFormatType = ecfPlain;
  GetCurrencySettings(FCurrencyStr, FCurrencyFormat, FNegativeFormat);
  FFloatValue = 0;
  FBoundLower = 0;
  FBoundUpper = 0;
}

void TVRQDbBaseCurrEdit::SetFormatType(TVRQCurrencyFormatType Value) {
  if (FFormatType == Value) return;
  FFormatType = Value;
  GetCurrencySettings(FCurrencyStr, FCurrencyFormat, FNegativeFormat);
  DisplayText();
}

void TVRQDbBaseCurrEdit::SetCurrencyStr(const std::string& Value) {
  const std::string Trimmed = Trim(Value);
  if (Trimmed == FCurrencyStr || !VRQCustomFormatAllowed(*this, FFormatType, "CurrencyStr"))
    return;
  FCurrencyStr = Trimmed;
  DisplayText();
}

void TVRQDbBaseCurrEdit::SetCurrencyFormat(TCurrencyFormatType Value) {
  if (Value == FCurrencyFormat || !VRQCustomFormatAllowed(*this, FFormatType, "CurrencyFormat"))
    return;
  FCurrencyFormat = Value;
  DisplayText();
}

void TVRQDbBaseCurrEdit::SetNegativeFormat(TNegativeFormatType Value) {
  if (Value == FNegativeFormat || !VRQCustomFormatAllowed(*this, FFormatType, "NegativeFormat"))
    return;
  FNegativeFormat = Value;
  DisplayText();
}

void TVRQDbBaseCurrEdit::SetDecimalPlaces(Byte Value) {
  if (Value == FDecimalPlaces || !VRQDecimalPlacesAllowed(Value, FDecimalsLimit)) return;
  FDecimalPlaces = Value;
  DisplayText();
}

#define VRQ_DISPLAY_SETTER(Type, Name)             \
  void TVRQDbBaseCurrEdit::Set##Name(Type Value) { \
    if (F##Name == Value) return;                  \
    F##Name = Value;                               \
    DisplayText();                                 \
  }
VRQ_DISPLAY_SETTER(bool, BlankWhenZero)
VRQ_DISPLAY_SETTER(bool, ShowThousandSeparators)
VRQ_DISPLAY_SETTER(TColor, ColorFontNeg)
VRQ_DISPLAY_SETTER(TColor, ColorFontPos)
#undef VRQ_DISPLAY_SETTER

void TVRQDbBaseCurrEdit::SetBoundLower(Extended Value) {
  if (Value != FBoundLower) FBoundLower = Value;
}

void TVRQDbBaseCurrEdit::SetBoundUpper(Extended Value) {
  if (Value != FBoundUpper) FBoundUpper = Value;
}

void TVRQDbBaseCurrEdit::SetFloatValue(Extended Value) {
  if (Value == FFloatValue && !FNull) return;
  FFloatValue = Value;
  FDataLink->Modified();
  SetNull(false);
  DisplayText();
}

Int64 TVRQDbBaseCurrEdit::GetInt64() {
  Convert2Value();
  const Extended Value = GetFloatValue();
  const Extended Whole = std::trunc(std::fabs(Value) + 0.5L / IntPower(10, FDecimalsLimit));
  return Int64(Whole) * VRQSign(Value);
}

void TVRQDbBaseCurrEdit::Change() {
  if (!ComponentState().Contains(csLoading) && !GetRedisplaying()) {
    try {
      Convert2Value();
    } catch (const EConvertError&) {
      // Any character can be typed (a currency string may hold any), so a half-typed text can
      // be no amount; leaving the edit converts it again and reports it.
    }
  }
  TVRQNKTCustomDbEdit::Change();
}

TVRQCurrencyOptions TVRQDbBaseCurrEdit::FormatOptions(bool BlankWhenZero) const {
  return VRQCurrencyFormatOptions(FFormatType, BlankWhenZero, FCurrencyStr, FCurrencyFormat,
                                  FNegativeFormat);
}

void TVRQDbBaseCurrEdit::ColorBySign(bool Negative) {
  if (GetParent() && GetParent()->InheritsFrom(TCustomGrid::StaticClass())) return;
  const TColor Want = Negative ? FColorFontNeg : FColorFontPos;
  if (GetFont()->GetColor() == Want) return;
  GetFont()->SetColor(Want);
  Invalidate();
}

// ---- TVRQDbCurrEdit -------------------------------------------------------------------------

TVRQDbCurrEdit::TVRQDbCurrEdit(TComponent* AOwner)
    : TVRQDbBaseCurrEdit(AOwner),
      FValueCore(*this, *this, FAmount, &TVRQDbBaseEdit::IsVRQCurrencyField,
                 kVRQCurrencyFieldsOnly) {
  FTyped = &FValueCore;
  FAmount = TVRQCurrency{0};
  FLowerBound = FUpperBound = TVRQCurrency{0};
  DisplayText();
}

void TVRQDbCurrEdit::SetCurrencyValue(TVRQCurrency Value) {
  if (Value == FAmount && !FNull && FBeyond.empty()) return;
  FBeyond.clear();
  FAmount = Value;
  FDataLink->Modified();
  SetNull(false);
  DisplayText();
}

void TVRQDbCurrEdit::SetFloatValue(Extended Value) {
  if (Value == GetFloatValue() && !FNull && FBeyond.empty()) return;
  const TVRQCurrency Amount = Float2VRQCurrency(Value);  // raises before anything changes
  FBeyond.clear();
  SetNull(false);
  FAmount = Amount;
  FDataLink->Modified();
  DisplayText();
}

void TVRQDbCurrEdit::SetBoundLower(Extended Value) {
  if (Value == FBoundLower) return;
  FBoundLower = Value;
  FLowerBound = VRQCurrencyBound(Value);
}

void TVRQDbCurrEdit::SetBoundUpper(Extended Value) {
  if (Value == FBoundUpper) return;
  FBoundUpper = Value;
  FUpperBound = VRQCurrencyBound(Value);
}

void TVRQDbCurrEdit::Change() {
  // Typing replaces a stored amount that could not be taken.
  if (!GetRedisplaying()) FBeyond.clear();
  inherited::Change();
}

std::string TVRQDbCurrEdit::TextOf(TVRQCurrency Value) const {
  const TVRQCurrencyOptions O = FormatOptions(FBlankWhenZero);
  return FShowThousandSeparators ? Currency2CEStr(Value, FDecimalPlaces, O)
                                 : Currency2EStr(Value, FDecimalPlaces, O);
}

TVRQCurrency TVRQDbCurrEdit::ValueOf(const std::string& Text) const {
  if (!FBeyond.empty() && Text == FBeyond) return FAmount;
  return Str2VRQCurrency(Text, ParseOptions(FFormatType == ecfCustom ? FCurrencyStr : ""));
}

TVRQCurrency TVRQDbCurrEdit::FieldValue(const TField& F) const {
  const Int64 Stored = F.GetAsLargeInt();
  if (Stored >= INT32_MIN && Stored <= INT32_MAX) {
    FBeyond.clear();
    return TVRQCurrency{int32_t(Stored)};
  }
  // Beyond even the platform's Currency the hundredths are shown as the stored number.
  const bool AsAmount = Stored <= INT64_MAX / 100 && Stored >= INT64_MIN / 100;
  const std::string Text =
      AsAmount ? Currency2EStr(Currency::FromRaw(Stored * 100), FDecimalPlaces, FormatOptions(false))
               : Int2EStr(Stored, {false, false});
  if (Text != FBeyond)
    ErrorMsg("The stored amount " + Text + " of " + F.GetFieldName() +
             " is beyond the range of this edit; it is shown but not taken");
  FBeyond = Text;
  return TVRQCurrency{0};
}

std::string TVRQDbCurrEdit::BoundText(TVRQCurrency Bound) const {
  // As the bound is set: no thousands separators, and zero as the application blanks it.
  return Currency2EStr(Bound, FDecimalPlaces, FormatOptions(VRQBlankWhenZero));
}

void TVRQDbCurrEdit::ValueShown(TVRQCurrency Value) {
  if (!FBeyond.empty()) {
    FStrValue = FBeyond;
    ShowText(FBeyond);
  }
  ColorBySign(FBeyond.empty() ? static_cast<int32_t>(Value) < 0 : FBeyond.find('-') != std::string::npos);
}

// ---- TVRQDbCurrencyEdit ---------------------------------------------------------------------

TVRQDbCurrencyEdit::TVRQDbCurrencyEdit(TComponent* AOwner)
    : TVRQDbBaseCurrEdit(AOwner),
      FValueCore(*this, *this, FAmount, &TVRQDbBaseEdit::IsCurrencyField, kCurrencyFieldsOnly) {
  FTyped = &FValueCore;
  FAmount = FLowerBound = FUpperBound = Currency();
  FDecimalsLimit = 4;
  DisplayText();
}

void TVRQDbCurrencyEdit::SetCurrencyValue(Currency Value) {
  if (Value == FAmount && !FNull) return;
  FAmount = Value;
  SetNull(false);
  FDataLink->Modified();
  DisplayText();
}

void TVRQDbCurrencyEdit::SetFloatValue(Extended Value) {
  if (Value == GetFloatValue() && !FNull) return;
  const Currency Amount = Currency::FromDouble(Value);  // raises before anything changes
  SetNull(false);
  FAmount = Amount;
  FDataLink->Modified();
  DisplayText();
}

void TVRQDbCurrencyEdit::SetBoundLower(Extended Value) {
  if (Value == FBoundLower) return;
  FBoundLower = Value;
  FLowerBound = VRQCurrencyBound64(Value);
}

void TVRQDbCurrencyEdit::SetBoundUpper(Extended Value) {
  if (Value == FBoundUpper) return;
  FBoundUpper = Value;
  FUpperBound = VRQCurrencyBound64(Value);
}

std::string TVRQDbCurrencyEdit::TextOf(Currency Value) const {
  const TVRQCurrencyOptions O = FormatOptions(FBlankWhenZero);
  return FShowThousandSeparators ? Currency2CEStr(Value, FDecimalPlaces, O)
                                 : Currency2EStr(Value, FDecimalPlaces, O);
}

// Under ecfSystem the text carries the system's currency string as it is now, which CurrencyStr
// (the system's when the format was chosen) may no longer be; the edit must read what it shows.
Currency TVRQDbCurrencyEdit::ValueOf(const std::string& Text) const {
  return Str2Currency(Text, ParseOptions(FFormatType == ecfSystem ? "" : FCurrencyStr));
}

std::string TVRQDbCurrencyEdit::BoundText(Currency Bound) const {
  return Currency2EStr(Bound, FDecimalPlaces, FormatOptions(VRQBlankWhenZero));
}

void TVRQDbCurrencyEdit::ValueShown(Currency Value) { ColorBySign(Value < Currency()); }

// ---- published properties -------------------------------------------------------------------

// FormatType comes before the custom members, so that a form file applies it (which reloads
// them from the system) before it applies theirs.
VRQ_PUBLISH(TVRQDbBaseCurrEdit) {
  using C = TVRQDbBaseCurrEdit;
  p.Prop("AsFloat", &C::GetFloatValue, &C::SetFloatValue).NoDefault();
  PublishCurrencyFormat<C>(p);
}

VRQ_PUBLISH(TVRQDbCurrEdit) {
  using C = TVRQDbCurrEdit;
  p.Prop("AsVRQCurrency", &C::GetAsVRQCurrency, &C::SetCurrencyValue).NoDefault();
}

VRQ_PUBLISH(TVRQDbCurrencyEdit) {
  using C = TVRQDbCurrencyEdit;
  p.Prop("AsFloat", &C::GetFloatValue, &C::SetFloatValue).Stored(false);
  p.Prop("AsCurrency", &C::GetAsCurrency, &C::SetCurrencyValue).NoDefault();
}
