// Number texts used by the fields: display masks, general float text and currency text.
//
// Key API
//   FormatNumberMask(mask, v)   text of v through a display mask: sections "pos;neg;zero",
//                               '0' digit, '#' optional digit, '.' decimal point, ',' thousands,
//                               "E+00"/"E-00" scientific, "quoted" / 'quoted' literals, any other
//                               character literal; a minus sign leads the whole text. An
//                               empty mask gives the general form with 15 significant digits
//                               (FloatToStrF ffGeneral); infinity and NaN show as INF, -INF,
//                               NAN whatever the mask.
// Plain general and currency texts are the run-time library's FloatToStrF / CurrToStrF.
#pragma once
#include <string>
#include <string_view>

std::string FormatNumberMask(std::string_view mask, long double v);
