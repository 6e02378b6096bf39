#include <gtest/gtest.h>

#include <algorithm>

#include "core/VRQTimeZones.h"
#include "platform/classes/Classes.h"

static const TVRQTimeZoneInfo* Find(const TVRQTimeZoneArray& zones, const std::string& key) {
  for (const auto& z : zones)
    if (z.KeyName == key) return &z;
  return nullptr;
}

TEST(TimeZonesTest, ZonesOfTheSystemDatabase) {
  const TVRQTimeZoneArray zones = GetTimeZoneArray();
  ASSERT_GT(zones.size(), 300u);
  const TVRQTimeZoneInfo* berlin = Find(zones, "Europe/Berlin");
  ASSERT_NE(berlin, nullptr);
  EXPECT_EQ(berlin->DisplayName, "(UTC+01:00) Europe/Berlin");
  EXPECT_EQ(berlin->StandardName, "CET");
  EXPECT_EQ(berlin->DaylightName, "CEST");
  EXPECT_EQ(berlin->StandardOffset, 60);
  EXPECT_EQ(berlin->DaylightOffset, 120);
  const TVRQTimeZoneInfo* sydney = Find(zones, "Australia/Sydney");  // daylight time in January
  ASSERT_NE(sydney, nullptr);
  EXPECT_EQ(sydney->StandardName, "AEST");
  EXPECT_EQ(sydney->DaylightName, "AEDT");
  const TVRQTimeZoneInfo* ny = Find(zones, "America/New_York");
  ASSERT_NE(ny, nullptr);
  EXPECT_EQ(ny->DisplayName, "(UTC-05:00) America/New York");
  const TVRQTimeZoneInfo* kolkata = Find(zones, "Asia/Kolkata");
  ASSERT_NE(kolkata, nullptr);
  EXPECT_EQ(kolkata->DisplayName, "(UTC+05:30) Asia/Kolkata");
  EXPECT_FALSE(kolkata->HasDaylight);
  EXPECT_EQ(kolkata->DaylightName, kolkata->StandardName);
  EXPECT_TRUE(std::is_sorted(zones.begin(), zones.end(), [](const auto& a, const auto& b) {
    return a.StandardOffset != b.StandardOffset ? a.StandardOffset < b.StandardOffset
                                                : a.KeyName < b.KeyName;
  }));
}

TEST(TimeZonesTest, ListsFollowTheArray) {
  const TVRQTimeZoneArray zones = GetTimeZoneArray();
  TStringList keys, standard, daylight, display;
  keys.Add("stale entry");
  GetTimeZoneStrings(&keys);
  GetTimeZoneStandardStrings(&standard);
  GetTimeZoneDaylightStrings(&daylight);
  GetTimeZoneDisplayStrings(zones, &display);
  ASSERT_EQ(size_t(keys.Count()), zones.size());
  ASSERT_EQ(size_t(display.Count()), zones.size());
  for (size_t i = 0; i < zones.size(); i += 37) {
    EXPECT_EQ(keys[int(i)], zones[i].KeyName);
    EXPECT_EQ(standard[int(i)], zones[i].StandardName);
    EXPECT_EQ(daylight[int(i)], zones[i].DaylightName);
    EXPECT_EQ(display[int(i)], zones[i].DisplayName);
  }
}
