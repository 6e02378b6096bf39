#include "core/VRQDateParts.h"

#include <cmath>

#include "platform/rtl/Locale.h"

TDateTime VRQDayOf(TDateTime Value) { return std::trunc(Value); }

TDateTime VRQTimeOf(TDateTime Value) { return std::fabs(Value - std::trunc(Value)); }

// The sign of the day decides, also for the day -0 of a value such as -0.25 (which is the same
// moment as 0.25), so that the value comes back exactly as it was split.
TDateTime VRQJoined(TDateTime Day, TDateTime Time) {
  return std::signbit(Day) ? Day - Time : Day + Time;
}

TDateTime VRQWrapMidnight(TDateTime Value) {
  if (Value < 0 || Value > 1) return Value - std::floor(Value);
  return Value;
}

std::string VRQMonthName(int Month, bool Long) {
  if (Month < 1 || Month > 12) return {};
  return Long ? LongMonthNames[Month - 1] : ShortMonthNames[Month - 1];
}

std::string VRQDayName(int SundayFirstDay, bool Long) {
  if (SundayFirstDay < 1 || SundayFirstDay > 7) return {};
  return Long ? LongDayNames[SundayFirstDay - 1] : ShortDayNames[SundayFirstDay - 1];
}

std::string VRQPartLimitMessage(const char* What, TVRQBoundsError Kind,
                                const std::string& Bound) {
  return std::string("Your entered a ") + What +
         (Kind == ebeBelow ? " is below the acceptable limit of "
                           : " is above the acceptable limit of ") +
         Bound;
}
