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
#include <string>
#include <type_traits>
#include <utility>

#include "platform/classes/Sets.h"
#include "platform/classes/TypeInfo.h"
#include "platform/rtl/Types.h"

class TObject;

class TEventBase {
 public:
  virtual ~TEventBase() = default;
  // The published method this event was bound to by name, "" otherwise.
  const std::string& MethodName() const { return name_; }
  void SetMethodName(std::string n) { name_ = std::move(n); }
  // The object a method is bound to (nullptr for free callables).
  const void* Data() const { return data_; }

 protected:
  std::string name_;
  const void* data_ = nullptr;
};

template <class... A>
class TEvent : public TEventBase {
 public:
  using Function = std::function<void(A...)>;

  TEvent() = default;
  TEvent(std::nullptr_t) {}
  template <class C, class R>
  TEvent(C* obj, R (C::*method)(A...))
      : fn_([obj, method](A... a) { (obj->*method)(std::forward<A>(a)...); }) {
    data_ = obj;
  }
  template <class F,
            class = std::enable_if_t<!std::is_base_of_v<TEventBase, std::decay_t<F>> &&
                                     !std::is_same_v<std::decay_t<F>, std::nullptr_t> &&
                                     std::is_invocable_v<F&, A...>>>
  TEvent(F f) : fn_(std::move(f)) {}

  bool Assigned() const { return static_cast<bool>(fn_); }
  explicit operator bool() const { return Assigned(); }
  void Clear() { *this = TEvent(); }

  void operator()(A... a) const {
    if (fn_) fn_(std::forward<A>(a)...);
  }

 private:
  Function fn_;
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
