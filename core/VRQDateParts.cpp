#include "core/VRQDateParts.h"

#include <cctype>
#include <cmath>

#include "core/VRQMessages.h"
#include "platform/rtl/Locale.h"

// VRQDayOf and VRQTimeOf are in VRQDates.cpp, beside the other routines that split a value.

// The sign of the day decides, also for the day -0 of a value such as -0.25 (which is the same
// moment as 0.25), so that the value comes back exactly as it was split.
TDateTime VRQJoined(TDateTime Day, TDateTime Time) {
  return std::signbit(Day) ? Day - Time : Day + Time;
}

TDateTime VRQWrapMidnight(TDateTime Value) {
  return Value < 0 || Value > 1 ? VRQTimeOf(Value) : Value;
}

TVRQYMD VRQDecoded(TDateTime Value) {
  TVRQYMD P;
  DecodeDate(Value, P.Year, P.Month, P.Day);
  return P;
}

bool VRQTakeExclusiveOption(bool& Option, bool& Other, bool Value) {
  if (Option == Value) return false;
  if (Value) Other = false;
  Option = Value;
  return true;
}

std::string VRQMonthName(int Month, bool Long) {
  if (Month < 1 || Month > 12) return {};
  return Long ? LongMonthNames[Month - 1] : ShortMonthNames[Month - 1];
}

std::string VRQDayName(int SundayFirstDay, bool Long) {
  if (SundayFirstDay < 1 || SundayFirstDay > 7) return {};
  return Long ? LongDayNames[SundayFirstDay - 1] : ShortDayNames[SundayFirstDay - 1];
}

int VRQDayAtPosition(int I, bool ISO8601) { return ISO8601 ? (I + 1) % 7 + 1 : I + 1; }

std::string VRQMonthItemText(int I, int F) {
  return F == 0 ? Int2EStr(I + 1) : VRQMonthName(I + 1, F == 2);
}

std::string VRQDayItemText(int I, int F, bool ISO8601) {
  return F == 0 ? Int2EStr(I + 1) : VRQDayName(VRQDayAtPosition(I, ISO8601), F == 2);
}

std::string VRQPartLimitMessage(const char* What, TVRQBoundsError Kind,
                                const std::string& Bound) {
  return std::string("Your entered a ") + What +
         (Kind == ebeBelow ? " is below the acceptable limit of "
                           : " is above the acceptable limit of ") +
         Bound;
}

TCharSet VRQDateKeys() {
  TCharSet S = TCharSet::Range('0', '9') + TCharSet{'-', '/'};
  S.Include(static_cast<unsigned char>(DateSeparator));
  return S;
}

namespace {
bool ShowsDayHalf(const std::string& Format) {
  std::string f;
  for (const char c : Format) f += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return f.find("ampm") != std::string::npos || f.find("am/pm") != std::string::npos ||
         f.find("a/p") != std::string::npos;
}

// Where the locale's clock shows a morning or afternoon marker ("8:15 AM"), the letters the
// time reader takes for it (TimeAMString, TimePMString, "AM", "PM") in either case, and the
// blank typed before them: a time must be typeable as it is shown, or "5:30 PM" would be read
// as the morning with the marker's letters refused. A 24-hour clock gets none of them.
void IncludeDayHalfMarkers(TCharSet& S) {
  if (!ShowsDayHalf(ShortTimeFormat) && !ShowsDayHalf(LongTimeFormat)) return;
  for (const std::string& marker : {TimeAMString, TimePMString, std::string("AMP")})
    for (const char c : marker) {
      const auto u = static_cast<unsigned char>(c);
      S.Include(u);
      if (u < 128) {
        S.Include(static_cast<unsigned char>(std::tolower(u)));
        S.Include(static_cast<unsigned char>(std::toupper(u)));
      }
    }
  S.Include(' ');
}
}  // namespace

TCharSet VRQTimeKeys() {
  TCharSet S = TCharSet::Range('0', '9') + TCharSet{'.', ':'};
  S.Include(static_cast<unsigned char>(TimeSeparator));
  IncludeDayHalfMarkers(S);
  return S;
}

TCharSet VRQNumericOnlyKeys(bool NumericOnly) {
  if (!NumericOnly) return TCharSet::Range(32, 255);
  TCharSet S = TCharSet::Range('0', '9') + TCharSet{':'};
  S.Include(static_cast<unsigned char>(TimeSeparator));
  S.Include(static_cast<unsigned char>(DecimalSeparator));
  IncludeDayHalfMarkers(S);
  return S;
}

bool VRQTakeCustomFormat(const TComponent& Edit, std::string& Format, const std::string& Value,
                         bool IsCustom, const std::string& Default, const char* CustomName) {
  const std::string& F = Value.empty() ? Default : Value;
  if (F == Format) return false;
  if (!IsCustom) {
    if (Edit.ComponentState().Contains(csDesigning))
      WarningMsg(std::string("Format can only be changed for FormatType = ") + CustomName);
    return false;
  }
  Format = F;
  return true;
}
