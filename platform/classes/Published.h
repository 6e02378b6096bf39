// Published properties: declaration, and generic access by name.
//
// Each class lists its published properties once, in declaration order, in its .cpp:
//
//   VRQ_PUBLISH(TMyEdit) {
//     p.Prop("Alignment", &TMyEdit::GetAlignment, &TMyEdit::SetAlignment).Default(taLeftJustify);
//     p.Prop("NullStr", &TMyEdit::GetNullStr, &TMyEdit::SetNullStr).Stored(&TMyEdit::IsNullStrStored);
//     p.Prop("Version", &TMyEdit::GetVersion, nullptr).Stored(false);
//     p.Prop("Tag", &TMyEdit::FTag);                // a data member for get and set
//     p.Prop("MaxLength", ...).NoDefault();         // always written
//     p.Prop("MinDate", ...).Type(TypeInfo_TDate());
//     p.Prop("Width", ...).Pixels();                // a length that follows the display's scale
//     p.Event("OnChange", &TMyEdit::FOnChange);
//     p.Method("Button1Click", &TForm1::Button1Click);
//   }
//
// Without Default/NoDefault the framework's usual rule applies when writing: ordinal values are
// always written, floats when not 0, strings when not empty, events when bound to a method
// name, objects through their own properties (or their name, for component references).
//
// Generic access uses the form-file text form: enumerations by name, sets as "[a,b]", floats
// with '.', strings unquoted, component references by name, events by method name, and dotted
// paths for sub-objects ("Font.Name").
#pragma once
#include <utility>
#include <memory>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/classes/Component.h"
#include "platform/classes/Events.h"
#include "platform/classes/Object.h"
#include "platform/rtl/Exceptions.h"

// The setter of a published property: when Value differs from the held Field, store it and
// run Refresh (redisplay, recolour, repaint, recreate the window). True when it changed.
template <class T, class V, class R>
bool StoreAndRefresh(T& Field, V&& Value, R&& Refresh) {
  if (Field == Value) return false;
  Field = std::forward<V>(Value);
  Refresh();
  return true;
}

enum TDefaultKind { dkImplicit, dkValue, dkNone };

// One published property of a class. Values pass through the kind of the property's type:
// ordinal (int64; sets as their bits), float (long double; Currency also exactly as its raw
// count), string, object, event.
class TPropInfo {
 public:
  virtual ~TPropInfo() = default;

  const std::string& Name() const { return name_; }
  const TTypeInfo* Type() const { return type_; }
  TTypeKind Kind() const { return type_->Kind; }
  virtual bool Readable() const = 0;
  virtual bool Writable() const = 0;
  TDefaultKind DefaultKind() const { return defaultKind_; }
  bool HasDefault() const { return defaultKind_ == dkValue; }

  // The stored predicate (true when none was given).
  virtual bool IsStored(const TObject* obj) const = 0;
  // True when the value equals the declared default (false without one).
  virtual bool IsDefaultValue(const TObject* obj) const = 0;
  // What the form writer asks: stored, and not left out by the default rule.
  bool ShouldWrite(const TObject* obj) const;

  virtual int64_t GetOrd(const TObject* obj) const;
  virtual void SetOrd(TObject* obj, int64_t v) const;
  virtual long double GetFloat(const TObject* obj) const;
  virtual void SetFloat(TObject* obj, long double v) const;
  virtual int64_t GetCurrencyRaw(const TObject* obj) const;
  virtual void SetCurrencyRaw(TObject* obj, int64_t raw) const;
  virtual std::string GetStr(const TObject* obj) const;
  virtual void SetStr(TObject* obj, const std::string& v) const;
  virtual TObject* GetObject(const TObject* obj) const;
  virtual void SetObject(TObject* obj, TObject* v) const;
  // Events: a copy of the bound event (never nullptr) and binding one (nullptr clears).
  virtual std::unique_ptr<TEventBase> GetEvent(const TObject* obj) const;
  virtual void SetEvent(TObject* obj, const TEventBase* ev) const;
  virtual bool EventAssigned(const TObject* obj) const;

  // Default value as text (form-file form), "" when there is none.
  virtual std::string DefaultText() const = 0;

  void SetType(const TTypeInfo* t) { type_ = t; }
  void SetDefaultKind(TDefaultKind k) { defaultKind_ = k; }

  // A length in pixels of the design (a position, a size, a font's height): multiplied when a
  // form is scaled for the display, and written to form files divided back (see
  // TComponent::GetPixelScale). A redeclaration keeps the mark.
  bool IsPixels() const { return pixels_; }
  void SetPixels(bool v) { pixels_ = v; }

 protected:
  TPropInfo(std::string name, const TTypeInfo* type) : name_(std::move(name)), type_(type) {}
  [[noreturn]] void WrongKind(const char* what) const;
  [[noreturn]] void ReadOnlyError() const;

 private:
  std::string name_;
  const TTypeInfo* type_;
  TDefaultKind defaultKind_ = dkImplicit;
  bool pixels_ = false;
};

namespace vrq_detail {

template <class T>
struct IsSetOf : std::false_type {};
template <class E>
struct IsSetOf<SetOf<E>> : std::true_type {};

template <class T>
inline constexpr bool kIsOrd = std::is_integral_v<T> || std::is_enum_v<T> || IsSetOf<T>::value;
template <class T>
inline constexpr bool kIsObj =
    std::is_pointer_v<T> && std::is_base_of_v<TObject, std::remove_cv_t<std::remove_pointer_t<T>>>;

template <class T>
int64_t ToOrd(const T& v) {
  if constexpr (IsSetOf<T>::value) return static_cast<int64_t>(v.Bits());
  else return static_cast<int64_t>(v);
}
template <class T>
T FromOrd(int64_t v) {
  if constexpr (IsSetOf<T>::value) return T::FromBits(static_cast<uint64_t>(v));
  else if constexpr (std::is_same_v<T, bool>) return v != 0;
  else return static_cast<T>(v);
}

std::string OrdToText(const TTypeInfo* t, int64_t v);
std::string FloatToText(const TTypeInfo* t, long double v);
std::string CurrencyRawToText(int64_t raw);

// Getter: a const member function (of C or a base), a data member, or a callable on const C&.
template <class C, class G>
auto CallGet(const C& c, G g) {
  if constexpr (std::is_member_function_pointer_v<G>) return (c.*g)();
  else if constexpr (std::is_member_object_pointer_v<G>) return c.*g;
  else return g(c);
}
template <class C, class G>
using GetType = std::decay_t<decltype(CallGet(std::declval<const C&>(), std::declval<G>()))>;

template <class C, class T, class S>
void CallSet(C& c, S s, const T& v) {
  if constexpr (std::is_member_function_pointer_v<S>) (c.*s)(v);
  else if constexpr (std::is_member_object_pointer_v<S>) c.*s = v;
  else s(c, v);
}

}  // namespace vrq_detail

template <class C, class T>
class TPropImpl final : public TPropInfo {
 public:
  using Getter = std::function<T(const C&)>;
  using Setter = std::function<void(C&, const T&)>;

  TPropImpl(std::string name, Getter g, Setter s)
      : TPropInfo(std::move(name), TypeInfoOf<T>()), get_(std::move(g)), set_(std::move(s)) {}

  bool Readable() const override { return static_cast<bool>(get_); }
  bool Writable() const override { return static_cast<bool>(set_); }

  void SetDefault(const T& v) {
    default_ = v;
    SetDefaultKind(dkValue);
  }
  void SetStored(std::function<bool(const C&)> pred) { stored_ = std::move(pred); }

  bool IsStored(const TObject* obj) const override { return !stored_ || stored_(Self(obj)); }
  bool IsDefaultValue(const TObject* obj) const override {
    if constexpr (std::equality_comparable<T>) {
      return default_ && get_ && get_(Self(obj)) == *default_;
    } else {
      return false;
    }
  }
  std::string DefaultText() const override {
    if (!default_) return "";
    if constexpr (vrq_detail::kIsOrd<T>) return vrq_detail::OrdToText(Type(), vrq_detail::ToOrd(*default_));
    else if constexpr (std::is_same_v<T, Currency>) return vrq_detail::CurrencyRawToText(default_->Raw());
    else if constexpr (std::is_floating_point_v<T>) return vrq_detail::FloatToText(Type(), *default_);
    else if constexpr (std::is_same_v<T, std::string>) return *default_;
    else return "";
  }

  int64_t GetOrd(const TObject* obj) const override {
    if constexpr (vrq_detail::kIsOrd<T>) return vrq_detail::ToOrd(Get(obj));
    else WrongKind("an ordinal");
  }
  void SetOrd(TObject* obj, int64_t v) const override {
    if constexpr (vrq_detail::kIsOrd<T>) Set(obj, vrq_detail::FromOrd<T>(v));
    else WrongKind("an ordinal");
  }
  long double GetFloat(const TObject* obj) const override {
    if constexpr (std::is_same_v<T, Currency>) return Get(obj).ToExtended();
    else if constexpr (std::is_floating_point_v<T>) return static_cast<long double>(Get(obj));
    else WrongKind("a float");
  }
  void SetFloat(TObject* obj, long double v) const override {
    if constexpr (std::is_same_v<T, Currency>) Set(obj, Currency::FromDouble(v));
    else if constexpr (std::is_floating_point_v<T>) Set(obj, static_cast<T>(v));
    else WrongKind("a float");
  }
  int64_t GetCurrencyRaw(const TObject* obj) const override {
    if constexpr (std::is_same_v<T, Currency>) return Get(obj).Raw();
    else return TPropInfo::GetCurrencyRaw(obj);
  }
  void SetCurrencyRaw(TObject* obj, int64_t raw) const override {
    if constexpr (std::is_same_v<T, Currency>) Set(obj, Currency::FromRaw(raw));
    else TPropInfo::SetCurrencyRaw(obj, raw);
  }
  std::string GetStr(const TObject* obj) const override {
    if constexpr (std::is_same_v<T, std::string>) return Get(obj);
    else WrongKind("a string");
  }
  void SetStr(TObject* obj, const std::string& v) const override {
    if constexpr (std::is_same_v<T, std::string>) Set(obj, v);
    else WrongKind("a string");
  }
  TObject* GetObject(const TObject* obj) const override {
    if constexpr (vrq_detail::kIsObj<T>) return const_cast<TObject*>(static_cast<const TObject*>(Get(obj)));
    else WrongKind("an object");
  }
  void SetObject(TObject* obj, TObject* v) const override {
    if constexpr (vrq_detail::kIsObj<T>) {
      using P = std::remove_cv_t<std::remove_pointer_t<T>>;
      if (v && !v->InheritsFrom(P::StaticClass())) WrongKind(P::StaticClass().Name().c_str());
      Set(obj, static_cast<T>(static_cast<P*>(v)));
    } else {
      WrongKind("an object");
    }
  }
  std::unique_ptr<TEventBase> GetEvent(const TObject* obj) const override {
    if constexpr (std::is_base_of_v<TEventBase, T>) return std::make_unique<T>(Get(obj));
    else WrongKind("an event");
  }
  void SetEvent(TObject* obj, const TEventBase* ev) const override {
    if constexpr (std::is_base_of_v<TEventBase, T>) {
      if (!ev) return Set(obj, T());
      const T* e = dynamic_cast<const T*>(ev);
      if (!e) WrongKind("an event of this signature");
      Set(obj, *e);
    } else {
      WrongKind("an event");
    }
  }
  bool EventAssigned(const TObject* obj) const override {
    if constexpr (std::is_base_of_v<TEventBase, T>) return Get(obj).Assigned();
    else WrongKind("an event");
  }

 private:
  static const C& Self(const TObject* obj) { return *static_cast<const C*>(obj); }
  T Get(const TObject* obj) const {
    if (!get_) WrongKind("a readable property");
    return get_(Self(obj));
  }
  void Set(TObject* obj, const T& v) const {
    if (!set_) ReadOnlyError();
    set_(*static_cast<C*>(obj), v);
  }
  Getter get_;
  Setter set_;
  std::optional<T> default_;
  std::function<bool(const C&)> stored_;
};

// A property of an inner object published on the object that owns it (a composite control
// re-exposing its inner edit's property). Name, type, default and stored predicate are the inner
// declaration's; every read and write goes to the inner object the accessor returns.
class TForwardPropInfo final : public TPropInfo {
 public:
  using Inner = std::function<TObject*(const TObject*)>;
  TForwardPropInfo(const TPropInfo& Target, Inner InnerOf)
      : TPropInfo(Target.Name(), Target.Type()), target_(Target), inner_(std::move(InnerOf)) {
    SetDefaultKind(Target.DefaultKind());
    SetPixels(Target.IsPixels());
  }
  bool Readable() const override { return target_.Readable(); }
  bool Writable() const override { return target_.Writable(); }
  bool IsStored(const TObject* obj) const override { return target_.IsStored(inner_(obj)); }
  bool IsDefaultValue(const TObject* obj) const override {
    return target_.IsDefaultValue(inner_(obj));
  }
  std::string DefaultText() const override { return target_.DefaultText(); }
  int64_t GetOrd(const TObject* obj) const override { return target_.GetOrd(inner_(obj)); }
  void SetOrd(TObject* obj, int64_t v) const override { target_.SetOrd(inner_(obj), v); }
  long double GetFloat(const TObject* obj) const override { return target_.GetFloat(inner_(obj)); }
  void SetFloat(TObject* obj, long double v) const override { target_.SetFloat(inner_(obj), v); }
  int64_t GetCurrencyRaw(const TObject* obj) const override {
    return target_.GetCurrencyRaw(inner_(obj));
  }
  void SetCurrencyRaw(TObject* obj, int64_t raw) const override {
    target_.SetCurrencyRaw(inner_(obj), raw);
  }
  std::string GetStr(const TObject* obj) const override { return target_.GetStr(inner_(obj)); }
  void SetStr(TObject* obj, const std::string& v) const override {
    target_.SetStr(inner_(obj), v);
  }
  TObject* GetObject(const TObject* obj) const override { return target_.GetObject(inner_(obj)); }
  void SetObject(TObject* obj, TObject* v) const override { target_.SetObject(inner_(obj), v); }
  std::unique_ptr<TEventBase> GetEvent(const TObject* obj) const override {
    return target_.GetEvent(inner_(obj));
  }
  void SetEvent(TObject* obj, const TEventBase* ev) const override {
    target_.SetEvent(inner_(obj), ev);
  }
  bool EventAssigned(const TObject* obj) const override {
    return target_.EventAssigned(inner_(obj));
  }

 private:
  const TPropInfo& target_;
  Inner inner_;
};

// Returned by TPublisher::Prop for the optional parts of a declaration.
template <class C, class T>
class TPropBuilder {
 public:
  explicit TPropBuilder(TPropImpl<C, T>* p) : p_(p) {}
  TPropBuilder& Default(const T& v) {
    p_->SetDefault(v);
    return *this;
  }
  TPropBuilder& NoDefault() {
    p_->SetDefaultKind(dkNone);
    return *this;
  }
  TPropBuilder& Stored(bool stored) {
    if (stored) p_->SetStored(nullptr);
    else p_->SetStored([](const C&) { return false; });
    return *this;
  }
  template <class B>
  TPropBuilder& Stored(bool (B::*pred)() const) {
    p_->SetStored([pred](const C& c) { return (c.*pred)(); });
    return *this;
  }
  TPropBuilder& Stored(std::function<bool(const C&)> pred) {
    p_->SetStored(std::move(pred));
    return *this;
  }
  TPropBuilder& Type(const TTypeInfo* t) {
    p_->SetType(t);
    return *this;
  }
  TPropBuilder& Pixels(bool On = true) {
    p_->SetPixels(On);
    return *this;
  }

 private:
  TPropImpl<C, T>* p_;
};

template <class C>
class TPublisher {
 public:
  explicit TPublisher(TClassInfo& info) : info_(info) {}

  template <class G, class S>
  auto Prop(const char* name, G getter, S setter) {
    using T = vrq_detail::GetType<C, G>;
    typename TPropImpl<C, T>::Getter g = [getter](const C& c) -> T { return vrq_detail::CallGet(c, getter); };
    typename TPropImpl<C, T>::Setter s;
    if constexpr (!std::is_null_pointer_v<S>) {
      s = [setter](C& c, const T& v) { vrq_detail::CallSet<C, T>(c, setter, v); };
    }
    auto p = std::make_shared<TPropImpl<C, T>>(name, std::move(g), std::move(s));
    auto* raw = p.get();
    info_.AddProperty(std::move(p));
    return TPropBuilder<C, T>(raw);
  }
  // A data member read and written directly.
  template <class M>
  auto Prop(const char* name, M member) {
    static_assert(std::is_member_object_pointer_v<M>, "Prop(name, member) takes a data member");
    return Prop(name, member, member);
  }
  // Re-publishes the property `name` of an inner object (a data member or const getter giving a
  // pointer to it), with the inner class's declaration: one line per forwarded property.
  template <class G>
  void Forward(const char* name, G inner) {
    using P = vrq_detail::GetType<C, G>;
    using I = std::remove_cv_t<std::remove_pointer_t<P>>;
    const TPropInfo* target = I::StaticClass().FindProperty(name);
    if (!target)
      throw EPropertyError(std::string("No published property ") + name + " of " +
                           I::StaticClass().Name() + " to forward");
    info_.AddProperty(std::make_shared<TForwardPropInfo>(
        *target, [inner](const TObject* obj) -> TObject* {
          return const_cast<I*>(vrq_detail::CallGet(*static_cast<const C*>(obj), inner));
        }));
  }
  template <class... A>
  auto Event(A... a) {
    return Prop(a...);
  }
  // A published method, so that form files can bind events to it by name.
  template <class B, class... A>
  void Method(const char* name, void (B::*m)(A...)) {
    auto e = std::make_shared<TMethodEntry>();
    e->Name = name;
    e->Sig = &typeid(TEvent<A...>);
    std::string n = name;
    e->Make = [m, n](TObject* instance) -> std::unique_ptr<TEventBase> {
      auto ev = std::make_unique<TEvent<A...>>(static_cast<C*>(instance), static_cast<void (C::*)(A...)>(m));
      ev->SetMethodName(n);
      return ev;
    };
    info_.AddMethod(std::move(e));
  }

 private:
  TClassInfo& info_;
};

#define VRQ_PUBLISH(Self)                                                                    \
  const TClassInfo& Self::StaticClass() {                                                    \
    static const TClassInfo info(#Self, &Self::inherited::StaticClass(), VrqFactoryFor<Self>(), \
                                 [](TClassInfo& ci) {                                        \
                                   TPublisher<Self> pub(ci);                                 \
                                   Self::Publish(pub);                                       \
                                 });                                                         \
    return info;                                                                             \
  }                                                                                          \
  static const TClassRegistration vrq_registration_##Self(Self::StaticClass());             \
  void Self::Publish([[maybe_unused]] TPublisher<Self>& p)

// ---- generic access ------------------------------------------------------------------------
// Single-level lookups; nullptr when the class has no such published property.
const TPropInfo* GetPropInfo(const TObject* obj, std::string_view name);
bool IsPublishedProp(const TObject* obj, std::string_view name);
// The property or EPropertyError "Property X does not exist".
const TPropInfo& PropByName(const TObject* obj, std::string_view name);

int64_t GetOrdProp(const TObject* obj, std::string_view name);
void SetOrdProp(TObject* obj, std::string_view name, int64_t v);
long double GetFloatProp(const TObject* obj, std::string_view name);
void SetFloatProp(TObject* obj, std::string_view name, long double v);
std::string GetStrProp(const TObject* obj, std::string_view name);
void SetStrProp(TObject* obj, std::string_view name, const std::string& v);
TObject* GetObjectProp(const TObject* obj, std::string_view name);
void SetObjectProp(TObject* obj, std::string_view name, TObject* v);
std::string GetEnumProp(const TObject* obj, std::string_view name);
void SetEnumProp(TObject* obj, std::string_view name, const std::string& value);
bool IsEventAssigned(const TObject* obj, std::string_view name);
// The method name an event is bound to, "" when none.
std::string GetMethodName(const TObject* obj, std::string_view name);
// Binds an event to the published method `methodName` of `methodOwner` (the form); "" clears.
// EPropertyError when the method does not exist or has another signature.
void SetMethodByName(TObject* obj, std::string_view name, TObject* methodOwner,
                     const std::string& methodName);

// Text form, with dotted paths. Component references are found by name among the components of
// the object's owner (and its owners); events among the published methods of the topmost owner.
std::string GetPropValue(const TObject* obj, std::string_view path);
void SetPropValue(TObject* obj, std::string_view path, const std::string& text);
// Reads a value in text form into one property (what SetPropValue does after the path).
void SetPropText(TObject* obj, const TPropInfo& p, const std::string& text);
std::string GetPropText(const TObject* obj, const TPropInfo& p);

// Helpers for sets and enumerations in text form.
std::string SetToString(const TTypeInfo* setType, uint64_t bits, bool brackets = true);
uint64_t StringToSet(const TTypeInfo* setType, std::string_view text);  // EPropertyError
std::string GetEnumName(const TTypeInfo* t, int64_t v);
int64_t GetEnumValue(const TTypeInfo* t, std::string_view name);  // -1 when unknown

// Locale-independent float text ('.'; shortest text that reads back to the same value of the
// property's precision) and its parser (false on bad text).
std::string FloatToInvariantText(long double v, TFloatType ft);
bool InvariantTextToFloat(std::string_view text, long double& out);
