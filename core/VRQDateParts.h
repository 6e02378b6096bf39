// The pieces of a date or time value that the palette's date edits and the data-aware ones
// share: splitting a value into its day and its time of day and joining them again, its year,
// month and day, the two blank options, the midnight wrap of the time arithmetic, the names of month and day numbers and the reading of
// a number-or-name text, and the text of a missed date-part bound.
#pragma once
#include <string>
#include <string_view>

#include "core/VRQNumbers.h"
#include "platform/classes/Component.h"
#include "platform/rtl/Types.h"
#include "core/VRQTypes.h"
#include "platform/rtl/SysUtils.h"

// A value's day and time of day, the value first rounded to the millisecond as every date
// routine takes it (23:59:59.9996 is midnight of the next day; a day before 30 December 1899
// counts its time forward from its own midnight), and a day and a time of day joined into one
// value. VRQJoined(VRQDayOf(v), VRQTimeOf(v)) is v to the millisecond.
TDateTime VRQDayOf(TDateTime Value);
TDateTime VRQTimeOf(TDateTime Value);
TDateTime VRQJoined(TDateTime Day, TDateTime Time);

// The time of day after time arithmetic on a time of day: a step back past midnight lands on
// 29 December 1899 and a step forward on a later day; either way the result is that day's
// time of day (02:00 less six hours is 20:00). Exactly 1 (the midnight ending the day) stays 1.
TDateTime VRQWrapMidnight(TDateTime Value);

// The year, month and day of a date.
struct TVRQYMD {
  Word Year, Month, Day;
};
TVRQYMD VRQDecoded(TDateTime Value);

// Sets one of two display options that exclude each other (BlankWhenZero and
// BlankWhenFileTimeIsZero), clearing the other when it is set; false when the option already
// had the value (nothing changed, nothing to show again).
bool VRQTakeExclusiveOption(bool& Option, bool& Other, bool Value);

// The short or long name of month 1..12 and of day 1 Sunday .. 7 Saturday; "" otherwise.
std::string VRQMonthName(int Month, bool Long);
std::string VRQDayName(int SundayFirstDay, bool Long);

// The lists of months and days: the Sunday-first day at position I (0-based) of a day list,
// Monday first with ISO8601; and the text of item I in the display form F (0 the numbers from
// 1, 1 short names, 2 long names). A number list is never reordered.
int VRQDayAtPosition(int I, bool ISO8601);
std::string VRQMonthItemText(int I, int F);
std::string VRQDayItemText(int I, int F, bool ISO8601);

// A typed month or day: a number above `Limit` is `Limit`, a text that is no number is the
// number `OfName` gives for it (0 when it names nothing).
template <class F>
int VRQNumberOrName(std::string_view Text, int Limit, F OfName) {
  const int N = Str2Word(Text);
  return N > Limit ? Limit : N > 0 ? N : OfName(Text);
}

// The day-of-week edits' own published properties, data-aware or not, in the order they declare
// them: ISO8601 before DOW, so that a stored day reads back in the numbering it was written in.
template <class C, class P>
void PublishDOWEditOwn(P& p) {
  p.Prop("ISO8601", &C::GetISO8601, &C::SetISO8601).Default(false);
  p.Prop("BlankWhenZero", &C::GetBlankWhenZero, &C::SetBlankWhenZero).Default(false);
  p.Prop("BoundLower", &C::GetBoundLower, &C::SetBoundLower).NoDefault();
  p.Prop("BoundUpper", &C::GetBoundUpper, &C::SetBoundUpper).NoDefault();
  p.Prop("DOW", &C::GetDOW, &C::SetDOW).NoDefault();
  p.Prop("DOWFormat", &C::GetDOWFormat, &C::SetDOWFormat).NoDefault();
  p.Prop("DOWShort", &C::GetDOWShort, &C::SetDOWShort).Stored(false);
  p.Prop("DOWLong", &C::GetDOWLong, &C::SetDOWLong).Stored(false);
}

// "Your entered a <What> is below (above) the acceptable limit of <Bound>".
std::string VRQPartLimitMessage(const char* What, TVRQBoundsError Kind, const std::string& Bound);

// The keys a date edit takes (digits, '-', '/' and DateSeparator), those a time edit takes when
// made (digits, '.', ':' and TimeSeparator), and those of NumericOnly: on, digits, ':',
// TimeSeparator and DecimalSeparator; off, every character from 32 to 255. Where the locale's
// time formats show a morning/afternoon marker, both time sets also take its letters (either
// case) and the blank. The separators, formats and markers are the locale's at the call.
TCharSet VRQDateKeys();
TCharSet VRQTimeKeys();
TCharSet VRQNumericOnlyKeys(bool NumericOnly);

// A new custom format for an edit: "" means `Default`; an equal one changes nothing; with the
// custom format type in force (`IsCustom`) it is stored and true returned (the edit redisplays);
// otherwise nothing is stored and, in the designer, a warning names `CustomName`.
bool VRQTakeCustomFormat(const TComponent& Edit, std::string& Format, const std::string& Value,
                         bool IsCustom, const std::string& Default, const char* CustomName);
