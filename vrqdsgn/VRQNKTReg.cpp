#include "vrqdsgn/VRQNKTReg.h"

#include <cstdio>

#include "core/VRQTypes.h"
#include "platform/designer/DesignIntf.h"
#include "vrqdsgn/VRQNKTDesignAbout.h"
#include "vrqdsgn/VRQNKTDesignGen.h"
#include "vrqdsgn/VRQNKTDesignTZ.h"

namespace {

std::vector<std::string> gMissing;

const TClassInfo* Find(const char* name) {
  const TClassInfo* c = GetClass(name);
  if (!c) gMissing.push_back(name);
  return c;
}

// Property editors for a string property of one class.
struct TNamedEditor {
  const char* ClassName;
  const char* Property;
  TPropertyEditorClass Editor;
};

}  // namespace

const std::vector<const char*>& VRQAboutEditorClasses() {
  static const std::vector<const char*> classes = {
      "TVRQNKTCustomEdit", "TVRQCustomLabel", "TVRQCustomPanel", "TVRQCustomComboBox",
      "TVRQHLine",         "TVRQVLine",       "TVRQDLine",       "TVRQCalculator",
      "TVRQBaseConvertor", "TVRQGlobalSettings", "TVRQDescStats",
  };
  return classes;
}

const std::vector<std::string>& MissingClasses() { return gMissing; }

extern "C" void Register() {
  gMissing.clear();
  // 1. The palette, a page at a time in table order.
  const auto& table = VRQPaletteTable();
  for (size_t i = 0; i < table.size();) {
    const std::string page = table[i].Page;
    std::vector<const TClassInfo*> classes;
    for (; i < table.size() && page == table[i].Page; ++i)
      if (const TClassInfo* c = Find(table[i].ClassName)) classes.push_back(c);
    if (!classes.empty()) RegisterComponents(page, classes);
  }
  // 2. The calculator for floats, only when the setting was on at load time.
  if (DesignCalcInFloats) {
    for (const TTypeInfo* t : {TypeInfoOf<Extended>(), TypeInfoOf<Double>(), TypeInfoOf<Single>()})
      RegisterPropertyEditor(t, nullptr, "", EditorClass<TVRQCalcProperty>());
  }
  // 3. The amounts.
  RegisterPropertyEditor(TypeInfoOf<TVRQCurrency>(), nullptr, "", EditorClass<TVRQCurrProperty>());
  RegisterPropertyEditor(TypeInfoOf<Currency>(), nullptr, "", EditorClass<TVRQCurrencyProperty>());
  // 4. The time-zone names.
  const TNamedEditor zones[] = {
      {"TVRQTZComboBox", "KeyName", EditorClass<TTZKeyNameProperty>()},
      {"TVRQTZComboBox", "DisplayName", EditorClass<TTZDisplayNameProperty>()},
      {"TVRQTZComboBox", "StandardName", EditorClass<TTZStandardNameProperty>()},
      {"TVRQTZComboBox", "DaylightName", EditorClass<TTZDaylightNameProperty>()},
      {"TVRQTimeStatusLabel", "KeyName", EditorClass<TTZKeyNameProperty>()},
      {"TVRQTimeStatusLabel", "DisplayName", EditorClass<TTZDisplayNameProperty>()},
  };
  for (const TNamedEditor& z : zones)
    if (const TClassInfo* c = GetClass(z.ClassName))
      RegisterPropertyEditor(TypeInfoOf<std::string>(), c, z.Property, z.Editor);
  // 5. The About/Config verb.
  for (const char* name : VRQAboutEditorClasses())
    if (const TClassInfo* c = Find(name)) RegisterComponentEditor(*c, EditorClass<TVRQAboutEditor>());

  static bool reported = false;
  if (!gMissing.empty() && !reported) {
    reported = true;
    std::string names;
    for (const std::string& n : gMissing) names += (names.empty() ? "" : ", ") + n;
    std::fprintf(stderr, "vrqdsgn: the core has no %s; they are left out of the registration\n", names.c_str());
  }
}
