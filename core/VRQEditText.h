// Pieces every edit of the suite shares, data-aware or not: zero padding, the characters a number edit takes, the colour scheme and the
// flat border.
#pragma once
#include <functional>
#include <initializer_list>
#include <string>

#include "core/VRQGlobals.h"
#include "platform/controls/Control.h"
#include "platform/controls/Edit.h"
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

// The colours of an edit: an in-place editor of a grid takes the grid's selection colours (the
// window's while focused); otherwise the flat look (Flatten) or the background by state. Ends
// with an invalidation.
void VRQApplyEditColors(TWinControl& Edit, const TVRQEditColors& Colors, bool ReadOnly,
                        bool Focused, bool Flat, const std::function<void()>& Flatten);

// The flat look of an edit: active (focused or under the pointer, never while designing) it
// is filled and ringed in its focus colours, otherwise in the inactive ones; a disabled or
// read-only edit keeps its state's fill either way.
void VRQFlattenEdit(TWinControl& Edit, const TVRQEditColors& Colors, bool ReadOnly, bool Focused,
                    bool MouseOver, TColor BorderFocus, TColor BorderUnfocus);

// The window style bits of an edit's text alignment.
uint32_t VRQAlignmentStyle(TAlignment Alignment);

// Moves the focus to the next (or previous) control of Control's form, as Tab does; false when
// Control is on no form.
bool VRQMoveFocus(TControl* Control, bool Previous);
// With arrows as Tab, Up and Down without a shift key move the focus (Up backwards) and are
// used up (Key becomes 0) when there is a form to move on.
void VRQArrowsAsTabKey(TControl* Control, Word& Key, TShiftState Shift);

// Input given to an edit in the null state. The window shows the null text, which is no part of
// the value, so the editing acts on an empty text: a character or a paste replaces the whole null
// text as if it were selected (wherever a click or a record move left the caret), and Backspace
// has nothing to delete. PassOn hands the message to the edit's own handling. True when the
// window text changed (a refused key, a read-only window or an empty clipboard change nothing).
bool VRQInputOverNullText(TCustomEdit& Edit, TMessage& Message,
                          const std::function<void(TMessage&)>& PassOn);
// True for a key-down that only deletes (Delete without Shift), which has nothing to act on in
// the null state.
bool VRQDeleteKey(Word Key, TShiftState Shift);

// Runs a redisplay while the user types (a sign key) and puts the caret back where it was,
// counted from the end: a redisplay puts it at the start, and the sign and the separators come
// and go in front of the digits, so the next key lands where the user left off.
void VRQRedisplayKeepingCaret(TCustomEdit& Edit, const std::function<void()>& Redisplay);
