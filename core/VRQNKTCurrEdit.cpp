#include "core/VRQNKTCurrEdit.h"

#include <cmath>

#include "core/VRQCurrency.h"
#include "core/VRQCurrencyParts.h"
#include "core/VRQMessages.h"
#include "core/VRQNumbers.h"
#include "platform/rtl/Locale.h"
#include "platform/rtl/Strings.h"

namespace {

// An amount rounded half away from zero to whole hundredths.
Currency ToCents(Currency Amount) {
  const int64_t raw = Amount.Raw();
  const int64_t rest = raw % 100;
  int64_t cents = raw - rest;
  if (rest >= 50) cents += 100;
  if (rest <= -50) cents -= 100;
  return Currency::FromRaw(cents);
}

constexpr int64_t kVRQCurrencyMax = 2147483647LL * 100;  // in ten-thousandths
constexpr int64_t kVRQCurrencyMin = -2147483648LL * 100;

}  // namespace

// ---- TVRQBaseCurrEdit -----------------------------------------------------------------------

TVRQBaseCurrEdit::TVRQBaseCurrEdit(TComponent* AOwner) : TVRQBaseEdit(AOwner) {
  GetCurrencySettings(FCurrencyStr, FCurrencyFormat, FNegativeFormat);
}

void TVRQBaseCurrEdit::SetFormatType(TVRQCurrencyFormatType Value) {
  if (FFormatType == Value) return;
  FFormatType = Value;
  GetCurrencySettings(FCurrencyStr, FCurrencyFormat, FNegativeFormat);
  DisplayText();
}

bool TVRQBaseCurrEdit::CustomAllowed(const char* Name) const {
  return VRQCustomFormatAllowed(*this, FFormatType, Name);
}

void TVRQBaseCurrEdit::SetCurrencyStr(const std::string& Value) {
  const std::string Trimmed = Trim(Value);
  if (Trimmed == FCurrencyStr || !CustomAllowed("CurrencyStr")) return;
  FCurrencyStr = Trimmed;
  DisplayText();
}

void TVRQBaseCurrEdit::SetCurrencyFormat(TCurrencyFormatType Value) {
  if (Value == FCurrencyFormat || !CustomAllowed("CurrencyFormat")) return;
  FCurrencyFormat = Value;
  DisplayText();
}

void TVRQBaseCurrEdit::SetNegativeFormat(TNegativeFormatType Value) {
  if (Value == FNegativeFormat || !CustomAllowed("NegativeFormat")) return;
  FNegativeFormat = Value;
  DisplayText();
}

void TVRQBaseCurrEdit::SetDecimalPlaces(Byte Value) {
  if (Value == FDecimalPlaces) return;
  if (!VRQDecimalPlacesAllowed(Value, DecimalsLimit())) return;
  FDecimalPlaces = Value;
  DisplayText();
}

void TVRQBaseCurrEdit::SetBlankWhenZero(bool Value) {
  if (FBlankWhenZero == Value) return;
  FBlankWhenZero = Value;
  DisplayText();
}

void TVRQBaseCurrEdit::SetShowThousandSeparators(bool Value) {
  if (FShowThousandSeparators == Value) return;
  FShowThousandSeparators = Value;
  DisplayText();
}

void TVRQBaseCurrEdit::SetAmount(Currency Value) {
  Value = Normalised(Value);
  if (Value == FAmount && !FNull) return;
  FAmount = Value;
  LeaveNull();
  DisplayText();
}

void TVRQBaseCurrEdit::SetAsFloat(Extended Value) {
  if (!std::isfinite(Value) || std::fabs(Value) > 9.2e14L)
    throw EOverflow("The amount " + FloatToStr(Value) + " is out of range");
  SetAmount(Currency::FromDouble(Value));
}

Int64 TVRQBaseCurrEdit::GetInt64() const { return FAmount.Trunc(); }

TVRQCurrencyOptions TVRQBaseCurrEdit::Options(bool BlankWhenZero) const {
  return VRQCurrencyFormatOptions(FFormatType, BlankWhenZero, FCurrencyStr, FCurrencyFormat,
                                  FNegativeFormat);
}

void TVRQBaseCurrEdit::DisplayText() {
  ShowValueText(FormatAmount(FAmount, FDecimalPlaces, FShowThousandSeparators,
                             Options(FBlankWhenZero)),
                FAmount < Currency());
}

void TVRQBaseCurrEdit::Convert2Value() {
  if (FNull) return;
  FAmount = ParseAmount(GetStrValue(), Options(false));
}

void TVRQBaseCurrEdit::DoBoundsValidation() {
  if (!FBoundsEnabled) return;
  // Bounds as amounts of the class, so that an amount equal to a bound passes.
  // A bound beyond what the class holds lets every amount pass on its side.
  auto amount = [this](Extended Bound) {
    if (Bound >= 9.2e14L) return Currency::MaxValue();
    if (Bound <= -9.2e14L) return Currency::MinValue();
    try {
      return Normalised(Currency::FromDouble(Bound));
    } catch (const EOverflow&) {
      return Bound > 0 ? Currency::MaxValue() : Currency::MinValue();
    }
  };
  const Currency Lower = amount(FBoundLower), Upper = amount(FBoundUpper);
  const TVRQBoundsError Kind = FAmount < Lower ? ebeBelow : Upper < FAmount ? ebeAbove : ebeNone;
  std::string Bound;
  if (Kind != ebeNone)
    Bound = FormatAmount(Kind == ebeBelow ? Lower : Upper, FDecimalPlaces, false, Options(false));
  ReportBoundsError(Kind, VRQBoundsMessage(Kind, Bound));
}

// ---- the three amounts ----------------------------------------------------------------------

TVRQCurrEdit::TVRQCurrEdit(TComponent* AOwner) : TVRQBaseCurrEdit(AOwner) { DisplayText(); }

TVRQCurrency TVRQCurrEdit::GetAsVRQCurrency() const {
  return TVRQCurrency{static_cast<int32_t>(FAmount.Raw() / 100)};
}
void TVRQCurrEdit::SetAsVRQCurrency(TVRQCurrency Value) {
  SetAmount(Currency::FromRaw(int64_t(static_cast<int32_t>(Value)) * 100));
}
std::string TVRQCurrEdit::FormatAmount(Currency Amount, int Decimals, bool Grouped,
                                     const TVRQCurrencyOptions& O) const {
  const TVRQCurrency a{static_cast<int32_t>(Amount.Raw() / 100)};
  return Grouped ? Currency2CEStr(a, Decimals, O) : Currency2EStr(a, Decimals, O);
}
Currency TVRQCurrEdit::ParseAmount(const std::string& Text,
                                    const TVRQCurrencyOptions& O) const {
  return Currency::FromRaw(int64_t(static_cast<int32_t>(Str2VRQCurrency(Text, O))) * 100);
}
Currency TVRQCurrEdit::Normalised(Currency Amount) const {
  const Currency c = ToCents(Amount);
  if (c.Raw() > kVRQCurrencyMax || c.Raw() < kVRQCurrencyMin)
    throw EOverflow("The amount " + Currency2EStr(c, 2) + " is out of range");
  return c;
}

TVRQLongCurrEdit::TVRQLongCurrEdit(TComponent* AOwner) : TVRQBaseCurrEdit(AOwner) {
  DisplayText();
}
void TVRQLongCurrEdit::SetAsCents(Int64 Value) {
  if (Value > INT64_MAX / 100 || Value < INT64_MIN / 100)
    throw EOverflow("The amount of " + Int2EStr(Value) + " hundredths is out of range");
  SetAmount(Currency::FromRaw(Value * 100));
}
std::string TVRQLongCurrEdit::FormatAmount(Currency Amount, int Decimals, bool Grouped,
                                     const TVRQCurrencyOptions& O) const {
  return Grouped ? Currency2CEStr(Amount, Decimals, O) : Currency2EStr(Amount, Decimals, O);
}
Currency TVRQLongCurrEdit::ParseAmount(const std::string& Text,
                                    const TVRQCurrencyOptions& O) const {
  return Normalised(Str2Currency(Text, O));
}
Currency TVRQLongCurrEdit::Normalised(Currency Amount) const {
  // The extremes of Currency have no whole-hundredths neighbour beyond them.
  if (Amount.Raw() > INT64_MAX - 50) return Currency::FromRaw(INT64_MAX - INT64_MAX % 100);
  if (Amount.Raw() < INT64_MIN + 50) return Currency::FromRaw(INT64_MIN - INT64_MIN % 100);
  return ToCents(Amount);
}

TVRQCurrencyEdit::TVRQCurrencyEdit(TComponent* AOwner) : TVRQBaseCurrEdit(AOwner) {
  DisplayText();
}
std::string TVRQCurrencyEdit::FormatAmount(Currency Amount, int Decimals, bool Grouped,
                                     const TVRQCurrencyOptions& O) const {
  return Grouped ? Currency2CEStr(Amount, Decimals, O) : Currency2EStr(Amount, Decimals, O);
}
Currency TVRQCurrencyEdit::ParseAmount(const std::string& Text,
                                    const TVRQCurrencyOptions& O) const {
  return Str2Currency(Text, O);
}

// ---- published properties -------------------------------------------------------------------

VRQ_PUBLISH(TVRQBaseCurrEdit) {
  using C = TVRQBaseCurrEdit;
  PublishTypedEdit<C>(p);
  p.Prop("AsFloat", &C::GetAsFloat, &C::SetAsFloat).Stored(false);
  PublishCurrencyFormat<C>(p);
}

VRQ_PUBLISH(TVRQCurrEdit) {
  p.Prop("AsVRQCurrency", &TVRQCurrEdit::GetAsVRQCurrency, &TVRQCurrEdit::SetAsVRQCurrency)
      .Default(TVRQCurrency{0});
}

VRQ_PUBLISH(TVRQLongCurrEdit) {
  p.Prop("AsCents", &TVRQLongCurrEdit::GetAsCents, &TVRQLongCurrEdit::SetAsCents)
      .Default(Int64(0));
  p.Prop("AsCurrency", &TVRQLongCurrEdit::GetAsCurrency, &TVRQLongCurrEdit::SetAsCurrency)
      .Stored(false);
}

VRQ_PUBLISH(TVRQCurrencyEdit) {
  p.Prop("AsCurrency", &TVRQCurrencyEdit::GetAsCurrency, &TVRQCurrencyEdit::SetAsCurrency);
}
