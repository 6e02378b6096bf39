#include "vrqdbrt/VRQNKTDbNumEdit.h"

#include "platform/controls/Grid.h"

#include <cmath>

#include "core/VRQEditText.h"
#include "core/VRQMessages.h"
#include "core/VRQNumbers.h"
#include "platform/controls/Application.h"
#include "platform/rtl/Locale.h"

namespace {

constexpr const char* kIntegerFieldsOnly = "Only Integer type Fields permitted.";
constexpr const char* kFloatFieldsOnly = "Only Float type Fields permitted.";

// The text of a bound in a bounds message. A zero bound must not vanish from the message
// because the application blanks zeros elsewhere.
std::string BoundInt(Integer Bound) { return Int2EStr(Bound, {false, VRQNumPosSign}); }

std::string BoundFloat(Extended Bound, Byte DecimalPlaces) {
  return Float2EStr(Bound, DecimalPlaces, {false, VRQNumPosSign});
}

// Negative values in ColorFontNeg, the others in ColorFontPos; the font changes only when the
// colour does. An in-place editor of a grid keeps the grid's font colour whatever the sign.
void ColorFontBySign(TVRQDbBaseEdit& Edit, bool Negative) {
  const TColor Want = Negative ? Edit.GetColorFontNeg() : Edit.GetColorFontPos();
  if (Edit.GetFont()->GetColor() == Want) return;
  if (Edit.GetParent() && Edit.GetParent()->InheritsFrom(TCustomGrid::StaticClass())) return;
  Edit.GetFont()->SetColor(Want);
  Edit.Invalidate();
}

}  // namespace

// ---- TVRQDbBaseNumericEdit ------------------------------------------------------------------


void TVRQDbBaseNumericEdit::SetBlankWhenZero(bool Value) { SetDisplayOption(FBlankWhenZero, Value); }
void TVRQDbBaseNumericEdit::SetShowPosSign(bool Value) { SetDisplayOption(FShowPosSign, Value); }
void TVRQDbBaseNumericEdit::SetShowThousandSeparators(bool Value) {
  SetDisplayOption(FShowThousandSeparators, Value);
}
void TVRQDbBaseNumericEdit::SetZeroPad(bool Value) { SetDisplayOption(FZeroPad, Value); }
void TVRQDbBaseNumericEdit::SetDecimalPlaces(Byte Value) { SetDisplayOption(FDecimalPlaces, Value); }
void TVRQDbBaseNumericEdit::SetColorFontNeg(TColor Value) { SetDisplayOption(FColorFontNeg, Value); }
void TVRQDbBaseNumericEdit::SetColorFontPos(TColor Value) { SetDisplayOption(FColorFontPos, Value); }

void TVRQDbBaseNumericEdit::SetIntValue(Integer Value) { SetInt64Value(Value); }

void TVRQDbBaseNumericEdit::SetLWordValue(Cardinal Value) {
  if (Int64(Value) == FIntValue && !FNull) return;
  FIntValue = Int64(Value);
  FDataLink->Modified();
  SetNull(false);
  DisplayText();
}

void TVRQDbBaseNumericEdit::SetInt64Value(Int64 Value) {
  if (Value == FIntValue && !FNull) return;
  FIntValue = Value;
  FDataLink->Modified();
  SetNull(false);
  DisplayText();
}

Extended TVRQDbBaseNumericEdit::GetFloatValue() { return FFloatValue; }

void TVRQDbBaseNumericEdit::SetFloatValue(Extended Value) {
  if (Value == FFloatValue && !FNull) return;
  FFloatValue = Value;
  FDataLink->Modified();
  SetNull(false);
  DisplayText();
}

bool TVRQDbBaseNumericEdit::PrepareKeyEdit() {
  // A sign key is an edit like typing: the dataset enters edit mode first (which re-reads the
  // field), so that the changed value can be written and is not thrown away by that re-read.
  if (GetField()) FDataLink->Edit();
  return !TCustomEdit::GetReadOnly();
}

void TVRQDbBaseNumericEdit::ShowSignedValue() {
  // The sign key is an edit when it changes what is shown; a sign that shows no differently
  // (zero) writes nothing.
  const std::string Before = FStrValue;
  VRQRedisplayKeepingCaret(*this, [this] { DisplayText(); });
  if (FStrValue != Before) FDataLink->Modified();
}

void TVRQDbBaseNumericEdit::KeyPress(char& Key) {
  const unsigned char K = static_cast<unsigned char>(Key);
  const bool Examined = !FValidChars.Empty() && FValidChars.Contains(K);
  if (Examined && (Key == '+' || Key == '-' || Key == DecimalSeparator) && PrepareKeyEdit()) {
    if (Key == '+') {
      if (FUseSignToggling) FShowPosSign = !FShowPosSign;
      ClearSelection();
      if (!GetStrValue().empty()) {
        Convert2Value();
        if (FIntValue < 0) FIntValue = VRQNegated(FIntValue);
        if (FFloatValue < 0) FFloatValue = -FFloatValue;
        Key = 0;
        ShowSignedValue();
      } else if (!FShowPosSign) {
        Key = 0;  // a '+' starts an empty text only while plus signs are shown
      }
    } else if (Key == '-') {
      ClearSelection();
      if (!GetStrValue().empty()) {
        Convert2Value();
        if (FUseSignToggling || FIntValue > 0) FIntValue = VRQNegated(FIntValue);
        if (FUseSignToggling || FFloatValue > 0) FFloatValue = -FFloatValue;
        Key = 0;
        ShowSignedValue();
      }
    } else {
      ClearSelection();
      if (GetText().find(DecimalSeparator) != std::string::npos) {
        Key = 0;
        MessageBeep(0);
      }
    }
  }
  inherited::KeyPress(Key);
}

// A blanked zero stays blank; a text that is no number (INF, NAN) is not padded.
std::string TVRQDbBaseNumericEdit::PadNumber(std::string Text, const char* Suffix) const {
  if (*Suffix) Text += Suffix;
  if (FZeroPad) return VRQZeroPad(std::move(Text), GetMaxLength());
  return Text;
}

// ---- TVRQDbPosEdit / TVRQDbIntEdit ----------------------------------------------------------

TVRQDbPosEdit::TVRQDbPosEdit(TComponent* AOwner)
    : TVRQDbBaseNumericEdit(AOwner),
      FValueCore(*this, *this, FIntValue, &TVRQDbBaseEdit::IsIntegerField, kIntegerFieldsOnly) {
  FTyped = &FValueCore;
  FValidChars = VRQNumberChars({'+'}, false);
  DisplayText();
}

TVRQDbIntEdit::TVRQDbIntEdit(TComponent* AOwner) : TVRQDbPosEdit(AOwner) {
  FValidChars = VRQNumberChars({'+', '-'}, false);
  DisplayText();
}

std::string TVRQDbPosEdit::TextOf(Int64 Value) const {
  const TVRQNumberOptions Options{FBlankWhenZero, FShowPosSign};
  return PadNumber(FShowThousandSeparators ? Int2CEStr(Value, Options) : Int2EStr(Value, Options));
}

std::string TVRQDbPosEdit::BoundText(Int64 Bound) const { return BoundInt(Integer(Bound)); }

void TVRQDbPosEdit::ValueShown(Int64 Value) { ColorFontBySign(*this, Value < 0); }

// ---- TVRQDbPosFloatEdit / TVRQDbFloatEdit ---------------------------------------------------

TVRQDbPosFloatEdit::TVRQDbPosFloatEdit(TComponent* AOwner)
    : TVRQDbBaseNumericEdit(AOwner),
      FValueCore(*this, *this, FFloatValue, &TVRQDbBaseEdit::IsFloatField, kFloatFieldsOnly) {
  FTyped = &FValueCore;
  FValidChars = VRQNumberChars({'+'}, true);
  DisplayText();
}

TVRQDbFloatEdit::TVRQDbFloatEdit(TComponent* AOwner) : TVRQDbPosFloatEdit(AOwner) {
  FValidChars = VRQNumberChars({'+', '-'}, true);
  DisplayText();
}

std::string TVRQDbPosFloatEdit::NumberText(Extended Value, Extended* Shown) const {
  const TVRQNumberOptions Options{FBlankWhenZero, FShowPosSign};
  if (Shown) return Float2EStr(Value, FDecimalPlaces, Options, FShowThousandSeparators, *Shown);
  return FShowThousandSeparators ? Float2CEStr(Value, FDecimalPlaces, Options)
                                 : Float2EStr(Value, FDecimalPlaces, Options);
}

std::string TVRQDbPosFloatEdit::TextOf(Extended Value) const { return PadNumber(NumberText(Value)); }

std::string TVRQDbPosFloatEdit::TextShowing(Extended& Value) const {
  // A zero-padded text is cut to the edit's length: that one is read back.
  if (FZeroPad) return TVRQValueKind::TextShowing(Value);
  return NumberText(Value, &Value);
}

std::string TVRQDbPosFloatEdit::BoundText(Extended Bound) const {
  return BoundFloat(Bound, FDecimalPlaces);
}

// Coloured by the value as shown (-0.001 shows 0.00 and reads back as 0).
void TVRQDbPosFloatEdit::ValueShown(Extended Value) { ColorFontBySign(*this, !(Value >= 0)); }

// ---- TVRQDbPercentEdit ----------------------------------------------------------------------

TVRQDbPercentEdit::TVRQDbPercentEdit(TComponent* AOwner) : TVRQDbFloatEdit(AOwner) {
  FValidChars = VRQNumberChars({'+', '-', '%'}, true);
  FDecimalPlaces = 2;
  DisplayText();
}

// The sign reads back as nothing: the shown value stays the number's.
std::string TVRQDbPercentEdit::NumberText(Extended Value, Extended* Shown) const {
  std::string Text = TVRQDbFloatEdit::NumberText(Value, Shown);
  if (FShowPercent && !Text.empty()) Text += '%';
  return Text;
}

Extended TVRQDbPercentEdit::GetFloatValue() {
  Convert2Value();
  return ToFieldValue(FFloatValue);
}

void TVRQDbPercentEdit::SetFloatValue(Extended Value) { StoreDisplayed(FromFieldValue(Value)); }

Extended TVRQDbPercentEdit::GetPercentValue() {
  Convert2Value();
  return FFloatValue;
}

void TVRQDbPercentEdit::SetPercentValue(Extended Value) { StoreDisplayed(Value); }

void TVRQDbPercentEdit::StoreDisplayed(Extended Value) {
  if (Value == FFloatValue && !FNull) return;
  FFloatValue = Value;
  FDataLink->Modified();
  SetNull(false);
  DisplayText();
}

void TVRQDbPercentEdit::SetScaled(bool Value) {
  StoreAndRefresh(FScaled, Value, [this] {
    FFloatValue = FScaled ? FFloatValue * 100 : FFloatValue / 100;
    DisplayText();
  });
}

void TVRQDbPercentEdit::SetShowPercent(bool Value) { SetDisplayOption(FShowPercent, Value); }

// ---- TVRQDbSciFloatEdit ---------------------------------------------------------------------

TVRQDbSciFloatEdit::TVRQDbSciFloatEdit(TComponent* AOwner)
    : TVRQDbBaseEdit(AOwner),
      FValueCore(*this, *this, FValue, &TVRQDbBaseEdit::IsFloatField, kFloatFieldsOnly) {
  FTyped = &FValueCore;
  FValidChars = VRQNumberChars({'+', '-', 'E', 'e'}, true);
  DisplayText();
}

void TVRQDbSciFloatEdit::SetFloatValue(Extended Value) {
  if (Value == FValue && !FNull) return;
  FValue = Value;
  FDataLink->Modified();
  SetNull(false);
  DisplayText();
}

void TVRQDbSciFloatEdit::SetBlankWhenZero(bool Value) { SetDisplayOption(FBlankWhenZero, Value); }
void TVRQDbSciFloatEdit::SetDecimalPlaces(Byte Value) { SetDisplayOption(FDecimalPlaces, Value); }

// The plus sign is not the edit's to choose: it follows VRQNumPosSign.
std::string TVRQDbSciFloatEdit::TextOf(Extended Value) const {
  return SciFloat2EStr(Value, FDecimalPlaces, {FBlankWhenZero, VRQNumPosSign});
}

// The bound in fixed notation, as the bounds are set, not as the value is shown.
std::string TVRQDbSciFloatEdit::BoundText(Extended Bound) const {
  return BoundFloat(Bound, FDecimalPlaces);
}

void TVRQDbSciFloatEdit::ValueShown(Extended Value) { ColorFontBySign(*this, !(Value >= 0)); }

// ---- published properties -------------------------------------------------------------------

VRQ_PUBLISH(TVRQDbBaseNumericEdit) {
  using C = TVRQDbBaseNumericEdit;
  p.Prop("BlankWhenZero", &C::GetBlankWhenZero, &C::SetBlankWhenZero).Default(false);
  p.Prop("ColorFontNeg", &C::GetColorFontNeg, &C::SetColorFontNeg).Default(clWindowText);
  p.Prop("ColorFontPos", &C::GetColorFontPos, &C::SetColorFontPos).Default(clWindowText);
  p.Prop("ShowPosSign", &C::GetShowPosSign, &C::SetShowPosSign).Default(false);
  p.Prop("ShowThousandSeparators", &C::GetShowThousandSeparators, &C::SetShowThousandSeparators)
      .Default(false);
  p.Prop("UseSignToggling", &C::GetUseSignToggling, &C::SetUseSignToggling).Default(true);
  p.Prop("ZeroPad", &C::GetZeroPad, &C::SetZeroPad).Default(false);
}

VRQ_PUBLISH(TVRQDbPosEdit) {
  using C = TVRQDbPosEdit;
  p.Prop("AsInteger", &C::GetIntValue, &C::SetIntValue).Stored(false);
  p.Prop("AsLongWord", &C::GetLWordValue, &C::SetLWordValue).Stored(false);
  p.Prop("BoundLower", &C::GetBoundLower, &C::SetBoundLower).Default(0);
  p.Prop("BoundUpper", &C::GetBoundUpper, &C::SetBoundUpper).Default(0);
}

VRQ_PUBLISH(TVRQDbIntEdit) {}

// AsFloat and AsPercentage read through the window text (the percent edit parses it first),
// so their getters are not const.
VRQ_PUBLISH(TVRQDbPosFloatEdit) {
  using C = TVRQDbPosFloatEdit;
  p.Prop(
       "AsFloat", [](const C& c) { return const_cast<C&>(c).GetFloatValue(); }, &C::SetFloatValue)
      .Stored(false);
  p.Prop("BoundLower", &C::GetBoundLower, &C::SetBoundLower).NoDefault();
  p.Prop("BoundUpper", &C::GetBoundUpper, &C::SetBoundUpper).NoDefault();
  p.Prop("DecimalPlaces", &C::GetDecimalPlaces, &C::SetDecimalPlaces).Default(Byte(4));
}

VRQ_PUBLISH(TVRQDbFloatEdit) {}

VRQ_PUBLISH(TVRQDbPercentEdit) {
  using C = TVRQDbPercentEdit;
  p.Prop(
       "AsPercentage", [](const C& c) { return const_cast<C&>(c).GetPercentValue(); },
       &C::SetPercentValue)
      .Stored(false);
  p.Prop("DecimalPlaces", &C::GetDecimalPlaces, &C::SetDecimalPlaces).Default(Byte(2));
  p.Prop("Scaled", &C::GetScaled, &C::SetScaled).Default(true);
  p.Prop("ShowPercent", &C::GetShowPercent, &C::SetShowPercent).Default(false);
}

VRQ_PUBLISH(TVRQDbSciFloatEdit) {
  using C = TVRQDbSciFloatEdit;
  p.Prop("AsFloat", &C::GetFloatValue, &C::SetFloatValue).Stored(false);
  p.Prop("BlankWhenZero", &C::GetBlankWhenZero, &C::SetBlankWhenZero).Default(false);
  p.Prop("BoundLower", &C::GetBoundLower, &C::SetBoundLower).NoDefault();
  p.Prop("BoundUpper", &C::GetBoundUpper, &C::SetBoundUpper).NoDefault();
  p.Prop("DecimalPlaces", &C::GetDecimalPlaces, &C::SetDecimalPlaces).Default(Byte(4));
  p.Prop("ColorFontNeg", &C::GetColorFontNeg, &C::SetColorFontNeg).Default(clWindowText);
  p.Prop("ColorFontPos", &C::GetColorFontPos, &C::SetColorFontPos).Default(clWindowText);
}
