// The pieces of a date or time value that the palette's date edits and the data-aware ones
// share: splitting a value into its day and its time of day and joining them again, the
// midnight wrap of the time arithmetic, the names of month and day numbers and the reading of
// a number-or-name text, and the text of a missed date-part bound.
#pragma once
#include <string>
#include <string_view>

#include "core/VRQNumbers.h"
#include "core/VRQTypes.h"
#include "platform/rtl/SysUtils.h"

// A value's day (toward zero) and its time of day (the fraction of the absolute value: a day
// before 30 December 1899 counts its time forward from its midnight), and the two joined.
// Joined(DayOf(v), TimeOf(v)) is v exactly.
TDateTime VRQDayOf(TDateTime Value);
TDateTime VRQTimeOf(TDateTime Value);
TDateTime VRQJoined(TDateTime Day, TDateTime Time);

// The time of day after time arithmetic: below 0 the fraction plus one (-0.25 is 18:00),
// above 1 the fraction; exactly 1 stays 1.
TDateTime VRQWrapMidnight(TDateTime Value);

// The short or long name of month 1..12 and of day 1 Sunday .. 7 Saturday; "" otherwise.
std::string VRQMonthName(int Month, bool Long);
std::string VRQDayName(int SundayFirstDay, bool Long);

// A typed month or day: a number above `Limit` is `Limit`, a text that is no number is the
// number `OfName` gives for it (0 when it names nothing).
template <class F>
int VRQNumberOrName(std::string_view Text, int Limit, F OfName) {
  const int N = Str2Word(Text);
  return N > Limit ? Limit : N > 0 ? N : OfName(Text);
}

// "Your entered a <What> is below (above) the acceptable limit of <Bound>".
std::string VRQPartLimitMessage(const char* What, TVRQBoundsError Kind, const std::string& Bound);
