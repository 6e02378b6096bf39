// Internal to the run-time library: a TDateTime split into its calendar and clock parts.
#pragma once
#include <cstdint>

#include "platform/rtl/Types.h"

struct TDateParts {
  Word year = 0, month = 0, day = 0;
  Word hour = 0, min = 0, sec = 0, msec = 0;
  int dayOfWeek = 0;  // 1 Sunday .. 7 Saturday
};

// The day (toward zero) and the millisecond of the day (of the absolute value, rounded to the
// nearest millisecond; a round-up to midnight carries to the next day forward in time, except on
// 9999-12-31, where it stays at 23:59:59.999). False when the day is outside 0001..9999.
bool SplitDateTime(TDateTime dt, int64_t& day, int64_t& msOfDay);
// All parts of dt; all zero (and false) when out of range.
bool DecodeParts(TDateTime dt, TDateParts& p);
// A date and a time of day as one value: the time goes away from zero for a negative date.
TDateTime CombineDateTime(TDateTime date, TDateTime time);
