#include "platform/db/DateTimeFields.h"

#include <cmath>

#include "platform/db/DataSet.h"
#include "platform/rtl/SysUtils.h"

TDateTimeField::TDateTimeField(TComponent* AOwner) : TField(AOwner) { SetDataType(ftDateTime); }

void TDateTimeField::SetDisplayFormat(const std::string& v) {
  if (v == FDisplayFormat) return;
  FDisplayFormat = v;
  LayoutChanged();
}

TDateTime TDateTimeField::Normalize(TDateTime v) const { return v; }

std::string TDateTimeField::FormatText(bool displayText) const {
  TDateTime v = GetAsDateTime();
  if (displayText && !FDisplayFormat.empty()) return FormatDateTime(FDisplayFormat, v);
  switch (GetDataType()) {
    case ftDate: return FormatDateTime(ShortDateFormat, v);
    case ftTime: return FormatDateTime(LongTimeFormat, v);
    default: return FormatDateTime("c", v);
  }
}

std::string TDateTimeField::GetAsString() const {
  return IsNull() ? std::string() : FormatText(false);
}

TFieldValue TDateTimeField::ParseText(const std::string& text) const {
  std::string s = Trim(text);
  if (s.empty()) return TFieldValue{};
  TDateTime v = 0;
  switch (GetDataType()) {
    case ftDate:
      if (!TryStrToDate(s, v)) ConvertError(s, "date");
      break;
    case ftTime:
      if (!TryStrToTime(s, v)) ConvertError(s, "time");
      break;
    default:
      if (!TryStrToDateTime(s, v)) ConvertError(s, "date and time");
  }
  return Normalize(v);
}

void TDateTimeField::SetAsString(const std::string& v) { StoreValue(ParseText(v)); }
double TDateTimeField::GetAsFloat() const { return GetAsDateTime(); }
void TDateTimeField::SetAsFloat(double v) { SetAsDateTime(v); }

TDateTime TDateTimeField::GetAsDateTime() const {
  const double* d = std::get_if<double>(&Data());
  return d ? *d : 0.0;
}

void TDateTimeField::SetAsDateTime(TDateTime v) { StoreValue(ConvertValue(v)); }

TFieldValue TDateTimeField::ConvertValue(const TFieldValue& v) const {
  double d = 0;
  if (const double* p = std::get_if<double>(&v)) d = *p;
  else if (const int64_t* i = std::get_if<int64_t>(&v)) d = double(*i);
  else if (const Currency* c = std::get_if<Currency>(&v)) d = c->ToDouble();
  if (!std::isfinite(d) || d < -693593.0 || d >= 2958466.0)
    throw EConvertError("Invalid date and time value for field '" + GetDisplayName() + "'");
  return Normalize(d);
}

TDateField::TDateField(TComponent* AOwner) : TDateTimeField(AOwner) { SetDataType(ftDate); }
// The day, toward zero: negative values count days before 30 December 1899.
TDateTime TDateField::Normalize(TDateTime v) const { return std::trunc(v); }

TTimeField::TTimeField(TComponent* AOwner) : TDateTimeField(AOwner) { SetDataType(ftTime); }
TDateTime TTimeField::Normalize(TDateTime v) const { return std::fabs(v - std::trunc(v)); }

VRQ_PUBLISH(TDateTimeField) {
  p.Prop("DisplayFormat", &TDateTimeField::GetDisplayFormat, &TDateTimeField::SetDisplayFormat);
}
VRQ_PUBLISH(TDateField) {}
VRQ_PUBLISH(TTimeField) {}
