#include "platform/db/StringFields.h"

#include "platform/rtl/SysUtils.h"

TStringField::TStringField(TComponent* AOwner) : TField(AOwner) {
  SetDataType(ftString);
  SetSize(20);
}

std::string TStringField::GetAsString() const {
  const std::string* s = std::get_if<std::string>(&Data());
  return s ? *s : std::string();
}

void TStringField::FormatTextInto(bool displayText, std::string& out) const {
  const std::string* s = std::get_if<std::string>(&Data());
  if (!s) return TField::FormatTextInto(displayText, out);
  out = *s;
}

TFieldValue TStringField::ParseText(const std::string& text) const {
  if (GetSize() > 0 && int(text.size()) > GetSize())
    DatabaseError("Value too long for field '" + GetDisplayName() + "': at most " +
                  IntToStr(GetSize()) + " characters");
  return text;
}

void TStringField::SetAsString(const std::string& v) { StoreValue(ParseText(v)); }

int32_t TStringField::GetAsInteger() const {
  int64_t v = GetAsLargeInt();
  if (v < INT32_MIN || v > INT32_MAX) RangeError(IntToStr(v), IntToStr(INT32_MIN), IntToStr(INT32_MAX));
  return int32_t(v);
}

void TStringField::SetAsInteger(int32_t v) { SetAsString(IntToStr(v)); }

int64_t TStringField::GetAsLargeInt() const {
  std::string s = Trim(GetAsString());
  if (s.empty()) return 0;
  int64_t v;
  if (!TryStrToInt64(s, v)) ConvertError(s, "integer value");
  return v;
}

void TStringField::SetAsLargeInt(int64_t v) { SetAsString(IntToStr(v)); }

double TStringField::GetAsFloat() const {
  std::string s = Trim(GetAsString());
  if (s.empty()) return 0;
  double v;
  if (!TryStrToFloat(s, v)) ConvertError(s, "floating point value");
  return v;
}

// A number stored as text keeps every digit it needs to read back the same.
void TStringField::SetAsFloat(double v) { SetAsString(FloatToRoundTripStr(v)); }

TDateTime TStringField::GetAsDateTime() const {
  std::string s = Trim(GetAsString());
  if (s.empty()) return 0;
  TDateTime v;
  if (!TryStrToDateTime(s, v)) ConvertError(s, "date and time");
  return v;
}

void TStringField::SetAsDateTime(TDateTime v) { SetAsString(DateTimeToStr(v)); }

bool TStringField::GetAsBoolean() const {
  std::string s = Trim(GetAsString());
  if (s.empty()) return false;
  char c = AnsiUpperChar(s[0]);
  return c == 'T' || c == 'Y' || c == '1';
}

void TStringField::SetAsBoolean(bool v) { SetAsString(v ? "T" : "F"); }

TFieldValue TStringField::ConvertValue(const TFieldValue& v) const {
  if (const int64_t* i = std::get_if<int64_t>(&v)) return ParseText(IntToStr(*i));
  if (const double* d = std::get_if<double>(&v)) return ParseText(FloatToRoundTripStr(*d));
  if (const Currency* c = std::get_if<Currency>(&v)) return ParseText(CurrToStr(*c));
  return v;
}

TWideStringField::TWideStringField(TComponent* AOwner) : TStringField(AOwner) {
  SetDataType(ftWideString);
}

TMemoField::TMemoField(TComponent* AOwner) : TStringField(AOwner) {
  SetDataType(ftMemo);
  SetSize(0);
}

VRQ_PUBLISH(TStringField) {
  p.Prop("Size", &TStringField::GetSize, &TStringField::SetSize).Default(20);
}
VRQ_PUBLISH(TWideStringField) {}
VRQ_PUBLISH(TMemoField) {
  p.Prop("Size", &TMemoField::GetSize, &TMemoField::SetSize).Default(0);
}
