// The data-aware amount calculator edits: the calculator edit (VRQNKTDBCalcEdit.h) around an
// amount edit. The calculator works on the amount as a float; the inner edit takes the accepted
// result as its amount (the 32-bit amount rounds it to hundredths, the platform Currency to
// ten-thousandths) and shows it with its own format and decimals.
//
//   TVRQDbCurrCalcEdit      around a TVRQDbCurrEdit (the core's 32-bit amount): AsVRQCurrency.
//                           OnCalcClick runs first, before the focus and edit mode.
//   TVRQDbCurrencyCalcEdit  around a TVRQDbCurrencyEdit (the platform Currency): AsCurrency.
//                           OnCalcClick runs once the dataset is in edit mode, so it is not
//                           raised when edit mode is refused.
//
// The format (FormatType, CurrencyFormat, CurrencyStr, NegativeFormat) is the inner edit's,
// with no copy here: the custom members change, and are stored, only with ecfCustom.
#pragma once
#include "vrqdbrt/VRQNKTDBCalcEdit.h"
#include "vrqdbrt/VRQNKTDBCurrEdit.h"

// The amount edit's format, read and written on the inner edit.
#define VRQ_CALC_CURRENCY_FORMAT                                      \
  VRQ_CALC_AMOUNT_FORMAT                                              \
 public:                                                              \
  Extended GetAsFloat() const { return FInner->GetFloatValue(); }     \
  void SetAsFloat(Extended Value) { FInner->SetFloatValue(Value); }   \
                                                                      \
 private:

class TVRQDbCurrCalcEdit : public TVRQCustomPanel {
  VRQ_CLASS(TVRQDbCurrCalcEdit, TVRQCustomPanel)
  VRQ_CALC_COMMON
  VRQ_DB_CALC_LINK
  VRQ_CALC_CURRENCY_FORMAT

 public:
  explicit TVRQDbCurrCalcEdit(TComponent* AOwner);
  ~TVRQDbCurrCalcEdit() override;

  TVRQDbCurrEdit* InnerEdit() const { return FInner; }
  TVRQCurrency GetAsVRQCurrency() const { return FInner->GetAsVRQCurrency(); }
  void SetAsVRQCurrency(TVRQCurrency Value) { FInner->SetCurrencyValue(Value); }
  // Hundredths in the integer field.
  static void StoreComputed(TField& F, Extended Value) {
    F.SetAsInteger(static_cast<int32_t>(Float2VRQCurrency(Value)));
  }

  static constexpr bool CalcClickAfterEditMode = false;

 protected:
  TVRQDbCurrEdit* FInner = nullptr;
};

class TVRQDbCurrencyCalcEdit : public TVRQCustomPanel {
  VRQ_CLASS(TVRQDbCurrencyCalcEdit, TVRQCustomPanel)
  VRQ_CALC_COMMON
  VRQ_DB_CALC_LINK
  VRQ_CALC_CURRENCY_FORMAT

 public:
  explicit TVRQDbCurrencyCalcEdit(TComponent* AOwner);
  ~TVRQDbCurrencyCalcEdit() override;

  TVRQDbCurrencyEdit* InnerEdit() const { return FInner; }
  Currency GetAsCurrency() const { return FInner->GetAsCurrency(); }
  void SetAsCurrency(Currency Value) { FInner->SetCurrencyValue(Value); }
  // Ten-thousandths, whatever the edit shows.
  static void StoreComputed(TField& F, Extended Value) {
    F.SetAsCurrency(Currency::FromDouble(Value));
  }

  static constexpr bool CalcClickAfterEditMode = true;

 protected:
  TVRQDbCurrencyEdit* FInner = nullptr;
};
