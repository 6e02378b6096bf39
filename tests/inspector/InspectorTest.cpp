// The object inspector over real components of the suite, with the design plug-in loaded as
// the designer loads it, driven headlessly as a user drives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DesignedForm.h"
#include "apps/designer/Inspector.h"
#include "core/VRQCalculator.h"
#include "platform/classes/Published.h"
#include "platform/designer/Designer.h"
#include "platform/rtl/Locale.h"
#include "platform/rtl/Strings.h"
#include "platform/testing/FormTester.h"

namespace {

struct InspectorTest : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(LoadPluginOnce());
    SetUSLocale();
    form = new TDesignedForm(nullptr);
    form->SetName("Form1");
    designer.SetRoot(form);
    ds1 = Make("TDataSource", form, "DS1");
    ds2 = Make("TDataSource", form, "DS2");
    Make("TVRQCalculator", form, "Calc1");
    edit1 = Make("TVRQNKTDbEdit", form, "Edit1", form);
    edit2 = Make("TVRQNKTDbEdit", form, "Edit2", form);
    curr = Make("TVRQCurrEdit", form, "Curr1", form);
    money = Make("TVRQCurrencyEdit", form, "Money1", form);
    cents = Make("TVRQLongCurrEdit", form, "Cents1", form);
    flt = Make("TVRQFloatEdit", form, "Float1", form);
    tz = Make("TVRQTZComboBox", form, "TZ1", form);
    SetObjectProp(edit1, "DataSource", ds1);
    SetStrProp(edit1, "DataField", "Name");
    SetMethodByName(edit1, "OnChange", form, "Edit1Change");
    insp = t.Create<TObjectInspector>(0, 0, 300, 580);
    insp->SetDesigner(&designer);
    insp->OnBeginChange = [this] { ++begins; };
    insp->OnEndChange = [this] { ++ends; };
  }
  void TearDown() override { delete form; }

  void Select(std::vector<TPersistent*> Selection) { insp->SetSelection(Selection); }
  std::string Value(const char* Path) {
    const int row = insp->Rows().Reveal(Path);
    return row < 0 ? "<no row " + std::string(Path) + ">" : insp->Rows().Row(row).Value;
  }
  // Makes the row current, focuses its value editor and types (replacing the text).
  void TypeInto(const char* Path, const std::string& Text) {
    ASSERT_TRUE(insp->SelectProperty(Path)) << Path;
    ASSERT_NE(insp->ValueEditor(), nullptr) << Path;
    t.Focus(insp->ValueEditor());
    t.KeyPress(1);  // Ctrl+A: the whole text, so that typing replaces it
    t.Type(Text);
  }
  std::string EditorText() { return insp->ValueEditor()->GetText(); }
  static int64_t GetCurrencyRaw(TComponent* C) {
    return GetPropInfo(C, "AsCurrency")->GetCurrencyRaw(C);
  }

  TFormTester t{320, 600};
  TDesigner designer;
  TDesignedForm* form = nullptr;
  TComponent *ds1, *ds2, *edit1, *edit2, *curr, *money, *cents, *flt, *tz;
  TObjectInspector* insp = nullptr;
  int begins = 0, ends = 0;
};

TEST_F(InspectorTest, EachPropertyGetsTheRegisteredEditorAndItsText) {
  SetOrdProp(curr, "AsVRQCurrency", 123450);
  SetFloatProp(money, "AsCurrency", 1234.5L);
  SetFloatProp(flt, "Value", 1.5L);
  SetOrdProp(cents, "AsCents", 1234567890123LL);
  struct Case {
    TComponent* InspectorTest::*Component;
    const char* Path;
    const char* Editor;
    const char* Text;
  };
  const Case cases[] = {
      {&InspectorTest::edit1, "Width", "TIntegerProperty", "121"},
      {&InspectorTest::edit1, "Visible", "TBoolProperty", "True"},
      {&InspectorTest::edit1, "BorderStyle", "TEnumProperty", "bsSingle"},
      {&InspectorTest::edit1, "ColorRW", "TColorProperty", "clWindow"},
      {&InspectorTest::edit1, "PasswordChar", "TCharProperty", "#0"},
      {&InspectorTest::edit1, "Anchors", "TSetProperty", "[akLeft,akTop]"},
      {&InspectorTest::edit1, "Anchors.akRight", "TSetElementProperty", "False"},
      {&InspectorTest::edit1, "Font", "TClassProperty", "(TFont)"},
      {&InspectorTest::edit1, "Font.Name", "TFontNameProperty", "MS Sans Serif"},
      {&InspectorTest::edit1, "DataSource", "TComponentProperty", "DS1"},
      {&InspectorTest::edit1, "DataField", "TStringProperty", "Name"},
      {&InspectorTest::cents, "AsCents", "TInt64Property", "1234567890123"},
      // The plug-in's seven.
      {&InspectorTest::curr, "AsVRQCurrency", "TVRQCurrProperty", "$1234.50"},
      {&InspectorTest::money, "AsCurrency", "TVRQCurrencyProperty", "$1234.50"},
      {&InspectorTest::flt, "Value", "TVRQCalcProperty", "1.5"},
      {&InspectorTest::tz, "KeyName", "TTZKeyNameProperty", nullptr},
      {&InspectorTest::tz, "DisplayName", "TTZDisplayNameProperty", nullptr},
      {&InspectorTest::tz, "StandardName", "TTZStandardNameProperty", nullptr},
      {&InspectorTest::tz, "DaylightName", "TTZDaylightNameProperty", nullptr},
  };
  for (const Case& c : cases) {
    TComponent* comp = this->*c.Component;
    Select({comp});
    const int row = insp->Rows().Reveal(c.Path);
    ASSERT_GE(row, 0) << c.Path;
    const TInspectorRow& r = insp->Rows().Row(row);
    EXPECT_STREQ(r.Editor->ClassName(), c.Editor) << c.Path;
    if (c.Text) EXPECT_EQ(r.Value, c.Text) << c.Path;
    else EXPECT_EQ(r.Value, GetStrProp(comp, c.Path)) << c.Path;
  }
  // Events are on their own page, by the name of the method they are bound to.
  Select({edit1});
  EXPECT_LT(insp->Rows().Find("OnChange"), 0);
  insp->SetPage(ipEvents);
  const int onChange = insp->Rows().Find("OnChange");
  ASSERT_GE(onChange, 0);
  EXPECT_STREQ(insp->Rows().Row(onChange).Editor->ClassName(), "TMethodProperty");
  EXPECT_EQ(insp->Rows().Row(onChange).Value, "Edit1Change");
  for (int i = 0; i < insp->Rows().Count(); ++i)
    EXPECT_EQ(insp->Rows().Row(i).Editor->GetPropInfo()->Kind(), tkMethod) << insp->Rows().Row(i).Path;
}

TEST_F(InspectorTest, ValueListsOfferWhatFits) {
  Select({edit1});
  auto values = [&](const char* path) { return insp->Rows().Values(insp->Rows().Reveal(path)); };
  // Only the form's data sources, not its other components.
  EXPECT_EQ(values("DataSource"), (std::vector<std::string>{"DS1", "DS2"}));
  EXPECT_EQ(values("Visible"), (std::vector<std::string>{"False", "True"}));
  const auto colours = values("ColorRW");
  EXPECT_NE(std::find(colours.begin(), colours.end(), "clRed"), colours.end());
  // The row's drop-down is a combo box holding the list, with the current value.
  ASSERT_TRUE(insp->SelectProperty("DataSource"));
  EXPECT_EQ(insp->ValueEditor(), insp->ValueCombo());
  EXPECT_EQ(insp->ValueCombo()->GetItems()->Count(), 2);
  EXPECT_EQ(insp->ValueCombo()->GetText(), "DS1");
  // Events list the form's methods of the event's kind only.
  insp->SetPage(ipEvents);
  EXPECT_EQ(values("OnChange"), (std::vector<std::string>{"Edit1Change", "OtherChange"}));
  EXPECT_EQ(values("OnKeyPress"), (std::vector<std::string>{"Edit1KeyPress"}));
  // The time-zone names come from the system, key names sorted.
  Select({tz});
  insp->SetPage(ipProperties);
  const auto keys = values("KeyName");
  ASSERT_FALSE(keys.empty());
  EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end(),
                             [](const std::string& a, const std::string& b) { return AnsiCompareText(a, b) < 0; }));
}

TEST_F(InspectorTest, TypedValuesGoThroughEachKindOfEditor) {
  SetOrdProp(curr, "AsVRQCurrency", 100);
  struct Case {
    TComponent* InspectorTest::*Component;
    TInspectorPage Page;
    const char* Path;
    const char* Typed;
    const char* Shown;  // the row's text afterwards
    const char* Stored;  // the form-file text of the property (its top path)
  };
  const Case cases[] = {
      {&InspectorTest::edit1, ipProperties, "Width", "200", "200", "200"},
      {&InspectorTest::edit1, ipProperties, "Visible", "False", "False", "False"},
      {&InspectorTest::edit1, ipProperties, "BorderStyle", "bsNone", "bsNone", "bsNone"},
      {&InspectorTest::edit1, ipProperties, "ColorFocus", "clRed", "clRed", "clRed"},
      {&InspectorTest::edit1, ipProperties, "DataSource", "DS2", "DS2", "DS2"},
      {&InspectorTest::edit1, ipProperties, "DataField", "Price", "Price", "Price"},
      {&InspectorTest::edit1, ipProperties, "Anchors.akRight", "True", "True", "[akLeft,akTop,akRight]"},
      {&InspectorTest::edit1, ipProperties, "Font.Size", "12", "12", nullptr},
      {&InspectorTest::edit1, ipEvents, "OnChange", "OtherChange", "OtherChange", "OtherChange"},
      {&InspectorTest::cents, ipProperties, "AsCents", "-42", "-42", "-42"},
      {&InspectorTest::curr, ipProperties, "AsVRQCurrency", "12.34", "$12.34", "1234"},
      {&InspectorTest::money, ipProperties, "AsCurrency", "7.5", "$7.50", nullptr},
      {&InspectorTest::flt, ipProperties, "Value", "2.25", "2.25", nullptr},
      // A name that is no zone is kept as typed.
      {&InspectorTest::tz, ipProperties, "KeyName", "Nowhere/Else", "Nowhere/Else", nullptr},
  };
  for (const Case& c : cases) {
    TComponent* comp = this->*c.Component;
    Select({comp});
    insp->SetPage(c.Page);
    const int before = designer.ModifiedCount();
    TypeInto(c.Path, c.Typed);
    t.Press(VK_RETURN);
    EXPECT_EQ(Value(c.Path), c.Shown) << c.Path;
    EXPECT_EQ(EditorText(), c.Shown) << c.Path;
    EXPECT_GT(designer.ModifiedCount(), before) << c.Path;
    EXPECT_TRUE(t.MessageBoxes().empty()) << c.Path << ": " << t.MessageBoxes().front().Text;
    if (c.Stored) {
      std::string top = c.Path;
      top = top.substr(0, top.find('.'));
      EXPECT_EQ(GetPropText(comp, *GetPropInfo(comp, top)), c.Stored) << c.Path;
    }
  }
  EXPECT_EQ(GetOrdProp(GetObjectProp(edit1, "Font"), "Size"), 12);
  EXPECT_EQ(begins, ends);
}

TEST_F(InspectorTest, ChoosingFromTheListAppliesAtOnce) {
  Select({edit1});
  ASSERT_TRUE(insp->SelectProperty("DataSource"));
  t.Focus(insp->ValueCombo());
  t.Press(VK_F4);  // opens the list
  ASSERT_TRUE(insp->ValueCombo()->GetDroppedDown());
  t.Press(VK_DOWN);
  t.Press(VK_RETURN);
  EXPECT_EQ(GetObjectProp(edit1, "DataSource"), ds2);
  EXPECT_EQ(designer.ModifiedCount(), 1);
  // Up and Down on a closed list move between rows, not values.
  const int row = insp->GetRowIndex();
  t.Press(VK_DOWN);
  EXPECT_EQ(insp->GetRowIndex(), row + 1);
  EXPECT_EQ(GetObjectProp(edit1, "DataSource"), ds2);
}

TEST_F(InspectorTest, EnterAppliesEscRestoresAndShownTextIsNoEdit) {
  Select({edit1});
  TypeInto("Width", "333");
  EXPECT_EQ(GetOrdProp(edit1, "Width"), 121);  // not while typing
  t.Press(VK_ESCAPE);
  EXPECT_EQ(EditorText(), "121");
  EXPECT_EQ(designer.ModifiedCount(), 0);
  // Leaving the row applies what was typed.
  TypeInto("Width", "150");
  t.Press(VK_UP);
  EXPECT_EQ(GetOrdProp(edit1, "Width"), 150);
  // A refresh for a change made elsewhere keeps the typing; another selection first gets it
  // applied to the components it was typed for.
  TypeInto("Width", "160");
  SetOrdProp(edit1, "Height", 30);
  insp->Refresh();
  EXPECT_EQ(EditorText(), "160");
  EXPECT_EQ(Value("Height"), "30");
  Select({edit2});
  EXPECT_EQ(GetOrdProp(edit1, "Width"), 160);
  EXPECT_EQ(GetOrdProp(edit2, "Width"), 121);
  // Typing on the rows themselves goes into the current row's value.
  ASSERT_TRUE(insp->SelectProperty("Width"));
  t.Focus(insp);
  t.Type("99\n");
  EXPECT_EQ(GetOrdProp(edit2, "Width"), 99);
  // A float shown with fewer digits than it holds is not rewritten by Enter on its text.
  SetFloatProp(flt, "Value", 0.1L + 1e-17L);
  const long double held = GetFloatProp(flt, "Value");
  Select({flt});
  TypeInto("Value", Value("Value"));
  t.Press(VK_RETURN);
  EXPECT_EQ(GetFloatProp(flt, "Value"), held);
  EXPECT_EQ(designer.ModifiedCount(), 3);  // the three typed widths only
}

TEST_F(InspectorTest, AutoUpdateAppliesEachKeystrokeAsOneChangeAndEscPutsTheValueBack) {
  SetFloatProp(money, "AsCurrency", 1.2345L);
  Select({money});
  TypeInto("AsCurrency", "12");
  EXPECT_EQ(GetFloatProp(money, "AsCurrency"), 12.0L);  // applied while typing
  EXPECT_EQ(begins, 1);
  EXPECT_EQ(ends, 0);
  t.Type("x");  // no amount yet: the last one stays, nothing is reported
  EXPECT_EQ(GetFloatProp(money, "AsCurrency"), 12.0L);
  EXPECT_TRUE(t.MessageBoxes().empty());
  t.Press(VK_ESCAPE);
  // The exact amount of before the typing, not a re-reading of its shown text.
  EXPECT_EQ(GetCurrencyRaw(money), 12345);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(EditorText(), "$1.2345");
  // Enter on text that is no amount: reported, and the value of before the typing is kept.
  TypeInto("AsCurrency", "99x");
  t.Press(VK_RETURN);
  ASSERT_EQ(t.MessageBoxes().size(), 1u);
  EXPECT_NE(t.MessageBoxes()[0].Text.find("AsCurrency"), std::string::npos);
  EXPECT_EQ(GetCurrencyRaw(money), 12345);
  EXPECT_EQ(EditorText(), "99x");  // the typing stays to be mended
  EXPECT_EQ(begins, ends);
}

TEST_F(InspectorTest, MultiSelectionShowsCommonPropertiesAndBlanksWhatDiffers) {
  SetOrdProp(edit1, "Width", 100);
  SetOrdProp(edit2, "Width", 100);
  SetOrdProp(edit1, "Tag", 1);
  SetOrdProp(edit2, "Tag", 2);
  Select({edit1, edit2});
  EXPECT_EQ(insp->SelectionCaption(), "2 components");
  EXPECT_EQ(Value("Width"), "100");
  const int tag = insp->Rows().Find("Tag");
  ASSERT_GE(tag, 0);
  EXPECT_FALSE(insp->Rows().Row(tag).Equal);
  EXPECT_EQ(insp->Rows().Row(tag).Value, "");
  // Enter on the blank row gives nobody the blank.
  TypeInto("Tag", "");
  t.Press(VK_RETURN);
  EXPECT_EQ(GetOrdProp(edit1, "Tag"), 1);
  EXPECT_EQ(GetOrdProp(edit2, "Tag"), 2);
  EXPECT_EQ(designer.ModifiedCount(), 0);
  // A value typed goes to every selected component, as one change.
  TypeInto("Tag", "7");
  t.Press(VK_RETURN);
  EXPECT_EQ(GetOrdProp(edit1, "Tag"), 7);
  EXPECT_EQ(GetOrdProp(edit2, "Tag"), 7);
  EXPECT_EQ(Value("Tag"), "7");
  EXPECT_EQ(designer.ModifiedCount(), 1);
  // Components of different classes share only their common properties.
  Select({edit1});
  EXPECT_EQ(insp->SelectionCaption(), "Edit1: TVRQNKTDbEdit");
  Select({edit1, ds1});
  EXPECT_GE(insp->Rows().Find("Tag"), 0);
  EXPECT_LT(insp->Rows().Find("DataField"), 0);
  EXPECT_LT(insp->Rows().Find("Width"), 0);
}

TEST_F(InspectorTest, NestedFontExpandsAndEditsEverySelectedFont) {
  Select({edit1, edit2});
  const int font = insp->Rows().Find("Font");
  ASSERT_GE(font, 0);
  EXPECT_TRUE(insp->Rows().Row(font).Expandable());
  EXPECT_LT(insp->Rows().Find("Font.Size"), 0);
  insp->Rows().Expand(font);
  std::vector<std::string> subs;
  for (int i = font + 1; i < insp->Rows().Count() && insp->Rows().Row(i).Level > 0; ++i)
    if (insp->Rows().Row(i).Level == 1) subs.push_back(insp->Rows().Row(i).Name);
  EXPECT_TRUE(std::is_sorted(subs.begin(), subs.end()));
  for (const char* name : {"Color", "Height", "Name", "Size", "Style"})
    EXPECT_NE(std::find(subs.begin(), subs.end(), name), subs.end()) << name;
  // A set inside: its elements in the set's order.
  const int style = insp->Rows().Reveal("Font.Style");
  insp->Rows().Expand(style);
  EXPECT_EQ(insp->Rows().Row(insp->Rows().Find("Font.Style.fsBold")).Level, 2);
  EXPECT_EQ(insp->Rows().Row(style + 1).Name, "fsBold");
  TypeInto("Font.Style.fsBold", "True");
  t.Press(VK_RETURN);
  for (TComponent* e : {edit1, edit2})
    EXPECT_EQ(GetPropText(GetObjectProp(e, "Font"), *GetPropInfo(GetObjectProp(e, "Font"), "Style")),
              "[fsBold]");
  EXPECT_EQ(Value("Font.Style"), "[fsBold]");  // the parent row follows
  // Expanded rows stay expanded over another selection and a refresh.
  Select({edit1});
  insp->Refresh();
  EXPECT_GE(insp->Rows().Find("Font.Style.fsItalic"), 0);
  insp->Rows().Collapse(insp->Rows().Find("Font"));
  EXPECT_LT(insp->Rows().Find("Font.Size"), 0);
}

TEST_F(InspectorTest, ARefusedValueIsReportedByNameAndTheOldValueKept) {
  Select({edit1});
  TypeInto("Width", "wide");
  t.Press(VK_RETURN);
  ASSERT_EQ(t.MessageBoxes().size(), 1u);
  EXPECT_EQ(t.MessageBoxes()[0].Text, "Width: Invalid property value");
  EXPECT_EQ(GetOrdProp(edit1, "Width"), 121);
  EXPECT_EQ(Value("Width"), "121");
  EXPECT_EQ(EditorText(), "wide");
  // The row stays current until the text is mended or given up.
  const int row = insp->GetRowIndex();
  t.Press(VK_UP);
  EXPECT_EQ(insp->GetRowIndex(), row);
  EXPECT_EQ(t.MessageBoxes().size(), 2u);
  t.Press(VK_ESCAPE);
  EXPECT_EQ(EditorText(), "121");
  EXPECT_EQ(designer.ModifiedCount(), 0);
  // Nested rows are named by their path.
  TypeInto("Font.Size", "big");
  t.Press(VK_RETURN);
  EXPECT_EQ(t.MessageBoxes().back().Text, "Font.Size: Invalid property value");
}

TEST_F(InspectorTest, ASetterRefusingHalfWayLeavesNoComponentChanged) {
  auto* a = new TPicky(form);
  auto* b = new TPicky(form);
  a->SetName("Picky1");
  b->SetName("Picky2");
  a->FLevel = b->FLevel = 5;
  b->FLimit = 10;
  Select({a, b});
  TypeInto("Level", "50");
  t.Press(VK_RETURN);
  ASSERT_EQ(t.MessageBoxes().size(), 1u);
  EXPECT_EQ(t.MessageBoxes()[0].Text, "Level: Level too high");
  EXPECT_EQ(a->FLevel, 5);
  EXPECT_EQ(b->FLevel, 5);
  EXPECT_EQ(designer.ModifiedCount(), 0);
}

// A setter that refuses by telling the user (a message box) refuses for the whole selection:
// the component that took the value first is put back, no second box, the typing stays.
TEST_F(InspectorTest, ASetterRefusingWithAMessageLeavesNoComponentChanged) {
  Select({money, curr});  // up to four decimals, then up to two
  TypeInto("DecimalPlaces", "3");
  t.Press(VK_RETURN);
  ASSERT_EQ(t.MessageBoxes().size(), 1u);
  EXPECT_EQ(t.MessageBoxes()[0].Text, "Cannot have more than 2 decimal places");
  EXPECT_EQ(GetOrdProp(money, "DecimalPlaces"), 2);
  EXPECT_EQ(GetOrdProp(curr, "DecimalPlaces"), 2);
  EXPECT_EQ(EditorText(), "3");
  EXPECT_EQ(begins, ends);
}

// A property without a setter shows its value but takes no typing: nothing is applied, nothing
// refused.
TEST_F(InspectorTest, APropertyWithoutSetterIsShownReadOnly) {
  auto* a = new TPicky(form);
  a->SetName("Picky1");
  Select({a});
  const int row = insp->Rows().Find("Limit");
  ASSERT_GE(row, 0);
  EXPECT_TRUE(insp->Rows().Row(row).Attributes.Contains(paReadOnly));
  TypeInto("Limit", "5");
  t.Press(VK_RETURN);
  EXPECT_EQ(EditorText(), "1000");
  EXPECT_EQ(a->FLimit, 1000);
  EXPECT_TRUE(t.MessageBoxes().empty());
}

TEST_F(InspectorTest, TheDialogButtonOpensTheCalculator) {
  SetFloatProp(flt, "Value", 1.5L);
  Select({flt});
  ASSERT_TRUE(insp->SelectProperty("Value"));
  ASSERT_TRUE(insp->DialogButton()->GetVisible());
  std::string caption;
  t.OnModal([&](TFormTester& m, TCustomForm& f) {
    caption = f.GetCaption();
    m.Type("*4=");
    m.Click(dynamic_cast<TVRQCalcForm&>(f).OkButton());
  });
  t.Click(insp->DialogButton());
  EXPECT_EQ(caption, "VRQ Calc");
  EXPECT_EQ(GetFloatProp(flt, "Value"), 6.0L);
  EXPECT_EQ(Value("Value"), "6");
  EXPECT_EQ(EditorText(), "6");
  EXPECT_EQ(begins, 1);
  EXPECT_EQ(ends, 1);
  // Rows without a dialog have no button.
  ASSERT_TRUE(insp->SelectProperty("Width"));
  EXPECT_FALSE(insp->DialogButton()->GetVisible());
}

TEST_F(InspectorTest, TheMouseScrollsAndMovesTheSplit) {
  Select({edit1});
  const int visible = insp->VisibleRowCount();
  ASSERT_GT(insp->Rows().Count(), visible);
  const int barX = insp->GetClientWidth() - 5;
  // A press below the thumb pages down; dragging the thumb to the end shows the last rows.
  t.Click(insp, barX, insp->GetClientHeight() - 3);
  const int last = insp->Rows().Count() - visible;  // the top row that shows the last row
  EXPECT_EQ(insp->GetTopRow(), std::min(visible - 1, last));
  insp->SetTopRow(0);
  const int thumbY = insp->RowsTop() + 3;
  t.MouseDown(insp, barX, thumbY);
  t.MouseMove(insp, barX, insp->GetClientHeight() + 50);
  t.MouseUp(insp, barX, insp->GetClientHeight() + 50);
  EXPECT_EQ(insp->GetTopRow(), last);
  // The line between names and values follows the pointer.
  const int split = insp->GetSplit();
  t.MouseDown(insp, split, insp->RowsTop() + 30);
  t.MouseMove(insp, split + 40, insp->RowsTop() + 30);
  t.MouseUp(insp, split + 40, insp->RowsTop() + 30);
  EXPECT_EQ(insp->GetSplit(), split + 40);
  ASSERT_TRUE(insp->SetRowIndex(insp->GetTopRow()));
  ASSERT_NE(insp->ValueEditor(), nullptr);
  EXPECT_EQ(insp->ValueEditor()->GetLeft(), split + 41);
}

TEST_F(InspectorTest, TheMouseExpandsRowsAndTurnsPages) {
  Select({edit1});
  const int font = insp->Rows().Find("Font");
  insp->SetTopRow(font);
  const TRect box = insp->ExpanderRect(font);
  t.Click(insp, box.Left + 4, box.Top + 4);
  EXPECT_TRUE(insp->Rows().Row(insp->Rows().Find("Font")).Expanded);
  const TRect events = insp->TabRect(ipEvents);
  t.Click(insp, events.Left + 5, events.Top + 5);
  EXPECT_EQ(insp->GetPage(), ipEvents);
  // A double-click on an event's value asks the designer for its handler.
  const int onChange = insp->Rows().Find("OnChange");
  insp->SetTopRow(onChange);
  const TRect r = insp->RowRect(onChange);
  t.DblClick(insp, insp->GetSplit() + 10, r.Top + 4);
  EXPECT_EQ(designer.LastEventComponent(), edit1);
  EXPECT_EQ(designer.LastEventName(), "OnChange");
}

TEST_F(InspectorTest, AComponentFreedWhileSelectedLeavesTheSelection) {
  Select({edit1, edit2});
  delete edit2;
  EXPECT_EQ(insp->Selection(), (std::vector<TPersistent*>{edit1}));
  EXPECT_GE(insp->Rows().Find("DataField"), 0);
  EXPECT_EQ(Value("DataField"), "Name");
  // Freed in the middle of typing into an auto-update row (an undo replacing the form): the
  // host hears of the visit's end when it next calls, not while it is freeing the form.
  Select({money});
  TypeInto("AsCurrency", "5");
  ASSERT_EQ(begins, 1);
  delete money;
  EXPECT_EQ(ends, 0);
  EXPECT_TRUE(insp->Selection().empty());
  Select({edit1});
  EXPECT_EQ(ends, 1);
}

}  // namespace
