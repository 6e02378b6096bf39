// The data-aware calculator edits: composites of a core panel, one inner number edit and, at its
// right, a flat calculator button (the platform's speed button, 21 pixels wide, full height).
//
// The button or Alt+Down in the edit (with any other modifiers) opens the core's modal
// calculator at the edit's value: under the control, above it near the screen's bottom edge,
// pulled left near the right edge; centred with CalcCenter; or, with OnPopupCalc assigned, the
// handler instead of the calculator. While it is open the button and the inner edit are
// disabled; they are enabled again whatever happens. An accepted result goes into the edit
// and into the field as computed (shown with the edit's decimals, but the field keeps the
// digits its type holds); a cancelled calculator is no edit and marks nothing.
//
//   TVRQDBCalcEdit  around a TVRQDbFloatEdit.
//
// ReadOnly makes the action and the keys do nothing and disables the button.
#pragma once
#include <string>

#include "core/VRQComposite.h"
#include "core/VRQEvents.h"
#include "core/VRQTypes.h"
#include "platform/controls/SpeedButton.h"
#include "vrqdbrt/VRQDbComposite.h"
#include "vrqdbrt/VRQNKTDbNumEdit.h"

template <class C>
struct TVRQCalcParts;

// What every calculator edit declares alike. The class supplies its inner edit FInner,
// GetAsFloat / SetAsFloat (the inner edit's float value), StoreComputed (an accepted result
// written to the field as the field's type holds it) and CalcClickAfterEditMode (whether
// OnCalcClick runs after the focus and edit mode, or first).
#define VRQ_CALC_COMMON                                                                   \
  VRQ_COMPOSITE_EVENTS                                                                   \
  VRQ_COMPOSITE_OVERRIDES(21)                                                            \
  VRQ_COMPOSITE_COPY(bool, Flat, SetFlat, false)                                         \
  VRQ_DB_COMPOSITE_COPIES                                                                \
  VRQ_COMPOSITE_COPY(TColor, ColorFontNeg, SetColorFontNeg, clWindowText)                \
  VRQ_COMPOSITE_COPY(TColor, ColorFontPos, SetColorFontPos, clWindowText)                \
  VRQ_COMPOSITE_INNER(Byte, DecimalPlaces)                                               \
  VRQ_COMPOSITE_INNER(int, MaxLength)                                                    \
  VRQ_COMPOSITE_INNER(bool, ShowThousandSeparators)                                      \
 public:                                                                                 \
  bool GetReadOnly() const { return FReadOnly; }                                         \
  /* The inner edit's ReadOnly; the button is enabled exactly while not read-only. */    \
  void SetReadOnly(bool Value);                                                          \
  TSpeedButton* CalcButton() const { return FButton; }                                   \
  bool GetFlatCalcBtn() const { return FButton->GetFlat(); }                             \
  void SetFlatCalcBtn(bool Value) { FButton->SetFlat(Value); }                           \
  bool GetEditorEnabled() const { return FEditorEnabled; }                               \
  void SetEditorEnabled(bool Value) { FEditorEnabled = Value; }                          \
  bool GetCalcCenter() const { return FCalcCenter; }                                     \
  void SetCalcCenter(bool Value) { FCalcCenter = Value; }                                \
  const std::string& GetCalcTitle() const { return FCalcTitle; }                         \
  void SetCalcTitle(const std::string& Value) { FCalcTitle = Value; }                    \
  TVRQCalcGlyphType GetCalcGlyphType() const { return FCalcGlyphType; }                  \
  /* The first or the second calculator glyph on the button. */                          \
  void SetCalcGlyphType(TVRQCalcGlyphType Value);                                        \
  VRQ_EVENT_ACCESSORS(TNotifyEvent, OnChange)                                            \
  VRQ_EVENT_ACCESSORS(TNotifyEvent, OnCalcClick)                                         \
  VRQ_EVENT_ACCESSORS(TVRQCalcEvent, OnPopupCalc)                                        \
  VRQ_EVENT_ACCESSORS(TNotifyEvent, OnNull)                                              \
  bool GetEnabled() const override { return FInner->GetEnabled(); }                      \
  void Loaded() override;                                                                \
  /* The calculator action (Sender: the button, or the inner edit for Alt+Down). */      \
  void CalcClick(TObject* Sender);                                                       \
                                                                                         \
 protected:                                                                              \
  void DoEnter() override;                                                               \
  /* The inner edit's key and change handlers. */                                        \
  void EditKeyDown(TObject* Sender, Word& Key, TShiftState Shift);                       \
  void EditKeyPress(TObject* Sender, char& Key);                                         \
  void DoChange(TObject* Sender);                                                        \
                                                                                         \
  TVRQComposite FParts{*this};                                                           \
  TSpeedButton* FButton = nullptr;                                                       \
  bool FReadOnly = false;                                                                \
  bool FEditorEnabled = true;                                                            \
  bool FCalcCenter = false;                                                              \
  std::string FCalcTitle = "Calculator";                                                 \
  TVRQCalcGlyphType FCalcGlyphType = ecgCalc1;                                           \
  /* Counts the inner edit's changes, so the action raises OnChange once. */             \
  unsigned FChanges = 0;                                                                 \
  TNotifyEvent FOnChange, FOnCalcClick, FOnNull;                                         \
  TVRQCalcEvent FOnPopupCalc;                                                            \
  template <class>                                                                       \
  friend struct TVRQCalcParts;                                                           \
                                                                                         \
 private:

class TVRQDBCalcEdit : public TVRQCustomPanel {
  VRQ_CLASS(TVRQDBCalcEdit, TVRQCustomPanel)
  VRQ_CALC_COMMON
  VRQ_COMPOSITE_INNER(bool, ZeroPad)

 public:
  explicit TVRQDBCalcEdit(TComponent* AOwner);
  ~TVRQDBCalcEdit() override;

  TVRQDbFloatEdit* InnerEdit() const { return FInner; }
  Extended GetAsFloat() const { return FInner->GetFloatValue(); }
  void SetAsFloat(Extended Value) { FInner->SetFloatValue(Value); }
  static void StoreComputed(TField& F, Extended Value) { F.SetAsFloat(double(Value)); }

  static constexpr bool CalcClickAfterEditMode = false;

 protected:
  TVRQDbFloatEdit* FInner = nullptr;
};
