#include "platform/classes/Published.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Strings.h"

namespace {

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
  return s;
}

[[noreturn]] void InvalidValue(const TPropInfo& p, const std::string& text) {
  throw EPropertyError("Invalid property value '" + text + "' for " + p.Name());
}

bool ParseInt(std::string_view s, int64_t& out) {
  s = TrimBlanks(s);
  if (s.empty()) return false;
  bool neg = false;
  if (s[0] == '-' || s[0] == '+') {
    neg = s[0] == '-';
    s.remove_prefix(1);
  }
  int base = 10;
  if (!s.empty() && s[0] == '$') {
    base = 16;
    s.remove_prefix(1);
  } else if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    base = 16;
    s.remove_prefix(2);
  }
  if (s.empty()) return false;
  uint64_t u = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), u, base);
  if (ec != std::errc() || ptr != s.data() + s.size()) return false;
  if (base == 16 && !neg) {
    out = static_cast<int64_t>(u);  // hex gives the bit pattern ($80000005)
    return true;
  }
  if (neg) {
    if (u > uint64_t(INT64_MAX) + 1) return false;
    out = static_cast<int64_t>(0 - u);
  } else {
    if (u > uint64_t(INT64_MAX)) return false;
    out = static_cast<int64_t>(u);
  }
  return true;
}

const TObject* TopOwner(const TObject* obj) {
  auto* c = dynamic_cast<const TComponent*>(obj);
  if (!c) return obj;
  while (c->Owner()) c = c->Owner();
  return c;
}

TComponent* FindComponentRef(const TObject* obj, const std::string& name) {
  auto* c = dynamic_cast<const TComponent*>(obj);
  if (!c) return nullptr;
  std::string_view n = name;
  // "Owner.Component" names a component of another root; only the last part is looked up here.
  if (auto dot = n.rfind('.'); dot != std::string_view::npos) n = n.substr(dot + 1);
  for (const TComponent* o = c->Owner(); o; o = o->Owner()) {
    if (TComponent* found = o->FindComponent(n)) return found;
    if (LowerCase(o->GetName()) == LowerCase(n)) return const_cast<TComponent*>(o);
  }
  if (TComponent* found = c->FindComponent(n)) return found;
  return nullptr;
}

}  // namespace

// ---- TPropInfo -------------------------------------------------------------------------------

bool TPropInfo::ShouldWrite(const TObject* obj) const {
  if (!Readable() || !IsStored(obj)) return false;
  switch (defaultKind_) {
    case dkNone:
      return true;
    case dkValue:
      return !IsDefaultValue(obj);
    case dkImplicit:
      break;
  }
  switch (Kind()) {
    case tkFloat:
      return type_->FloatType == ftCurr ? GetCurrencyRaw(obj) != 0 : GetFloat(obj) != 0;
    case tkString:
      return !GetStr(obj).empty();
    case tkMethod:
      return !GetEvent(obj)->MethodName().empty();
    case tkClass:
      return GetObject(obj) != nullptr;
    default:
      return true;
  }
}

void TPropInfo::WrongKind(const char* what) const {
  throw EPropertyError("Property " + name_ + " is not " + what);
}
void TPropInfo::ReadOnlyError() const { throw EPropertyError("Property " + name_ + " is read-only"); }

int64_t TPropInfo::GetOrd(const TObject*) const { WrongKind("an ordinal"); }
void TPropInfo::SetOrd(TObject*, int64_t) const { WrongKind("an ordinal"); }
long double TPropInfo::GetFloat(const TObject*) const { WrongKind("a float"); }
void TPropInfo::SetFloat(TObject*, long double) const { WrongKind("a float"); }
int64_t TPropInfo::GetCurrencyRaw(const TObject* obj) const {
  return Currency::FromDouble(GetFloat(obj)).Raw();
}
void TPropInfo::SetCurrencyRaw(TObject* obj, int64_t raw) const {
  SetFloat(obj, static_cast<long double>(raw) / Currency::kScale);
}
std::string TPropInfo::GetStr(const TObject*) const { WrongKind("a string"); }
void TPropInfo::SetStr(TObject*, const std::string&) const { WrongKind("a string"); }
TObject* TPropInfo::GetObject(const TObject*) const { WrongKind("an object"); }
void TPropInfo::SetObject(TObject*, TObject*) const { WrongKind("an object"); }
std::unique_ptr<TEventBase> TPropInfo::GetEvent(const TObject*) const { WrongKind("an event"); }
void TPropInfo::SetEvent(TObject*, const TEventBase*) const { WrongKind("an event"); }
bool TPropInfo::EventAssigned(const TObject*) const { WrongKind("an event"); }

// ---- text forms ------------------------------------------------------------------------------

std::string FloatToInvariantText(long double v, TFloatType ft) {
  if (std::isnan(v)) return "NAN";
  if (std::isinf(v)) return v < 0 ? "-INF" : "INF";
  char buf[64];
  std::to_chars_result r;
  switch (ft) {
    case ftSingle:
      r = std::to_chars(buf, buf + sizeof buf, static_cast<float>(v));
      break;
    case ftDouble:
    case ftComp:
      r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(v));
      break;
    case ftCurr:
      return vrq_detail::CurrencyRawToText(Currency::FromDouble(v).Raw());
    default:
      r = std::to_chars(buf, buf + sizeof buf, v);
      break;
  }
  return std::string(buf, r.ptr);
}

bool InvariantTextToFloat(std::string_view text, long double& out) {
  text = TrimBlanks(text);
  if (text.empty()) return false;
  std::string_view t = text;
  if (t[0] == '+') t.remove_prefix(1);
  std::string up = LowerCase(t);
  if (up == "nan" || up == "inf" || up == "-inf") {
    out = up == "nan" ? NAN : (up == "inf" ? INFINITY : -INFINITY);
    return true;
  }
  auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
  return ec == std::errc() && ptr == t.data() + t.size();
}

std::string vrq_detail::CurrencyRawToText(int64_t raw) {
  bool neg = raw < 0;
  uint64_t u = neg ? 0 - static_cast<uint64_t>(raw) : static_cast<uint64_t>(raw);
  std::string s = std::to_string(u / 10000);
  uint64_t frac = u % 10000;
  if (frac) {
    char f[5];
    for (int i = 3; i >= 0; --i) {
      f[i] = static_cast<char>('0' + frac % 10);
      frac /= 10;
    }
    int n = 4;
    while (n > 0 && f[n - 1] == '0') --n;
    s += '.';
    s.append(f, static_cast<size_t>(n));
  }
  return neg ? "-" + s : s;
}

namespace {

bool TextToCurrencyRaw(std::string_view t, int64_t& raw) {
  t = TrimBlanks(t);
  bool neg = false;
  if (!t.empty() && (t[0] == '-' || t[0] == '+')) {
    neg = t[0] == '-';
    t.remove_prefix(1);
  }
  if (t.empty()) return false;
  __int128 v = 0;
  int decimals = -1;
  for (char c : t) {
    if (c == '.') {
      if (decimals >= 0) return false;
      decimals = 0;
      continue;
    }
    if (c < '0' || c > '9') return false;
    if (decimals >= 4) continue;  // more than four decimals: cut (values are written with four)
    v = v * 10 + (c - '0');
    if (decimals >= 0) ++decimals;
    if (v > (__int128)INT64_MAX * 10) return false;
  }
  for (int d = decimals < 0 ? 0 : decimals; d < 4; ++d) v *= 10;
  if (neg) v = -v;
  if (v > INT64_MAX || v < INT64_MIN) return false;
  raw = static_cast<int64_t>(v);
  return true;
}

}  // namespace

std::string vrq_detail::OrdToText(const TTypeInfo* t, int64_t v) {
  switch (t->Kind) {
    case tkEnumeration: {
      std::string n = t->EnumName(v);
      return n.empty() ? std::to_string(v) : n;
    }
    case tkSet:
      return SetToString(t, static_cast<uint64_t>(v));
    case tkChar:
      return std::string(1, static_cast<char>(v));
    default:
      if (t->IntToIdent) {
        std::string ident;
        if (t->IntToIdent(v, ident)) return ident;
      }
      return std::to_string(v);
  }
}

std::string vrq_detail::FloatToText(const TTypeInfo* t, long double v) {
  return FloatToInvariantText(v, t->FloatType);
}

std::string GetEnumName(const TTypeInfo* t, int64_t v) { return t->EnumName(v); }

int64_t GetEnumValue(const TTypeInfo* t, std::string_view name) {
  return t->EnumValue(std::string(TrimBlanks(name)));
}

std::string SetToString(const TTypeInfo* setType, uint64_t bits, bool brackets) {
  std::string s;
  const TTypeInfo* comp = setType->CompType;
  for (int i = 0; i < 64; ++i) {
    if (!(bits & (uint64_t(1) << i))) continue;
    if (!s.empty()) s += ',';
    std::string n = comp ? comp->EnumName(i) : "";
    s += n.empty() ? std::to_string(i) : n;
  }
  return brackets ? "[" + s + "]" : s;
}

uint64_t StringToSet(const TTypeInfo* setType, std::string_view text) {
  std::string_view t = TrimBlanks(text);
  if (!t.empty() && t.front() == '[') {
    if (t.back() != ']') throw EPropertyError("Invalid set value '" + std::string(text) + "'");
    t = t.substr(1, t.size() - 2);
  }
  uint64_t bits = 0;
  while (true) {
    size_t comma = t.find(',');
    std::string_view item = TrimBlanks(t.substr(0, comma));
    if (!item.empty()) {
      int64_t v = setType->CompType ? setType->CompType->EnumValue(std::string(item)) : -1;
      if (v < 0 || v > 63) throw EPropertyError("Invalid set element '" + std::string(item) + "'");
      bits |= uint64_t(1) << v;
    } else if (comma != std::string_view::npos) {
      throw EPropertyError("Invalid set value '" + std::string(text) + "'");
    }
    if (comma == std::string_view::npos) break;
    t.remove_prefix(comma + 1);
  }
  return bits;
}

// ---- generic access --------------------------------------------------------------------------

const TPropInfo* GetPropInfo(const TObject* obj, std::string_view name) {
  return obj ? obj->ClassType().FindProperty(name) : nullptr;
}

bool IsPublishedProp(const TObject* obj, std::string_view name) { return GetPropInfo(obj, name) != nullptr; }

const TPropInfo& PropByName(const TObject* obj, std::string_view name) {
  const TPropInfo* p = GetPropInfo(obj, name);
  if (!p) throw EPropertyError("Property " + std::string(name) + " does not exist");
  return *p;
}

int64_t GetOrdProp(const TObject* obj, std::string_view name) { return PropByName(obj, name).GetOrd(obj); }
void SetOrdProp(TObject* obj, std::string_view name, int64_t v) {
  const TPropInfo& p = PropByName(obj, name);
  const TTypeInfo* t = p.Type();
  if ((t->Kind == tkInteger || t->Kind == tkEnumeration || t->Kind == tkChar) &&
      (v < t->MinValue || v > t->MaxValue))
    throw ERangeError("Value " + std::to_string(v) + " out of range for " + p.Name());
  p.SetOrd(obj, v);
}
long double GetFloatProp(const TObject* obj, std::string_view name) { return PropByName(obj, name).GetFloat(obj); }
void SetFloatProp(TObject* obj, std::string_view name, long double v) { PropByName(obj, name).SetFloat(obj, v); }
std::string GetStrProp(const TObject* obj, std::string_view name) { return PropByName(obj, name).GetStr(obj); }
void SetStrProp(TObject* obj, std::string_view name, const std::string& v) { PropByName(obj, name).SetStr(obj, v); }
TObject* GetObjectProp(const TObject* obj, std::string_view name) { return PropByName(obj, name).GetObject(obj); }
void SetObjectProp(TObject* obj, std::string_view name, TObject* v) { PropByName(obj, name).SetObject(obj, v); }

std::string GetEnumProp(const TObject* obj, std::string_view name) {
  const TPropInfo& p = PropByName(obj, name);
  return vrq_detail::OrdToText(p.Type(), p.GetOrd(obj));
}
void SetEnumProp(TObject* obj, std::string_view name, const std::string& value) {
  const TPropInfo& p = PropByName(obj, name);
  SetPropText(obj, p, value);
}

bool IsEventAssigned(const TObject* obj, std::string_view name) { return PropByName(obj, name).EventAssigned(obj); }
std::string GetMethodName(const TObject* obj, std::string_view name) {
  return PropByName(obj, name).GetEvent(obj)->MethodName();
}

void SetMethodByName(TObject* obj, std::string_view name, TObject* methodOwner, const std::string& methodName) {
  const TPropInfo& p = PropByName(obj, name);
  if (p.Kind() != tkMethod) throw EPropertyError("Property " + p.Name() + " is not an event");
  if (methodName.empty()) {
    p.SetEvent(obj, nullptr);
    return;
  }
  const TMethodEntry* m = methodOwner ? methodOwner->ClassType().FindMethod(methodName) : nullptr;
  if (!m) throw EPropertyError("Method " + methodName + " not found");
  if (p.Type()->MethodSig && *m->Sig != *p.Type()->MethodSig)
    throw EPropertyError("Method " + methodName + " does not fit event " + p.Name());
  auto ev = m->Make(methodOwner);
  p.SetEvent(obj, ev.get());
}

std::string GetPropText(const TObject* obj, const TPropInfo& p) {
  switch (p.Kind()) {
    case tkInteger:
    case tkInt64:
    case tkChar:
    case tkEnumeration:
    case tkSet:
      return vrq_detail::OrdToText(p.Type(), p.GetOrd(obj));
    case tkFloat:
      if (p.Type()->FloatType == ftCurr) return vrq_detail::CurrencyRawToText(p.GetCurrencyRaw(obj));
      return FloatToInvariantText(p.GetFloat(obj), p.Type()->FloatType);
    case tkString:
      return p.GetStr(obj);
    case tkClass: {
      TObject* o = p.GetObject(obj);
      if (auto* c = dynamic_cast<TComponent*>(o)) return c->GetName();
      return "";
    }
    case tkMethod:
      return p.GetEvent(obj)->MethodName();
    default:
      return "";
  }
}

void SetPropText(TObject* obj, const TPropInfo& p, const std::string& text) {
  const TTypeInfo* t = p.Type();
  switch (t->Kind) {
    case tkInteger:
    case tkInt64: {
      int64_t v = 0;
      if (!ParseInt(text, v)) {
        if (!(t->IdentToInt && t->IdentToInt(std::string(TrimBlanks(text)), v))) InvalidValue(p, text);
      } else if (t->Kind == tkInteger && t->OrdType == otULong && v < 0) {
        InvalidValue(p, text);
      }
      if (t->Kind == tkInteger && (v < t->MinValue || v > t->MaxValue)) {
        // Hex bit patterns of signed 32-bit types ($80000005) wrap as the platform does.
        if (t->OrdType == otSLong && v >= 0 && v <= int64_t(UINT32_MAX)) v = static_cast<int32_t>(v);
        else InvalidValue(p, text);
      }
      p.SetOrd(obj, v);
      return;
    }
    case tkChar: {
      if (text.size() != 1) InvalidValue(p, text);
      p.SetOrd(obj, static_cast<unsigned char>(text[0]));
      return;
    }
    case tkEnumeration: {
      int64_t v = t->EnumValue(std::string(TrimBlanks(text)));
      if (v < 0) InvalidValue(p, text);
      p.SetOrd(obj, v);
      return;
    }
    case tkSet:
      p.SetOrd(obj, static_cast<int64_t>(StringToSet(t, text)));
      return;
    case tkFloat: {
      if (t->FloatType == ftCurr) {
        int64_t raw = 0;
        if (!TextToCurrencyRaw(text, raw)) InvalidValue(p, text);
        p.SetCurrencyRaw(obj, raw);
        return;
      }
      long double v = 0;
      if (!InvariantTextToFloat(text, v)) InvalidValue(p, text);
      p.SetFloat(obj, v);
      return;
    }
    case tkString:
      p.SetStr(obj, text);
      return;
    case tkClass: {
      if (TrimBlanks(text).empty()) {
        p.SetObject(obj, nullptr);
        return;
      }
      TComponent* c = FindComponentRef(obj, std::string(TrimBlanks(text)));
      if (!c) InvalidValue(p, text);
      p.SetObject(obj, c);
      return;
    }
    case tkMethod: {
      // The handler belongs to the nearest owner (the form) that publishes a method of that name.
      std::string name(TrimBlanks(text));
      TObject* methodOwner = const_cast<TObject*>(TopOwner(obj));
      if (auto* c = dynamic_cast<TComponent*>(obj)) {
        for (TComponent* o = c; o; o = o->Owner())
          if (o->ClassType().FindMethod(name)) {
            methodOwner = o;
            break;
          }
      }
      SetMethodByName(obj, p.Name(), methodOwner, name);
      return;
    }
    default:
      InvalidValue(p, text);
  }
}

namespace {

// Walks "Font.Name" to the object holding the last part.
const TObject* WalkPath(const TObject* obj, std::string_view& path) {
  while (true) {
    size_t dot = path.find('.');
    if (dot == std::string_view::npos) return obj;
    const TPropInfo& p = PropByName(obj, path.substr(0, dot));
    if (p.Kind() != tkClass) throw EPropertyError("Property " + p.Name() + " is not an object");
    obj = p.GetObject(obj);
    if (!obj) throw EPropertyError("Property " + p.Name() + " is not assigned");
    path.remove_prefix(dot + 1);
  }
}

}  // namespace

std::string GetPropValue(const TObject* obj, std::string_view path) {
  const TObject* o = WalkPath(obj, path);
  return GetPropText(o, PropByName(o, path));
}

void SetPropValue(TObject* obj, std::string_view path, const std::string& text) {
  TObject* o = const_cast<TObject*>(WalkPath(obj, path));
  SetPropText(o, PropByName(o, path), text);
}
