// What the plug-in registers, as a designer sees it after loading it.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "PluginRig.h"
#include "core/VRQLabels.h"
#include "core/VRQTimeZones.h"
#include "platform/designer/DesignIntf.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/ImageFiles.h"
#include "platform/registry/Registry.h"
#include "platform/rtl/Strings.h"

namespace {

// The palette as it must be, page by page; classes the core lacks are left out in order.
const std::vector<std::pair<std::string, std::vector<std::string>>> kPalette = {
    {"VRQNKT", {"TVRQNKTEdit", "TVRQPosEdit", "TVRQIntEdit", "TVRQPosFloatEdit", "TVRQFloatEdit",
                "TVRQSciFloatEdit", "TVRQPercentEdit", "TVRQYearEdit", "TVRQDateEdit",
                "TVRQTimeEdit", "TVRQDOWEdit", "TVRQMonthEdit", "TVRQDateTimeEdit", "TVRQCurrEdit",
                "TVRQLongCurrEdit", "TVRQCurrencyEdit", "TVRQComplexEdit", "TVRQFractionEdit"}},
    {"VRQNKTSpCo", {"TVRQPosSpinEdit", "TVRQIntSpinEdit", "TVRQFloatSpinEdit", "TVRQYearSpinEdit",
                    "TVRQMonthSpinEdit", "TVRQDOWSpinEdit", "TVRQComboBox", "TVRQMonthComboBox",
                    "TVRQDOWComboBox", "TVRQTZComboBox", "TVRQEMUComboBox", "TVRQCalcEdit",
                    "TVRQCurrCalcEdit", "TVRQLongCurrCalcEdit", "TVRQCurrencyCalcEdit"}},
    {"VRQNKTNV", {"TVRQGlobalSettings", "TVRQDescStats", "TVRQCalculator"}},
    {"VRQNKTVE", {"TVRQVectorEdit", "TVRQLabelledVectorEdit", "TVRQMatrixEdit"}},
    {"VRQNKTMisc", {"TVRQNKTLabel", "TVRQDateTimeLabel", "TVRQTimeStatusLabel", "TVRQMathLabel",
                    "TVRQUrlLabel", "TVRQHLine", "TVRQVLine", "TVRQDLine", "TVRQSpeedBtn"}},
    {"VRQNKTConv", {"TVRQTempConvertor", "TVRQDistConvertor", "TVRQMassConvertor",
                    "TVRQVolConvertor", "TVRQAreaConvertor", "TVRQPressureConvertor",
                    "TVRQVelocityConvertor", "TVRQAccelConvertor", "TVRQForceConvertor",
                    "TVRQEnergyConvertor", "TVRQPowerConvertor", "TVRQFuelConvertor",
                    "TVRQFlowConvertor", "TVRQTorqueConvertor"}},
};

const char* const kAboutClasses[] = {
    "TVRQNKTCustomEdit", "TVRQCustomLabel", "TVRQCustomPanel", "TVRQCustomComboBox",
    "TVRQHLine",         "TVRQVLine",       "TVRQDLine",       "TVRQCalculator",
    "TVRQBaseConvertor", "TVRQGlobalSettings", "TVRQDescStats"};

struct Registered : ::testing::Test {
  void SetUp() override { ASSERT_TRUE(LoadPlugin()); }
};

TEST_F(Registered, PalettePagesAndClassesInOrder) {
  std::vector<std::pair<std::string, std::vector<std::string>>> expected;
  size_t all = 0;
  for (const auto& [page, classes] : kPalette) {
    all += classes.size();
    std::vector<std::string> present;
    for (const std::string& c : classes)
      if (GetClass(c)) present.push_back(c);
    if (!present.empty()) expected.push_back({page, present});
  }
  ASSERT_EQ(all, 62u);
  std::vector<std::pair<std::string, std::vector<std::string>>> got;
  for (const TPalettePage& p : PalettePages()) {
    std::vector<std::string> names;
    for (const TClassInfo* c : p.Classes) names.push_back(c->Name());
    got.push_back({p.Name, names});
  }
  EXPECT_EQ(got, expected);
}

TEST_F(Registered, AboutVerbOnTheElevenClassesAndTheirDescendants) {
  TDesigner designer;
  for (const char* name : kAboutClasses) {
    const TClassInfo* c = GetClass(name);
    if (!c) continue;  // not in this core yet
    EXPECT_STREQ(GetComponentEditorClass(*c)->Name, "TVRQAboutEditor") << name;
  }
  // Descendants: a concrete label and line of the core.
  for (const char* name : {"TVRQNKTLabel", "TVRQTimeStatusLabel", "TVRQHLine"}) {
    std::unique_ptr<TComponent> c(CreateComponent(name, nullptr));
    auto ed = GetComponentEditor(c.get(), &designer);
    ASSERT_STREQ(ed->ClassName(), "TVRQAboutEditor") << name;
    EXPECT_EQ(ed->GetVerbCount(), 1);
    for (int i : {0, 1, 7, -1}) EXPECT_EQ(ed->GetVerb(i), "Abo&ut/Config VRQNKT") << i;
  }
  // Other components keep the default editor.
  EXPECT_STREQ(GetComponentEditorClass(TAmounts::StaticClass())->Name, "TDefaultEditor");
}

TEST_F(Registered, EditorsOfTheAmountsFloatsAndTimeZones) {
  struct Case {
    const char* Class;
    const char* Prop;
    const char* Editor;
  } cases[] = {
      {"TAmounts", "Cents", "TVRQCurrProperty"},
      {"TAmounts", "Price", "TVRQCurrencyProperty"},
      {"TAmounts", "Ratio", "TVRQCalcProperty"},
      {"TAmounts", "Small", "TVRQCalcProperty"},
      {"TAmounts", "Precise", "TVRQCalcProperty"},
      {"TAmounts", "KeyName", "TStringProperty"},  // only the suite's classes get the lists
      {"TVRQTimeStatusLabel", "KeyName", "TTZKeyNameProperty"},
      {"TVRQTimeStatusLabel", "DisplayName", "TTZDisplayNameProperty"},
      {"TVRQTimeStatusLabel", "DisplayFormat", "TStringProperty"},
      {"TVRQTimeStatusLabel", "Caption", "TStringProperty"},
      {"TVRQTZComboBox", "KeyName", "TTZKeyNameProperty"},
      {"TVRQTZComboBox", "DisplayName", "TTZDisplayNameProperty"},
      {"TVRQTZComboBox", "StandardName", "TTZStandardNameProperty"},
      {"TVRQTZComboBox", "DaylightName", "TTZDaylightNameProperty"},
      {"TVRQTZComboBox", "Hint", "TStringProperty"},
  };
  for (const Case& c : cases) {
    const TClassInfo* cls = GetClass(c.Class);
    if (!cls) continue;  // a class this core does not have yet
    const TPropInfo* p = cls->FindProperty(c.Prop);
    ASSERT_NE(p, nullptr) << c.Class << "." << c.Prop;
    EXPECT_STREQ(GetEditorClass(*p, *cls)->Name, c.Editor) << c.Class << "." << c.Prop;
  }
}

TEST_F(Registered, TimeZoneListsSortedOrInZoneOrder) {
  std::unique_ptr<TComponent> label(CreateComponent("TVRQTimeStatusLabel", nullptr));
  TDesigner designer;
  auto values = [&](const char* prop) {
    std::vector<std::string> v;
    auto ed = GetPropertyEditor(&designer, {label.get()}, prop);
    EXPECT_TRUE(ed->GetAttributes().Contains(paValueList));
    EXPECT_TRUE(ed->GetAttributes().Contains(paAutoUpdate));
    ed->GetValues([&](const std::string& s) { v.push_back(s); });
    return v;
  };
  const auto keys = values("KeyName");
  const auto display = values("DisplayName");
  const TVRQTimeZoneArray zones = GetTimeZoneArray();
  if (zones.empty()) GTEST_SKIP() << "no time-zone database on this machine";
  ASSERT_EQ(keys.size(), zones.size());
  for (size_t i = 1; i < keys.size(); ++i)
    EXPECT_LE(AnsiCompareText(keys[i - 1], keys[i]), 0) << keys[i - 1] << " / " << keys[i];
  ASSERT_EQ(display.size(), zones.size());
  for (size_t i = 0; i < zones.size(); ++i) EXPECT_EQ(display[i], zones[i].DisplayName);
  // Text that is in no list is stored as typed.
  auto ed = GetPropertyEditor(&designer, {label.get()}, "KeyName");
  ed->SetValue("Not/AZone");
  EXPECT_EQ(ed->GetValue(), "Not/AZone");
}

TEST_F(Registered, PaletteBitmapsForAllSixtyTwoClasses) {
  std::set<std::string> names;
  for (const auto& [page, classes] : kPalette)
    for (const std::string& c : classes) {
      SCOPED_TRACE(c);
      const std::string upper = AnsiUpperCase(c);
      const TDesignResource* r = FindDesignResource("BITMAP", upper);
      ASSERT_NE(r, nullptr);
      EXPECT_STREQ(r->Name, upper.c_str());
      // A Windows bitmap file of 24 x 24 pixels at 4 bits per pixel.
      ASSERT_GT(r->Size, 54u);
      EXPECT_EQ(r->Data[0], 'B');
      EXPECT_EQ(r->Data[1], 'M');
      const TImageData img = DecodeBmp(r->Data, r->Size);
      EXPECT_EQ(img.Width, 24);
      EXPECT_EQ(img.Height, 24);
      EXPECT_EQ(img.BitsPerPixel, 4);
      EXPECT_LE(img.Palette.size(), 16u);
      // Pictures differ from one another.
      names.insert(std::string(reinterpret_cast<const char*>(r->Data), r->Size));
    }
  EXPECT_EQ(names.size(), 62u);
  // The host's look-up by class.
  auto bmp = PaletteBitmap(*GetClass("TVRQNKTLabel"));
  ASSERT_NE(bmp, nullptr);
  EXPECT_EQ(bmp->GetWidth(), 24);
}

}  // namespace
