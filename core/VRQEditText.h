// Pieces every edit of the suite shares, data-aware or not: zero padding, the characters a number edit takes, the colour scheme and the
// flat border.
#pragma once
#include <initializer_list>
#include <string>

#include "core/VRQGlobals.h"
#include "platform/controls/Control.h"
#include "platform/rtl/Types.h"

// A number text padded with zeros on the left to MaxLength (the pad length held in one byte);
// a leading sign stays in front of the zeros. Empty texts (a blanked zero) and texts that are
// no digits (INF, NAN) are left alone, as is everything when MaxLength is not above 0.
std::string VRQZeroPad(std::string Text, int MaxLength);

// The characters a number edit takes: digits, the given extra characters, the locale's
// thousands separator and, when asked, its decimal separator, as they are now.
TCharSet VRQNumberChars(std::initializer_list<unsigned char> Extra, bool WithDecimalSeparator);

// The negated value; the smallest 64-bit value has no positive counterpart and keeps its sign.
constexpr Int64 VRQNegated(Int64 V) { return V == INT64_MIN ? V : -V; }

// The background of an edit by state, first match wins: disabled, read-only, focused, else the
// read-write colour.
struct TVRQEditColors {
  TColor Focus, RO, RW, Disabled;
};
TColor VRQEditBackground(const TVRQEditColors& Colors, bool Enabled, bool ReadOnly, bool Focused);

// The flat look over a control's window frame: a one-pixel ring in Border, then two in Fill.
void VRQPaintFlatRings(TControl* Control, TColor Border, TColor Fill);
