// The calculator edits of the palette, each holding its own value: composites of a core panel,
// one of the core's number or amount edits and, at its right, a flat calculator button (the
// platform's speed button, 21 pixels wide, full height). This header also declares what every
// calculator edit has alike, data-aware or not (VRQ_CALC_COMMON; core/VRQCalcParts.h defines
// it).
//
// The button or Alt+Down in the edit (with any other modifiers) opens the core's modal
// calculator at the edit's value: under the control, above it near the screen's bottom edge,
// pulled left near the right edge; centred with CalcCenter; or, with OnPopupCalc assigned, the
// handler instead of the calculator. While it is open the button and the inner edit are
// disabled; they are enabled again whatever happens. An accepted result goes into the edit as
// the edit's type holds it; a cancelled calculator changes nothing.
//
//   TVRQCalcEdit          around a TVRQFloatEdit.
//   TVRQCurrCalcEdit      around a TVRQCurrEdit (the core's 32-bit amount): AsVRQCurrency.
//   TVRQLongCurrCalcEdit  around a TVRQLongCurrEdit (64-bit hundredths): AsCurrency.
//   TVRQCurrencyCalcEdit  around a TVRQCurrencyEdit (the platform Currency): AsCurrency.
//
// ReadOnly makes the action and the keys do nothing and disables the button.
#pragma once
#include <string>

#include "core/VRQComposite.h"
#include "core/VRQEvents.h"
#include "core/VRQNKTCurrEdit.h"
#include "core/VRQNKTNumEdit.h"
#include "core/VRQTypes.h"
#include "platform/controls/SpeedButton.h"

template <class C>
struct TVRQCalcParts;

// What every calculator edit declares alike, data-aware or not. The class adds the copies of
// its inner edit's properties (VRQ_COMPOSITE_EDIT_COPIES, or VRQ_DB_CALC_LINK with the data
// link) and supplies its inner edit FInner, GetAsFloat / SetAsFloat (the inner edit's float
// value), the hooks core/VRQCalcParts.h names and CalcClickAfterEditMode (whether OnCalcClick
// runs after the focus and edit mode, or first).
#define VRQ_CALC_COMMON                                                                   \
  VRQ_COMPOSITE_EVENTS                                                                   \
  VRQ_COMPOSITE_OVERRIDES(21)                                                            \
  VRQ_COMPOSITE_COPY(bool, Flat, SetFlat, false)                                         \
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

// An amount edit's format, read and written on the inner edit (the custom members change, and
// are stored, only with ecfCustom).
#define VRQ_CALC_AMOUNT_FORMAT                                        \
  VRQ_COMPOSITE_INNER(TVRQCurrencyFormatType, FormatType)             \
  VRQ_COMPOSITE_INNER(TCurrencyFormatType, CurrencyFormat)            \
  VRQ_COMPOSITE_INNER(const std::string&, CurrencyStr)                \
  VRQ_COMPOSITE_INNER(TNegativeFormatType, NegativeFormat)

// What a calculator edit holding its own value adds to VRQ_CALC_COMMON: the copies of its
// inner edit's properties; there is no dataset to put into edit mode, and an accepted result
// is complete once the inner edit holds it. OnCalcClick runs first.
#define VRQ_OWN_CALC_VALUE                                            \
  VRQ_COMPOSITE_EDIT_COPIES                                           \
 public:                                                              \
  static constexpr bool DataAware = false;                            \
  static constexpr bool CalcClickAfterEditMode = false;               \
  Extended GetAsFloat() const { return FInner->GetAsFloat(); }        \
  void SetAsFloat(Extended Value) { FInner->SetAsFloat(Value); }      \
                                                                      \
 protected:                                                           \
  void EditMode() {}                                                  \
  void MarkAccepted(Extended) {}                                      \
                                                                      \
 private:

class TVRQCalcEdit : public TVRQCustomPanel {
  VRQ_CLASS(TVRQCalcEdit, TVRQCustomPanel)
  VRQ_CALC_COMMON
  VRQ_OWN_CALC_VALUE
  VRQ_COMPOSITE_INNER(bool, ZeroPad)

 public:
  explicit TVRQCalcEdit(TComponent* AOwner);
  ~TVRQCalcEdit() override;

  TVRQFloatEdit* InnerEdit() const { return FInner; }

 protected:
  TVRQFloatEdit* FInner = nullptr;
};

class TVRQCurrCalcEdit : public TVRQCustomPanel {
  VRQ_CLASS(TVRQCurrCalcEdit, TVRQCustomPanel)
  VRQ_CALC_COMMON
  VRQ_OWN_CALC_VALUE
  VRQ_CALC_AMOUNT_FORMAT

 public:
  explicit TVRQCurrCalcEdit(TComponent* AOwner);
  ~TVRQCurrCalcEdit() override;

  TVRQCurrEdit* InnerEdit() const { return FInner; }
  TVRQCurrency GetAsVRQCurrency() const { return FInner->GetAsVRQCurrency(); }
  void SetAsVRQCurrency(TVRQCurrency Value) { FInner->SetAsVRQCurrency(Value); }

 protected:
  TVRQCurrEdit* FInner = nullptr;
};

class TVRQLongCurrCalcEdit : public TVRQCustomPanel {
  VRQ_CLASS(TVRQLongCurrCalcEdit, TVRQCustomPanel)
  VRQ_CALC_COMMON
  VRQ_OWN_CALC_VALUE
  VRQ_CALC_AMOUNT_FORMAT

 public:
  explicit TVRQLongCurrCalcEdit(TComponent* AOwner);
  ~TVRQLongCurrCalcEdit() override;

  TVRQLongCurrEdit* InnerEdit() const { return FInner; }
  Currency GetAsCurrency() const { return FInner->GetAsCurrency(); }
  void SetAsCurrency(Currency Value) { FInner->SetAsCurrency(Value); }

 protected:
  TVRQLongCurrEdit* FInner = nullptr;
};

class TVRQCurrencyCalcEdit : public TVRQCustomPanel {
  VRQ_CLASS(TVRQCurrencyCalcEdit, TVRQCustomPanel)
  VRQ_CALC_COMMON
  VRQ_OWN_CALC_VALUE
  VRQ_CALC_AMOUNT_FORMAT

 public:
  explicit TVRQCurrencyCalcEdit(TComponent* AOwner);
  ~TVRQCurrencyCalcEdit() override;

  TVRQCurrencyEdit* InnerEdit() const { return FInner; }
  Currency GetAsCurrency() const { return FInner->GetAsCurrency(); }
  void SetAsCurrency(Currency Value) { FInner->SetAsCurrency(Value); }

 protected:
  TVRQCurrencyEdit* FInner = nullptr;
};
