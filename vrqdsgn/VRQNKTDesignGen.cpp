#include "vrqdsgn/VRQNKTDesignGen.h"

#include <cfenv>
#include <cmath>

#include "core/VRQCalculator.h"
#include "core/VRQCurrency.h"
#include "vrqdsgn/VRQNKTDesignAbout.h"

namespace {

// Shows the currency symbol as the design setting says for the life of one formatting, and puts
// the core's own switch back afterwards, also when formatting raises.
class TDesignSymbolScope {
 public:
  TDesignSymbolScope() : saved_(VRQUseCurrencySymbol) { VRQUseCurrencySymbol = DesignCurrencySymbol; }
  ~TDesignSymbolScope() { VRQUseCurrencySymbol = saved_; }
  TDesignSymbolScope(const TDesignSymbolScope&) = delete;
  TDesignSymbolScope& operator=(const TDesignSymbolScope&) = delete;

 private:
  bool saved_;
};

template <class Amount>
std::string DesignAmountText(Amount amount) {
  return DesignThousandSeparators ? Currency2CEStr(amount) : Currency2EStr(amount);
}

}  // namespace

// ---- TVRQCurrProperty ------------------------------------------------------------------------

// The amounts themselves are compared: the text form of a 32-bit property is its count of
// hundredths, which the currency parser would read as a hundred times the amount (and refuse
// beyond the type's range).
bool TVRQCurrProperty::AllEqual() {
  return AllSame([this](int i) { return GetOrdValueAt(i); });
}

TPropertyAttributes TVRQCurrProperty::GetAttributes() {
  return {paMultiSelect, paAutoUpdate, paRevertable};
}

std::string TVRQCurrProperty::GetValue() {
  TDesignSymbolScope scope;
  return DesignAmountText(TVRQCurrency{static_cast<int32_t>(GetOrdValue())});
}

void TVRQCurrProperty::SetValue(const std::string& Value) {
  SetOrdValue(static_cast<int32_t>(Str2VRQCurrency(Value)));
}

// ---- TVRQCurrencyProperty --------------------------------------------------------------------

int64_t TVRQCurrencyProperty::ScaledAt(int Index) const {
  const int saved = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const long long raw = std::llrint(GetFloatValueAt(Index) * 10000.0L);
  std::fesetround(saved);
  return raw;
}

bool TVRQCurrencyProperty::AllEqual() {
  return AllSame([this](int i) { return ScaledAt(i); });
}

TPropertyAttributes TVRQCurrencyProperty::GetAttributes() {
  return {paMultiSelect, paAutoUpdate, paRevertable};
}

std::string TVRQCurrencyProperty::GetValue() {
  TDesignSymbolScope scope;
  return DesignAmountText(Currency::FromRaw(ScaledAt(0)));
}

void TVRQCurrencyProperty::SetValue(const std::string& Value) {
  SetFloatValue(Str2Currency(Value).ToExtended());
}

// ---- TVRQCalcProperty ------------------------------------------------------------------------

void TVRQCalcProperty::Edit() {
  Extended value = GetFloatValue();
  if (DisplayCalc("VRQ Calc", value, 4)) SetFloatValue(value);
}

TPropertyAttributes TVRQCalcProperty::GetAttributes() {
  return {paDialog, paMultiSelect, paRevertable};
}
