// Number texts used by the fields: display masks, general float text and currency text.
//
// Key API
//   FormatNumberMask(mask, v)   text of v through a display mask: sections "pos;neg;zero",
//                               '0' digit, '#' optional digit, '.' decimal point, ',' thousands,
//                               "E+00"/"E-00" scientific, "quoted" / 'quoted' literals, any other
//                               character literal. An empty mask gives FormatFloatGeneral(v, 15).
//   FormatFloatGeneral(v, p)    shortest of fixed or scientific notation with p significant
//                               digits ("0.3", "1E20"), DecimalSeparator.
//   FormatCurrencyText(v, d)    v as an amount with d decimals, thousands separators and
//                               CurrencyString placed by CurrencyFormat / NegCurrFormat.
#pragma once
#include <string>
#include <string_view>

std::string FormatNumberMask(std::string_view mask, long double v);
std::string FormatFloatGeneral(long double v, int precision);
std::string FormatCurrencyText(long double v, int decimals);
