#include "core/VRQTimeZones.h"

#include <date/tz.h>

#include <algorithm>
#include <cstdio>

#include "core/VRQDates.h"
#include "platform/classes/Classes.h"

static std::string OffsetText(int minutes) {
  char buf[16];
  const int a = minutes < 0 ? -minutes : minutes;
  std::snprintf(buf, sizeof buf, "%c%02d:%02d", minutes < 0 ? '-' : '+', a / 60, a % 60);
  return buf;
}

static TVRQTimeZoneArray ReadZones() {
  TVRQTimeZoneArray zones;
  try {
    const date::tzdb& db = date::get_tzdb();
    const int year = ThisYear();
    const date::sys_days probes[2] = {date::sys_days{date::year{year} / 1 / 1},
                                      date::sys_days{date::year{year} / 7 / 1}};
    for (const date::time_zone& z : db.zones) {
      const std::string& name = z.name();
      if (name == "Factory" || name == "localtime" || name == "posixrules") continue;
      try {
        const date::sys_info a = z.get_info(probes[0]);
        const date::sys_info b = z.get_info(probes[1]);
        // The database marks daylight time by a non-zero save; the offset is the total one.
        const bool aDst = a.save.count() != 0, bDst = b.save.count() != 0;
        const date::sys_info& standard = (!aDst || bDst) ? a : b;
        const date::sys_info& daylight = aDst ? a : (bDst ? b : standard);
        TVRQTimeZoneInfo info;
        info.KeyName = name;
        info.StandardName = standard.abbrev;
        info.DaylightName = daylight.abbrev;
        info.StandardOffset = int(standard.offset.count() / 60);
        info.DaylightOffset = int(daylight.offset.count() / 60);
        info.HasDaylight = aDst != bDst;
        std::string shown = name;
        std::replace(shown.begin(), shown.end(), '_', ' ');
        info.DisplayName = "(UTC" + OffsetText(info.StandardOffset) + ") " + shown;
        zones.push_back(std::move(info));
      } catch (const std::exception&) {
        // A zone file that cannot be read is left out.
      }
    }
  } catch (const std::exception&) {
    return {};
  }
  std::sort(zones.begin(), zones.end(), [](const TVRQTimeZoneInfo& x, const TVRQTimeZoneInfo& y) {
    return x.StandardOffset != y.StandardOffset ? x.StandardOffset < y.StandardOffset
                                                : x.KeyName < y.KeyName;
  });
  return zones;
}

TVRQTimeZoneArray GetTimeZoneArray() {
  static const TVRQTimeZoneArray zones = ReadZones();
  return zones;
}

template <class F>
static void Fill(TStrings* list, const TVRQTimeZoneArray& zones, F field) {
  if (!list) return;
  list->BeginUpdate();
  try {
    list->Clear();
    for (const TVRQTimeZoneInfo& z : zones) list->Add(field(z));
  } catch (...) {
    list->EndUpdate();
    throw;
  }
  list->EndUpdate();
}

void GetTimeZoneStrings(TStrings* list) {
  Fill(list, GetTimeZoneArray(), [](const TVRQTimeZoneInfo& z) { return z.KeyName; });
}
void GetTimeZoneStandardStrings(TStrings* list) {
  Fill(list, GetTimeZoneArray(), [](const TVRQTimeZoneInfo& z) { return z.StandardName; });
}
void GetTimeZoneDaylightStrings(TStrings* list) {
  Fill(list, GetTimeZoneArray(), [](const TVRQTimeZoneInfo& z) { return z.DaylightName; });
}
void GetTimeZoneDisplayStrings(const TVRQTimeZoneArray& zones, TStrings* list) {
  Fill(list, zones, [](const TVRQTimeZoneInfo& z) { return z.DisplayName; });
}
