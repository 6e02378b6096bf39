// Every class the run-time registers: a new instance holds each declared default, and a form
// file holding a new instance writes for it nothing but its name, its place (bounds, tab order)
// and the properties its class declares without a default.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/classes/FormFile.h"
#include "platform/classes/Published.h"
#include "platform/controls/Form.h"
#include "platform/testing/FormTester.h"
#include "vrqdbrt/VRQNKTDbEdit.h"

namespace {

// What a new instance writes by its class's design, not by a default stated twice.
const std::set<std::string> kByDesign = {
    "TVRQDBYearSpinEdit.Year",  // starts at the current year, streamed against 1999
    "TTabSheet.Visible",        // hidden until its page control shows it
    "TVRQUrlLabel.ParentFont",  // the link's own blue underlined font, not the parent's
    "TVRQUrlLabel.Font",
};

// Where the instance sits: its bounds, and for windowed controls its place in the parent's tab
// order (declared against -1, so always written once parented).
bool IsPlacement(const std::string& name) {
  return name == "Left" || name == "Top" || name == "Width" || name == "Height" ||
         name == "TabOrder";
}

// The lines of the block of `name` in a form file, without its first and last line.
std::vector<std::string> BlockOf(const std::string& text, const std::string& name) {
  std::istringstream in(text);
  std::vector<std::string> lines;
  std::string line, indent;
  bool inside = false;
  while (std::getline(in, line)) {
    const size_t at = line.find_first_not_of(' ');
    const std::string trimmed = line.substr(at == std::string::npos ? line.size() : at);
    if (!inside) {
      inside = trimmed.rfind("object " + name + ":", 0) == 0;
      indent = line.substr(0, at);
    } else if (trimmed == "end" && line.substr(0, at) == indent) {
      break;
    } else {
      lines.push_back(trimmed);
    }
  }
  return lines;
}

TEST(PublishedDefaults, ANewInstanceHoldsItsDefaultsAndWritesOnlyItsNameAndBounds) {
  TFormTester tester;  // the application the controls need
  std::vector<std::string> problems;  // "class.property: what", one per fault
  int checked = 0;
  for (const TClassInfo* c : RegisteredClasses()) {
    if (!c->CanCreate() || c->InheritsFrom(TCustomForm::StaticClass())) continue;
    auto host = std::make_unique<TForm>(nullptr);
    host->SetName("Host");
    TComponent* obj = c->Create(host.get());
    if (!obj) continue;
    ++checked;
    obj->SetName("New");
    if (auto* control = dynamic_cast<TControl*>(obj)) control->SetParent(host.get());
    for (const auto& p : c->Properties()) {
      const std::string key = c->Name() + "." + p->Name();
      if (p->HasDefault() && p->Readable() && !p->IsDefaultValue(obj) && !IsPlacement(p->Name()) &&
          !kByDesign.count(key))
        problems.push_back(key + " is " + GetPropValue(obj, p->Name()) + ", declared " +
                           p->DefaultText());
    }
    for (const std::string& line : BlockOf(WriteComponentToText(host.get()), "New")) {
      const std::string name = line.substr(0, line.find_first_of(" .:"));
      const TPropInfo* p = c->FindProperty(name);
      // Without a declared default the framework's rule writes it (ordinals always, floats
      // when not 0, strings when not empty); the class chose that.
      const bool declared = p && !p->HasDefault();
      if (!IsPlacement(name) && !declared && !kByDesign.count(c->Name() + "." + name))
        problems.push_back(c->Name() + " writes " + line);
    }
  }
  EXPECT_GT(checked, 30);
  for (const std::string& p : problems) ADD_FAILURE() << p;
}

// The properties and events each edit class adds to its base's, in the order it declares them:
// the order in which a form file writes them and reads them back (a format type before the
// format it reloads, ISO8601 before the day it numbers) and the inspector lists them. The
// standard edit properties the concrete classes republish follow these runs.
TEST(PublishedDefaults, EachEditClassDeclaresItsOwnPropertiesInItsOrder) {
  // The month and weekday spin edits: the spin edit's run with the number and its names after
  // Interval, without Min, Max, MaxLength and ZeroPad.
  const auto DatePartSpin = [](const std::vector<std::string>& number) {
    std::vector<std::string> own = {
        "FlatEdit", "FlatSpinBtns", "Alignment", "AllowKbdNull", "Arrows", "BlankWhenZero",
        "BlankWhenNull", "ColorBorderFocus", "ColorBorderUnfocus", "ColorDisabled", "ColorFocus",
        "ColorRO", "ColorRW", "DataField", "DataSource", "EditorEnabled", "Interval"};
    own.insert(own.end(), number.begin(), number.end());
    for (const char* name : {"Null", "NullStr", "PageStep", "Step", "ReadOnly", "TabStop", "Wrap",
                             "OnChange", "OnDownClick", "OnUpClick", "OnNull"})
      own.push_back(name);
    return own;
  };
  // The currency calculator edits: their amount after Flat (32-bit) or after AllowKbdNull
  // (64-bit), FormatType before the custom members it reloads, no ZeroPad.
  const auto CurrCalc = [](const std::string& early, const std::string& late) {
    std::vector<std::string> own = {"Flat", early, "FormatType", "Alignment", "AllowKbdNull", late,
        "AsFloat", "BlankWhenZero", "BlankWhenNull", "CalcCenter", "CalcGlyphType", "CalcTitle",
        "ColorBorderFocus", "ColorBorderUnfocus", "ColorDisabled", "ColorFocus", "ColorRO",
        "ColorRW", "ColorFontNeg", "ColorFontPos", "CurrencyFormat", "CurrencyStr", "DataField",
        "DataSource", "DecimalPlaces", "EditorEnabled", "FlatCalcBtn", "MaxLength",
        "NegativeFormat", "Null", "NullStr", "ReadOnly", "ShowThousandSeparators", "TabStop",
        "OnChange", "OnCalcClick", "OnPopupCalc", "OnNull"};
    std::erase(own, std::string());
    return own;
  };
  const struct {
    const char* cls;
    std::vector<std::string> own;
  } cases[] = {
      {"TVRQNKTCustomDbEdit",
       {"Flat", "InfoPower", "AllowKbdNull", "Alignment", "BlankWhenNull", "ColorBorderFocus",
        "ColorBorderUnfocus", "ColorDisabled", "ColorFocus", "ColorRO", "ColorRW", "DataField",
        "DataSource", "Null", "NullStr", "ReadOnly", "Version", "OnEnter", "OnExit", "OnNull",
        "OnMouseEnter", "OnMouseExit"}},
      {"TVRQNKTDbEdit", {"TrimTrailing", "TrimLeading", "ProperAdjust", "Align"}},
      {"TVRQDbBaseEdit", {"BoundsEnabled", "MaxLength", "OnBoundsError", "OnExitStart", "Align"}},
      {"TVRQDbBaseNumericEdit",
       {"BlankWhenZero", "ColorFontNeg", "ColorFontPos", "ShowPosSign", "ShowThousandSeparators",
        "UseSignToggling", "ZeroPad"}},
      {"TVRQDbPosEdit", {"AsInteger", "AsLongWord", "BoundLower", "BoundUpper"}},
      {"TVRQDbPosFloatEdit", {"AsFloat", "BoundLower", "BoundUpper", "DecimalPlaces"}},
      {"TVRQDbPercentEdit", {"AsPercentage", "Scaled", "ShowPercent"}},
      {"TVRQDbSciFloatEdit",
       {"AsFloat", "BlankWhenZero", "BoundLower", "BoundUpper", "DecimalPlaces", "ColorFontNeg",
        "ColorFontPos"}},
      {"TVRQDbBaseCurrEdit",
       {"AsFloat", "FormatType", "BlankWhenZero", "BoundLower", "BoundUpper", "ColorFontNeg",
        "ColorFontPos", "CurrencyFormat", "CurrencyStr", "DecimalPlaces", "NegativeFormat",
        "ShowThousandSeparators"}},
      {"TVRQDbCurrEdit", {"AsVRQCurrency"}},
      {"TVRQDbCurrencyEdit", {"AsCurrency"}},
      {"TVRQDbYearEdit",
       {"BlankWhenZero", "BoundLowerYear", "BoundUpperYear", "Year", "YearCutoff",
        "YearDigitType"}},
      {"TVRQDbDateEdit",
       {"AsDateTime", "AsFloat", "FormatType", "BlankWhenFileTimeIsZero", "BoundLower",
        "BoundUpper", "Date", "Month", "Day", "BoundsYearEnable", "Format", "IgnoreConvertError",
        "OnConvertError"}},
      {"TVRQDbTimeEdit",
       {"AsDateTime", "AsFloat", "FormatType", "BlankWhenZero", "BoundLower", "BoundUpper",
        "Format", "Hour", "IgnoreConvertError", "Minute", "Millisecond", "NumericOnly", "Second",
        "Time", "OnConvertError"}},
      {"TVRQDbMonthEdit",
       {"BlankWhenZero", "BoundLower", "BoundUpper", "Month", "MonthFormat", "MonthShort",
        "MonthLong"}},
      {"TVRQDbDOWEdit",
       {"ISO8601", "BlankWhenZero", "BoundLower", "BoundUpper", "DOW", "DOWFormat", "DOWShort",
        "DOWLong"}},
      {"TVRQCustomDbComboBox",
       {"ColorFontHighlight", "ColorFontList", "ColorHighlight", "ColorList", "ColorRO",
        "DataField", "DataSource", "ReadOnly", "Version", "OnEnter", "OnExit", "OnMouseEnter",
        "OnMouseExit"}},
      {"TVRQDBMonthComboBox", {"Month", "MonthFormat", "MonthShort", "MonthLong", "Anchors"}},
      {"TVRQDBDOWComboBox", {"ISO8601", "DOW", "DOWFormat", "DOWShort", "DOWLong", "Anchors"}},
      {"TVRQDBBaseSpinEdit",
       {"FlatEdit", "FlatSpinBtns", "Alignment", "AllowKbdNull", "Arrows", "BlankWhenZero",
        "BlankWhenNull", "ColorBorderFocus", "ColorBorderUnfocus", "ColorDisabled", "ColorFocus",
        "ColorRO", "ColorRW", "DataField", "DataSource", "EditorEnabled", "Interval", "Max",
        "MaxLength", "Min", "Null", "NullStr", "PageStep", "Step", "ReadOnly", "TabStop", "Wrap",
        "ZeroPad", "OnChange", "OnDownClick", "OnUpClick", "OnNull"}},
      {"TVRQDBIntSpinEdit", {"ColorFontNeg", "ColorFontPos", "ShowThousandSeparators", "Value"}},
      {"TVRQDBFloatSpinEdit",
       {"FlatEdit", "FlatSpinBtns", "Alignment", "AllowKbdNull", "Arrows", "BlankWhenZero",
        "BlankWhenNull", "ColorBorderFocus", "ColorBorderUnfocus", "ColorDisabled", "ColorFocus",
        "ColorRO", "ColorRW", "DataField", "DataSource", "DecimalPlaces", "EditorEnabled",
        "Interval", "Max", "MaxLength", "Min", "Null", "NullStr", "PageStep", "Step", "ReadOnly",
        "ShowThousandSeparators", "TabStop", "Value", "Wrap", "ZeroPad", "OnChange",
        "OnDownClick", "OnUpClick", "OnNull"}},
      {"TVRQDBYearSpinEdit", {"Year", "YearCutoff", "YearDigitType"}},
      {"TVRQDBMonthSpinEdit", DatePartSpin({"Month", "MonthFormat", "MonthShort", "MonthLong"})},
      {"TVRQDBDOWSpinEdit", DatePartSpin({"DOW", "DOWFormat", "DOWShort", "DOWLong", "ISO8601"})},
      {"TVRQDBCalcEdit",
       {"Flat", "Alignment", "AllowKbdNull", "AsFloat", "BlankWhenZero", "BlankWhenNull",
        "CalcCenter", "CalcGlyphType", "CalcTitle", "ColorBorderFocus", "ColorBorderUnfocus",
        "ColorDisabled", "ColorFocus", "ColorRO", "ColorRW", "ColorFontNeg", "ColorFontPos",
        "DataField", "DataSource", "DecimalPlaces", "EditorEnabled", "FlatCalcBtn", "MaxLength",
        "Null", "NullStr", "ReadOnly", "ShowThousandSeparators", "TabStop", "ZeroPad",
        "OnChange", "OnCalcClick", "OnPopupCalc", "OnNull"}},
      {"TVRQDbCurrCalcEdit", CurrCalc("AsVRQCurrency", "")},
      {"TVRQDbCurrencyCalcEdit", CurrCalc("", "AsCurrency")},
  };
  for (const auto& c : cases) {
    const TClassInfo& info = FindClass(c.cls);
    std::vector<std::string> own;
    for (const auto& p : info.Properties())
      if (!info.Parent() || !info.Parent()->FindProperty(p->Name())) own.push_back(p->Name());
    if (own.size() > c.own.size()) own.resize(c.own.size());
    EXPECT_EQ(own, c.own) << c.cls;
  }
}

// A composite takes most of its inner edit's properties over with the inner class's default,
// which need not be the composite's: a data-aware inner edit writes MaxLength always, where a
// calculator edit leaves the unlimited 0 out (a spin edit keeps it written), and the decimal
// places of a currency inner edit are 2. "" is no declared default.
TEST(PublishedDefaults, CompositesDeclareTheirOwnDefaultsForWhatTheyForward) {
  const struct {
    const char *cls, *prop, *def;
  } cases[] = {
      {"TVRQDBCalcEdit", "MaxLength", "0"},        {"TVRQDbCurrCalcEdit", "MaxLength", "0"},
      {"TVRQDbCurrencyCalcEdit", "MaxLength", "0"}, {"TVRQDBBaseSpinEdit", "MaxLength", ""},
      {"TVRQDBFloatSpinEdit", "MaxLength", ""},    {"TVRQDBCalcEdit", "DecimalPlaces", "4"},
      {"TVRQDbCurrCalcEdit", "DecimalPlaces", "2"}, {"TVRQDbCurrencyCalcEdit", "DecimalPlaces", "2"},
      {"TVRQDBFloatSpinEdit", "DecimalPlaces", "4"},
  };
  for (const auto& c : cases) {
    const TPropInfo* p = FindClass(c.cls).FindProperty(c.prop);
    ASSERT_NE(p, nullptr) << c.cls << "." << c.prop;
    EXPECT_EQ(p->HasDefault() ? p->DefaultText() : "", c.def) << c.cls << "." << c.prop;
  }
}

}  // namespace
