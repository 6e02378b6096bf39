// The settings as the plug-in loads them: each case in a designer process of its own.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "PluginRig.h"
#include "platform/designer/DesignIntf.h"
#include "platform/registry/Registry.h"

namespace {

struct Loaded {
  bool ThousSep, CurrSymbol, CalcInFloats;
  std::string FloatEditor;
  std::string Reports;
};

// Loads the plug-in in this (child) process and reads what it made of the store.
Loaded LoadAndLook() {
  Loaded l;
  SetRegistryProblemHandler([&](const std::string& m) { l.Reports += m + "\n"; });
  if (!LoadDesignPackage(VRQDSGN_PATH)) throw std::runtime_error("the plug-in did not load");
  void* h = dlopen(VRQDSGN_PATH, RTLD_NOW | RTLD_NOLOAD);
  auto get = [&](const char* n) { return *static_cast<bool*>(dlsym(h, n)); };
  l.ThousSep = get("DesignThousandSeparators");
  l.CurrSymbol = get("DesignCurrencySymbol");
  l.CalcInFloats = get("DesignCalcInFloats");
  const TPropInfo* ratio = TAmounts::StaticClass().FindProperty("Ratio");
  l.FloatEditor = GetEditorClass(*ratio, TAmounts::StaticClass())->Name;
  return l;
}

std::string Describe(const Loaded& l) {
  return std::string(l.ThousSep ? "T" : "F") + (l.CurrSymbol ? "T" : "F") +
         (l.CalcInFloats ? "T" : "F") + " " + l.FloatEditor + (l.Reports.empty() ? "" : " reported");
}

TEST(SettingsAtLoad, FromTheStoreOrTheDefaults) {
  if (PluginLoaded()) GTEST_SKIP() << "needs a process without the plug-in (ctest runs each test alone)";
  struct Case {
    const char* Name;
    const char* Store;  // nullptr: first start, no store
    const char* Expected;
  } cases[] = {
      {"first start", nullptr, "FTT TVRQCalcProperty"},
      {"all stored", "[VRQNKT]\nThousSep=1\nCurrSymbol=0\nCalcInFloats=0\n", "TFF TFloatProperty"},
      {"one stored", "[VRQNKT]\nThousSep=1\n", "TTT TVRQCalcProperty"},
      {"other section", "[Other]\nThousSep=1\n", "FTT TVRQCalcProperty"},
      {"value not a number", "[VRQNKT]\nCalcInFloats=off\n", "FTT TVRQCalcProperty"},
      {"damaged", "ThousSep=1\n\x01\x02garbage", "FTT TVRQCalcProperty reported"},
      {"damaged after good lines", "[VRQNKT]\nCalcInFloats=0\n[broken\n",
       "FTT TVRQCalcProperty reported"},
  };
  for (const Case& c : cases) {
    const std::string got = InFreshDesigner(c.Store, [] { return Describe(LoadAndLook()); });
    EXPECT_EQ(got, c.Expected) << c.Name;
  }
}

TEST(SettingsAtLoad, CalculatorOffLeavesTheOrdinaryFloatEditor) {
  if (PluginLoaded()) GTEST_SKIP() << "needs a process without the plug-in (ctest runs each test alone)";
  const std::string got = InFreshDesigner("[VRQNKT]\nCalcInFloats=0\n", []() -> std::string {
    LoadAndLook();
    std::string out;
    for (const char* prop : {"Ratio", "Small", "Precise", "Cents", "Price"}) {
      const TPropInfo* p = TAmounts::StaticClass().FindProperty(prop);
      out += std::string(GetEditorClass(*p, TAmounts::StaticClass())->Name) + " ";
    }
    TAmounts a(nullptr);
    auto ed = GetPropertyEditor(nullptr, {&a}, "Ratio");
    if (ed->GetAttributes().Contains(paDialog)) out += "with a dialog button";
    return out;
  });
  EXPECT_EQ(got, "TFloatProperty TFloatProperty TFloatProperty TVRQCurrProperty TVRQCurrencyProperty ");
}

TEST(SettingsAtLoad, FirstStartWritesNothing) {
  if (PluginLoaded()) GTEST_SKIP() << "needs a process without the plug-in (ctest runs each test alone)";
  const std::string got = InFreshDesigner(nullptr, []() -> std::string {
    LoadAndLook();
    return std::filesystem::exists(std::string(getenv("XDG_CONFIG_HOME")) + "/vrqnkt") ? "written"
                                                                                        : "";
  });
  EXPECT_EQ(got, "");
}

}  // namespace
