// Currency text of the suite, for the core's 32-bit TVRQCurrency (hundredths) and the platform's
// 64-bit Currency (ten-thousandths). Formatting follows VRQUseCurrencySymbol,
// VRQCurrencyFormatType, VRQNegativeFormatType, VRQBlankWhenZero and the platform's
// CurrencyString, ThousandSeparator and DecimalSeparator; the parsers read every text the
// formatters produce under any of these settings.
#pragma once
#include <string>
#include <string_view>

#include "core/VRQGlobals.h"
#include "platform/rtl/Currency.h"

// The system's current currency string, placement and negative layout (the platform's
// CurrencyString, CurrencyFormat and NegCurrFormat).
void GetCurrencySettings(std::string& currencyStr, TCurrencyFormatType& currencyFormat,
                         TNegativeFormatType& negativeFormat);

// Amount text with `decimals` decimals (0..18; fewer than the type holds round half away from
// zero, more add zeros). Without VRQUseCurrencySymbol: "1234.50", "-1234.50". With it: the
// CurrencyString placed by VRQCurrencyFormatType ("$1234.50", "1234.50 $", ...) and negative
// amounts laid out by VRQNegativeFormatType ("($1234.50)", "-$1234.50", "1234.50- $", ...).
// A zero amount (as shown) gives "" while VRQBlankWhenZero is set and never has a sign.
// VRQNumPosSign does not apply to amounts.
// Without `decimals`: 2 for TVRQCurrency; for Currency as many as the amount needs to be shown
// exactly, at least CurrencyDecimals (at most 4), so that a value read back is never altered.
// The forms with options take the switches (and the currency string) from them instead.
std::string Currency2EStr(TVRQCurrency amount);
std::string Currency2EStr(TVRQCurrency amount, int decimals);
std::string Currency2EStr(TVRQCurrency amount, int decimals, const TVRQCurrencyOptions& options);
std::string Currency2EStr(Currency amount);
std::string Currency2EStr(Currency amount, int decimals);
std::string Currency2EStr(Currency amount, int decimals, const TVRQCurrencyOptions& options);
// As Currency2EStr with the integer digits grouped with ThousandSeparator.
std::string Currency2CEStr(TVRQCurrency amount);
std::string Currency2CEStr(TVRQCurrency amount, int decimals);
std::string Currency2CEStr(TVRQCurrency amount, int decimals, const TVRQCurrencyOptions& options);
std::string Currency2CEStr(Currency amount);
std::string Currency2CEStr(Currency amount, int decimals);
std::string Currency2CEStr(Currency amount, int decimals, const TVRQCurrencyOptions& options);

// Read an amount: blanks anywhere around the parts; the CurrencyString (any case) before or
// after the number, or none; a sign before or after the number or the currency string, or
// parentheses around the whole for a negative amount; digits with ThousandSeparator (or a blank
// for a no-break space) in the integer part and one DecimalSeparator. Decimals beyond the
// type's (2 or 4) round half away from zero. Partial texts read as typed so far: "", a lone sign
// or currency string, an opening parenthesis not yet closed (negative), a trailing separator.
// Anything else, and amounts outside the type's range, raise EConvertError.
// With options, the currency string read is the options' (the locale's when empty); the
// parsers read no switch.
TVRQCurrency Str2VRQCurrency(std::string_view text);
TVRQCurrency Str2VRQCurrency(std::string_view text, const TVRQCurrencyOptions& options);
Currency Str2Currency(std::string_view text);
Currency Str2Currency(std::string_view text, const TVRQCurrencyOptions& options);

// The value rounded half away from zero to hundredths, by the same 15-significant-digit rule as
// Float2EStr (2.675 gives 2.68). EOverflow outside the TVRQCurrency range or for NaN.
TVRQCurrency Float2VRQCurrency(Extended value);
// The amount as a number (hundredths / 100, ten-thousandths / 10000).
Extended Currency2Float(TVRQCurrency amount);
Extended Currency2Float(Currency amount);
