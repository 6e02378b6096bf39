// The spin edits of the palette, each holding its own value: composites of a core panel, one
// of the core's edits and, at its right, two stacked auto-repeating buttons (up above, down
// below). This header also declares what every spin edit has alike, data-aware or not
// (VRQ_SPIN_COMMON, VRQ_SPIN_RANGE, VRQ_DATE_PART_SPIN; core/VRQSpinParts.h defines it).
//
//   TVRQPosSpinEdit    steps a non-negative 32-bit integer between Min and Max by Step (a
//                      click, a held button, Up/Down in the edit) or PageStep (PageUp/PageDown);
//                      Ctrl+PageUp/PageDown go to the bounds. A step past a bound lands on it;
//                      with Wrap, the next step from exactly that bound goes on from the other
//                      one. Inner edit: TVRQPosEdit.
//   TVRQIntSpinEdit    the same for any 32-bit integer around a TVRQIntEdit.
//   TVRQFloatSpinEdit  the same around a TVRQFloatEdit with Extended bounds and steps.
//   TVRQYearSpinEdit   a year, 1900 to 2100 unless set otherwise, starting at the current
//                      year, around a TVRQYearEdit (which expands a typed two-digit year by
//                      its YearDigitType and YearCutoff).
//   TVRQMonthSpinEdit  a month 1 to 12 around a TVRQMonthEdit, shown by its short name; wraps.
//   TVRQDOWSpinEdit    a weekday 1 to 7 around a TVRQDOWEdit (Sunday first, or Monday first
//                      with ISO8601), shown by its short name; wraps.
//
// A click first finishes any typing in the inner edit (a focus round trip converts it), raises
// OnUpClick/OnDownClick and then steps, so a handler's changes to Step or the bounds apply to
// that very click. While the inner edit has the focus and Arrows is on, the core switch
// VRQArrowsAsTab is held off, so Up and Down spin.
#pragma once
#include <limits>
#include <string>

#include "core/VRQComposite.h"
#include "core/VRQNKTDateTimeEdit.h"
#include "core/VRQNKTNumEdit.h"
#include "core/VRQSpeedBtn.h"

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

// What the month and weekday spin edits declare alike: a spin edit over the fixed range 1 to
// Last around the inner edit TInner (the class adds its copies).
#define VRQ_DATE_PART_SPIN(TInner, Last)                                                  \
  VRQ_SPIN_COMMON(Integer, 3, true)                                                      \
  VRQ_COMPOSITE_COPY(bool, FlatEdit, SetFlat, false)                                     \
 public:                                                                                 \
  TInner* InnerEdit() const { return FInner; }                                           \
  bool GetEnabled() const override { return FUp->GetEnabled(); }                         \
  /* The inner edit's enter and exit events. */                                           \
  void EditEnter(TObject* Sender);                                                       \
  void EditExit(TObject* Sender);                                                        \
                                                                                         \
 protected:                                                                              \
  static constexpr Integer FMin = 1;                                                     \
  static constexpr Integer FMax = Last;                                                  \
  /* The inner edit's number pulled into 1..Last (a null edit stays null), and a number   \
     given to it clamped into 1..Last. */                                                 \
  Integer GetValue();                                                                    \
  void SetValue(Integer Value);                                                          \
  void StepValue(bool Up, bool Page);                                                    \
  void ToBound(bool Upper) { WriteNumber(Upper ? FMax : FMin); }                         \
  void PullIntoRange() { GetValue(); }                                                   \
  TInner* FInner = nullptr;                                                              \
                                                                                         \
 private:

// What a spin edit holding its own value does before a click or page key changes it (nothing:
// there is no dataset), and its value is never a field's.
#define VRQ_OWN_SPIN_VALUE                 \
 protected:                                \
  void EditMode() {}                       \
  bool IsBound() const { return false; }   \
  /* OnChange follows the inner edit's text. */ \
  void ClickChange() {}                    \
                                           \
 private:

class TVRQPosSpinEdit : public TVRQCustomPanel {
  VRQ_CLASS(TVRQPosSpinEdit, TVRQCustomPanel)
  VRQ_SPIN_COMMON(Integer, 10, false)
  VRQ_SPIN_RANGE(Integer)
  VRQ_COMPOSITE_COPY(bool, FlatEdit, SetFlat, false)
  VRQ_COMPOSITE_EDIT_COPIES
  VRQ_OWN_SPIN_VALUE
  VRQ_COMPOSITE_INNER(int, MaxLength)
  VRQ_COMPOSITE_INNER(bool, ZeroPad)
  VRQ_COMPOSITE_INNER(TColor, ColorFontNeg)
  VRQ_COMPOSITE_INNER(TColor, ColorFontPos)
  VRQ_COMPOSITE_INNER(bool, ShowThousandSeparators)

 public:
  explicit TVRQPosSpinEdit(TComponent* AOwner) : TVRQPosSpinEdit(AOwner, false) {}
  ~TVRQPosSpinEdit() override;

  TVRQPosEdit* InnerEdit() const { return FInner; }

 protected:
  // Signed: the inner edit is a TVRQIntEdit and the bounds may be negative.
  TVRQPosSpinEdit(TComponent* AOwner, bool Signed);
  // The lowest bound the inner edit can hold.
  Integer Floor() const { return FSigned ? std::numeric_limits<Integer>::min() : 0; }
  // The inner edit's number as a 32-bit integer: one beyond that range reads as its nearest
  // end, never as its low 32 bits.
  Integer ReadNumber() const;
  void WriteNumber(Integer Value) { FInner->SetValue(Value); }

  TVRQPosEdit* FInner = nullptr;
  bool FSigned = false;
};

class TVRQIntSpinEdit : public TVRQPosSpinEdit {
  VRQ_CLASS(TVRQIntSpinEdit, TVRQPosSpinEdit)
 public:
  explicit TVRQIntSpinEdit(TComponent* AOwner) : TVRQPosSpinEdit(AOwner, true) {}
};

class TVRQFloatSpinEdit : public TVRQCustomPanel {
  VRQ_CLASS(TVRQFloatSpinEdit, TVRQCustomPanel)
  VRQ_SPIN_COMMON(Extended, 10, false)
  VRQ_SPIN_RANGE(Extended)
  VRQ_COMPOSITE_COPY(bool, FlatEdit, SetFlat, false)
  VRQ_COMPOSITE_EDIT_COPIES
  VRQ_OWN_SPIN_VALUE
  VRQ_COMPOSITE_INNER(Byte, DecimalPlaces)
  VRQ_COMPOSITE_INNER(int, MaxLength)
  VRQ_COMPOSITE_INNER(bool, ShowThousandSeparators)
  VRQ_COMPOSITE_INNER(bool, ZeroPad)

 public:
  explicit TVRQFloatSpinEdit(TComponent* AOwner);
  ~TVRQFloatSpinEdit() override;

  TVRQFloatEdit* InnerEdit() const { return FInner; }

 protected:
  Extended ReadNumber() const { return FInner->GetValue(); }
  void WriteNumber(Extended Value) { FInner->SetValue(Value); }

  TVRQFloatEdit* FInner = nullptr;
};

class TVRQYearSpinEdit : public TVRQCustomPanel {
  VRQ_CLASS(TVRQYearSpinEdit, TVRQCustomPanel)
  VRQ_SPIN_COMMON(Integer, 10, false)
  VRQ_SPIN_RANGE(Integer)
  VRQ_COMPOSITE_COPY(bool, FlatEdit, SetFlat, false)
  VRQ_COMPOSITE_EDIT_COPIES
  VRQ_OWN_SPIN_VALUE
  VRQ_COMPOSITE_INNER(Word, YearCutoff)
  VRQ_COMPOSITE_INNER(TVRQ2DigitYr, YearDigitType)

 public:
  explicit TVRQYearSpinEdit(TComponent* AOwner);
  ~TVRQYearSpinEdit() override;

  TVRQYearEdit* InnerEdit() const { return FInner; }
  // The value pulled into Min..Max, as a year.
  Word GetYear() { return static_cast<Word>(GetValue()); }
  // A two-digit year is expanded by the inner edit's rule, then clamped into Min..Max.
  void SetYear(Word Value);

 protected:
  Integer ReadNumber() const { return FInner->GetYear(); }
  void WriteNumber(Integer Value) { FInner->SetYear(static_cast<Word>(Value)); }

  TVRQYearEdit* FInner = nullptr;
};

class TVRQMonthSpinEdit : public TVRQCustomPanel {
  VRQ_CLASS(TVRQMonthSpinEdit, TVRQCustomPanel)
  VRQ_DATE_PART_SPIN(TVRQMonthEdit, 12)
  VRQ_COMPOSITE_EDIT_COPIES
  VRQ_OWN_SPIN_VALUE
  VRQ_COMPOSITE_INNER(TVRQMonthFormatType, MonthFormat)
  VRQ_COMPOSITE_INNER(std::string, MonthShort)
  VRQ_COMPOSITE_INNER(std::string, MonthLong)

 public:
  explicit TVRQMonthSpinEdit(TComponent* AOwner);
  ~TVRQMonthSpinEdit() override;
  // The month 1 to 12: one outside that range in the inner edit is pulled in first.
  Word GetMonth() { return static_cast<Word>(GetValue()); }
  // Clamped into 1 to 12.
  void SetMonth(Word Value) { SetValue(Value); }
  void Loaded() override;

 protected:
  // Entering the composite hands the focus to the inner edit.
  void DoEnter() override;
  Integer ReadNumber() const { return FInner->GetMonth(); }
  void WriteNumber(Integer Value) { FInner->SetMonth(static_cast<Word>(Value)); }
};

class TVRQDOWSpinEdit : public TVRQCustomPanel {
  VRQ_CLASS(TVRQDOWSpinEdit, TVRQCustomPanel)
  VRQ_DATE_PART_SPIN(TVRQDOWEdit, 7)
  VRQ_COMPOSITE_EDIT_COPIES
  VRQ_OWN_SPIN_VALUE
  VRQ_COMPOSITE_INNER(TVRQDOWFormatType, DOWFormat)
  VRQ_COMPOSITE_INNER(std::string, DOWShort)
  VRQ_COMPOSITE_INNER(std::string, DOWLong)
  VRQ_COMPOSITE_INNER(bool, ISO8601)

 public:
  explicit TVRQDOWSpinEdit(TComponent* AOwner);
  ~TVRQDOWSpinEdit() override;
  // The day number 1 to 7 in the numbering ISO8601 selects: one outside is pulled in first.
  Word GetDOW() { return static_cast<Word>(GetValue()); }
  void SetDOW(Word Value) { SetValue(Value); }
  void Loaded() override;

 protected:
  // Entering the composite hands the focus to the inner edit.
  void DoEnter() override;
  Integer ReadNumber() const { return FInner->GetDOW(); }
  void WriteNumber(Integer Value) { FInner->SetDOW(static_cast<Byte>(Value)); }
};
