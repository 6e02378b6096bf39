// The behaviour every spin edit shares, data-aware or not (construction, clicks, keys, the
// arrows-as-Tab hold), written once over the spin edit's class S. S declares VRQ_SPIN_COMMON
// and supplies what differs: its inner edit FInner, StepValue(Up, Page), ToBound(Upper),
// ClickChange(), PullIntoRange() (what leaving the edit reads back into range), EditMode()
// (what a click or page key does before it changes the value: a data-aware spin edit puts its
// dataset into edit mode) and IsBound() (the value comes from a field, so a visit must not
// rewrite it).
#pragma once
#include <limits>
#include <memory>
#include <type_traits>

#include "core/VRQGlyphs.h"
#include "platform/controls/Form.h"
#include "core/VRQComposite.h"
#include "core/VRQSpeedBtn.h"

template <class S>
struct TVRQSpinParts {
  static constexpr int ButtonWidth = 16;

  // The children and the panel, in order: the inner edit (InnerWidth by 21 at 0, 0, text to the
  // right, first in the tab order) with its events taken over; the up button (11 high) and the
  // down button (10 high) at its right edge; then the panel's size and look.
  // Made: an inner edit S made itself (owned by the spin edit), of a class derived from its
  // member's; without it one of the member's class is made here.
  template <class TMade = std::remove_pointer_t<decltype(S::FInner)>>
  static void Create(S& Spin, int InnerWidth, TMade* Made = nullptr) {
    using TInner = std::remove_pointer_t<decltype(Spin.FInner)>;
    TInner* Inner = Made ? Made : new TInner(&Spin);
    Spin.FInner = Inner;
    Spin.FParts.SetInner(Inner);
    Inner->SetParent(&Spin);
    Inner->SetBounds(0, 0, InnerWidth, 21);
    Inner->SetAlignment(taRightJustify);
    Inner->SetTabOrder(0);
    S* Self = &Spin;
    Inner->SetOnChange(TNotifyEvent([Self](TObject* Sender) { Self->DoChange(Sender); }));
    Inner->SetOnEnter(TNotifyEvent([Self](TObject* Sender) { Self->EditEnter(Sender); }));
    Inner->SetOnExit(TNotifyEvent([Self](TObject* Sender) { Self->EditExit(Sender); }));
    Inner->SetOnKeyDown(TKeyEvent([Self](TObject* Sender, Word& Key, TShiftState Shift) {
      Self->EditKeyDown(Sender, Key, Shift);
    }));
    Inner->SetOnKeyPress(
        TKeyPressEvent([Self](TObject* Sender, char& Key) { Self->EditKeyPress(Sender, Key); }));
    static const std::unique_ptr<TBitmap> UpGlyph = Glyph(LoadUpBtn);
    static const std::unique_ptr<TBitmap> DownGlyph = Glyph(LoadDownBtn);
    Spin.FUp = AddButton(Spin, 0, 11, &S::UpClick, *UpGlyph);
    Spin.FDown = AddButton(Spin, 11, 10, &S::DownClick, *DownGlyph);
    Spin.FParts.InitPanel(21, InnerWidth + ButtonWidth);
  }

  // Frees the children while the spin edit is still whole; the inner edit's events are let go
  // first, so that nothing it raises on the way out reaches a composite being destroyed.
  static void Destroy(S& Spin) {
    if (Spin.FInner) {
      Spin.FInner->SetOnChange(nullptr);
      Spin.FInner->SetOnEnter(nullptr);
      Spin.FInner->SetOnExit(nullptr);
      Spin.FInner->SetOnKeyDown(nullptr);
      Spin.FInner->SetOnKeyPress(nullptr);
    }
    Spin.FParts.Destroy();
    Spin.FInner = nullptr;
    Spin.FUp = Spin.FDown = nullptr;
  }

  // UpClick / DownClick: nothing while read-only; otherwise the typing is finished (focus round
  // trip), the dataset enters edit mode, the handler runs (it may change the step or the
  // bounds), and the value steps.
  static void Click(S& Spin, TObject* Sender, bool Up) {
    if (Spin.GetReadOnly()) return;
    Spin.FParts.FocusRoundTrip();
    Spin.EditMode();
    (Up ? Spin.FOnUpClick : Spin.FOnDownClick)(Sender);
    Spin.StepValue(Up, false);
    Spin.ClickChange();
  }

  // The inner edit's key-down handler: nothing while read-only (not even OnKeyDown); then the
  // composite's OnKeyDown (the inner edit as sender; it may change or clear the key);
  // Ctrl+PageUp/PageDown go to the bounds, PageUp/PageDown step by PageStep, Up and Down click
  // the buttons. The key is left for the inner edit's own handling.
  static void KeyDown(S& Spin, TObject* Sender, Word& Key, TShiftState Shift) {
    if (Spin.GetReadOnly()) return;
    Spin.FOnKeyDown(Sender, Key, Shift);
    const bool Page = Key == VK_PRIOR || Key == VK_NEXT;
    if (Shift.Contains(ssCtrl)) {
      if (!Page) return;
      // A page key is an edit like a click: the value must reach the field, so the dataset
      // enters edit mode first (entering it later would re-read the field over the new value).
      Spin.EditMode();
      Spin.ToBound(Key == VK_PRIOR);
    } else if (Page) {
      Spin.EditMode();
      Spin.StepValue(Key == VK_PRIOR, true);
    } else if (Key == VK_UP) {
      Spin.FUp->Click();
    } else if (Key == VK_DOWN) {
      Spin.FDown->Click();
    }
  }

  // The inner edit's key-press handler: the composite's OnKeyPress (the inner edit as sender),
  // then printable characters are dropped unless EditorEnabled (control characters pass).
  static void KeyPress(S& Spin, TObject* Sender, char& Key) {
    Spin.FOnKeyPress(Sender, Key);
    if (!Spin.FEditorEnabled && static_cast<unsigned char>(Key) >= 32) Key = 0;
  }

  // The inner edit's change: OnChange with the composite as sender. A change while the inner
  // edit has the focus is the user's.
  static void Change(S& Spin) {
    if (Spin.FInner && Spin.FInner->GetHasFocus()) Spin.FEdited = true;
    Spin.FOnChange(&Spin);
  }

  static void Enter(S& Spin) {
    Spin.FEdited = false;
    if (Spin.FArrows) Spin.FArrowsHold.Hold();
  }

  // Leaving the inner edit: a value the user changed is pulled back into range (a visit without
  // a change leaves what the field holds alone), and the arrows switch is put back, also when
  // that raises.
  static void Exit(S& Spin) {
    struct TRelease {
      TVRQArrowsHold& Hold;
      ~TRelease() { Hold.Release(); }
    } Release{Spin.FArrowsHold};
    if (Spin.FEdited || !Spin.IsBound()) Spin.PullIntoRange();
    Spin.FEdited = false;
  }

  // --- the value and range of the spin edits with Min and Max (the number type is that of
  // S::FMin; S reads and writes the inner edit's number through ReadNumber / WriteNumber)

  template <class T>
  static T Clamp(T V, T Min, T Max) {
    if (V > Max) return Max;
    if (V < Min) return Min;
    return V;
  }

  static auto GetValue(S& Spin) {
    const auto V = Spin.ReadNumber();
    const auto C = Clamp(V, Spin.FMin, Spin.FMax);
    if (C != V && !Spin.FInner->GetNull()) Spin.WriteNumber(C);
    return C;
  }

  template <class T>
  static void SetValue(S& Spin, T Value) {
    Value = Clamp(Value, Spin.FMin, Spin.FMax);
    if (Value != Spin.ReadNumber()) Spin.WriteNumber(Value);
  }

  // Sets Min or Max; the other bound limits it and the value follows it (a null edit stays
  // null). While a form file is read the value is stored as written (see Loaded).
  template <class T>
  static void SetBound(S& Spin, T Value, bool Upper) {
    T& Bound = Upper ? Spin.FMax : Spin.FMin;
    if (Spin.ComponentState().Contains(csLoading)) {
      Bound = Value;
      return;
    }
    if (Upper ? Value < Spin.FMin : Value > Spin.FMax) Value = Upper ? Spin.FMin : Spin.FMax;
    if (Value == Bound) return;
    Bound = Value;
    const T Held = Spin.ReadNumber();
    if ((Upper ? Held > Bound : Held < Bound) && !Spin.FInner->GetNull()) Spin.WriteNumber(Bound);
  }

  // One step from the value pulled into range; Wide holds the value plus a step.
  template <class Wide>
  static void Step(S& Spin, bool Up, bool Page) {
    const Wide V = GetValue(Spin);
    const Wide Delta = Page ? Spin.FPageStep : Spin.FStep;
    Spin.WriteNumber(static_cast<decltype(Spin.FMin)>(
        Target<Wide>(V, Up ? V + Delta : V - Delta, Spin.FMin, Spin.FMax, Up, Spin.FWrap)));
  }

  // After a form file: bounds read in any order are put right, then the children laid out.
  static void Loaded(S& Spin) {
    if (Spin.FMin > Spin.FMax) Spin.FMax = Spin.FMin;
    Spin.Resize();
  }

  // The step rule: a step that stays within the bounds is taken; one that passes a bound lands
  // on it, unless the value already sat exactly on that bound and Wrap is on: then it goes on
  // from the other bound. T is wide enough for V plus a step.
  template <class T>
  static T Target(T V, T N, T Min, T Max, bool Up, bool Wrap) {
    if (Up) {
      if (N <= Max) return N < Min ? Min : N;
      return Wrap && V == Max ? Min : Max;
    }
    if (N >= Min) return N > Max ? Max : N;
    return Wrap && V == Min ? Max : Min;
  }

 private:
  // The arrow glyphs are drawn once per process; each button keeps its own copy.
  static std::unique_ptr<TBitmap> Glyph(void (*Load)(TBitmap*)) {
    auto Bitmap = std::make_unique<TBitmap>();
    Load(Bitmap.get());
    return Bitmap;
  }
  static TVRQSpeedBtn* AddButton(S& Spin, int Top, int Height, void (S::*Handler)(TObject*),
                                 const TBitmap& Glyph) {
    auto* B = new TVRQSpeedBtn(&Spin);
    B->SetParent(&Spin);
    B->SetBounds(Spin.FInner->GetWidth(), Top, ButtonWidth, Height);
    B->SetOnClick(TNotifyEvent(&Spin, Handler));
    B->SetGlyph(const_cast<TBitmap*>(&Glyph));
    B->SetAutoRepeat(true);
    B->SetRepeatInterval(Spin.FInterval);
    Spin.FParts.AddButton(B);
    return B;
  }
};

// The members VRQ_SPIN_RANGE declares, with the handlers and the destructor, for spin edit S
// whose steps are computed in Wide; a bound set is first brought within Lo..Hi (what the inner
// edit can hold).
#define VRQ_SPIN_RANGE_DEFS(S, Wide)                                                      \
  VRQ_SPIN_RANGE_DEFS_IN(S, Wide, std::numeric_limits<decltype(FMin)>::lowest(),         \
                         std::numeric_limits<decltype(FMin)>::max())
#define VRQ_SPIN_RANGE_DEFS_IN(S, Wide, Lo, Hi)                                           \
  VRQ_SPIN_HANDLERS(S)                                                                    \
  S::~S() { TVRQSpinParts<S>::Destroy(*this); }                                           \
  auto S::GetValue() -> decltype(FMin) { return TVRQSpinParts<S>::GetValue(*this); }      \
  void S::SetValue(decltype(FMin) Value) { TVRQSpinParts<S>::SetValue(*this, Value); }    \
  void S::SetMin(decltype(FMin) Value) {                                                  \
    TVRQSpinParts<S>::SetBound(*this, TVRQSpinParts<S>::Clamp(Value, Lo, Hi), false);     \
  }                                                                                       \
  void S::SetMax(decltype(FMin) Value) {                                                  \
    TVRQSpinParts<S>::SetBound(*this, TVRQSpinParts<S>::Clamp(Value, Lo, Hi), true);      \
  }                                                                                       \
  void S::StepValue(bool Up, bool Page) { TVRQSpinParts<S>::template Step<Wide>(*this, Up, Page); } \
  void S::ToBound(bool Upper) { WriteNumber(Upper ? FMax : FMin); }                       \
  VRQ_SPIN_FOCUS_INNER(S)                                                                 \
  void S::EditEnter(TObject*) { TVRQSpinParts<S>::Enter(*this); }                         \
  void S::EditExit(TObject*) { TVRQSpinParts<S>::Exit(*this); }

// Entering the composite S hands the focus to its inner edit.
#define VRQ_SPIN_FOCUS_INNER(S) \
  void S::DoEnter() {           \
    FParts.FocusInner();        \
    inherited::DoEnter();       \
  }

// The published properties every spin edit declares first, and those it declares last.
template <class C, class P>
void PublishSpinHead(P& p) {
  p.Prop("FlatEdit", &C::GetFlatEdit, &C::SetFlatEdit).Default(false);
  p.Prop("FlatSpinBtns", &C::GetFlatSpinBtns, &C::SetFlatSpinBtns).Default(false);
  p.Prop("Alignment", &C::GetAlignment, &C::SetAlignment).Default(taRightJustify);
  p.Prop("AllowKbdNull", &C::GetAllowKbdNull, &C::SetAllowKbdNull).Default(true);
  p.Prop("Arrows", &C::GetArrows, &C::SetArrows).Default(true);
  p.Prop("BlankWhenZero", &C::GetBlankWhenZero, &C::SetBlankWhenZero).Default(false);
  p.Prop("BlankWhenNull", &C::GetBlankWhenNull, &C::SetBlankWhenNull).Default(false);
  PublishCompositeColors<C>(p);
}

template <class C, class P>
void PublishSpinTail(P& p, int Width) {
  p.Event("OnChange", &C::GetOnChange, &C::SetOnChange);
  p.Event("OnDownClick", &C::GetOnDownClick, &C::SetOnDownClick);
  p.Event("OnUpClick", &C::GetOnUpClick, &C::SetOnUpClick);
  p.Event("OnNull", &C::GetOnNull, &C::SetOnNull);
  PublishCompositePanel<C>(p, 21, Width);
}

// The null and access copies, in the order every spin edit declares them.
template <class C, class P>
void PublishSpinNull(P& p) {
  p.Prop("Null", &C::GetNull, &C::SetNull).Default(false);
  p.Prop("NullStr", &C::GetNullStr, &C::SetNullStr).NoDefault().Stored(&C::IsNullStrStored);
}

// EditorEnabled to ReadOnly of the number spin edits, in the order they declare them; MaxLength
// is forwarded to Inner. The integer ones stream Max 100, Min 0, PageStep 10 and Step 1 as
// defaults; the float ones always write their range and steps.
template <class C, bool IntegerDefaults, class P, class M>
void PublishNumberSpinRange(P& p, M Inner) {
  p.Prop("EditorEnabled", &C::GetEditorEnabled, &C::SetEditorEnabled).Default(true);
  p.Prop("Interval", &C::GetInterval, &C::SetInterval).Default(Cardinal(400));
  // (A float without a declared default is written only when not 0: a Max or PageStep of 0
  // would read back as the constructor's 100 or 10.)
  if constexpr (IntegerDefaults) p.Prop("Max", &C::GetMax, &C::SetMax).Default(100);
  else p.Prop("Max", &C::GetMax, &C::SetMax).NoDefault();
  p.Forward("MaxLength", Inner);
  if constexpr (IntegerDefaults) p.Prop("Min", &C::GetMin, &C::SetMin).Default(0);
  else p.Prop("Min", &C::GetMin, &C::SetMin).NoDefault();
  PublishSpinNull<C>(p);
  if constexpr (IntegerDefaults) {
    p.Prop("PageStep", &C::GetPageStep, &C::SetPageStep).Default(10);
    p.Prop("Step", &C::GetStep, &C::SetStep).Default(1);
  } else {
    p.Prop("PageStep", &C::GetPageStep, &C::SetPageStep).NoDefault();
    p.Prop("Step", &C::GetStep, &C::SetStep).NoDefault();
  }
  p.Prop("ReadOnly", &C::GetReadOnly, &C::SetReadOnly).Default(false);
}

// The published properties of a month or weekday spin edit, in the order they declare them:
// Bound publishes what comes before EditorEnabled (a data-aware one's DataField and DataSource),
// Part the number and its display properties (ISO8601 before DOW, so that a stored day reads
// back in the numbering it was written in).
template <class C, class P, class B, class F>
void PublishDatePartSpin(P& p, B&& Bound, F&& Part) {
  PublishSpinHead<C>(p);
  Bound(p);
  p.Prop("EditorEnabled", &C::GetEditorEnabled, &C::SetEditorEnabled).Default(true);
  p.Prop("Interval", &C::GetInterval, &C::SetInterval).Default(Cardinal(400));
  Part(p);
  PublishSpinNull<C>(p);
  p.Prop("PageStep", &C::GetPageStep, &C::SetPageStep).Default(3);
  p.Prop("Step", &C::GetStep, &C::SetStep).Default(1);
  p.Prop("ReadOnly", &C::GetReadOnly, &C::SetReadOnly).Default(false);
  p.Prop("TabStop", &C::GetTabStop, &C::SetTabStop).Default(true);
  p.Prop("Wrap", &C::GetWrap, &C::SetWrap).Default(true);
  PublishSpinTail<C>(p, 97);
}

// The handlers every spin edit binds, defined through TVRQSpinParts.
#define VRQ_SPIN_HANDLERS(S)                                                              \
  void S::UpClick(TObject* Sender) { TVRQSpinParts<S>::Click(*this, Sender, true); }      \
  void S::DownClick(TObject* Sender) { TVRQSpinParts<S>::Click(*this, Sender, false); }   \
  void S::EditKeyDown(TObject* Sender, Word& Key, TShiftState Shift) {                    \
    TVRQSpinParts<S>::KeyDown(*this, Sender, Key, Shift);                                 \
  }                                                                                       \
  void S::EditKeyPress(TObject* Sender, char& Key) {                                      \
    TVRQSpinParts<S>::KeyPress(*this, Sender, Key);                                       \
  }                                                                                       \
  void S::DoChange(TObject*) { TVRQSpinParts<S>::Change(*this); }

// The members VRQ_DATE_PART_SPIN declares, for the month or weekday spin edit S.
#define VRQ_DATE_PART_SPIN_DEFS(S)                                                         \
  VRQ_SPIN_HANDLERS(S)                                                                     \
  S::~S() { TVRQSpinParts<S>::Destroy(*this); }                                            \
  Integer S::GetValue() { return TVRQSpinParts<S>::GetValue(*this); }                      \
  void S::SetValue(Integer Value) { TVRQSpinParts<S>::SetValue(*this, Value); }            \
  void S::StepValue(bool Up, bool Page) { TVRQSpinParts<S>::template Step<Int64>(*this, Up, Page); } \
  void S::EditEnter(TObject*) { TVRQSpinParts<S>::Enter(*this); }                          \
  void S::EditExit(TObject*) { TVRQSpinParts<S>::Exit(*this); }
