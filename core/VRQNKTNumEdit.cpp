#include "core/VRQNKTNumEdit.h"

#include <cmath>

#include "core/VRQEditText.h"
#include "core/VRQNumbers.h"
#include "platform/controls/Application.h"
#include "platform/rtl/Locale.h"

namespace {

// A bound in a bounds message: never blanked, whatever the application does elsewhere.
std::string BoundText(Int64 Bound) { return Int2EStr(Bound, {false, VRQNumPosSign}); }
std::string BoundText(Extended Bound, int Decimals) {
  return Float2EStr(Bound, Decimals, {false, VRQNumPosSign});
}

template <class T>
TVRQBoundsError CheckBounds(T Value, T Lower, T Upper) {
  if (Value < Lower) return ebeBelow;
  if (Upper < Value) return ebeAbove;
  return ebeNone;
}

}  // namespace

// ---- TVRQBaseNumericEdit --------------------------------------------------------------------

#define VRQ_DISPLAY_SETTER(Type, Name)              \
  void TVRQBaseNumericEdit::Set##Name(Type Value) { \
    if (F##Name == Value) return;                   \
    F##Name = Value;                                \
    DisplayText();                                  \
  }
VRQ_DISPLAY_SETTER(bool, BlankWhenZero)
VRQ_DISPLAY_SETTER(bool, ShowPosSign)
VRQ_DISPLAY_SETTER(bool, ShowThousandSeparators)
VRQ_DISPLAY_SETTER(bool, ZeroPad)
VRQ_DISPLAY_SETTER(Byte, DecimalPlaces)
#undef VRQ_DISPLAY_SETTER

std::string TVRQBaseNumericEdit::Padded(const std::string& Text) const {
  return FZeroPad ? VRQZeroPad(Text, GetMaxLength()) : Text;
}

std::string TVRQBaseNumericEdit::NumberText(Int64 Value) const {
  const TVRQNumberOptions Options{FBlankWhenZero, FShowPosSign};
  return Padded(FShowThousandSeparators ? Int2CEStr(Value, Options) : Int2EStr(Value, Options));
}

std::string TVRQBaseNumericEdit::NumberText(Extended Value, int Decimals,
                                            const char* Suffix) const {
  const TVRQNumberOptions Options{FBlankWhenZero, FShowPosSign};
  std::string Text = FShowThousandSeparators ? Float2CEStr(Value, Decimals, Options)
                                             : Float2EStr(Value, Decimals, Options);
  if (!Text.empty()) Text += Suffix;
  return Padded(Text);
}

void TVRQBaseNumericEdit::KeyPress(char& Key) {
  const unsigned char K = static_cast<unsigned char>(Key);
  // The sign keys are edits: a read-only control refuses them as it refuses typing.
  if (!FValidChars.Empty() && FValidChars.Contains(K) && !GetReadOnly()) {
    if (Key == '+') {
      if (FUseSignToggling) FShowPosSign = !FShowPosSign;
      ClearSelection();
      if (!GetStrValue().empty() && !FNull) {
        UserTextChanged();
        MakePositive();
        Key = 0;
        VRQRedisplayKeepingCaret(*this, [this] { DisplayText(); });
      } else if (!FShowPosSign) {
        Key = 0;
      }
    } else if (Key == '-') {
      ClearSelection();
      if (!GetStrValue().empty() && !FNull) {
        UserTextChanged();
        Negate(!FUseSignToggling);
        Key = 0;
        VRQRedisplayKeepingCaret(*this, [this] { DisplayText(); });
      }
    } else if (Key == DecimalSeparator) {
      ClearSelection();
      if (GetText().find(DecimalSeparator) != std::string::npos) {
        Key = 0;
        MessageBeep(0);
      }
    }
  }
  TVRQBaseEdit::KeyPress(Key);
}

// ---- TVRQPosEdit / TVRQIntEdit --------------------------------------------------------------

TVRQPosEdit::TVRQPosEdit(TComponent* AOwner) : TVRQBaseNumericEdit(AOwner) {
  FValidChars = VRQNumberChars({'+'}, false);
  DisplayText();
}

TVRQIntEdit::TVRQIntEdit(TComponent* AOwner) : TVRQPosEdit(AOwner) {
  FValidChars = VRQNumberChars({'+', '-'}, false);
}

void TVRQPosEdit::SetValue(Int64 Value) {
  if (FValue == Value && !FNull) return;
  FValue = Value;
  LeaveNull();
  DisplayText();
}

void TVRQPosEdit::DisplayText() { ShowValueText(NumberText(FValue), FValue < 0); }

void TVRQPosEdit::Convert2Value() {
  if (FNull) return;
  FValue = Str2Int64(GetStrValue());
}

void TVRQPosEdit::Negate(bool OnlyPositive) {
  if (!OnlyPositive || FValue > 0) FValue = VRQNegated(FValue);
}

void TVRQPosEdit::MakePositive() {
  if (FValue < 0) FValue = VRQNegated(FValue);
}

void TVRQPosEdit::DoBoundsValidation() {
  if (!FBoundsEnabled) return;
  const TVRQBoundsError Kind = CheckBounds<Int64>(FValue, FBoundLower, FBoundUpper);
  ReportBoundsError(Kind, VRQBoundsMessage(Kind, BoundText(Int64(Kind == ebeBelow ? FBoundLower
                                                                                 : FBoundUpper))));
}

// ---- TVRQPosFloatEdit / TVRQFloatEdit / TVRQPercentEdit -------------------------------------

TVRQPosFloatEdit::TVRQPosFloatEdit(TComponent* AOwner) : TVRQBaseNumericEdit(AOwner) {
  FValidChars = VRQNumberChars({'+'}, true);
  DisplayText();
}

TVRQFloatEdit::TVRQFloatEdit(TComponent* AOwner) : TVRQPosFloatEdit(AOwner) {
  FValidChars = VRQNumberChars({'+', '-'}, true);
}

void TVRQPosFloatEdit::SetValue(Extended Value) {
  if (FValue == Value && !FNull) return;
  FValue = Value;
  LeaveNull();
  DisplayText();
}

std::string TVRQPosFloatEdit::ValueText() const { return NumberText(FValue, FDecimalPlaces); }

void TVRQPosFloatEdit::DisplayText() { ShowValueText(ValueText(), !(FValue >= 0)); }

void TVRQPosFloatEdit::Convert2Value() {
  if (FNull) return;
  FValue = Str2Float(GetStrValue());
}

void TVRQPosFloatEdit::Negate(bool OnlyPositive) {
  if (!OnlyPositive || FValue > 0) FValue = -FValue;
}

void TVRQPosFloatEdit::MakePositive() {
  if (FValue < 0) FValue = -FValue;
}

void TVRQPosFloatEdit::DoBoundsValidation() {
  if (!FBoundsEnabled) return;
  const TVRQBoundsError Kind = CheckBounds(FValue, FBoundLower, FBoundUpper);
  ReportBoundsError(Kind, VRQBoundsMessage(Kind, BoundText(Kind == ebeBelow ? FBoundLower
                                                                           : FBoundUpper,
                                                           FDecimalPlaces)));
}

TVRQPercentEdit::TVRQPercentEdit(TComponent* AOwner) : TVRQFloatEdit(AOwner) {
  FValidChars = VRQNumberChars({'+', '-', '%'}, true);
  FDecimalPlaces = 2;
  DisplayText();
}

Extended TVRQPercentEdit::GetAsFloat() const { return FScaled ? FValue / 100 : FValue; }
void TVRQPercentEdit::SetAsFloat(Extended Value) { SetValue(FScaled ? Value * 100 : Value); }

void TVRQPercentEdit::SetScaled(bool Value) {
  if (FScaled == Value) return;
  FScaled = Value;
  FValue = Value ? FValue * 100 : FValue / 100;
  DisplayText();
}

void TVRQPercentEdit::SetShowPercent(bool Value) {
  if (FShowPercent == Value) return;
  FShowPercent = Value;
  DisplayText();
}

// The percent sign counts in the padded length.
std::string TVRQPercentEdit::ValueText() const {
  return NumberText(FValue, FDecimalPlaces, FShowPercent ? "%" : "");
}

// ---- TVRQSciFloatEdit -----------------------------------------------------------------------

TVRQSciFloatEdit::TVRQSciFloatEdit(TComponent* AOwner) : TVRQBaseEdit(AOwner) {
  FValidChars = VRQNumberChars({'+', '-', 'E', 'e'}, true);
  DisplayText();
}

void TVRQSciFloatEdit::SetValue(Extended Value) {
  if (FValue == Value && !FNull) return;
  FValue = Value;
  LeaveNull();
  DisplayText();
}

void TVRQSciFloatEdit::SetBlankWhenZero(bool Value) {
  if (FBlankWhenZero == Value) return;
  FBlankWhenZero = Value;
  DisplayText();
}

void TVRQSciFloatEdit::SetDecimalPlaces(Byte Value) {
  if (FDecimalPlaces == Value) return;
  FDecimalPlaces = Value;
  DisplayText();
}

void TVRQSciFloatEdit::DisplayText() {
  ShowValueText(SciFloat2EStr(FValue, FDecimalPlaces, {FBlankWhenZero, false}), !(FValue >= 0));
}

void TVRQSciFloatEdit::Convert2Value() {
  if (FNull) return;
  FValue = Str2Float(GetStrValue());
}

void TVRQSciFloatEdit::DoBoundsValidation() {
  if (!FBoundsEnabled) return;
  const TVRQBoundsError Kind = CheckBounds(FValue, FBoundLower, FBoundUpper);
  // The bound in fixed notation, as people state limits.
  ReportBoundsError(Kind, VRQBoundsMessage(Kind, BoundText(Kind == ebeBelow ? FBoundLower
                                                                           : FBoundUpper,
                                                           FDecimalPlaces)));
}

// ---- published properties -------------------------------------------------------------------

VRQ_PUBLISH(TVRQBaseNumericEdit) {}

namespace {

template <class C, class P>
void PublishNumericOptions(P& p) {
  PublishTypedEdit<C>(p);
  p.Prop("BlankWhenZero", &C::GetBlankWhenZero, &C::SetBlankWhenZero).Default(false);
  p.Prop("ColorFontNeg", &C::GetColorFontNeg, &C::SetColorFontNeg).Default(clWindowText);
  p.Prop("ColorFontPos", &C::GetColorFontPos, &C::SetColorFontPos).Default(clWindowText);
  p.Prop("ShowPosSign", &C::GetShowPosSign, &C::SetShowPosSign).Default(false);
  p.Prop("ShowThousandSeparators", &C::GetShowThousandSeparators,
         &C::SetShowThousandSeparators)
      .Default(false);
  p.Prop("UseSignToggling", &C::GetUseSignToggling, &C::SetUseSignToggling).Default(true);
  p.Prop("ZeroPad", &C::GetZeroPad, &C::SetZeroPad).Default(false);
}

}  // namespace

VRQ_PUBLISH(TVRQPosEdit) {
  using C = TVRQPosEdit;
  PublishNumericOptions<C>(p);
  p.Prop("Value", &C::GetValue, &C::SetValue).Default(Int64(0));
  p.Prop("AsInteger", &C::GetAsInteger, &C::SetAsInteger).Stored(false);
  p.Prop("AsLongWord", &C::GetAsLongWord, &C::SetAsLongWord).Stored(false);
  p.Prop("BoundLower", &C::GetBoundLower, &C::SetBoundLower).Default(0);
  p.Prop("BoundUpper", &C::GetBoundUpper, &C::SetBoundUpper).Default(0);
}

VRQ_PUBLISH(TVRQIntEdit) {}

VRQ_PUBLISH(TVRQPosFloatEdit) {
  using C = TVRQPosFloatEdit;
  PublishNumericOptions<C>(p);
  p.Prop("Value", &C::GetValue, &C::SetValue);
  p.Prop("AsFloat", &C::GetAsFloat, &C::SetAsFloat).Stored(false);
  p.Prop("BoundLower", &C::GetBoundLower, &C::SetBoundLower).NoDefault();
  p.Prop("BoundUpper", &C::GetBoundUpper, &C::SetBoundUpper).NoDefault();
  p.Prop("DecimalPlaces", &C::GetDecimalPlaces, &C::SetDecimalPlaces).Default(Byte(4));
}

VRQ_PUBLISH(TVRQFloatEdit) {}

VRQ_PUBLISH(TVRQPercentEdit) {
  using C = TVRQPercentEdit;
  p.Prop("DecimalPlaces", &C::GetDecimalPlaces, &C::SetDecimalPlaces).Default(Byte(2));
  p.Prop("AsPercentage", &C::GetAsPercentage, &C::SetAsPercentage).Stored(false);
  p.Prop("Scaled", &C::GetScaled, &C::SetScaled).Default(true);
  p.Prop("ShowPercent", &C::GetShowPercent, &C::SetShowPercent).Default(false);
}

VRQ_PUBLISH(TVRQSciFloatEdit) {
  using C = TVRQSciFloatEdit;
  PublishTypedEdit<C>(p);
  p.Prop("Value", &C::GetValue, &C::SetValue);
  p.Prop("AsFloat", &C::GetAsFloat, &C::SetAsFloat).Stored(false);
  p.Prop("BlankWhenZero", &C::GetBlankWhenZero, &C::SetBlankWhenZero).Default(false);
  p.Prop("BoundLower", &C::GetBoundLower, &C::SetBoundLower).NoDefault();
  p.Prop("BoundUpper", &C::GetBoundUpper, &C::SetBoundUpper).NoDefault();
  p.Prop("DecimalPlaces", &C::GetDecimalPlaces, &C::SetDecimalPlaces).Default(Byte(4));
  p.Prop("ColorFontNeg", &C::GetColorFontNeg, &C::SetColorFontNeg).Default(clWindowText);
  p.Prop("ColorFontPos", &C::GetColorFontPos, &C::SetColorFontPos).Default(clWindowText);
}
