#include "platform/classes/TypeInfo.h"

#include <limits>
#include <map>
#include <memory>
#include <typeindex>

#include "platform/classes/Events.h"
#include "platform/rtl/Strings.h"

std::string TTypeInfo::EnumName(int64_t v) const {
  if (v < 0 || v >= static_cast<int64_t>(EnumNames.size())) return "";
  return EnumNames[static_cast<size_t>(v)];
}

int64_t TTypeInfo::EnumValue(const std::string& name) const {
  for (size_t i = 0; i < EnumNames.size(); ++i)
    if (SameText(EnumNames[i], name)) return static_cast<int64_t>(i);
  return -1;
}

TTypeInfo MakeOrdTypeInfo(const char* name, TTypeKind kind, TOrdType ot, int64_t lo, int64_t hi) {
  TTypeInfo t;
  t.Name = name;
  t.Kind = kind;
  t.OrdType = ot;
  t.MinValue = lo;
  t.MaxValue = hi;
  return t;
}

TTypeInfo MakeFloatTypeInfo(const char* name, TFloatType ft) {
  TTypeInfo t;
  t.Name = name;
  t.Kind = tkFloat;
  t.FloatType = ft;
  return t;
}

TTypeInfo MakeEnumTypeInfo(const char* name, std::initializer_list<const char*> names) {
  TTypeInfo t;
  t.Name = name;
  t.Kind = tkEnumeration;
  t.OrdType = names.size() <= 256 ? otUByte : otUWord;
  for (const char* n : names) t.EnumNames.emplace_back(n);
  t.MinValue = 0;
  t.MaxValue = static_cast<int64_t>(t.EnumNames.size()) - 1;
  return t;
}

#define VRQ_ORD_TI(T, NameText, Kind, Ot)                                                   \
  const TTypeInfo* TTypeInfoOf<T>::Get() {                                                 \
    static const TTypeInfo ti = MakeOrdTypeInfo(NameText, Kind, Ot, std::numeric_limits<T>::min(), \
                                                static_cast<int64_t>(std::numeric_limits<T>::max())); \
    return &ti;                                                                            \
  }
VRQ_ORD_TI(Integer, "Integer", tkInteger, otSLong)
VRQ_ORD_TI(Cardinal, "Cardinal", tkInteger, otULong)
VRQ_ORD_TI(Word, "Word", tkInteger, otUWord)
VRQ_ORD_TI(Byte, "Byte", tkInteger, otUByte)
VRQ_ORD_TI(SmallInt, "SmallInt", tkInteger, otSWord)
VRQ_ORD_TI(ShortInt, "ShortInt", tkInteger, otSByte)
VRQ_ORD_TI(Int64, "Int64", tkInt64, otSInt64)
VRQ_ORD_TI(char, "Char", tkChar, otUByte)
#undef VRQ_ORD_TI

const TTypeInfo* TTypeInfoOf<bool>::Get() {
  static const TTypeInfo ti = MakeEnumTypeInfo("Boolean", {"False", "True"});
  return &ti;
}
const TTypeInfo* TTypeInfoOf<Single>::Get() {
  static const TTypeInfo ti = MakeFloatTypeInfo("Single", ftSingle);
  return &ti;
}
const TTypeInfo* TTypeInfoOf<Double>::Get() {
  static const TTypeInfo ti = MakeFloatTypeInfo("Double", ftDouble);
  return &ti;
}
const TTypeInfo* TTypeInfoOf<Extended>::Get() {
  static const TTypeInfo ti = MakeFloatTypeInfo("Extended", ftExtended);
  return &ti;
}
const TTypeInfo* TTypeInfoOf<Currency>::Get() {
  static const TTypeInfo ti = MakeFloatTypeInfo("Currency", ftCurr);
  return &ti;
}
const TTypeInfo* TTypeInfoOf<std::string>::Get() {
  static const TTypeInfo ti = [] {
    TTypeInfo t;
    t.Name = "string";
    t.Kind = tkString;
    return t;
  }();
  return &ti;
}

const TTypeInfo* TypeInfo_TDateTime() {
  static const TTypeInfo ti = MakeFloatTypeInfo("TDateTime", ftDouble);
  return &ti;
}
const TTypeInfo* TypeInfo_TDate() {
  static const TTypeInfo ti = MakeFloatTypeInfo("TDate", ftDouble);
  return &ti;
}
const TTypeInfo* TypeInfo_TTime() {
  static const TTypeInfo ti = MakeFloatTypeInfo("TTime", ftDouble);
  return &ti;
}

const TTypeInfo* MakeSetTypeInfoOnce(const TTypeInfo* comp) {
  static std::map<const TTypeInfo*, std::unique_ptr<TTypeInfo>> sets;
  auto& slot = sets[comp];
  if (!slot) {
    slot = std::make_unique<TTypeInfo>();
    slot->Name = "set of " + comp->Name;
    slot->Kind = tkSet;
    slot->CompType = comp;
  }
  return slot.get();
}

const TTypeInfo* MakeMethodTypeInfoOnce(const std::type_info& sig, const char* name) {
  static std::map<std::type_index, std::unique_ptr<TTypeInfo>> methods;
  auto& slot = methods[std::type_index(sig)];
  if (!slot) {
    slot = std::make_unique<TTypeInfo>();
    slot->Name = "TMethod";
    slot->Kind = tkMethod;
    slot->MethodSig = &sig;
  }
  if (name) slot->Name = name;
  return slot.get();
}

VRQ_EVENT_NAME(TNotifyEvent);
VRQ_EVENT_NAME(TKeyEvent);
VRQ_EVENT_NAME(TKeyPressEvent);
VRQ_EVENT_NAME(TMouseEvent);
VRQ_EVENT_NAME(TMouseMoveEvent);

// --- events ------------------------------------------------------------------------------

const std::string& TEventBase::MethodName() const {
  static const std::string kNone;
  return slot_ ? slot_->Name : kNone;
}

void TEventBase::SetMethodName(std::string n) {
  if (!slot_) {
    if (n.empty()) return;
    slot_.reset(NewSlot());
  }
  slot_->Name = std::move(n);
}
