#include "platform/db/BooleanField.h"

#include "platform/db/DataSet.h"
#include "platform/rtl/SysUtils.h"

TBooleanField::TBooleanField(TComponent* AOwner) : TField(AOwner) { SetDataType(ftBoolean); }

void TBooleanField::SetDisplayValues(const std::string& v) {
  size_t semi = v.find(';');
  std::string t = semi == std::string::npos ? v : v.substr(0, semi);
  std::string f = semi == std::string::npos ? std::string() : v.substr(semi + 1);
  if (t.empty() && f.empty()) DatabaseError("'" + v + "' is not a valid boolean display value");
  FDisplayValues = v;
  FTrueText = t;
  FFalseText = f;
  LayoutChanged();
}

bool TBooleanField::GetAsBoolean() const {
  const int64_t* i = std::get_if<int64_t>(&Data());
  return i && *i != 0;
}

void TBooleanField::SetAsBoolean(bool v) { StoreValue(int64_t(v ? 1 : 0)); }
int32_t TBooleanField::GetAsInteger() const { return GetAsBoolean() ? 1 : 0; }
void TBooleanField::SetAsInteger(int32_t v) { SetAsBoolean(v != 0); }

std::string TBooleanField::FormatText(bool) const { return GetAsBoolean() ? FTrueText : FFalseText; }

std::string TBooleanField::GetAsString() const { return IsNull() ? std::string() : FormatText(false); }

TFieldValue TBooleanField::ParseText(const std::string& text) const {
  std::string s = Trim(text);
  if (s.empty()) return TFieldValue{};
  auto matches = [&](const std::string& full) {
    return !full.empty() && s.size() <= full.size() && AnsiSameText(s, full.substr(0, s.size()));
  };
  bool t = matches(FTrueText), f = matches(FFalseText);
  if (t && !f) return int64_t(1);
  if (f && !t) return int64_t(0);
  if (t && f) {  // a common prefix: only the whole text decides
    if (AnsiSameText(s, FTrueText)) return int64_t(1);
    if (AnsiSameText(s, FFalseText)) return int64_t(0);
  }
  if (s == "1") return int64_t(1);
  if (s == "0") return int64_t(0);
  ConvertError(s, "boolean value");
}

void TBooleanField::SetAsString(const std::string& v) { StoreValue(ParseText(v)); }

TFieldValue TBooleanField::ConvertValue(const TFieldValue& v) const {
  if (const int64_t* i = std::get_if<int64_t>(&v)) return int64_t(*i != 0);
  if (const double* d = std::get_if<double>(&v)) return int64_t(*d != 0);
  if (const Currency* c = std::get_if<Currency>(&v)) return int64_t(c->Raw() != 0);
  return TFieldValue{};
}

VRQ_PUBLISH(TBooleanField) {
  p.Prop("DisplayValues", &TBooleanField::GetDisplayValues, &TBooleanField::SetDisplayValues)
      .Default(std::string("True;False"));
}
