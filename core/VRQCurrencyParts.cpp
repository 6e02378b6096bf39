#include "core/VRQCurrencyParts.h"

#include <cmath>
#include <cstdint>

#include "core/VRQCurrency.h"
#include "core/VRQMessages.h"
#include "core/VRQNumbers.h"

TVRQCurrencyOptions VRQCurrencyFormatOptions(TVRQCurrencyFormatType Type, bool BlankWhenZero,
                                             const std::string& CurrencyStr,
                                             TCurrencyFormatType Placement,
                                             TNegativeFormatType Layout) {
  switch (Type) {
    case ecfPlain: return {BlankWhenZero, false, VRQCurrencyFormatType, VRQNegativeFormatType, {}};
    case ecfSystem: return {BlankWhenZero, true, VRQCurrencyFormatType, VRQNegativeFormatType, {}};
    // The user's string as it stands: an empty one shows no symbol in the custom layout.
    case ecfCustom: return {BlankWhenZero, true, Placement, Layout, CurrencyStr, true};
  }
  return {BlankWhenZero, VRQUseCurrencySymbol, VRQCurrencyFormatType, VRQNegativeFormatType, {}};
}

bool VRQCustomFormatAllowed(const TComponent& Edit, TVRQCurrencyFormatType Type, const char* Name) {
  if (Type == ecfCustom) return true;
  if (Edit.ComponentState().Contains(csDesigning))
    WarningMsg(std::string(Name) + " can only be changed for FormatType = ecfCustom");
  return false;
}

bool VRQDecimalPlacesAllowed(Byte Value, Byte Limit) {
  if (Value <= Limit) return true;
  ErrorMsg("Cannot have more than " + Int2EStr(Limit, {false, false}) + " decimal places");
  return false;
}

TVRQCurrency VRQCurrencyBound(Extended Bound) {
  if (std::isnan(Bound)) return TVRQCurrency{0};
  if (Bound >= Extended(INT32_MAX) / 100) return TVRQCurrency{INT32_MAX};
  if (Bound <= Extended(INT32_MIN) / 100) return TVRQCurrency{INT32_MIN};
  return Float2VRQCurrency(Bound);
}

Currency VRQCurrencyBound64(Extended Bound) {
  if (std::isnan(Bound)) return Currency();
  if (Bound >= 9.2e14L) return Currency::MaxValue();
  if (Bound <= -9.2e14L) return Currency::MinValue();
  return Currency::FromRaw(std::llroundl(Bound * Currency::kScale));
}
