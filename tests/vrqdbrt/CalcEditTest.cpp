// The calculator edits: construction and layout, the calculator action driven through the core's
// real calculator form (digits and operators, OK, Enter, Cancel, Esc), OnPopupCalc, the centred
// and the positioned calculator against the screen's edges, exceptions, Alt+Down, EditorEnabled,
// ReadOnly and Enabled, the glyphs, the copies, form files, and a bound edit on SQLite.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/VRQCalculator.h"
#include "core/VRQGlyphs.h"
#include "platform/classes/FormFile.h"
#include "platform/controls/Application.h"
#include "platform/controls/Panel.h"
#include "platform/db/sqlite/SQLiteDataSet.h"
#include "platform/rtl/Locale.h"
#include "tests/vrqdbrt/EditRig.h"
#include "vrqdbrt/VRQNKTDBCalcEdit.h"

namespace {

// Fields: Total float. Records: 2.123456789, then one with the field null.
class Calc : public EditRig {
 protected:
  Calc()
      : EditRig({.Fields = {{"Total", ftFloat}}, .Records = {{"2.123456789"}, {""}}}, true) {}

  void SetUp() override {
    EditRig::SetUp();
    SetUSLocale();
    Tester.OnModal([this](TFormTester& m, TCustomForm& f) {
      auto& calc = dynamic_cast<TVRQCalcForm&>(f);
      Shown.push_back({f.GetCaption(), calc.Display()->GetCaption(), f.GetLeft(), f.GetTop(),
                       Data->State(), Edit && Edit->CalcButton()->GetEnabled(),
                       Edit && Edit->InnerEdit()->GetEnabled()});
      Answer(m, calc);
    });
  }

  // A bound calculator edit, focused elsewhere; OnChange counted.
  TVRQDBCalcEdit* Bound() {
    Edit = Add<TVRQDBCalcEdit>("Total");
    Edit->SetOnChange([this](TObject* sender) {
      EXPECT_EQ(sender, Edit);
      ++Changes;
    });
    return Edit;
  }

  // What the calculator showed when it opened.
  struct TShown {
    std::string Title, Display;
    int Left, Top;
    TDataSetState State;
    bool ButtonEnabled, InnerEnabled;
  };
  std::vector<TShown> Shown;
  std::function<void(TFormTester&, TVRQCalcForm&)> Answer = [](TFormTester&, TVRQCalcForm&) {};
  TVRQDBCalcEdit* Edit = nullptr;
  int Changes = 0;
};

TEST_F(Calc, ConstructionAndLayout) {
  auto* c = Add<TVRQDBCalcEdit>();
  EXPECT_EQ(BoxOf(c), (TBox{8, 8, 92, 21}));
  EXPECT_EQ(BoxOf(c->InnerEdit()), (TBox{0, 0, 71, 21}));
  EXPECT_EQ(BoxOf(c->CalcButton()), (TBox{71, 0, 21, 21}));
  EXPECT_EQ(c->CalcButton()->ClassName(), "TSpeedButton");  // the platform's, not the core's
  EXPECT_TRUE(c->CalcButton()->GetFlat());
  EXPECT_TRUE(c->GetFlatCalcBtn());
  EXPECT_EQ(c->GetCaption(), " ");
  EXPECT_EQ(c->GetBevelOuter(), bvNone);
  EXPECT_FALSE(c->TWinControl::GetTabStop());
  EXPECT_TRUE(c->GetTabStop());
  EXPECT_EQ(c->InnerEdit()->GetAlignment(), taRightJustify);
  EXPECT_EQ(c->GetCalcTitle(), "Calculator");
  EXPECT_EQ(c->GetDecimalPlaces(), 4);
  EXPECT_EQ(c->GetNullStr(), VRQNullStr);
  struct Case {
    int w, h;
    TBox inner, button;
  } cases[] = {{92, 21, {0, 0, 71, 21}, {71, 0, 21, 21}},
               {150, 30, {0, 0, 129, 30}, {129, 0, 21, 30}},
               {40, 18, {0, 0, 19, 18}, {19, 0, 21, 18}}};
  for (const Case& k : cases) {
    c->SetBounds(8, 8, k.w, k.h);
    EXPECT_EQ(BoxOf(c->InnerEdit()), k.inner) << k.w << "x" << k.h;
    EXPECT_EQ(BoxOf(c->CalcButton()), k.button) << k.w << "x" << k.h;
  }
}

// Through the real calculator: the dataset is in edit mode and the button and the inner edit
// are disabled while it is open; an accepted result is shown with the edit's decimals and
// posted as computed; a cancel changes and marks nothing, so the stored value with more
// decimals than the edit shows is left as it was.
TEST_F(Calc, TheCalculatorFormAcceptsOrCancels) {
  enum Finish { Ok, Enter, Cancel, Esc };
  struct Case {
    const char* typed;
    Finish finish;
    const char* shown;
    double stored;
    int changes;
  } cases[] = {
      {"12.5", Ok, "12.5000", 12.5, 1},
      {"12*3", Enter, "36.0000", 36, 1},
      {"+1", Enter, "3.1235", 3.1235, 1},  // the start value as shown, plus one
      {"1/3", Enter, "0.3333", 1.0 / 3, 1},  // shown rounded, stored as computed
      {"99", Cancel, "2.1235", 2.123456789, 0},
      {"99", Esc, "2.1235", 2.123456789, 0},
  };
  for (const Case& k : cases) {
    Shown.clear();
    Changes = 0;
    auto* c = Bound();
    Answer = [&k](TFormTester& m, TVRQCalcForm& f) {
      m.Type(k.typed);
      if (k.finish == Ok) m.Click(f.OkButton());
      if (k.finish == Enter) m.Press(VK_RETURN);
      if (k.finish == Cancel) m.Click(f.CancelButton());
      if (k.finish == Esc) m.Press(VK_ESCAPE);
    };
    Tester.Click(c->CalcButton());
    ASSERT_EQ(Shown.size(), 1u) << k.typed;
    EXPECT_EQ(Shown[0].Title, "Calculator");
    EXPECT_EQ(Shown[0].Display, "2.1235 ");
    EXPECT_EQ(Shown[0].State, dsEdit);
    EXPECT_FALSE(Shown[0].ButtonEnabled);
    EXPECT_FALSE(Shown[0].InnerEnabled);
    EXPECT_TRUE(c->CalcButton()->GetEnabled());
    EXPECT_TRUE(c->InnerEdit()->GetEnabled());
    EXPECT_EQ(Tester.Focused(), c->InnerEdit()) << k.typed;
    EXPECT_EQ(c->InnerEdit()->GetText(), k.shown) << k.typed;
    EXPECT_EQ(Changes, k.changes) << k.typed;
    Tester.Focus(Other);
    Data->Post();
    EXPECT_DOUBLE_EQ(F("Total")->AsFloat(), k.stored) << k.typed;
    Store("Total", "2.123456789");
    delete c;
    Edit = nullptr;
  }
}

// OnPopupCalc replaces the calculator; the value it leaves is assigned and marked even when it
// did not change it. An exception there or in OnCalcClick propagates, leaves the button and
// the edit enabled and neither marks nor raises OnChange.
TEST_F(Calc, PopupHandlerAndExceptions) {
  struct Case {
    const char* name;
    bool throwInClick, throwInPopup;
    long double setTo;  // < 0: the handler leaves the value
    double stored;
    int changes;
  } cases[] = {
      {"handler sets", false, false, 7.25L, 7.25, 1},
      {"handler leaves", false, false, -1, 2.1235, 1},
      {"raise in OnPopupCalc", false, true, 0, 2.123456789, 0},
      {"raise in OnCalcClick", true, false, 0, 2.123456789, 0},
  };
  for (const Case& k : cases) {
    Changes = 0;
    Shown.clear();
    auto* c = Bound();
    int clicks = 0;
    c->SetOnCalcClick([&](TObject* sender) {
      EXPECT_EQ(sender, c->CalcButton());
      ++clicks;
      if (k.throwInClick) throw std::runtime_error("no");
    });
    c->SetOnPopupCalc([&](TObject*, Extended& v) {
      EXPECT_FALSE(c->CalcButton()->GetEnabled());
      EXPECT_FALSE(c->GetEnabled());
      EXPECT_EQ(v, 2.1235L);
      if (k.throwInPopup) throw std::runtime_error("no");
      if (k.setTo >= 0) v = k.setTo;
    });
    Tester.Focus(c->InnerEdit());
    if (k.throwInClick || k.throwInPopup) {
      EXPECT_THROW(c->CalcClick(c->CalcButton()), std::runtime_error) << k.name;
    } else {
      c->CalcClick(c->CalcButton());
    }
    EXPECT_TRUE(Shown.empty()) << k.name;
    EXPECT_EQ(clicks, 1) << k.name;
    EXPECT_TRUE(c->CalcButton()->GetEnabled()) << k.name;
    EXPECT_TRUE(c->InnerEdit()->GetEnabled()) << k.name;
    EXPECT_EQ(Changes, k.changes) << k.name;
    Tester.Focus(Other);
    if (Data->State() == dsEdit) Data->Post();
    EXPECT_DOUBLE_EQ(F("Total")->AsFloat(), k.stored) << k.name;
    Store("Total", "2.123456789");
    delete c;
    Edit = nullptr;
  }
}

// Where the calculator opens: under the control's bottom-left corner on the screen; above it
// when its 270 pixels would pass the bottom edge; with its right edge on the screen's right
// edge when its 159 pixels would pass that; centred with CalcCenter. Left and Top are taken in
// the parent's client area (a panel inside the form), at any origin, also a negative one.
TEST_F(Calc, ThePositionRule) {
  auto* panel = new TPanel(Form);
  panel->SetParent(Form);
  panel->SetBounds(20, 40, 300, 200);
  struct Case {
    const char* name;
    int formLeft, formTop, screenW, screenH;
    bool onPanel, centre;
    int left, top;  // the calculator's, relative to the form's client origin
    bool screenLeft, screenTop;  // left or top on the screen instead
  } cases[] = {
      {"under the control", 100, 100, 1024, 768, false, false, 8, 29, false, false},
      {"on a panel", 100, 100, 1024, 768, true, false, 28, 69, false, false},
      {"near the bottom: above", 100, 500, 1024, 768, false, false, 8, 8 - 270, false, false},
      {"exactly fits the bottom", 100, 768 - 270 - 29, 1024, 768, false, false, 8, 29, false,
       false},
      {"near the right: pulled left", 900, 100, 1024, 768, false, false, 1024 - 159, 29, true,
       false},
      {"both edges", 900, 500, 1024, 768, false, false, 1024 - 159, 8 - 270, true, false},
      {"negative origin", -300, -80, 1024, 768, false, false, 8, 29, false, false},
      {"centred", 900, 500, 1024, 768, false, true, (1024 - 159) / 2, (768 - 270) / 2, true,
       true},
  };
  for (const Case& k : cases) {
    Shown.clear();
    Tester.SetScreenSize(k.screenW, k.screenH);
    Form->SetBounds(k.formLeft, k.formTop, Form->GetWidth(), Form->GetHeight());
    auto* c = Bound();
    if (k.onPanel) {
      c->SetParent(panel);
      c->SetBounds(8, 8, 92, 21);
    } else {
      c->SetBounds(8, 8, 92, 21);
    }
    c->SetCalcCenter(k.centre);
    const TPoint origin = Form->ClientToScreen(TPoint{0, 0});
    Tester.Click(c->CalcButton());
    ASSERT_EQ(Shown.size(), 1u) << k.name;
    EXPECT_EQ(Shown[0].Left, k.left + (k.screenLeft ? 0 : origin.X)) << k.name;
    EXPECT_EQ(Shown[0].Top, k.top + (k.screenTop ? 0 : origin.Y)) << k.name;
    delete c;
    Edit = nullptr;
  }
}

// Alt+Down with any other modifiers opens the calculator, plain Down does not (with arrows as
// Tab it moves on, and Alt+Down still opens it); a key handler clearing the key prevents it,
// and a read-only composite hears no key at all.
TEST_F(Calc, AltDownOpensTheCalculator) {
  struct Case {
    const char* name;
    TShiftState shift;
    bool arrowsAsTab, clearKey, readOnly;
    int opened, keyDowns;
    bool staysFocused;
  } cases[] = {
      {"Alt+Down", {ssAlt}, false, false, false, 1, 1, true},
      {"Ctrl+Alt+Down", {ssAlt, ssCtrl}, false, false, false, 1, 1, true},
      {"Shift+Alt+Down", {ssAlt, ssShift}, false, false, false, 1, 1, true},
      {"Down", {}, false, false, false, 0, 1, true},
      {"Down, arrows as Tab", {}, true, false, false, 0, 1, false},
      {"Alt+Down, arrows as Tab", {ssAlt}, true, false, false, 1, 1, true},
      {"key cleared", {ssAlt}, false, true, false, 0, 1, true},
      {"read-only", {ssAlt}, false, false, true, 0, 0, true},
  };
  for (const Case& k : cases) {
    Shown.clear();
    auto* c = Bound();
    VRQArrowsAsTab = k.arrowsAsTab;
    c->SetReadOnly(k.readOnly);
    int keyDowns = 0;
    c->SetOnKeyDown([&](TObject* sender, Word& key, TShiftState) {
      EXPECT_EQ(sender, c->InnerEdit());
      ++keyDowns;
      if (k.clearKey) key = 0;
    });
    Tester.Focus(c);
    EXPECT_EQ(Tester.Focused(), c->InnerEdit());
    Tester.Press(VK_DOWN, k.shift);
    EXPECT_EQ(int(Shown.size()), k.opened) << k.name;
    EXPECT_EQ(keyDowns, k.keyDowns) << k.name;
    EXPECT_EQ(Tester.Focused() == c->InnerEdit(), k.staysFocused) << k.name;
    Tester.Focus(Other);
    Data->Cancel();
    delete c;
    Edit = nullptr;
  }
}

// Without EditorEnabled printable characters are dropped; Backspace, Ctrl+N and the
// calculator still work.
TEST_F(Calc, EditorDisabledKeepsControlKeysAndTheCalculator) {
  auto* c = Bound();
  c->SetEditorEnabled(false);
  std::string pressed;
  c->SetOnKeyPress([&](TObject* sender, char& key) {
    EXPECT_EQ(sender, c->InnerEdit());
    pressed += key;
  });
  Tester.Focus(c);
  Tester.Press(VK_END);
  Tester.Type("7");
  EXPECT_EQ(c->InnerEdit()->GetText(), "2.1235");
  Tester.Press(VK_BACK);
  EXPECT_EQ(c->InnerEdit()->GetText(), "2.123");
  Tester.Press('N', {ssCtrl});
  EXPECT_TRUE(c->InnerEdit()->GetNull());
  Answer = [](TFormTester& m, TVRQCalcForm&) { m.Type("8\n"); };
  Tester.Press(VK_DOWN, {ssAlt});
  EXPECT_EQ(c->InnerEdit()->GetText(), "8.0000");
  EXPECT_FALSE(c->InnerEdit()->GetNull());
  EXPECT_EQ(pressed.substr(0, 2), "7\b");
  Tester.Focus(Other);
  Data->Post();
  EXPECT_EQ(F("Total")->AsFloat(), 8);
}

// ReadOnly disables the button and stops the action; Enabled is held by the button and the
// inner edit (the panel stays enabled), and enabling again does not lift ReadOnly.
TEST_F(Calc, ReadOnlyAndEnabled) {
  auto* c = Bound();
  int clicks = 0;
  c->SetOnCalcClick([&](TObject*) { ++clicks; });
  c->SetReadOnly(true);
  EXPECT_TRUE(c->InnerEdit()->GetReadOnly());
  EXPECT_FALSE(c->CalcButton()->GetEnabled());
  c->SetEnabled(false);
  EXPECT_FALSE(c->GetEnabled());
  EXPECT_FALSE(c->InnerEdit()->GetEnabled());
  EXPECT_TRUE(c->TWinControl::GetEnabled());
  c->SetEnabled(true);
  EXPECT_TRUE(c->CalcButton()->GetEnabled());
  c->CalcClick(c->CalcButton());
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(Shown.empty());
  EXPECT_EQ(Data->State(), dsBrowse);
  c->SetReadOnly(false);
  EXPECT_TRUE(c->CalcButton()->GetEnabled());
  Tester.Click(c->CalcButton());
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Shown.size(), 1u);
}

// A dataset that refuses edit mode: the error propagates before anything is disabled or
// shown; OnCalcClick has already run.
TEST_F(Calc, EditModeRefused) {
  auto* c = Bound();
  int clicks = 0;
  c->SetOnCalcClick([&](TObject*) { ++clicks; });
  Data->SetReadOnly(true);
  EXPECT_ANY_THROW(c->CalcClick(c->CalcButton()));
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(Shown.empty());
  EXPECT_TRUE(c->CalcButton()->GetEnabled());
  EXPECT_TRUE(c->InnerEdit()->GetEnabled());
}

// The button shows the first or the second calculator glyph.
TEST_F(Calc, GlyphTypes) {
  auto* c = Add<TVRQDBCalcEdit>();
  TBitmap first, second;
  LoadCalc1Btn(&first);
  LoadCalc2Btn(&second);
  auto same = [](const TBitmap& a, const TBitmap& b) {
    if (a.GetWidth() != b.GetWidth() || a.GetHeight() != b.GetHeight()) return false;
    for (int y = 0; y < a.GetHeight(); ++y)
      for (int x = 0; x < a.GetWidth(); ++x)
        if (a.GetPixel(x, y) != b.GetPixel(x, y)) return false;
    return true;
  };
  ASSERT_FALSE(same(first, second));
  EXPECT_TRUE(same(*c->CalcButton()->GetGlyph(), first));
  c->SetCalcGlyphType(ecgCalc2);
  EXPECT_TRUE(same(*c->CalcButton()->GetGlyph(), second));
  c->SetCalcGlyphType(ecgCalc1);
  EXPECT_TRUE(same(*c->CalcButton()->GetGlyph(), first));
}

// The getters return the composite's copies: a null state the field brings or a change made on
// the inner edit directly is not seen, and setting the copy's value again passes nothing on.
TEST_F(Calc, CopiesAndForwarders) {
  auto* c = Bound();
  Data->Last();  // the null record
  EXPECT_TRUE(c->InnerEdit()->GetNull());
  EXPECT_FALSE(c->GetNull());
  c->InnerEdit()->SetColorRO(clRed);
  c->SetColorRO(VRQROColor);
  EXPECT_EQ(c->InnerEdit()->GetColorRO(), clRed);
  c->SetColorFontNeg(clMaroon);
  EXPECT_EQ(c->InnerEdit()->GetColorFontNeg(), clMaroon);
  c->SetDecimalPlaces(2);
  EXPECT_EQ(c->InnerEdit()->GetDecimalPlaces(), 2);
  c->SetFlat(true);
  EXPECT_TRUE(c->InnerEdit()->GetFlat());
  c->SetFlatCalcBtn(false);
  EXPECT_FALSE(c->CalcButton()->GetFlat());
  EXPECT_EQ(c->Field(), F("Total"));
  EXPECT_THROW(c->SetDataField("Nope"), std::exception);
}

// A composite streams as one component; CalcTitle is always written, the value never.
TEST_F(Calc, FormFileRoundTripAndCreationByName) {
  auto* c = Bound();
  c->SetName("Total1");
  c->SetCalcTitle("Sum");
  c->SetCalcCenter(true);
  c->SetCalcGlyphType(ecgCalc2);
  c->SetDecimalPlaces(2);
  c->SetEditorEnabled(false);
  c->SetFlatCalcBtn(false);
  c->SetReadOnly(true);
  const std::string text = WriteComponentToText(Form);
  EXPECT_EQ(text.find("AsFloat"), std::string::npos) << text;
  EXPECT_EQ(text.find("TSpeedButton"), std::string::npos) << text;
  EXPECT_EQ(text.find("TVRQDbFloatEdit"), std::string::npos) << text;
  TFormTester second;
  ReadComponentFromText(text, second.Form());
  auto* r = dynamic_cast<TVRQDBCalcEdit*>(second.Form()->FindComponent("Total1"));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->GetCalcTitle(), "Sum");
  EXPECT_TRUE(r->GetCalcCenter());
  EXPECT_EQ(r->GetCalcGlyphType(), ecgCalc2);
  EXPECT_EQ(r->InnerEdit()->GetDecimalPlaces(), 2);
  EXPECT_FALSE(r->GetEditorEnabled());
  EXPECT_FALSE(r->CalcButton()->GetFlat());
  EXPECT_FALSE(r->CalcButton()->GetEnabled());
  EXPECT_EQ(r->ControlCount(), 2);

  auto* fresh = Add<TVRQDBCalcEdit>();
  fresh->SetName("Fresh");
  const std::string freshText = WriteComponentToText(Form);
  EXPECT_NE(freshText.find("CalcTitle = 'Calculator'"), std::string::npos) << freshText;

  TComponent* made = CreateComponent("TVRQDBCalcEdit", Form);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(dynamic_cast<TWinControl*>(made)->ControlCount(), 2);
  delete made;
}

// End to end on SQLite: Alt+Down in the bound edit, 12*3 and Enter in the calculator, and the
// posted row holds 36.
TEST_F(Calc, SQLiteColumnFilledThroughTheCalculator) {
  TDataSource* src = nullptr;
  TSQLiteDataSet* db = OpenSQLite({"CREATE TABLE Parts (Id INTEGER PRIMARY KEY, Total REAL)",
                                   "INSERT INTO Parts (Total) VALUES (1.5)"},
                                  "Parts", src);
  auto* c = Add<TVRQDBCalcEdit>();
  c->SetDataSource(src);
  c->SetDataField("Total");
  Answer = [](TFormTester& m, TVRQCalcForm&) {
    m.Type("12*3");
    m.Press(VK_RETURN);
  };
  Tester.Focus(c);
  Tester.Press(VK_DOWN, {ssAlt});
  EXPECT_EQ(c->InnerEdit()->GetText(), "36.0000");
  Tester.Focus(Other);
  db->Post();
  db->Close();
  db->Open();
  EXPECT_EQ(db->FieldByName("Total")->AsFloat(), 36);
}

}  // namespace
