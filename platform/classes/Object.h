// TObject, class information and the class registry.
//
// Every class of the framework that has published properties or is created by name declares
// itself with VRQ_CLASS in its body and defines its published list once with VRQ_PUBLISH in its
// .cpp (see Published.h):
//
//   class TMyEdit : public TCustomEdit {
//     VRQ_CLASS(TMyEdit, TCustomEdit)
//    public:
//     explicit TMyEdit(TComponent* AOwner);
//     ...
//   };
//
// TClassInfo gives the class name, the parent class, the published properties (the base's list
// first; a redeclared property keeps its place), the published methods, and a factory for
// component classes. The registry finds classes by name (case-insensitive) for form files.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/classes/Messages.h"
#include "platform/classes/TypeInfo.h"

class TComponent;
class TEventBase;
class TPropInfo;
class TClassInfo;

// A published method: the form's handler that an event can be bound to by name.
struct TMethodEntry {
  std::string Name;
  const std::type_info* Sig = nullptr;  // the TEvent<...> type it fits
  // A new event bound to `instance`'s method, with MethodName() set.
  std::function<std::unique_ptr<TEventBase>(TObject* instance)> Make;
};

class TClassInfo {
 public:
  using Factory = TComponent* (*)(TComponent* owner);
  using PublishFn = void (*)(TClassInfo& info);

  TClassInfo(const char* name, const TClassInfo* parent, Factory factory, PublishFn publish);
  TClassInfo(const TClassInfo&) = delete;
  TClassInfo& operator=(const TClassInfo&) = delete;
  ~TClassInfo();

  const std::string& Name() const { return name_; }
  const TClassInfo* Parent() const { return parent_; }
  bool InheritsFrom(const TClassInfo& other) const;
  // A new component of this class, or nullptr when the class is abstract or not a component.
  TComponent* Create(TComponent* owner) const;
  bool CanCreate() const { return factory_ != nullptr; }

  // Published properties in declaration order, the base's first.
  const std::vector<std::shared_ptr<TPropInfo>>& Properties() const;
  const TPropInfo* FindProperty(std::string_view name) const;  // case-insensitive
  const TMethodEntry* FindMethod(std::string_view name) const;
  const std::vector<std::shared_ptr<TMethodEntry>>& Methods() const;

  // Used by the publisher while the lists are built.
  void AddProperty(std::shared_ptr<TPropInfo> p);
  void AddMethod(std::shared_ptr<TMethodEntry> m);
  // The class's type information, for properties of this class type.
  const TTypeInfo* TypeInfo() const;

 private:
  void Build() const;
  std::string name_;
  const TClassInfo* parent_;
  Factory factory_;
  PublishFn publish_;
  mutable bool built_ = false;
  mutable bool building_ = false;
  mutable std::vector<std::shared_ptr<TPropInfo>> props_;
  mutable std::vector<std::shared_ptr<TMethodEntry>> methods_;
  // The root class first, this class last. Kept for the life of the process, never freed:
  // components may be freed after their class's library has run its static destructors (an
  // application object freed at exit), and they still ask InheritsFrom then.
  const TClassInfo* const* ancestors_ = nullptr;
  size_t depth_ = 0;
};

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;

  static const TClassInfo& StaticClass();
  virtual const TClassInfo& ClassType() const { return StaticClass(); }
  const std::string& ClassName() const { return ClassType().Name(); }
  bool InheritsFrom(const TClassInfo& c) const { return ClassType().InheritsFrom(c); }
  template <class T>
  bool Is() const {
    return InheritsFrom(T::StaticClass());
  }

  // Message dispatch: each class handles its own messages and passes the rest to its base;
  // what nobody handles reaches DefaultHandler.
  virtual void Dispatch(TMessage& msg) { DefaultHandler(msg); }
  virtual void DefaultHandler(TMessage&) {}

  // Frees the object (same as delete; safe on nullptr through FreeAndNil).
  void Free() { delete this; }
};

template <class T>
void FreeAndNil(T*& p) {
  T* q = p;
  p = nullptr;
  delete q;
}

// The class registry.
void RegisterClass(const TClassInfo& info);
void UnRegisterClass(const TClassInfo& info);
const TClassInfo* GetClass(std::string_view name);   // nullptr when unknown
const TClassInfo& FindClass(std::string_view name);  // EClassNotFound when unknown
// A new component of the named class (EClassNotFound, or EComponentError for an abstract class).
TComponent* CreateComponent(std::string_view className, TComponent* owner);
std::vector<const TClassInfo*> RegisteredClasses();

struct TClassRegistration {
  explicit TClassRegistration(const TClassInfo& info) { RegisterClass(info); }
};

template <class T>
class TPublisher;

#define VRQ_CLASS(Self, Base)                                         \
 public:                                                              \
  using inherited = Base;                                             \
  static const TClassInfo& StaticClass();                             \
  const TClassInfo& ClassType() const override { return StaticClass(); } \
  static void Publish(TPublisher<Self>& p);                           \
                                                                      \
 private:

// Object references: pointers to TObject descendants.
template <class T>
struct TTypeInfoOf<T*, std::enable_if_t<std::is_base_of_v<TObject, T>>> {
  static const TTypeInfo* Get() { return T::StaticClass().TypeInfo(); }
};
