// Number text of the suite: the display forms of the numeric edits and the parsers that read
// them back. Every text a formatter produces, under every switch and with the locale's current
// ThousandSeparator and DecimalSeparator, reads back with the matching parser to the value shown.
#pragma once
#include <string>
#include <string_view>

#include "core/VRQGlobals.h"
#include "platform/rtl/Types.h"

// Decimal text of an integer: "-1234". Empty text for 0 while VRQBlankWhenZero is set; a
// leading '+' for positive values while VRQNumPosSign is set; zero never has a sign.
// Each formatter takes the switches it reads as options; the form without them reads the
// process-wide switches.
std::string Int2EStr(Int64 value, const TVRQNumberOptions& options);
inline std::string Int2EStr(Int64 value) { return Int2EStr(value, TVRQNumberOptions::Current()); }
// As Int2EStr with the digits grouped by threes with ThousandSeparator: "-1,234,567".
std::string Int2CEStr(Int64 value, const TVRQNumberOptions& options);
inline std::string Int2CEStr(Int64 value) { return Int2CEStr(value, TVRQNumberOptions::Current()); }

// Fixed notation with `decimals` decimals (0..30) and DecimalSeparator: "-1234.50".
// Rounding: the value is first taken to 15 significant decimal digits (the precision of a
// double, which is where the values come from), then rounded half away from zero to the
// decimals, so 2.675 gives "2.68" and 0.125 gives "0.13" with two decimals. Signs and
// VRQBlankWhenZero as Int2EStr, applied to the rounded value (-0.001 gives "0.00", or "" while
// VRQBlankWhenZero). Infinities and NaN give "INF", "-INF", "NAN".
std::string Float2EStr(Extended value, int decimals, const TVRQNumberOptions& options);
inline std::string Float2EStr(Extended value, int decimals) {
  return Float2EStr(value, decimals, TVRQNumberOptions::Current());
}
// As Float2EStr with the integer digits grouped with ThousandSeparator.
std::string Float2CEStr(Extended value, int decimals, const TVRQNumberOptions& options);
inline std::string Float2CEStr(Extended value, int decimals) {
  return Float2CEStr(value, decimals, TVRQNumberOptions::Current());
}
// As Float2EStr (Float2CEStr when grouped), also giving the value the text reads back as with
// Str2Float (the value rounded to what is shown), without reading the text.
std::string Float2EStr(Extended value, int decimals, const TVRQNumberOptions& options,
                       bool grouped, Extended& shown);
// Scientific notation: a mantissa 1 <= m < 10 with `decimals` decimals, 'E', the exponent's sign
// and at least two digits: "-1.2346E+03", "5.00E-07". Rounding, signs and VRQBlankWhenZero as
// Float2EStr; at most 15 significant digits, later ones are zeros.
std::string SciFloat2EStr(Extended value, int decimals, const TVRQNumberOptions& options);
inline std::string SciFloat2EStr(Extended value, int decimals) {
  return SciFloat2EStr(value, decimals, TVRQNumberOptions::Current());
}

// Reads an integer: blanks around it, an optional sign, digits with ThousandSeparator between
// them (where that is a no-break space, a plain blank as well). The texts a user passes through
// while typing read as the number typed so far: "" and a lone sign give 0, a trailing separator
// is ignored. Anything else, and values outside the 64-bit range, raise EConvertError.
Int64 Str2Int64(std::string_view text);
// Reads a number: blanks around it, an optional sign, digits with ThousandSeparator in the
// integer part, one DecimalSeparator, an exponent ('E' or 'e', optional sign, digits), and an
// optional trailing '%' (blanks before it allowed). "INF", "-INF" and "NAN" (any case) read as
// the values Float2EStr writes that way. Partial texts read as typed so far: "", a lone sign, a
// lone separator, a trailing separator, a trailing 'E' or "E-" give the number before them.
// The result is the correctly rounded Extended. Anything else, and magnitudes beyond the
// Extended range, raise EConvertError; magnitudes below it read as 0.
Extended Str2Float(std::string_view text);
// Reads digits, optionally after a '+' (blanks around them allowed), and gives their value,
// at most 65535. Any other text, including the empty text and negative numbers, gives 0.
Word Str2Word(std::string_view text);

// The part of `s` after the first occurrence of `sub`; empty when `sub` does not occur.
std::string RightAfterStr(std::string_view s, std::string_view sub);
// `s` with `ch` put on its left until it is `length` characters long; a longer `s` is returned
// unchanged. PadChLeftStr("42", '0', 6) == "000042".
std::string PadChLeftStr(std::string_view s, char ch, Byte length);
// Proper case: the first letter of each word upper case, the other letters lower case, over the
// whole Windows-1252 code page. Words are separated by every character that is not a letter, a
// digit or an apostrophe: "o'neil-SMITH jr." gives "O'neil-Smith Jr.".
std::string VRQProperStr(std::string_view s);
// base raised to an integer power (negative powers give the reciprocal); IntPower(x, 0) == 1.
Extended IntPower(Extended base, int exponent);
// -1, 0 or +1 by the sign of the value (0 for NaN).
int VRQSign(Extended value);
