// The time zones of the system's time-zone database (/usr/share/zoneinfo), for the time-zone
// property editors and controls. Key names are the database's zone names ("Europe/Berlin");
// standard and daylight names are the zone's abbreviations ("CET", "CEST") in the current year;
// display names show the standard offset from UTC and the zone: "(UTC+01:00) Europe/Berlin".
// Without a readable database the lists are empty.
#pragma once
#include <string>
#include <vector>

class TStrings;

struct TVRQTimeZoneInfo {
  std::string KeyName;
  std::string DisplayName;
  std::string StandardName;
  std::string DaylightName;  // the standard name for a zone without daylight-saving time
  int StandardOffset = 0;    // minutes east of UTC
  int DaylightOffset = 0;    // minutes east of UTC while daylight-saving time applies
  bool HasDaylight = false;
};
using TVRQTimeZoneArray = std::vector<TVRQTimeZoneInfo>;

// Every zone, ordered by standard offset, then by key name. Read once per process.
TVRQTimeZoneArray GetTimeZoneArray();
// Each fills the list (cleared first) with one entry per zone, in the order of GetTimeZoneArray.
void GetTimeZoneStrings(TStrings* list);
void GetTimeZoneStandardStrings(TStrings* list);
void GetTimeZoneDaylightStrings(TStrings* list);
// The display names of the zones of `zones`, in their order.
void GetTimeZoneDisplayStrings(const TVRQTimeZoneArray& zones, TStrings* list);
