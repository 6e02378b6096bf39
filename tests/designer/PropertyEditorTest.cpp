#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Fixtures.h"
#include "platform/classes/FormFile.h"
#include "platform/controls/Button.h"
#include "platform/designer/DesignIntf.h"
#include "platform/rtl/Locale.h"

namespace {

// Editors that only tell which registration was chosen.
class TEdTypeAny : public TIntegerProperty {
  VRQ_EDITOR(TEdTypeAny, TIntegerProperty)
};
class TEdTypeAnyLater : public TIntegerProperty {
  VRQ_EDITOR(TEdTypeAnyLater, TIntegerProperty)
};
class TEdWidget : public TIntegerProperty {
  VRQ_EDITOR(TEdWidget, TIntegerProperty)
};
class TEdSubWidget : public TIntegerProperty {
  VRQ_EDITOR(TEdSubWidget, TIntegerProperty)
};
class TEdNamed : public TIntegerProperty {
  VRQ_EDITOR(TEdNamed, TIntegerProperty)
};
class TEdNamedOnSub : public TIntegerProperty {
  VRQ_EDITOR(TEdNamedOnSub, TIntegerProperty)
};
// Not multi-select.
class TEdSingle : public TPropertyEditor {
  VRQ_EDITOR(TEdSingle, TPropertyEditor)
 public:
  TPropertyAttributes GetAttributes() override { return {paRevertable}; }
};

struct PropertyEditors : ::testing::Test {
  void SetUp() override {
    SetUSLocale();
    form = std::make_unique<TWidgetForm>(nullptr);
    form->SetName("Form1");
    designer.SetRoot(form.get());
    for (const char* n : {"W1", "W2", "W3"}) {
      auto* w = new TWidget(form.get());
      w->SetName(n);
      widgets.push_back(w);
    }
  }
  std::unique_ptr<TPropertyEditor> Editor(std::string_view prop, std::vector<TPersistent*> sel = {}) {
    if (sel.empty()) sel = {widgets[0]};
    return GetPropertyEditor(&designer, sel, prop);
  }
  std::unique_ptr<TWidgetForm> form;
  TDesigner designer;
  std::vector<TWidget*> widgets;
};

TEST_F(PropertyEditors, MostSpecificRegistrationWins) {
  const TTypeInfo* m = TypeInfoOf<TMeasure>();
  RegisterPropertyEditor(m, nullptr, "", EditorClass<TEdTypeAny>());
  RegisterPropertyEditor(m, &TSubWidget::StaticClass(), "", EditorClass<TEdSubWidget>());
  RegisterPropertyEditor(m, &TWidget::StaticClass(), "", EditorClass<TEdWidget>());
  RegisterPropertyEditor(m, nullptr, "Depth", EditorClass<TEdNamed>());
  RegisterPropertyEditor(m, &TSubWidget::StaticClass(), "depth", EditorClass<TEdNamedOnSub>());
  RegisterPropertyEditor(m, nullptr, "", EditorClass<TEdTypeAnyLater>());  // replaces TEdTypeAny

  TComponent other(nullptr);
  struct Case {
    const TClassInfo* Class;
    const char* Prop;
    const char* Editor;
  } cases[] = {
      {&TWidget::StaticClass(), "Measure", "TEdWidget"},
      {&TSubWidget::StaticClass(), "Measure", "TEdSubWidget"},
      {&TSubSubWidget::StaticClass(), "Measure", "TEdSubWidget"},  // descendants match
      {&TWidget::StaticClass(), "Depth", "TEdNamed"},
      {&TSubWidget::StaticClass(), "Depth", "TEdNamedOnSub"},
      {&TSubSubWidget::StaticClass(), "Depth", "TEdNamedOnSub"},
  };
  for (const Case& c : cases) {
    const TPropInfo* p = c.Class->FindProperty(c.Prop);
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(GetEditorClass(*p, *c.Class)->Name, c.Editor) << c.Class->Name() << "." << c.Prop;
  }
  // A class outside the registered ones falls back to the type's own registration.
  const TPropInfo* p = TWidget::StaticClass().FindProperty("Measure");
  EXPECT_STREQ(GetEditorClass(*p, TComponent::StaticClass())->Name, "TEdTypeAnyLater");
}

TEST_F(PropertyEditors, EachKindHasItsStandardEditor) {
  const std::map<std::string, std::string> expected = {
      {"Width", "TIntegerProperty"},    {"Level", "TIntegerProperty"},
      {"Key", "TCharProperty"},         {"Align", "TEnumProperty"},
      {"Visible", "TBoolProperty"},     {"Aligns", "TSetProperty"},
      {"Ratio", "TFloatProperty"},      {"Small", "TFloatProperty"},
      {"Price", "TFloatProperty"},      {"Big", "TInt64Property"},
      {"Caption", "TStringProperty"},   {"Color", "TColorProperty"},
      {"Buddy", "TComponentProperty"},  {"Font", "TClassProperty"},
      {"OnClick", "TMethodProperty"},   {"Name", "TStringProperty"},
  };
  std::map<std::string, std::string> got;
  GetComponentProperties(&designer, {widgets[0]}, [&](std::unique_ptr<TPropertyEditor> e) {
    got[e->GetName()] = e->ClassName();
  });
  for (const auto& [name, editor] : expected) EXPECT_EQ(got[name], editor) << name;
}

TEST_F(PropertyEditors, ValuesShownAndTyped) {
  struct Case {
    const char* Prop;
    const char* Typed;
    const char* Shown;  // nullptr: refused with EPropertyError
  } cases[] = {
      {"Width", "-42", "-42"},
      {"Width", "$10", "16"},
      {"Width", "4x", nullptr},
      {"Level", "65535", "65535"},
      {"Level", "65536", nullptr},
      {"Level", "-1", nullptr},
      {"Key", "#9", "#9"},
      {"Key", "Q", "Q"},
      {"Key", "QQ", nullptr},
      {"Align", "WAMIDDLE", "waMiddle"},
      {"Align", "1", "waRight"},
      {"Align", "waNowhere", nullptr},
      {"Visible", "false", "False"},
      {"Visible", "maybe", nullptr},
      {"Aligns", "[waLeft, waMiddle]", "[waLeft,waMiddle]"},
      {"Aligns", "[waUp]", nullptr},
      {"Ratio", "1.25", "1.25"},
      {"Ratio", "0.1", "0.1"},
      {"Ratio", "1,25", nullptr},
      {"Small", "0.1", "0.1"},
      {"Big", "-9223372036854775808", "-9223372036854775808"},
      {"Caption", "  kept as typed ", "  kept as typed "},
      {"Color", "clred", "clRed"},
      {"Color", "$00123456", "$00123456"},
      {"Color", "clNoSuchColour", nullptr},
      {"Buddy", "W2", "W2"},
      {"Buddy", "", ""},
      {"Buddy", "Form1", nullptr},  // not a TWidget
      {"Buddy", "W9", nullptr},
      {"OnClick", "WidgetClick", "WidgetClick"},
      {"OnClick", "KeyHandler", nullptr},  // another signature
      {"OnClick", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Prop) + " <- '" + c.Typed + "'");
    auto e = Editor(c.Prop);
    ASSERT_NE(e, nullptr);
    const std::string before = e->GetValue();
    const int modified = designer.ModifiedCount();
    if (c.Shown) {
      e->SetValue(c.Typed);
      EXPECT_EQ(e->GetValue(), c.Shown);
      EXPECT_EQ(designer.ModifiedCount(), modified + 1);
    } else {
      EXPECT_THROW(e->SetValue(c.Typed), EPropertyError);
      EXPECT_EQ(e->GetValue(), before);
      EXPECT_EQ(designer.ModifiedCount(), modified);
    }
  }
}

TEST_F(PropertyEditors, FloatsFollowTheLocale) {
  SetLocaleSettings("de_DE");
  auto e = Editor("Ratio");
  e->SetValue("2,5");
  EXPECT_EQ(widgets[0]->FRatio, 2.5);
  EXPECT_EQ(e->GetValue(), "2,5");
  SetUSLocale();
}

TEST_F(PropertyEditors, SettersWriteEverySelectedComponentAndAllEqualCompares) {
  std::vector<TPersistent*> sel(widgets.begin(), widgets.end());
  auto width = Editor("Width", sel);
  ASSERT_NE(width, nullptr);
  EXPECT_EQ(width->PropCount(), 3);
  width->SetValue("7");
  for (TWidget* w : widgets) EXPECT_EQ(w->FWidth, 7);
  EXPECT_EQ(designer.ModifiedCount(), 1);  // once for the whole selection
  EXPECT_TRUE(width->AllEqual());
  widgets[1]->FWidth = 8;
  for (TWidget* w : widgets) w->widthReads = 0;
  EXPECT_FALSE(width->AllEqual());
  EXPECT_EQ(widgets[2]->widthReads, 0) << "AllEqual goes on after the first difference";

  widgets[2]->FCaption = "x";
  auto caption = Editor("Caption", sel);
  EXPECT_FALSE(caption->AllEqual());
  EXPECT_EQ(caption->GetStrValueAt(2), "x");
  EXPECT_EQ(caption->GetStrValue(), "");
  EXPECT_EQ(caption->GetStrValueAt(0), "");
  // The text value of another kind is its form-file text.
  EXPECT_EQ(width->GetStrValueAt(1), "8");

  auto ratio = Editor("Ratio", sel);
  ratio->SetFloatValue(0.5L);
  for (TWidget* w : widgets) EXPECT_EQ(w->FRatio, 0.5);
  EXPECT_TRUE(ratio->AllEqual());

  // A single-selection editor is not offered for several components.
  RegisterPropertyEditor(TypeInfoOf<TMeasure>(), &TWidget::StaticClass(), "Measure",
                         EditorClass<TEdSingle>());
  EXPECT_NE(Editor("Measure"), nullptr);
  EXPECT_EQ(Editor("Measure", sel), nullptr);
  int shared = 0;
  bool measure = false;
  GetComponentProperties(&designer, sel, [&](std::unique_ptr<TPropertyEditor> e) {
    ++shared;
    measure = measure || e->GetName() == "Measure";
  });
  EXPECT_GT(shared, 10);
  EXPECT_FALSE(measure);
}

TEST_F(PropertyEditors, ListsLimitsAndEdit) {
  struct Case {
    const char* Prop;
    int Limit;
    bool List;
  } cases[] = {{"Width", 255, false}, {"Caption", 0, false}, {"Align", 255, true},
               {"Color", 255, true},  {"Buddy", 127, true}};
  for (const Case& c : cases) {
    auto e = Editor(c.Prop);
    EXPECT_EQ(e->GetEditLimit(), c.Limit) << c.Prop;
    EXPECT_EQ(e->GetAttributes().Contains(paValueList), c.List) << c.Prop;
  }
  std::vector<std::string> names;
  Editor("Buddy")->GetValues([&](const std::string& s) { names.push_back(s); });
  EXPECT_EQ(names, (std::vector<std::string>{"W1", "W2", "W3"}));
  names.clear();
  Editor("OnClick")->GetValues([&](const std::string& s) { names.push_back(s); });
  EXPECT_EQ(names, (std::vector<std::string>{"WidgetClick", "OtherClick"}));

  // A double-click steps through the list, round to the first value.
  auto align = Editor("Align");
  align->Edit();
  EXPECT_EQ(align->GetValue(), "waRight");
  align->Edit();
  align->Edit();
  EXPECT_EQ(align->GetValue(), "waLeft");
  // On an event it asks the designer for the handler.
  Editor("OnClick")->Edit();
  EXPECT_EQ(designer.LastEventComponent(), widgets[0]);
  EXPECT_EQ(designer.LastEventName(), "OnClick");
}

// Integers with names for some values show the name, take a name or a number, and list the
// names; form files keep writing what they wrote before (names for the charset, numbers for
// the cursor and the modal result).
TEST_F(PropertyEditors, IntegersWithNamedValues) {
  TWidgetForm root(nullptr);
  root.SetName("Root");
  auto* button = new TButton(&root);
  button->SetName("Button1");
  struct Case {
    TPersistent* Obj;
    const char* Prop;
    const char* Typed;
    const char* Shown;  // nullptr: refused
  } cases[] = {
      {button->GetFont(), "Charset", "ansi_charset", "ANSI_CHARSET"},
      {button->GetFont(), "Charset", "3", "3"},
      {button->GetFont(), "Charset", "204", "RUSSIAN_CHARSET"},
      {button->GetFont(), "Charset", "256", nullptr},
      {button->GetFont(), "Charset", "NO_CHARSET", nullptr},
      {button, "Cursor", "CRHANDPOINT", "crHandPoint"},
      {button, "Cursor", "-4", "crIBeam"},
      {button, "Cursor", "5", "5"},
      {button, "Cursor", "40000", nullptr},
      {button, "Cursor", "crPointy", nullptr},
      {button, "DragCursor", " crNoDrop ", "crNoDrop"},
      {button, "ModalResult", "mrok", "mrOk"},
      {button, "ModalResult", "2", "mrCancel"},
      {button, "ModalResult", "100", "100"},
      {button, "ModalResult", "mrMaybe", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Prop) + " <- '" + c.Typed + "'");
    auto e = GetPropertyEditor(&designer, {c.Obj}, c.Prop);
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->GetAttributes().Contains(paValueList));
    EXPECT_FALSE(e->GetAttributes().Contains(paReadOnly));
    const std::string before = e->GetValue();
    if (c.Shown) {
      e->SetValue(c.Typed);
      EXPECT_EQ(e->GetValue(), c.Shown);
    } else {
      EXPECT_THROW(e->SetValue(c.Typed), EPropertyError);
      EXPECT_EQ(e->GetValue(), before);
    }
  }
  struct List {
    TPersistent* Obj;
    const char* Prop;
    const char* First;
    const char* Holds;
  } lists[] = {{button->GetFont(), "Charset", "ANSI_CHARSET", "DEFAULT_CHARSET"},
               {button, "Cursor", "crDefault", "crHandPoint"},
               {button, "ModalResult", "mrNone", "mrYesToAll"}};
  for (const List& l : lists) {
    std::vector<std::string> names;
    GetPropertyEditor(&designer, {l.Obj}, l.Prop)->GetValues([&](const std::string& s) {
      names.push_back(s);
    });
    ASSERT_FALSE(names.empty()) << l.Prop;
    EXPECT_EQ(names.front(), l.First);
    EXPECT_NE(std::find(names.begin(), names.end(), l.Holds), names.end()) << l.Prop;
  }
  const std::string text = WriteComponentToText(button);
  EXPECT_NE(text.find("Font.Charset = RUSSIAN_CHARSET"), std::string::npos) << text;
  EXPECT_NE(text.find("Cursor = 5"), std::string::npos) << text;
  EXPECT_NE(text.find("DragCursor = -13"), std::string::npos) << text;
  EXPECT_NE(text.find("ModalResult = 100"), std::string::npos) << text;
}

TEST_F(PropertyEditors, SubPropertiesOfObjectsAndSets) {
  auto font = Editor("Font");
  EXPECT_EQ(font->GetValue(), "(TFont)");
  EXPECT_TRUE(font->GetAttributes().Contains(paSubProperties));
  std::map<std::string, std::unique_ptr<TPropertyEditor>> subs;
  font->GetProperties([&](std::unique_ptr<TPropertyEditor> e) { subs[e->GetName()] = std::move(e); });
  ASSERT_TRUE(subs.count("Name"));
  EXPECT_STREQ(subs["Name"]->ClassName(), "TFontNameProperty");
  subs["Name"]->SetValue("Arial");
  EXPECT_EQ(widgets[0]->GetFont()->GetName(), "Arial");
  ASSERT_TRUE(subs.count("Color"));
  EXPECT_EQ(subs["Color"]->GetValue(), "clWindowText");

  std::vector<TPersistent*> sel = {widgets[0], widgets[1]};
  widgets[0]->FAligns = {waLeft};
  widgets[1]->FAligns = {waLeft, waMiddle};
  auto aligns = Editor("Aligns", sel);
  std::vector<std::unique_ptr<TPropertyEditor>> elements;
  aligns->GetProperties([&](std::unique_ptr<TPropertyEditor> e) { elements.push_back(std::move(e)); });
  ASSERT_EQ(elements.size(), 3u);
  EXPECT_EQ(elements[2]->GetName(), "waMiddle");
  EXPECT_TRUE(elements[0]->AllEqual());
  EXPECT_FALSE(elements[2]->AllEqual());
  elements[1]->SetValue("True");  // each component keeps its other elements
  EXPECT_EQ(widgets[0]->FAligns, (TWidgetAligns{waLeft, waRight}));
  EXPECT_EQ(widgets[1]->FAligns, (TWidgetAligns{waLeft, waRight, waMiddle}));
}

}  // namespace
