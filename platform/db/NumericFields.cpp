#include "platform/db/NumericFields.h"

#include <cmath>

#include "platform/db/DataSet.h"
#include "platform/db/NumberFormat.h"
#include "platform/rtl/SysUtils.h"

namespace {

template <class T>
T ValueOr(const TFieldValue& v, T def) {
  const T* p = std::get_if<T>(&v);
  return p ? *p : def;
}

// Rounds a float to an integer, half away from zero; false when it does not fit 64 bits.
bool RoundToInt64(long double v, int64_t& out) {
  if (!std::isfinite(v)) return false;
  long double r = roundl(v);
  if (r < -9223372036854775808.0L || r >= 9223372036854775808.0L) return false;
  out = int64_t(r);
  return true;
}

}  // namespace

// --- TNumericField -------------------------------------------------------------------------

TNumericField::TNumericField(TComponent* AOwner) : TField(AOwner) {}

void TNumericField::SetDisplayFormat(const std::string& v) {
  if (v == FDisplayFormat) return;
  FDisplayFormat = v;
  LayoutChanged();
}

// --- TIntegerField -------------------------------------------------------------------------

TIntegerField::TIntegerField(TComponent* AOwner) : TNumericField(AOwner) {
  SetDataType(ftInteger);
}

int64_t TIntegerField::CheckRange(int64_t v) const {
  int64_t lo = FTypeMin, hi = FTypeMax;
  if (FMinValue != 0 || FMaxValue != 0) {
    if (FMinValue > lo) lo = FMinValue;
    if (FMaxValue < hi) hi = FMaxValue;
  }
  if (v < lo || v > hi) RangeError(IntToStr(v), IntToStr(lo), IntToStr(hi));
  return v;
}

std::string TIntegerField::GetAsString() const {
  return IsNull() ? std::string() : IntToStr(GetAsLargeInt());
}

TFieldValue TIntegerField::ParseText(const std::string& text) const {
  std::string s = Trim(text);
  if (s.empty()) return TFieldValue{};
  int64_t v;
  if (!TryStrToInt64(s, v)) ConvertError(s, "integer value");
  return CheckRange(v);
}

void TIntegerField::SetAsString(const std::string& v) { StoreValue(ParseText(v)); }
int32_t TIntegerField::GetAsInteger() const { return int32_t(GetAsLargeInt()); }
void TIntegerField::SetAsInteger(int32_t v) { StoreValue(CheckRange(v)); }
int64_t TIntegerField::GetAsLargeInt() const { return ValueOr<int64_t>(Data(), 0); }
void TIntegerField::SetAsLargeInt(int64_t v) { StoreValue(CheckRange(v)); }
double TIntegerField::GetAsFloat() const { return double(GetAsLargeInt()); }

void TIntegerField::SetAsFloat(double v) {
  int64_t i = 0;
  if (!RoundToInt64(v, i)) RangeError(FloatToStr(v), IntToStr(FTypeMin), IntToStr(FTypeMax));
  StoreValue(CheckRange(i));
}

Currency TIntegerField::GetAsCurrency() const { return Currency::FromRaw(GetAsLargeInt() * Currency::kScale); }

void TIntegerField::SetAsCurrency(Currency v) {
  int64_t i = 0;
  RoundToInt64(v.ToExtended(), i);
  StoreValue(CheckRange(i));
}

bool TIntegerField::GetAsBoolean() const { return GetAsLargeInt() != 0; }
void TIntegerField::SetAsBoolean(bool v) { SetAsInteger(v ? 1 : 0); }

std::string TIntegerField::FormatText(bool displayText) const {
  const std::string& mask = MaskFor(displayText);
  int64_t v = GetAsLargeInt();
  return mask.empty() ? IntToStr(v) : FormatNumberMask(mask, (long double)v);
}

TFieldValue TIntegerField::ConvertValue(const TFieldValue& v) const {
  if (const int64_t* i = std::get_if<int64_t>(&v)) return CheckRange(*i);
  long double f = 0;
  if (const double* d = std::get_if<double>(&v)) f = *d;
  else if (const Currency* c = std::get_if<Currency>(&v)) f = c->ToExtended();
  int64_t i = 0;
  if (!RoundToInt64(f, i)) RangeError(FloatToStr(f), IntToStr(FTypeMin), IntToStr(FTypeMax));
  return CheckRange(i);
}

TSmallintField::TSmallintField(TComponent* AOwner) : TIntegerField(AOwner) {
  SetDataType(ftSmallint);
  SetTypeRange(-32768, 32767);
}

TWordField::TWordField(TComponent* AOwner) : TIntegerField(AOwner) {
  SetDataType(ftWord);
  SetTypeRange(0, 65535);
}

// --- TLargeintField ------------------------------------------------------------------------

TLargeintField::TLargeintField(TComponent* AOwner) : TNumericField(AOwner) {
  SetDataType(ftLargeint);
}

int64_t TLargeintField::CheckRange(int64_t v) const {
  if ((FMinValue != 0 || FMaxValue != 0) && (v < FMinValue || v > FMaxValue))
    RangeError(IntToStr(v), IntToStr(FMinValue), IntToStr(FMaxValue));
  return v;
}

std::string TLargeintField::GetAsString() const {
  return IsNull() ? std::string() : IntToStr(GetAsLargeInt());
}

TFieldValue TLargeintField::ParseText(const std::string& text) const {
  std::string s = Trim(text);
  if (s.empty()) return TFieldValue{};
  int64_t v;
  if (!TryStrToInt64(s, v)) ConvertError(s, "integer value");
  return CheckRange(v);
}

void TLargeintField::SetAsString(const std::string& v) { StoreValue(ParseText(v)); }
// The low 32 bits, as a 32-bit reader of a 64-bit column expects.
int32_t TLargeintField::GetAsInteger() const { return int32_t(uint32_t(uint64_t(GetAsLargeInt()))); }
void TLargeintField::SetAsInteger(int32_t v) { StoreValue(CheckRange(v)); }
int64_t TLargeintField::GetAsLargeInt() const { return ValueOr<int64_t>(Data(), 0); }
void TLargeintField::SetAsLargeInt(int64_t v) { StoreValue(CheckRange(v)); }
double TLargeintField::GetAsFloat() const { return double(GetAsLargeInt()); }

void TLargeintField::SetAsFloat(double v) {
  int64_t i = 0;
  if (!RoundToInt64(v, i)) RangeError(FloatToStr(v), IntToStr(INT64_MIN), IntToStr(INT64_MAX));
  StoreValue(CheckRange(i));
}

Currency TLargeintField::GetAsCurrency() const { return Currency::FromDouble((long double)GetAsLargeInt()); }

void TLargeintField::SetAsCurrency(Currency v) {
  int64_t i = 0;
  RoundToInt64(v.ToExtended(), i);
  StoreValue(CheckRange(i));
}

std::string TLargeintField::FormatText(bool displayText) const {
  const std::string& mask = MaskFor(displayText);
  int64_t v = GetAsLargeInt();
  return mask.empty() ? IntToStr(v) : FormatNumberMask(mask, (long double)v);
}

TFieldValue TLargeintField::ConvertValue(const TFieldValue& v) const {
  if (const int64_t* i = std::get_if<int64_t>(&v)) return CheckRange(*i);
  long double f = 0;
  if (const double* d = std::get_if<double>(&v)) f = *d;
  else if (const Currency* c = std::get_if<Currency>(&v)) f = c->ToExtended();
  int64_t i = 0;
  if (!RoundToInt64(f, i)) RangeError(FloatToStr(f), IntToStr(INT64_MIN), IntToStr(INT64_MAX));
  return CheckRange(i);
}

// --- TFloatField ---------------------------------------------------------------------------

TFloatField::TFloatField(TComponent* AOwner) : TNumericField(AOwner) { SetDataType(ftFloat); }

void TFloatField::SetCurrency(bool v) {
  if (v == FCurrency) return;
  FCurrency = v;
  LayoutChanged();
}

void TFloatField::SetPrecision(int v) {
  if (v < 2) v = 2;
  if (v > 18) v = 18;
  FPrecision = v;
}

double TFloatField::CheckRange(double v) const {
  if (!std::isfinite(v)) RangeError(FloatToStr(v), FloatToStr(-1.7e308), FloatToStr(1.7e308));
  if ((FMinValue != 0 || FMaxValue != 0) && (v < FMinValue || v > FMaxValue))
    RangeError(FloatToStrF(v, ffGeneral, 15, 0), FloatToStrF(FMinValue, ffGeneral, 15, 0),
               FloatToStrF(FMaxValue, ffGeneral, 15, 0));
  return v;
}

std::string TFloatField::GetAsString() const {
  return IsNull() ? std::string() : FloatToStrF(GetAsFloat(), ffGeneral, 15, 0);
}

TFieldValue TFloatField::ParseText(const std::string& text) const {
  std::string s = Trim(text);
  if (s.empty()) return TFieldValue{};
  double v;
  if (!TryStrToFloat(s, v) || !std::isfinite(v)) ConvertError(s, "floating point value");
  return CheckRange(v);
}

void TFloatField::SetAsString(const std::string& v) { StoreValue(ParseText(v)); }

int32_t TFloatField::GetAsInteger() const {
  int64_t i = GetAsLargeInt();
  if (i < INT32_MIN || i > INT32_MAX) RangeError(IntToStr(i), IntToStr(INT32_MIN), IntToStr(INT32_MAX));
  return int32_t(i);
}

void TFloatField::SetAsInteger(int32_t v) { StoreValue(CheckRange(v)); }

int64_t TFloatField::GetAsLargeInt() const {
  int64_t i = 0;
  double v = GetAsFloat();
  if (!RoundToInt64(v, i)) RangeError(FloatToStr(v), IntToStr(INT64_MIN), IntToStr(INT64_MAX));
  return i;
}

void TFloatField::SetAsLargeInt(int64_t v) { StoreValue(CheckRange(double(v))); }
double TFloatField::GetAsFloat() const { return ValueOr<double>(Data(), 0); }
void TFloatField::SetAsFloat(double v) { StoreValue(CheckRange(v)); }
Currency TFloatField::GetAsCurrency() const { return Currency::FromDouble(GetAsFloat()); }
void TFloatField::SetAsCurrency(Currency v) { StoreValue(CheckRange(v.ToDouble())); }

std::string TFloatField::FormatText(bool displayText) const {
  const std::string& mask = MaskFor(displayText);
  double v = GetAsFloat();
  if (!mask.empty()) return FormatNumberMask(mask, v);
  if (displayText && FCurrency) return FloatToStrF(v, ffCurrency, FPrecision, CurrencyDecimals);
  return FloatToStrF(v, ffGeneral, FPrecision, 0);
}

TFieldValue TFloatField::ConvertValue(const TFieldValue& v) const {
  if (const int64_t* i = std::get_if<int64_t>(&v)) return CheckRange(double(*i));
  if (const Currency* c = std::get_if<Currency>(&v)) return CheckRange(c->ToDouble());
  return CheckRange(ValueOr<double>(v, 0));
}

// --- TCurrencyValueField, TCurrencyField, TBCDField ---------------------------------------

TCurrencyValueField::TCurrencyValueField(TComponent* AOwner) : TNumericField(AOwner) {}

void TCurrencyValueField::SetCurrency(bool v) {
  if (v == FCurrency) return;
  FCurrency = v;
  LayoutChanged();
}

std::string TCurrencyValueField::GetAsString() const {
  return IsNull() ? std::string() : CurrToStr(GetAsCurrency());
}

TFieldValue TCurrencyValueField::ParseText(const std::string& text) const {
  std::string s = Trim(text);
  if (s.empty()) return TFieldValue{};
  Currency c;
  if (TryStrToCurr(s, c)) return c;
  long double f;
  if (!TryStrToFloat(s, f) || !std::isfinite(f)) ConvertError(s, "currency value");
  try {
    return Currency::FromDouble(f);
  } catch (const EOverflow&) {
    RangeError(s, CurrToStr(Currency::MinValue()), CurrToStr(Currency::MaxValue()));
  }
}

void TCurrencyValueField::SetAsString(const std::string& v) { StoreValue(ParseText(v)); }

int32_t TCurrencyValueField::GetAsInteger() const {
  int64_t i = GetAsLargeInt();
  if (i < INT32_MIN || i > INT32_MAX) RangeError(IntToStr(i), IntToStr(INT32_MIN), IntToStr(INT32_MAX));
  return int32_t(i);
}

void TCurrencyValueField::SetAsInteger(int32_t v) { StoreValue(Currency(v)); }

int64_t TCurrencyValueField::GetAsLargeInt() const {
  int64_t i = 0;
  RoundToInt64(GetAsCurrency().ToExtended(), i);
  return i;
}

void TCurrencyValueField::SetAsLargeInt(int64_t v) { StoreValue(ConvertValue(v)); }
double TCurrencyValueField::GetAsFloat() const { return GetAsCurrency().ToDouble(); }
void TCurrencyValueField::SetAsFloat(double v) { StoreValue(ConvertValue(v)); }
Currency TCurrencyValueField::GetAsCurrency() const { return ValueOr<Currency>(Data(), Currency()); }
void TCurrencyValueField::SetAsCurrency(Currency v) { StoreValue(v); }

std::string TCurrencyValueField::FormatText(bool displayText) const {
  const std::string& mask = MaskFor(displayText);
  Currency v = GetAsCurrency();
  if (!mask.empty()) return FormatNumberMask(mask, v.ToExtended());
  if (displayText && FCurrency) return CurrToStrF(v, ffCurrency, CurrencyDecimals);
  return CurrToStr(v);
}

TFieldValue TCurrencyValueField::ConvertValue(const TFieldValue& v) const {
  if (const Currency* c = std::get_if<Currency>(&v)) return *c;
  long double f = 0;
  if (const int64_t* i = std::get_if<int64_t>(&v)) f = (long double)*i;
  else if (const double* d = std::get_if<double>(&v)) f = *d;
  if (!std::isfinite(f)) ConvertError(FloatToStr(f), "currency value");
  try {
    return Currency::FromDouble(f);
  } catch (const EOverflow&) {
    RangeError(FloatToStr(f), CurrToStr(Currency::MinValue()), CurrToStr(Currency::MaxValue()));
  }
}

TCurrencyField::TCurrencyField(TComponent* AOwner) : TCurrencyValueField(AOwner) {
  SetDataType(ftCurrency);
  SetCurrency(true);
}

TBCDField::TBCDField(TComponent* AOwner) : TCurrencyValueField(AOwner) {
  SetDataType(ftBCD);
  SetSize(4);
}

VRQ_PUBLISH(TNumericField) {
  p.Prop("DisplayFormat", &TNumericField::GetDisplayFormat, &TNumericField::SetDisplayFormat);
  p.Prop("EditFormat", &TNumericField::GetEditFormat, &TNumericField::SetEditFormat);
}
VRQ_PUBLISH(TIntegerField) {
  p.Prop("MaxValue", &TIntegerField::FMaxValue).Default(0);
  p.Prop("MinValue", &TIntegerField::FMinValue).Default(0);
}
VRQ_PUBLISH(TSmallintField) {}
VRQ_PUBLISH(TWordField) {}
VRQ_PUBLISH(TLargeintField) {
  p.Prop("MaxValue", &TLargeintField::FMaxValue).Default(0);
  p.Prop("MinValue", &TLargeintField::FMinValue).Default(0);
}
VRQ_PUBLISH(TFloatField) {
  p.Prop("Currency", &TFloatField::GetCurrency, &TFloatField::SetCurrency).Default(false);
  p.Prop("MaxValue", &TFloatField::FMaxValue).Default(0.0);
  p.Prop("MinValue", &TFloatField::FMinValue).Default(0.0);
  p.Prop("Precision", &TFloatField::GetPrecision, &TFloatField::SetPrecision).Default(15);
}
VRQ_PUBLISH(TCurrencyValueField) {}
VRQ_PUBLISH(TCurrencyField) {
  p.Prop("Currency", &TCurrencyField::GetCurrency, &TCurrencyField::SetCurrency).Default(true);
}
VRQ_PUBLISH(TBCDField) {
  p.Prop("Currency", &TBCDField::GetCurrency, &TBCDField::SetCurrency).Default(false);
  p.Prop("Precision", &TBCDField::GetPrecision, &TBCDField::SetPrecision).Default(18);
  p.Prop("Size", &TBCDField::GetSize, &TBCDField::SetSize).Default(4);
}
