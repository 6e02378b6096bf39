#include "platform/designer/StdPropertyEditors.h"

#include <cstdio>

#include "platform/controls/ControlTypes.h"
#include "platform/designer/Designer.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Color.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Numbers.h"
#include "platform/rtl/Strings.h"

void RaiseInvalidPropertyValue() { throw EPropertyError("Invalid property value"); }

namespace {

int FloatDigits(const TTypeInfo* t) {
  switch (t->FloatType) {
    case ftSingle: return 7;
    case ftExtended: return 18;
    case ftCurr: return 19;
    default: return 15;
  }
}

}  // namespace

// ---- ordinals ----------------------------------------------------------------------------------

bool TOrdinalProperty::AllEqual() {
  return AllSame([this](int i) { return GetOrdValueAt(i); });
}

std::string TIntegerProperty::GetValue() { return IntToStr(GetOrdValue()); }

void TIntegerProperty::SetValue(const std::string& Value) {
  int64_t v = 0;
  if (!TryStrToInt64(Trim(Value), v)) RaiseInvalidPropertyValue();
  const TTypeInfo* t = GetPropType();
  if (t->MinValue < t->MaxValue && (v < t->MinValue || v > t->MaxValue)) {
    // Hexadecimal text may name an unsigned value by its bits ("$FFFFFFFF" for -1).
    throw EPropertyError("Value must be between " + IntToStr(t->MinValue) + " and " +
                         IntToStr(t->MaxValue) + ".");
  }
  SetOrdValue(v);
}

std::string TCharProperty::GetValue() {
  const unsigned char c = static_cast<unsigned char>(GetOrdValue());
  if (c < 0x20 || c == 0x7F) return "#" + IntToStr(c);
  return std::string(1, static_cast<char>(c));
}

void TCharProperty::SetValue(const std::string& Value) {
  int v = 0;
  if (Value.size() == 1) v = static_cast<unsigned char>(Value[0]);
  else if (Value.size() > 1 && Value[0] == '#' && TryStrToInt(Value.substr(1), v) && v >= 0 &&
           v <= 255) {
  } else {
    RaiseInvalidPropertyValue();
  }
  SetOrdValue(v);
}

TPropertyAttributes TEnumProperty::GetAttributes() {
  return {paMultiSelect, paValueList, paSortList, paRevertable};
}

std::string TEnumProperty::GetValue() {
  const std::string n = GetPropType()->EnumName(GetOrdValue());
  return n.empty() ? IntToStr(GetOrdValue()) : n;
}

void TEnumProperty::SetValue(const std::string& Value) {
  const TTypeInfo* t = GetPropType();
  int64_t v = t->EnumValue(Trim(Value));
  if (v < 0) {
    int n = 0;
    if (!TryStrToInt(Trim(Value), n) || n < 0 || n >= static_cast<int>(t->EnumNames.size()))
      RaiseInvalidPropertyValue();
    v = n;
  }
  SetOrdValue(v);
}

void TEnumProperty::GetValues(const TGetStrProc& Proc) {
  for (const std::string& n : GetPropType()->EnumNames) Proc(n);
}

std::string TBoolProperty::GetValue() { return GetOrdValue() ? "True" : "False"; }

void TBoolProperty::GetValues(const TGetStrProc& Proc) {
  Proc("False");
  Proc("True");
}

void TBoolProperty::SetValue(const std::string& Value) {
  bool b = false;
  if (!TryStrToBool(Value, b)) RaiseInvalidPropertyValue();
  SetOrdValue(b ? 1 : 0);
}

std::string TInt64Property::GetValue() { return IntToStr(GetOrdValue()); }

void TInt64Property::SetValue(const std::string& Value) {
  int64_t v = 0;
  if (!TryStrToInt64(Trim(Value), v)) RaiseInvalidPropertyValue();
  SetOrdValue(v);
}

// ---- floats and strings ----------------------------------------------------------------------

bool TFloatProperty::AllEqual() {
  return AllSame([this](int i) { return GetFloatValueAt(i); });
}

std::string TFloatProperty::GetValue() {
  return FloatToStrF(GetFloatValue(), ffGeneral, FloatDigits(GetPropType()), 0);
}

void TFloatProperty::SetValue(const std::string& Value) {
  long double v = 0;
  if (!TryStrToFloat(Value, v)) RaiseInvalidPropertyValue();
  SetFloatValue(v);
}

bool TStringProperty::AllEqual() {
  return AllSame([this](int i) { return GetStrValueAt(i); });
}

// ---- sets ------------------------------------------------------------------------------------

bool TSetElementProperty::AllEqual() {
  return AllSame([this](int i) { return ((GetOrdValueAt(i) >> FElement) & 1); });
}

std::string TSetElementProperty::GetName() const {
  return GetPropType()->CompType->EnumName(FElement);
}

std::string TSetElementProperty::GetValue() {
  return (GetOrdValue() >> FElement) & 1 ? "True" : "False";
}

void TSetElementProperty::GetValues(const TGetStrProc& Proc) {
  Proc("False");
  Proc("True");
}

void TSetElementProperty::SetValue(const std::string& Value) {
  bool on = false;
  if (!TryStrToBool(Value, on)) RaiseInvalidPropertyValue();
  // Each component keeps its other elements.
  const uint64_t bit = uint64_t(1) << FElement;
  SetEach([&](TPersistent* o, const TPropInfo& p) {
    const uint64_t v = static_cast<uint64_t>(p.GetOrd(o));
    p.SetOrd(o, static_cast<int64_t>(on ? v | bit : v & ~bit));
  });
}

TPropertyAttributes TSetProperty::GetAttributes() {
  return {paMultiSelect, paSubProperties, paReadOnly, paRevertable};
}

std::string TSetProperty::GetValue() {
  return SetToString(GetPropType(), static_cast<uint64_t>(GetOrdValue()));
}

void TSetProperty::SetValue(const std::string& Value) {
  uint64_t bits = 0;
  try {
    bits = StringToSet(GetPropType(), Value);
  } catch (const EPropertyError&) {
    RaiseInvalidPropertyValue();
  }
  SetOrdValue(static_cast<int64_t>(bits));
}

void TSetProperty::GetProperties(const TGetPropProc& Proc) {
  std::vector<TPersistent*> comps;
  std::vector<const TPropInfo*> props;
  for (int i = 0; i < PropCount(); ++i) {
    comps.push_back(GetComponent(i));
    props.push_back(::GetPropInfo(GetComponent(i), GetName()));
  }
  const TTypeInfo* e = GetPropType()->CompType;
  for (size_t i = 0; e && i < e->EnumNames.size(); ++i) {
    auto ed = std::make_unique<TSetElementProperty>();
    ed->Initialize(Designer(), comps, props);
    ed->SetElement(static_cast<int>(i));
    Proc(std::move(ed));
  }
}

// ---- objects -----------------------------------------------------------------------------------

TPropertyAttributes TClassProperty::GetAttributes() {
  return {paMultiSelect, paSubProperties, paReadOnly};
}

std::string TClassProperty::GetValue() { return "(" + GetPropType()->Name + ")"; }

void TClassProperty::GetProperties(const TGetPropProc& Proc) {
  std::vector<TPersistent*> objs;
  for (int i = 0; i < PropCount(); ++i) {
    auto* o = dynamic_cast<TPersistent*>(GetObjectValueAt(i));
    if (!o) return;
    objs.push_back(o);
  }
  GetComponentProperties(Designer(), objs, Proc);
}

bool TComponentProperty::AllEqual() {
  return AllSame([this](int i) { return GetObjectValueAt(i); });
}

TPropertyAttributes TComponentProperty::GetAttributes() {
  return {paMultiSelect, paValueList, paSortList, paRevertable};
}

std::string TComponentProperty::GetValue() {
  auto* c = dynamic_cast<TComponent*>(GetObjectValue());
  if (!c) return "";
  return Designer() ? Designer()->GetComponentName(c) : c->Name();
}

void TComponentProperty::GetValues(const TGetStrProc& Proc) {
  if (Designer() && GetPropType()->ClassRef) Designer()->GetComponentNames(*GetPropType()->ClassRef, Proc);
}

void TComponentProperty::SetValue(const std::string& Value) {
  const std::string name = Trim(Value);
  TComponent* c = nullptr;
  if (!name.empty()) {
    c = Designer() ? Designer()->GetComponent(name) : nullptr;
    if (!c || !GetPropType()->ClassRef || !c->InheritsFrom(*GetPropType()->ClassRef))
      RaiseInvalidPropertyValue();
  }
  SetObjectValue(c);
}

bool TMethodProperty::AllEqual() {
  return AllSame([this](int i) { return GetMethodValueAt(i); });
}

TPropertyAttributes TMethodProperty::GetAttributes() {
  return {paMultiSelect, paValueList, paSortList, paRevertable};
}

void TMethodProperty::GetValues(const TGetStrProc& Proc) {
  TComponent* root = Designer() ? Designer()->GetRoot() : nullptr;
  if (!root) return;
  for (const auto& m : root->ClassType().Methods())
    if (m->Sig && GetPropType()->MethodSig && *m->Sig == *GetPropType()->MethodSig) Proc(m->Name);
}

void TMethodProperty::SetValue(const std::string& Value) {
  try {
    SetMethodValue(Trim(Value));
  } catch (const EPropertyError&) {
    RaiseInvalidPropertyValue();
  }
}

void TMethodProperty::Edit() {
  if (Designer())
    if (auto* c = dynamic_cast<TComponent*>(GetComponent(0))) Designer()->EditEvent(c, GetName());
}

// ---- colours and fonts -----------------------------------------------------------------------

TPropertyAttributes TColorProperty::GetAttributes() {
  return {paMultiSelect, paValueList, paRevertable};
}

std::string TColorProperty::GetValue() {
  return ColorToString(static_cast<TColor>(static_cast<int32_t>(GetOrdValue())));
}

void TColorProperty::GetValues(const TGetStrProc& Proc) { GetColorValues(Proc); }

void TColorProperty::SetValue(const std::string& Value) {
  int32_t c = 0;
  if (IdentToColor(Trim(Value), c)) return SetOrdValue(c);
  int64_t v = 0;
  if (!TryStrToInt64(Trim(Value), v) || v < INT32_MIN || v > UINT32_MAX) RaiseInvalidPropertyValue();
  SetOrdValue(static_cast<int32_t>(static_cast<uint32_t>(v)));
}

// ---- integers with names ---------------------------------------------------------------------

TPropertyAttributes TIdentIntegerProperty::GetAttributes() {
  return {paMultiSelect, paValueList, paRevertable};
}

std::string TIdentIntegerProperty::GetValue() {
  std::string ident;
  return FIdents.ToIdent(GetOrdValue(), ident) ? ident : IntToStr(GetOrdValue());
}

void TIdentIntegerProperty::SetValue(const std::string& Value) {
  int64_t v = 0;
  if (FIdents.FromIdent(Trim(Value), v)) return SetOrdValue(v);
  inherited::SetValue(Value);
}

TFontCharsetProperty::TFontCharsetProperty()
    : TIdentIntegerProperty({CharsetToIdent, IdentToCharset, GetCharsetValues}) {}

TCursorProperty::TCursorProperty()
    : TIdentIntegerProperty({CursorToIdent, IdentToCursor, GetCursorValues}) {}

TModalResultProperty::TModalResultProperty()
    : TIdentIntegerProperty({ModalResultToIdent, IdentToModalResult, GetModalResultValues}) {}

TPropertyAttributes TFontNameProperty::GetAttributes() {
  return {paMultiSelect, paValueList, paSortList, paRevertable};
}

void TFontNameProperty::GetValues(const TGetStrProc& Proc) {
  for (const char* n : {"Arial", "Courier New", "MS Sans Serif", "MS Serif", "Tahoma",
                        "Times New Roman", "Verdana"})
    Proc(n);
}
