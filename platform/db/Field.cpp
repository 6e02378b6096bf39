#include "platform/db/Field.h"

#include <cmath>

#include "platform/db/DataSet.h"
#include "platform/rtl/SysUtils.h"

namespace {
const TFieldValue kNullValue{};
}

TField::TField(TComponent* AOwner) : TComponent(AOwner) {}

TField::~TField() {
  if (FDataSet) FDataSet->RemoveField(this);
}

void TField::SetFieldName(const std::string& v) {
  if (v == FFieldName) return;
  if (FDataSet) {
    FDataSet->CheckInactive();
    if (!v.empty()) {
      TField* other = FDataSet->GetFields().FindField(v);
      if (other && other != this) DatabaseError("Duplicate field name '" + v + "'");
    }
  }
  FFieldName = v;
}

void TField::SetSize(int v) {
  if (FDataSet) FDataSet->CheckInactive();
  FSize = v < 0 ? 0 : v;
}

int TField::GetIndex() const { return FDataSet ? FDataSet->GetFields().IndexOf(this) : -1; }

void TField::SetDataSet(TDataSet* ds) {
  if (ds == FDataSet) return;
  if (FDataSet) FDataSet->CheckInactive();
  if (ds) {
    ds->CheckInactive();
    if (!FFieldName.empty() && ds->GetFields().FindField(FFieldName))
      DatabaseError("Duplicate field name '" + FFieldName + "'");
  }
  if (FDataSet) FDataSet->RemoveField(this);
  if (ds) ds->AddField(this);
}

void TField::SetDisplayLabel(const std::string& v) {
  FDisplayLabel = v == FFieldName ? std::string() : v;
  LayoutChanged();
}

int TField::GetDisplayWidth() const {
  if (FDisplayWidth > 0) return FDisplayWidth;
  int w = FSize > 0 && (FDataType == ftString || FDataType == ftWideString) ? FSize : 10;
  int label = int(GetDisplayLabel().size());
  return w > label ? w : label;
}

void TField::LayoutChanged() {
  if (FDataSet) FDataSet->FieldLayoutChanged();
}

void TField::SetVisible(bool v) {
  if (v == FVisible) return;
  FVisible = v;
  LayoutChanged();
}

void TField::SetReadOnly(bool v) {
  if (v == FReadOnly) return;
  FReadOnly = v;
  LayoutChanged();
}

bool TField::CanModify() const { return !FReadOnly && FDataSet && FDataSet->CanModify(); }

const TFieldValue& TField::Data() const {
  if (!FDataSet || FFieldIdx < 0) return kNullValue;
  return FDataSet->FieldData(FFieldIdx);
}

void TField::CheckWritable() const {
  if (!FDataSet) DatabaseError("Field '" + GetDisplayName() + "' has no dataset");
  if (!IsEditState(FDataSet->GetState())) DatabaseError("Dataset not in edit or insert mode");
  if (!CanModify()) DatabaseError("Field '" + GetDisplayName() + "' cannot be modified");
  if (FFieldIdx < 0) DatabaseError("Field '" + GetDisplayName() + "' is not bound to a record");
}

const std::string* TField::GetForeignText() const {
  const TFieldValue& v = Data();
  return IsForeign(v) ? std::get_if<std::string>(&v) : nullptr;
}

void TField::StoreValue(TFieldValue v) {
  CheckWritable();
  TFieldValue& slot = FDataSet->EditSlot(FFieldIdx);
  // Clearing a field that reads as null because of its foreign text changes nothing stored.
  if (IsNullValue(v) && IsForeign(slot)) v = slot;
  TFieldValue old = std::move(slot);
  slot = std::move(v);
  if (FOnValidate.Assigned()) {
    try {
      FOnValidate(this);
    } catch (...) {
      FDataSet->EditSlot(FFieldIdx) = std::move(old);
      throw;
    }
  }
  FDataSet->FieldValueChanged(this);
  FOnChange(this);
}

void TField::SetValue(const TFieldValue& v) {
  if (IsNullValue(v)) {
    Clear();
    return;
  }
  if (const std::string* s = std::get_if<std::string>(&v)) {
    SetAsString(*s);
    return;
  }
  StoreValue(ConvertValue(v));
}

TFieldValue TField::ConvertValue(const TFieldValue&) const { AccessError("Variant"); }

void TField::AccessError(const char* typeName) const {
  DatabaseError("Cannot access field '" + GetDisplayName() + "' as type " + typeName);
}

void TField::ConvertError(const std::string& text, const char* what) const {
  throw EConvertError("'" + text + "' is not a valid " + what + " for field '" + GetDisplayName() +
                      "'");
}

void TField::RangeError(const std::string& value, const std::string& lo,
                        const std::string& hi) const {
  DatabaseError(value + " is not a valid value for field '" + GetDisplayName() +
                "'. The allowed range is " + lo + " to " + hi);
}

std::string TField::GetAsString() const { AccessError("String"); }
void TField::SetAsString(const std::string&) { AccessError("String"); }
int32_t TField::GetAsInteger() const { AccessError("Integer"); }
void TField::SetAsInteger(int32_t) { AccessError("Integer"); }
int64_t TField::GetAsLargeInt() const { return GetAsInteger(); }
void TField::SetAsLargeInt(int64_t v) {
  if (v < INT32_MIN || v > INT32_MAX) RangeError(IntToStr(v), IntToStr(INT32_MIN), IntToStr(INT32_MAX));
  SetAsInteger(int32_t(v));
}
double TField::GetAsFloat() const { AccessError("Float"); }
void TField::SetAsFloat(double) { AccessError("Float"); }
Currency TField::GetAsCurrency() const { return Currency::FromDouble(GetAsFloat()); }
void TField::SetAsCurrency(Currency v) { SetAsFloat(v.ToDouble()); }
TDateTime TField::GetAsDateTime() const { AccessError("DateTime"); }
void TField::SetAsDateTime(TDateTime) { AccessError("DateTime"); }
bool TField::GetAsBoolean() const { AccessError("Boolean"); }
void TField::SetAsBoolean(bool) { AccessError("Boolean"); }

std::string TField::FormatText(bool) const { return GetAsString(); }

std::string TField::NullText() const {
  const std::string* foreign = GetForeignText();
  return foreign ? *foreign : std::string();
}

std::string TField::GetText() const {
  std::string s;
  if (FOnGetText.Assigned()) {
    FOnGetText(const_cast<TField*>(this), s, false);
    return s;
  }
  return IsNull() ? NullText() : FormatText(false);
}

std::string TField::GetDisplayText() const {
  std::string s;
  if (FOnGetText.Assigned()) {
    FOnGetText(const_cast<TField*>(this), s, true);
    return s;
  }
  return IsNull() ? NullText() : FormatText(true);
}

void TField::GetTextInto(std::string& Out, bool Display) const {
  if (FOnGetText.Assigned()) {
    Out.clear();
    FOnGetText(const_cast<TField*>(this), Out, Display);
  } else if (IsNull()) {
    Out.clear();
  } else {
    FormatTextInto(Display, Out);
  }
}

void TField::SetText(const std::string& v) {
  if (FOnSetText.Assigned()) {
    FOnSetText(this, v);
    return;
  }
  if (v.empty()) {
    Clear();
    return;
  }
  SetAsString(v);
}

TFieldValue TField::ParseText(const std::string&) const { AccessError("String"); }

TComponent* TField::GetParentComponent() const { return FDataSet; }

void TField::SetParentComponent(TComponent* parent) {
  if (auto* ds = dynamic_cast<TDataSet*>(parent)) SetDataSet(ds);
}

void TField::FocusControl() {
  if (FDataSet) FDataSet->FocusFieldControl(this);
}

VRQ_PUBLISH(TField) {
  p.Prop("DisplayLabel", &TField::GetDisplayLabel, &TField::SetDisplayLabel)
      .Stored(&TField::IsDisplayLabelStored);
  p.Prop("DisplayWidth", &TField::FDisplayWidth).Default(0);
  p.Prop("FieldName", &TField::GetFieldName, &TField::SetFieldName);
  p.Prop("ReadOnly", &TField::GetReadOnly, &TField::SetReadOnly).Default(false);
  p.Prop("Required", &TField::GetRequired, &TField::SetRequired).Default(false);
  p.Prop("Visible", &TField::GetVisible, &TField::SetVisible).Default(true);
  p.Event("OnChange", &TField::FOnChange);
  p.Event("OnGetText", &TField::FOnGetText);
  p.Event("OnSetText", &TField::FOnSetText);
  p.Event("OnValidate", &TField::FOnValidate);
}
