// Events: bound callables with an "assigned" test.
//
//   TNotifyEvent OnChange;                        // empty: Assigned() is false
//   OnChange = TNotifyEvent(form, &TForm1::EditChange);   // an object's method
//   OnChange = [](TObject* sender) { ... };       // any callable
//   OnChange(this);                               // calling an empty event does nothing
//
// An event bound by name to a published method (form files, the designer) keeps that name in
// MethodName(), so that it can be written back.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/classes/Sets.h"
#include "platform/classes/TypeInfo.h"
#include "platform/rtl/Types.h"

class TObject;

// An event is one pointer wide until it is assigned: controls have many event slots and most
// stay empty, so the callable and its method name live in a slot allocated on assignment.
class TEventBase {
 public:
  TEventBase() = default;
  TEventBase(const TEventBase& o) : slot_(o.slot_ ? o.slot_->Clone() : nullptr) {}
  TEventBase(TEventBase&&) noexcept = default;
  TEventBase& operator=(const TEventBase& o) {
    if (this != &o) slot_.reset(o.slot_ ? o.slot_->Clone() : nullptr);
    return *this;
  }
  TEventBase& operator=(TEventBase&&) noexcept = default;
  virtual ~TEventBase() = default;
  // The published method this event was bound to by name, "" otherwise.
  const std::string& MethodName() const;
  void SetMethodName(std::string n);
  // The object a method is bound to (nullptr for free callables).
  const void* Data() const { return slot_ ? slot_->Data : nullptr; }

 protected:
  struct TSlot {
    virtual ~TSlot() = default;
    virtual TSlot* Clone() const = 0;
    std::string Name;
    const void* Data = nullptr;
  };
  virtual TSlot* NewSlot() const = 0;
  std::unique_ptr<TSlot> slot_;
};

template <class... A>
class TEvent : public TEventBase {
 public:
  using Function = std::function<void(A...)>;

  TEvent() = default;
  TEvent(std::nullptr_t) {}
  template <class C, class R>
  TEvent(C* obj, R (C::*method)(A...)) {
    Bind([obj, method](A... a) { (obj->*method)(std::forward<A>(a)...); });
    slot_->Data = obj;
  }
  template <class F,
            class = std::enable_if_t<!std::is_base_of_v<TEventBase, std::decay_t<F>> &&
                                     !std::is_same_v<std::decay_t<F>, std::nullptr_t> &&
                                     std::is_invocable_v<F&, A...>>>
  TEvent(F f) {
    Function fn(std::move(f));
    if (fn) Bind(std::move(fn));
  }

  bool Assigned() const { return slot_ && static_cast<const TFnSlot&>(*slot_).Fn; }
  explicit operator bool() const { return Assigned(); }
  void Clear() { slot_.reset(); }

  void operator()(A... a) const {
    if (!slot_) return;
    const Function& fn = static_cast<const TFnSlot&>(*slot_).Fn;
    if (fn) fn(std::forward<A>(a)...);
  }

 private:
  struct TFnSlot : TSlot {
    Function Fn;
    TSlot* Clone() const override { return new TFnSlot(*this); }
  };
  TSlot* NewSlot() const override { return new TFnSlot; }
  void Bind(Function fn) {
    auto* s = new TFnSlot;
    s->Fn = std::move(fn);
    slot_.reset(s);
  }
};

enum TShiftStateE { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
VRQ_ENUM(TShiftStateE, "ssShift", "ssAlt", "ssCtrl", "ssLeft", "ssRight", "ssMiddle", "ssDouble");
using TShiftState = SetOf<TShiftStateE>;

enum TMouseButton { mbLeft, mbRight, mbMiddle };
VRQ_ENUM(TMouseButton, "mbLeft", "mbRight", "mbMiddle");

using TNotifyEvent = TEvent<TObject*>;
using TKeyEvent = TEvent<TObject*, Word&, TShiftState>;
using TKeyPressEvent = TEvent<TObject*, char&>;
using TMouseEvent = TEvent<TObject*, TMouseButton, TShiftState, int, int>;
using TMouseMoveEvent = TEvent<TObject*, TShiftState, int, int>;

// Type information of every event type: tkMethod. VRQ_EVENT_NAME(TMyEvent) in one .cpp gives an
// event type its name ("TMyEvent") for the designer; unnamed ones are called "TMethod".
const TTypeInfo* MakeMethodTypeInfoOnce(const std::type_info& sig, const char* name = nullptr);
#define VRQ_EVENT_NAME(T)                                       \
  static const TTypeInfo* const vrq_event_name_##T [[maybe_unused]] = \
      MakeMethodTypeInfoOnce(typeid(T), #T)
template <class... A>
struct TTypeInfoOf<TEvent<A...>> {
  static const TTypeInfo* Get() { return MakeMethodTypeInfoOnce(typeid(TEvent<A...>)); }
};
