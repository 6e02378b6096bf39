// Property editors for the suite's amounts and for floats:
//   TVRQCurrProperty      TVRQCurrency properties (hundredths in 32 bits), at most 19 characters
//   TVRQCurrencyProperty  Currency properties (ten-thousandths in 64 bits), at most 32 characters
//     both show the amount with the core's currency text, with thousands separators while
//     DesignThousandSeparators and with the currency symbol while DesignCurrencySymbol, and read
//     typed text with the core's currency parsers;
//   TVRQCalcProperty      float properties: the inspector's button opens the calculator.
#pragma once
#include "platform/designer/StdPropertyEditors.h"

class TVRQCurrProperty : public TPropertyEditor {
  VRQ_EDITOR(TVRQCurrProperty, TPropertyEditor)
 public:
  bool AllEqual() override;
  TPropertyAttributes GetAttributes() override;
  int GetEditLimit() override { return 19; }
  std::string GetValue() override;
  void SetValue(const std::string& Value) override;
};

class TVRQCurrencyProperty : public TPropertyEditor {
  VRQ_EDITOR(TVRQCurrencyProperty, TPropertyEditor)
 public:
  bool AllEqual() override;
  TPropertyAttributes GetAttributes() override;
  int GetEditLimit() override { return 32; }
  std::string GetValue() override;
  void SetValue(const std::string& Value) override;

 private:
  // The i-th component's amount: its float value scaled to ten-thousandths, a tie to the even.
  int64_t ScaledAt(int Index) const;
};

class TVRQCalcProperty : public TFloatProperty {
  VRQ_EDITOR(TVRQCalcProperty, TFloatProperty)
 public:
  void Edit() override;
  TPropertyAttributes GetAttributes() override;
};
