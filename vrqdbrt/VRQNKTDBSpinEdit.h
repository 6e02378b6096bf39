// The data-aware spin edits: composites of a core panel, one inner number edit and, at its
// right, two stacked auto-repeating buttons (up above, down below).
//
//   TVRQDBBaseSpinEdit   steps a 32-bit integer between Min and Max by Step (a click, a held
//                        button, Up/Down in the edit) or PageStep (PageUp/PageDown);
//                        Ctrl+PageUp/PageDown go to the bounds. A step past a bound lands on
//                        it; with Wrap, the next step from exactly that bound goes on from the
//                        other one. The inner edit is a TVRQDbIntEdit bound like any edit.
//   TVRQDBIntSpinEdit    the palette-ready integer spin edit (publishes Value and the number
//                        display options as well).
//   TVRQDBFloatSpinEdit  the same around a TVRQDbFloatEdit with Extended bounds and steps,
//                        compared exactly.
//
// A click first finishes any typing in the inner edit (a focus round trip writes it to the
// record), puts the dataset into edit mode, raises OnUpClick/OnDownClick and then steps, so a
// handler's changes to Step or the bounds apply to that very click. While the inner edit has the
// focus and Arrows is on, the core switch VRQArrowsAsTab is held off, so Up and Down spin.
#pragma once
#include <string>

#include "core/VRQComposite.h"
#include "core/VRQSpeedBtn.h"
#include "vrqdbrt/VRQDbComposite.h"
#include "vrqdbrt/VRQNKTDbNumEdit.h"

template <class S>
struct TVRQSpinParts;

// What every spin edit declares alike: its buttons, the spin options and events, and the
// handlers it binds to its inner edit and buttons. StepType is the type of Step and PageStep.
#define VRQ_SPIN_COMMON(StepType, InitialPageStep, InitialWrap)                          \
  VRQ_COMPOSITE_EVENTS                                                                  \
  VRQ_COMPOSITE_OVERRIDES(16)                                                           \
  /* Read-only: clicks, repeats and the spin keys do nothing. */                         \
  VRQ_COMPOSITE_COPY(bool, ReadOnly, SetReadOnly, false)                                \
 public:                                                                                \
  TVRQSpeedBtn* UpButton() const { return FUp; }                                        \
  TVRQSpeedBtn* DownButton() const { return FDown; }                                    \
  bool GetFlatSpinBtns() const { return FUp->GetFlat(); }                               \
  void SetFlatSpinBtns(bool Value) {                                                    \
    FUp->SetFlat(Value);                                                                \
    FDown->SetFlat(Value);                                                              \
  }                                                                                     \
  bool GetArrows() const { return FArrows; }                                            \
  void SetArrows(bool Value) { FArrows = Value; }                                       \
  bool GetEditorEnabled() const { return FEditorEnabled; }                              \
  void SetEditorEnabled(bool Value) { FEditorEnabled = Value; }                         \
  Cardinal GetInterval() const { return FInterval; }                                    \
  void SetInterval(Cardinal Value) {                                                    \
    if (FInterval == Value) return;                                                     \
    FInterval = Value;                                                                  \
    FUp->SetRepeatInterval(Value);                                                      \
    FDown->SetRepeatInterval(Value);                                                    \
  }                                                                                     \
  StepType GetStep() const { return FStep; }                                            \
  void SetStep(StepType Value) { FStep = Value; }                                       \
  StepType GetPageStep() const { return FPageStep; }                                    \
  void SetPageStep(StepType Value) { FPageStep = Value; }                               \
  bool GetWrap() const { return FWrap; }                                                \
  void SetWrap(bool Value) { FWrap = Value; }                                           \
  VRQ_EVENT_ACCESSORS(TNotifyEvent, OnChange)                                           \
  VRQ_EVENT_ACCESSORS(TNotifyEvent, OnUpClick)                                          \
  VRQ_EVENT_ACCESSORS(TNotifyEvent, OnDownClick)                                        \
  VRQ_EVENT_ACCESSORS(TNotifyEvent, OnNull)                                             \
  /* True while the spin edit holds VRQArrowsAsTab off. */                              \
  bool HoldsArrows() const { return FArrowsHold.Holding(); }                            \
  /* The buttons' click handlers (Sender: the button). */                               \
  void UpClick(TObject* Sender);                                                        \
  void DownClick(TObject* Sender);                                                      \
                                                                                        \
 protected:                                                                             \
  /* The inner edit's key and change handlers. */                                       \
  void EditKeyDown(TObject* Sender, Word& Key, TShiftState Shift);                      \
  void EditKeyPress(TObject* Sender, char& Key);                                        \
  void DoChange(TObject* Sender);                                                       \
                                                                                        \
  TVRQComposite FParts{*this};                                                          \
  TVRQSpeedBtn* FUp = nullptr;                                                          \
  TVRQSpeedBtn* FDown = nullptr;                                                        \
  TVRQArrowsHold FArrowsHold;                                                           \
  bool FArrows = true;                                                                  \
  bool FEditorEnabled = true;                                                           \
  /* The user changed the value since the inner edit was entered. */                    \
  bool FEdited = false;                                                                 \
  Cardinal FInterval = 400;                                                             \
  StepType FStep = 1;                                                                   \
  StepType FPageStep = InitialPageStep;                                                 \
  bool FWrap = InitialWrap;                                                             \
  TNotifyEvent FOnChange, FOnUpClick, FOnDownClick, FOnNull;                            \
  template <class>                                                                      \
  friend struct TVRQSpinParts;                                                          \
                                                                                        \
 private:

// The value and range every spin edit with Min and Max declares, in its value type T, with the
// inner edit's number read through ReadNumber and written through WriteNumber.
#define VRQ_SPIN_RANGE(T)                                                                 \
 public:                                                                                 \
  /* The inner edit's number pulled into Min..Max: an out-of-range number is replaced there \
     by the bound (a null edit stays null and reads as its number pulled into range). */  \
  virtual T GetValue();                                                                  \
  /* Clamped into Min..Max; given to the inner edit when it differs from its number. */   \
  void SetValue(T Value);                                                                \
  T GetMin() const { return FMin; }                                                      \
  T GetMax() const { return FMax; }                                                      \
  /* Min never exceeds Max: a Max below Min becomes Min, a Min above Max becomes Max, and \
     the value follows a bound that passes it. While a form file is read the bounds are    \
     taken as written and reconciled in Loaded, so any pair written reads back the same. */ \
  void SetMin(T Value);                                                                  \
  void SetMax(T Value);                                                                  \
                                                                                         \
  bool GetEnabled() const override { return FUp->GetEnabled(); }                         \
  void Loaded() override;                                                                \
  /* The inner edit's own enter and exit events (virtual: a descendant's override is the  \
     one the inner edit calls). */                                                        \
  virtual void EditEnter(TObject* Sender);                                               \
  virtual void EditExit(TObject* Sender);                                                \
                                                                                         \
 protected:                                                                              \
  void DoEnter() override;                                                               \
  /* One step up or down (by PageStep for the page keys), and a jump to a bound. */       \
  void StepValue(bool Up, bool Page);                                                    \
  void ToBound(bool Upper);                                                              \
  void PullIntoRange() { GetValue(); }                                                   \
  T FMin = 0;                                                                            \
  T FMax = 100;                                                                          \
                                                                                         \
 private:

class TVRQDBBaseSpinEdit : public TVRQCustomPanel {
  VRQ_CLASS(TVRQDBBaseSpinEdit, TVRQCustomPanel)
  VRQ_SPIN_COMMON(Integer, 10, false)
  VRQ_SPIN_RANGE(Integer)
  VRQ_COMPOSITE_COPY(bool, FlatEdit, SetFlat, false)
  VRQ_DB_COMPOSITE_COPIES
  VRQ_COMPOSITE_INNER(int, MaxLength)
  VRQ_COMPOSITE_INNER(bool, ZeroPad)
  VRQ_COMPOSITE_INNER(TColor, ColorFontNeg)
  VRQ_COMPOSITE_INNER(TColor, ColorFontPos)
  VRQ_COMPOSITE_INNER(bool, ShowThousandSeparators)

 public:
  explicit TVRQDBBaseSpinEdit(TComponent* AOwner);
  ~TVRQDBBaseSpinEdit() override;

  TVRQDbIntEdit* InnerEdit() const { return FInner; }

 protected:
  Integer ReadNumber() const { return FInner->GetIntValue(); }
  void WriteNumber(Integer Value) { FInner->SetIntValue(Value); }
  // What a click ends with: the inner edit's change handling (link marked, OnChange raised),
  // also when the value stayed at a bound.
  void ClickChange();

  TVRQDbIntEdit* FInner = nullptr;
};

class TVRQDBIntSpinEdit : public TVRQDBBaseSpinEdit {
  VRQ_CLASS(TVRQDBIntSpinEdit, TVRQDBBaseSpinEdit)
 public:
  explicit TVRQDBIntSpinEdit(TComponent* AOwner) : TVRQDBBaseSpinEdit(AOwner) {}
};

class TVRQDBFloatSpinEdit : public TVRQCustomPanel {
  VRQ_CLASS(TVRQDBFloatSpinEdit, TVRQCustomPanel)
  VRQ_SPIN_COMMON(Extended, 10, false)
  VRQ_SPIN_RANGE(Extended)
  VRQ_COMPOSITE_COPY(bool, FlatEdit, SetFlat, false)
  VRQ_DB_COMPOSITE_COPIES
  VRQ_COMPOSITE_INNER(Byte, DecimalPlaces)
  VRQ_COMPOSITE_INNER(int, MaxLength)
  VRQ_COMPOSITE_INNER(bool, ShowThousandSeparators)
  VRQ_COMPOSITE_INNER(bool, ZeroPad)

 public:
  explicit TVRQDBFloatSpinEdit(TComponent* AOwner);
  ~TVRQDBFloatSpinEdit() override;

  TVRQDbFloatEdit* InnerEdit() const { return FInner; }

 protected:
  Extended ReadNumber() const { return FInner->GetFloatValue(); }
  void WriteNumber(Extended Value) { FInner->SetFloatValue(Value); }
  // A float step marks the link through the value write itself; OnChange follows the text.
  void ClickChange() {}

  TVRQDbFloatEdit* FInner = nullptr;
};
