#include "vrqdsgn/VRQNKTDesignTZ.h"

#include "core/VRQTimeZones.h"
#include "platform/classes/Strings.h"

TPropertyAttributes TTZNameProperty::GetAttributes() {
  return {paValueList, paMultiSelect, paAutoUpdate};
}

void TTZNameProperty::GetValues(const TGetStrProc& Proc) {
  TStringList list;
  if (FillNames(&list)) list.SetSorted(true);
  for (int i = 0; i < list.Count(); ++i) Proc(list[i]);
}

bool TTZKeyNameProperty::FillNames(TStrings* List) {
  GetTimeZoneStrings(List);
  return true;
}

bool TTZDisplayNameProperty::FillNames(TStrings* List) {
  const TVRQTimeZoneArray zones = GetTimeZoneArray();
  GetTimeZoneDisplayStrings(zones, List);
  return false;
}

bool TTZStandardNameProperty::FillNames(TStrings* List) {
  GetTimeZoneStandardStrings(List);
  return true;
}

bool TTZDaylightNameProperty::FillNames(TStrings* List) {
  GetTimeZoneDaylightStrings(List);
  return true;
}
