// The pieces of an amount edit that the palette's amount edits and the data-aware ones share:
// the currency options of an edit's format type, the rule that the custom format members change
// only with ecfCustom, the decimal-places limit, and an amount's bound in the edit's own type.
#pragma once
#include <string>

#include "core/VRQGlobals.h"
#include "core/VRQTypes.h"
#include "platform/classes/Component.h"
#include "platform/graphics/Color.h"
#include "platform/rtl/Currency.h"

// The options the core's currency routines format and parse with for a format type: ecfPlain
// the amount alone, ecfSystem the system's currency string and the switches' placement and
// layout, ecfCustom the edit's own string, placement and layout; any other value the switches
// as they are.
TVRQCurrencyOptions VRQCurrencyFormatOptions(TVRQCurrencyFormatType Type, bool BlankWhenZero,
                                             const std::string& CurrencyStr,
                                             TCurrencyFormatType Placement,
                                             TNegativeFormatType Layout);

// Whether a member used only by the custom format (CurrencyStr, CurrencyFormat,
// NegativeFormat) may change: only with ecfCustom. Otherwise the change is refused, with
// "<Name> can only be changed for FormatType = ecfCustom" while designing, silently at run time.
bool VRQCustomFormatAllowed(const TComponent& Edit, TVRQCurrencyFormatType Type, const char* Name);

// Whether DecimalPlaces may become Value; above Limit the user gets "Cannot have more than
// <Limit> decimal places" and the old value stays.
bool VRQDecimalPlacesAllowed(Byte Value, Byte Limit);

// A bound as an amount of the 32-bit type (rounded to hundredths) or of the platform's Currency
// (rounded to ten-thousandths). A bound beyond what the type holds is its extreme on that side,
// so that it lets every amount pass there instead of failing to convert.
TVRQCurrency VRQCurrencyBound(Extended Bound);
Currency VRQCurrencyBound64(Extended Bound);

// The published format and bounds of an amount edit, in the order a form file applies them:
// FormatType before the custom members, which it reloads. Each is stored only with ecfCustom.
template <class C, class P>
void PublishCurrencyFormat(P& p) {
  p.Prop("FormatType", &C::GetFormatType, &C::SetFormatType).Default(ecfPlain);
  p.Prop("BlankWhenZero", &C::GetBlankWhenZero, &C::SetBlankWhenZero).Default(false);
  p.Prop("BoundLower", &C::GetBoundLower, &C::SetBoundLower).NoDefault();
  p.Prop("BoundUpper", &C::GetBoundUpper, &C::SetBoundUpper).NoDefault();
  p.Prop("ColorFontNeg", &C::GetColorFontNeg, &C::SetColorFontNeg).Default(clWindowText);
  p.Prop("ColorFontPos", &C::GetColorFontPos, &C::SetColorFontPos).Default(clWindowText);
  p.Prop("CurrencyFormat", &C::GetCurrencyFormat, &C::SetCurrencyFormat)
      .Stored(&C::IsCustomStored);
  // Written whenever the custom format holds it, also when empty: reading FormatType reloads
  // the system's currency string, which a missing line would leave in place of the empty one.
  p.Prop("CurrencyStr", &C::GetCurrencyStr, &C::SetCurrencyStr)
      .NoDefault()
      .Stored(&C::IsCustomStored);
  p.Prop("DecimalPlaces", &C::GetDecimalPlaces, &C::SetDecimalPlaces).Default(Byte(2));
  p.Prop("NegativeFormat", &C::GetNegativeFormat, &C::SetNegativeFormat)
      .Stored(&C::IsCustomStored);
  p.Prop("ShowThousandSeparators", &C::GetShowThousandSeparators, &C::SetShowThousandSeparators)
      .Default(false);
}
