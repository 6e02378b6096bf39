// The custom data-aware edit: null state, keyboard conventions, colours and the flat look, the
// enter and exit sequence, and what reaches the form file.
#include <gtest/gtest.h>

#include "platform/classes/FormFile.h"
#include "platform/controls/Grid.h"
#include "platform/rtl/Locale.h"
#include "tests/vrqdbrt/EditRig.h"
#include "core/VRQNKTEdit.h"
#include "vrqdbrt/VRQNKTDbNumEdit.h"

namespace {

using Custom = EditRig;

TEST_F(Custom, NullFieldShowsNullTextAndRedisplaysOnChange) {
  auto* e = AddEdit<TVRQNKTDbEdit>("E1", "Name");
  Data->Next();  // the record whose Name is null
  ASSERT_TRUE(e->GetNull());
  EXPECT_EQ(e->GetText(), VRQNullStr);
  e->SetNullStr("<none>");
  EXPECT_EQ(e->GetText(), "<none>");
  e->SetBlankWhenNull(true);
  EXPECT_EQ(e->GetText(), "");
  e->SetBlankWhenNull(false);
  EXPECT_EQ(e->GetText(), "<none>");
  Data->First();
  EXPECT_FALSE(e->GetNull());
  EXPECT_EQ(e->GetText(), "Alice");
}

TEST_F(Custom, UnboundShowsItsNameOnlyWhileDesigning) {
  auto* e = AddEdit<TVRQNKTDbEdit>("E1", "");
  e->SetText("typed");
  e->DataChange(e);
  EXPECT_EQ(e->GetText(), "");
  e->SetDesigning(true);
  e->DataChange(e);
  EXPECT_EQ(e->GetText(), "E1");
}

TEST_F(Custom, NullTextFollowsTheCoreGlobalAtConstruction) {
  VRQNullStr = "--";
  VRQROColor = clYellow;
  auto* e = AddEdit<TVRQNKTDbEdit>("E1", "");
  EXPECT_EQ(e->GetNullStr(), "--");
  EXPECT_EQ(e->GetColorRO(), clYellow);
}

// Ctrl+N clears the field and shows the null text; without AllowKbdNull it is just a control
// character that the edit ignores; a required field keeps its value and the key beeps.
TEST_F(Custom, CtrlNEntersTheNullState) {
  struct Case {
    const char* field;
    bool allow;
    bool fieldNull;
    std::string text;
    int onNull;
    int beeps;
  };
  for (const Case& c : {Case{"Name", true, true, "(null)", 1, 0},
                        Case{"Name", false, false, "Alice", 0, 0},
                        Case{"Code", true, false, "A1", 1, 1}}) {
    SCOPED_TRACE(std::string(c.field) + (c.allow ? " allowed" : ""));
    VRQNullStr = "(null)";
    auto* e = AddEdit<TVRQNKTDbEdit>("E" + std::to_string(Edits.size()), c.field);
    e->SetAllowKbdNull(c.allow);
    int nulls = 0;
    e->SetOnNull([&](TObject*) { ++nulls; });
    Focus(e);
    const int beeps = Beeps();
    Char(14);
    EXPECT_EQ(F(c.field)->IsNull(), c.fieldNull);
    EXPECT_EQ(e->GetText(), c.text);
    EXPECT_EQ(nulls, c.onNull);
    EXPECT_EQ(Beeps() - beeps, c.beeps);
    EXPECT_EQ(e->GetText().find('\x0e'), std::string::npos);
    Data->Cancel();
  }
}

TEST_F(Custom, SetNullKeepsARequiredFieldAndSwallowsFieldErrors) {
  auto* code = AddEdit<TVRQNKTDbEdit>("Code", "Code");
  code->SetNull(true);
  EXPECT_FALSE(code->GetNull());
  EXPECT_EQ(F("Code")->AsString(), "A1");

  // The dataset cannot enter edit mode: the field stays, the control still shows null.
  Source->SetAutoEdit(false);
  auto* name = AddEdit<TVRQNKTDbEdit>("Name", "Name");
  name->SetNull(true);
  EXPECT_TRUE(name->GetNull());
  EXPECT_EQ(name->GetText(), VRQNullStr);
  EXPECT_EQ(F("Name")->AsString(), "Alice");

  // Unbound: only the flag and the text.
  auto* free = AddEdit<TVRQNKTDbEdit>("Free", "");
  free->SetNull(true);
  EXPECT_TRUE(free->GetNull());
  EXPECT_EQ(free->GetText(), VRQNullStr);
}

TEST_F(Custom, ValidCharsFilterBeepsAndDropsRefusedKeys) {
  struct Case {
    const char* name;
    TCharSet valid;
    char key;
    const char* text;  // after "12" was in the edit with the caret at its end
    int beeps;
  };
  const TCharSet digits = TCharSet::Range('0', '9');
  const Case cases[] = {
      {"letter refused", digits, 'x', "12", 1},
      {"digit typed", digits, '5', "125", 0},
      {"backspace passes", digits, '\b', "1", 0},
      {"empty set refuses backspace", TCharSet(), '\b', "12", 1},
      {"empty set refuses letters", TCharSet(), 'a', "12", 1},
  };
  auto* e = AddEdit<TVRQNKTDbEdit>("E1", "Name");
  Focus(e);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    e->SetValidChars(TCharSet::Range(32, 255));
    e->SelectAll();
    Type("12");
    e->SetValidChars(c.valid);
    int before = Beeps();
    Char(c.key);
    EXPECT_EQ(e->GetText(), c.text);
    EXPECT_EQ(Beeps() - before, c.beeps);
  }
}

// Enter, Esc and the arrows under the core switches, on three edits in a row.
TEST_F(Custom, KeyboardConventionsFollowTheCoreSwitches) {
  auto* a = AddEdit<TVRQNKTDbEdit>("A", "Name");
  auto* b = AddEdit<TVRQNKTDbEdit>("B", "Code");
  auto* c = AddEdit<TVRQNKTDbEdit>("C", "Qty");
  (void)a;
  (void)c;
  struct Case {
    const char* name;
    bool enterAsTab, arrowsAsTab;
    Word key;
    TShiftState shift;
    TWinControl* expected;
  };
  const Case cases[] = {
      {"Enter as Tab", true, false, VK_RETURN, {}, c},
      {"Enter passes", false, false, VK_RETURN, {}, b},
      {"Down as Tab", false, true, VK_DOWN, {}, c},
      {"Up as Shift+Tab", false, true, VK_UP, {}, a},
      {"Shift+Down moves nothing", false, true, VK_DOWN, TShiftState{ssShift}, b},
      {"Down without the switch", false, false, VK_DOWN, {}, b},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    VRQEnterAsTab = k.enterAsTab;
    VRQArrowsAsTab = k.arrowsAsTab;
    Focus(b);
    Key(k.key, k.shift);
    EXPECT_EQ(Focused(), k.expected);
    EXPECT_EQ(b->GetText(), "A1");
  }
}

// Esc as undo takes back the last edit in the window; otherwise Esc reloads the field and
// selects everything.
TEST_F(Custom, EscUndoesOrReloads) {
  auto* e = AddEdit<TVRQNKTDbEdit>("E1", "Name");
  for (bool undo : {true, false}) {
    SCOPED_TRACE(undo);
    VRQESCAsUndo = undo;
    Focus(e);
    Key(VK_END);
    Type("xy");
    ASSERT_EQ(e->GetText(), "Alicexy");
    Char(27);
    EXPECT_EQ(e->GetText(), "Alice");
    EXPECT_EQ(e->GetSelLength(), undo ? 0 : 5);
    EXPECT_EQ(Data->GetState(), dsEdit);
    Data->Cancel();
  }
}

TEST_F(Custom, ClipboardAndDeleteKeysPutTheDatasetInEditMode) {
  auto* e = AddEdit<TVRQNKTDbEdit>("E1", "Name");
  struct Case {
    const char* name;
    std::function<void()> act;
    const char* text;
  };
  const Case cases[] = {
      {"Delete", [&] { Key(VK_DELETE); }, ""},
      {"Shift+Insert", [&] { Key(VK_INSERT, TShiftState{ssShift}); }, "pasted"},
      {"Ctrl+X", [&] { Char(24); }, ""},
      {"WM_PASTE", [&] { e->Perform(WM_PASTE); }, "pasted"},
      {"WM_CUT", [&] { e->Perform(WM_CUT); }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clipboard()->SetAsText("pasted");
    Focus(e);
    e->SelectAll();
    ASSERT_EQ(Data->GetState(), dsBrowse);
    c.act();
    EXPECT_EQ(Data->GetState(), dsEdit);
    EXPECT_EQ(e->GetText(), c.text);
    Data->Cancel();
  }
}

TEST_F(Custom, PasteLeavesTheNullState) {
  auto* e = AddEdit<TVRQNKTDbEdit>("E1", "Name");
  Data->Next();
  Focus(e);
  ASSERT_TRUE(e->GetNull());
  Clipboard()->SetAsText("Bob");
  e->Perform(WM_PASTE);
  EXPECT_FALSE(e->GetNull());
  EXPECT_EQ(e->GetText(), "Bob");
}

// Typing or pasting into a null field: entering edit mode re-reads the field (null again), but
// the new text still leaves the null state, and the redisplay on exit (the validating base's)
// must not bring the null text back.
TEST_F(Custom, TextEnteredIntoANullFieldIsStored) {
  struct Case {
    const char* name;
    std::function<TVRQNKTCustomDbEdit*()> make;
    std::function<void()> enter;
  };
  int n = 0;
  const Case cases[] = {
      {"typed, text edit", [&] { return AddEdit<TVRQNKTDbEdit>("T" + std::to_string(n++), "Name"); },
       [&] { Type("x"); }},
      {"typed, validating base",
       [&] { return AddEdit<TVRQDbBaseEdit>("B" + std::to_string(n++), "Name"); },
       [&] { Type("x"); }},
      {"Ctrl+V, validating base",
       [&] { return AddEdit<TVRQDbBaseEdit>("P" + std::to_string(n++), "Name"); },
       [&] {
         Clipboard()->SetAsText("x");
         Char(22);
       }},
  };
  auto* other = AddEdit<TVRQNKTDbEdit>("Other", "Code");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TVRQNKTCustomDbEdit* e = c.make();
    Data->Last();  // Name is null
    Focus(e);
    ASSERT_TRUE(e->GetNull());
    c.enter();
    EXPECT_FALSE(e->GetNull());
    Focus(other);
    EXPECT_EQ(F("Name")->AsString(), "x");
    EXPECT_EQ(e->GetText(), "x");
    Data->Cancel();
  }
}

// The null text is no part of the value: wherever a click or End left the caret in it, typing
// and pasting replace all of it, and Backspace and Delete have nothing to delete, so the field
// stays null instead of getting "(null)Foo", "(null5)" or a cut "(null".
// Opens the focused edit's context menu (the menu key) and chooses the item whose accelerator
// is Choose (0: closes it with Esc); returns what the menu showed.
std::string ContextMenu(TFormTester& t, char Choose = 0) {
  std::string shown;
  t.OnModal([&](TFormTester& m, TCustomForm& f) {
    shown = TFormTester::MenuText(dynamic_cast<TMenuWindow&>(f));
    m.Press(Choose ? Word(Choose) : VK_ESCAPE);
  });
  t.Press(VK_APPS);
  t.OnModal(nullptr);
  return shown;
}

// The context menu offers what the keys would do on the record and goes through the same
// handling: a browsing record is edited, the null text is no value, a read-only link offers no
// change, and a dataset that cannot be edited beeps.
TEST_F(Custom, TheContextMenuFollowsTheDataRules) {
  auto* name = AddEdit<TVRQNKTDbEdit>("Text", "Name");
  auto* other = AddEdit<TVRQNKTDbEdit>("Other", "Code");
  Clipboard()->SetAsText("Bob");
  Focus(name);  // Alice, all selected
  EXPECT_EQ(ContextMenu(Tester), "[Undo], -, Cut, Copy, Paste, Delete, -, [Select All]");
  EXPECT_EQ(Data->GetState(), dsBrowse);  // opening the menu edits nothing
  ContextMenu(Tester, 'T');
  EXPECT_EQ(name->GetText(), "");
  EXPECT_EQ(Data->GetState(), dsEdit);
  EXPECT_EQ(Clipboard()->GetAsText(), "Alice");
  Clipboard()->SetAsText("Bob");
  ContextMenu(Tester, 'P');
  EXPECT_EQ(name->GetText(), "Bob");
  Focus(other);
  EXPECT_EQ(F("Name")->AsString(), "Bob");
  Data->Post();

  Data->Next();  // Name is null
  Focus(name);
  EXPECT_EQ(ContextMenu(Tester), "[Undo], -, [Cut], [Copy], Paste, [Delete], -, [Select All]");

  Data->First();
  name->SetReadOnly(true);
  Focus(other);
  Focus(name);
  EXPECT_EQ(ContextMenu(Tester), "[Undo], -, [Cut], Copy, [Paste], [Delete], -, [Select All]");

  name->SetReadOnly(false);
  Source->SetAutoEdit(false);
  Focus(other);
  Focus(name);
  const int beeps = Beeps();
  ContextMenu(Tester, 'P');
  EXPECT_EQ(Beeps(), beeps + 1);
  EXPECT_EQ(name->GetText(), "Bob");
  EXPECT_EQ(Data->GetState(), dsBrowse);
  EXPECT_TRUE(HandledMessages().empty());
}

// The null text is painted in the disabled-text grey, in the core's edits and the data-aware
// ones, and only while null; the font keeps its colour.
TEST_F(Custom, TheNullTextIsGreyed) {
  auto* bound = AddEdit<TVRQNKTDbEdit>("Bound", "Name");
  auto* core = Tester.Create<TVRQNKTEdit>(10, 200, 120, 21);
  core->SetName("Core");
  for (TCustomEdit* e : {static_cast<TCustomEdit*>(bound), static_cast<TCustomEdit*>(core)})
    e->GetFont()->SetColor(clNavy);
  // The darkest channel of any pixel of the client area: text in grey leaves none below the
  // grey's 128, text in navy leaves some at 0.
  auto darkest = [&](TCustomEdit* e) {
    TBitmap& b = Tester.RenderAll();
    TPoint o = e->FormClientOrigin();
    int least = 255;
    for (int y = 0; y < e->GetClientHeight(); ++y)
      for (int x = 0; x < e->GetClientWidth(); ++x) {
        TColor c = b.GetPixel(o.X + x, o.Y + y);
        least = std::min({least, int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)});
      }
    return least;
  };
  Data->Next();  // Name is null
  core->SetNull(true);
  ASSERT_EQ(bound->GetText(), VRQNullStr);
  ASSERT_EQ(core->GetText(), VRQNullStr);
  for (TCustomEdit* e : {static_cast<TCustomEdit*>(bound), static_cast<TCustomEdit*>(core)}) {
    SCOPED_TRACE(e->GetName());
    EXPECT_GE(darkest(e), 128);
    EXPECT_EQ(e->GetFont()->GetColor(), clNavy);
  }
  Data->First();
  core->SetNull(false);
  core->SetText("Alice");
  for (TCustomEdit* e : {static_cast<TCustomEdit*>(bound), static_cast<TCustomEdit*>(core)}) {
    SCOPED_TRACE(e->GetName());
    EXPECT_LT(darkest(e), 64);
  }
}

TEST_F(Custom, InputInTheNullStateActsOnAnEmptyText) {
  auto* name = AddEdit<TVRQNKTDbEdit>("Text", "Name");
  auto* qty = AddEdit<TVRQDbIntEdit>("Number", "Qty");
  auto* other = AddEdit<TVRQNKTDbEdit>("Other", "Code");
  Data->Last();
  Data->Edit();
  F("Qty")->Clear();
  Data->Post();
  enum { ClickInside, EndKey } const Carets[] = {ClickInside, EndKey};
  struct Case {
    TVRQNKTCustomDbEdit* edit;
    std::function<void()> input;
    const char* stored;  // nullptr: the field stays null
  } cases[] = {
      {name, [&] { Type("Foo"); }, "Foo"},
      {qty, [&] { Type("5"); }, "5"},
      {name, [&] { Clipboard()->SetAsText("Bob"); Key('V', {ssCtrl}); }, "Bob"},
      {qty, [&] { Clipboard()->SetAsText("7"); Key(VK_INSERT, {ssShift}); }, "7"},
      {name, [&] { SetPrimarySelection("Mid"); Tester.MouseDown(name, 20, 8, mbMiddle); Tester.MouseUp(name, 20, 8, mbMiddle); }, "Mid"},
      {name, [&] { Clipboard()->SetAsText("Ann"); ContextMenu(Tester, 'P'); }, "Ann"},
      {name, [&] { Key(VK_BACK); }, nullptr},
      {name, [&] { Key(VK_DELETE); }, nullptr},
      {qty, [&] { Key(VK_BACK); }, nullptr},
      {qty, [&] { Key(VK_DELETE); }, nullptr},
  };
  for (auto caret : Carets)
    for (const Case& c : cases) {
      SCOPED_TRACE(c.edit->GetName() + (caret == ClickInside ? " clicked " : " End ") +
                   (c.stored ? c.stored : "null"));
      const std::string field = c.edit->GetDataField();
      Focus(other);
      if (caret == ClickInside) {
        Tester.Click(c.edit, 20, 8);  // between the letters of the null text
      } else {
        Focus(c.edit);
        Key(VK_END);
      }
      ASSERT_TRUE(c.edit->GetNull());
      ASSERT_EQ(c.edit->GetText(), VRQNullStr);
      c.input();
      Focus(other);
      if (c.stored) {
        EXPECT_FALSE(c.edit->GetNull());
        EXPECT_EQ(F(field)->AsString(), c.stored);
      } else {
        EXPECT_TRUE(c.edit->GetNull());
        EXPECT_TRUE(F(field)->IsNull()) << F(field)->AsString();
        EXPECT_EQ(c.edit->GetText(), VRQNullStr);
      }
      EXPECT_TRUE(HandledMessages().empty());
      Data->Cancel();
    }
}

// A field at fault (a required one left empty) gets the focus back: the user goes on there.
TEST_F(Custom, ARefusedPostFocusesTheFieldAtFault) {
  auto* name = AddEdit<TVRQNKTDbEdit>("E1", "Name");
  auto* code = AddEdit<TVRQNKTDbEdit>("E2", "Code");
  Focus(code);
  Key('N', {ssCtrl});  // no effect: Code is required
  Key('A', {ssCtrl});
  Key(VK_DELETE);
  Focus(name);
  ASSERT_TRUE(F("Code")->IsNull());
  EXPECT_THROW(Data->Post(), EDatabaseError);
  EXPECT_EQ(Focused(), code);
}

TEST_F(Custom, ReadOnlyLeavesTheTabOrderAndShowsItsColour) {
  auto* e = AddEdit<TVRQNKTDbEdit>("E1", "Name");
  e->SetColorRW(clLime);
  e->SetColorRO(clYellow);
  e->SetReadOnly(true);
  EXPECT_FALSE(e->GetTabStop());
  EXPECT_EQ(e->GetColor(), clYellow);
  EXPECT_TRUE(e->DataLink()->GetReadOnly());
  EXPECT_NE(e->WindowStyle() & ES_READONLY, 0u);
  e->SetReadOnly(false);
  EXPECT_TRUE(e->GetTabStop());
  EXPECT_EQ(e->GetColor(), clLime);
}

TEST_F(Custom, BackgroundFollowsFocusAndEnabledState) {
  auto* e = AddEdit<TVRQNKTDbEdit>("E1", "Name");
  auto* other = AddEdit<TVRQNKTDbEdit>("E2", "Code");
  e->SetColorRW(clLime);
  e->SetColorFocus(clYellow);
  e->SetColorDisabled(clGray);
  Focus(e);
  EXPECT_EQ(e->GetColor(), clYellow);
  Focus(other);
  EXPECT_EQ(e->GetColor(), clLime);
  e->SetEnabled(false);
  EXPECT_EQ(e->GetColor(), clGray);
  e->SetColorDisabled(clMaroon);  // re-applied while disabled
  EXPECT_EQ(e->GetColor(), clMaroon);
  EXPECT_FALSE(e->GetEnabled());
  e->SetEnabled(true);
  EXPECT_EQ(e->GetColor(), clLime);
}

TEST_F(Custom, InsideAGridTheHighlightColoursWin) {
  auto* grid = new TCustomGrid(Form);
  grid->SetParent(Form);
  grid->SetBounds(8, 200, 200, 100);
  auto* e = new TVRQNKTDbEdit(Form);
  e->SetParent(grid);
  e->SetColorRW(clLime);
  e->UpdateColors();
  EXPECT_EQ(e->GetColor(), clHighlight);
  EXPECT_EQ(e->GetFont()->GetColor(), clHighlightText);
  Focus(e);
  EXPECT_EQ(e->GetColor(), clWindow);
  EXPECT_EQ(e->GetFont()->GetColor(), clWindowText);
}

// The outer ring of the flat look is the focus border colour while the control is focused or
// hovered, and the unfocused one otherwise and always while designing.
TEST_F(Custom, FlatRingsOnRenderedPixels) {
  auto* e = AddEdit<TVRQNKTDbEdit>("E1", "Name");
  auto* other = AddEdit<TVRQNKTDbEdit>("E2", "Code");
  e->SetColorBorderFocus(clBlue);
  e->SetColorBorderUnfocus(clRed);
  e->SetColorFocus(clYellow);
  e->SetColorRW(clLime);
  e->SetFlat(true);
  Focus(other);

  struct Look {
    TColor outer, inner;
  };
  auto look = [&] { return Look{WindowPixel(e, 0, 0), WindowPixel(e, 1, 1)}; };
  Look idle = look();
  EXPECT_EQ(idle.outer, clRed);
  EXPECT_EQ(idle.inner, clLime);
  EXPECT_EQ(WindowPixel(e, e->GetWidth() - 1, e->GetHeight() - 1), clRed);

  Focus(e);
  Look focused = look();
  EXPECT_EQ(focused.outer, clBlue);
  EXPECT_EQ(focused.inner, clYellow);
  EXPECT_EQ(e->GetColor(), clYellow);

  Focus(other);
  MouseIn(e);
  EXPECT_TRUE(e->GetMouseOver());
  EXPECT_EQ(look().outer, clBlue);
  MouseOut();
  EXPECT_FALSE(e->GetMouseOver());
  EXPECT_EQ(look().outer, clRed);

  // Hovered while designing: the inactive look.
  MouseIn(e);
  e->SetDesigning(true);
  e->Invalidate();
  EXPECT_TRUE(e->GetMouseOver());
  EXPECT_EQ(look().outer, clRed);
  EXPECT_EQ(look().inner, clLime);
}

// Disabled under the pointer, a flat edit is filled in its disabled colour, not its focus one.
TEST_F(Custom, FlatEditDisabledUnderThePointerShowsTheDisabledColour) {
  auto* e = AddEdit<TVRQNKTDbEdit>("E1", "Name");
  e->SetColorFocus(clYellow);
  e->SetColorDisabled(clGray);
  e->SetFlat(true);
  MouseIn(e);
  e->SetEnabled(false);
  EXPECT_EQ(WindowPixel(e, 1, 1), clGray);
  EXPECT_EQ(WindowPixel(e, 3, 3), clGray);
}

TEST_F(Custom, MouseEventsFire) {
  auto* e = AddEdit<TVRQNKTDbEdit>("E1", "Name");
  std::string log;
  e->SetOnMouseEnter([&](TObject*) { log += "enter "; });
  e->SetOnMouseExit([&](TObject*) { log += "exit "; });
  MouseIn(e);
  MouseOut();
  EXPECT_EQ(log, "enter exit ");
}

// The enter and exit handling in order, for a typed value moving on to the next edit.
class TLoggingEdit : public TVRQNKTDbEdit {
 public:
  using TVRQNKTDbEdit::TVRQNKTDbEdit;
  std::string Unused;
  std::string* Log = &Unused;  // until the test points it at its log
  void Dispatch(TMessage& m) override {
    if (m.Msg == CM_ENTER) *Log += GetName() + ":CM_ENTER ";
    if (m.Msg == CM_EXIT) *Log += GetName() + ":CM_EXIT ";
    TVRQNKTDbEdit::Dispatch(m);
  }
  void DoExitStart() override { *Log += GetName() + ":DoExitStart "; }
  void DataChange(TObject* s) override {
    *Log += GetName() + ":DataChange ";
    TVRQNKTDbEdit::DataChange(s);
  }
  void UpdateData(TObject* s) override {
    *Log += GetName() + ":UpdateData ";
    TVRQNKTDbEdit::UpdateData(s);
  }
};

TEST_F(Custom, EnterAndExitRunInOrder) {
  std::string log;
  auto* a = AddEdit<TLoggingEdit>("A", "Name");
  auto* b = AddEdit<TLoggingEdit>("B", "Code");
  a->Log = b->Log = &log;
  a->SetOnEnter([&](TObject*) { log += "A:OnEnter "; });
  a->SetOnExit([&](TObject*) { log += "A:OnExit "; });
  b->SetOnEnter([&](TObject*) { log += "B:OnEnter "; });
  F("Name")->SetOnChange([&](TField*) { log += "field "; });
  Focus(a);
  EXPECT_EQ(log, "A:CM_ENTER A:DataChange A:OnEnter ");
  Type("Bob");  // the first key puts the dataset in edit mode, which re-reads the field
  log.clear();
  Tab();
  EXPECT_EQ(log,
            "A:CM_EXIT A:DoExitStart A:UpdateData field A:DataChange A:OnExit "
            "B:CM_ENTER B:DataChange B:OnEnter ");
  EXPECT_EQ(F("Name")->AsString(), "Bob");
  EXPECT_EQ(Focused(), b);
}

// A failing record update is retried once after putting the dataset back in edit mode; a
// second failure keeps the focus, selects the text and reports the error.
TEST_F(Custom, FailingRecordUpdateIsRetriedOnce) {
  auto* a = AddEdit<TVRQNKTDbEdit>("A", "Name");
  auto* b = AddEdit<TVRQNKTDbEdit>("B", "Code");
  for (int failures : {1, 2}) {
    SCOPED_TRACE(failures);
    int left = failures;
    F("Name")->SetOnValidate([&](TField*) {
      if (left-- > 0) throw EDatabaseError("refused");
    });
    Focus(a);
    Type("Bob");
    Tab();
    if (failures == 1) {
      EXPECT_EQ(Focused(), b);
      EXPECT_EQ(F("Name")->AsString(), "Bob");
      EXPECT_TRUE(HandledMessages().empty());
    } else {
      EXPECT_EQ(Focused(), a);
      EXPECT_EQ(a->GetSelLength(), 3);
      ASSERT_EQ(HandledMessages().size(), 1u);
      EXPECT_EQ(HandledMessages()[0], "refused");
      EXPECT_EQ(a->GetText(), "Bob");
    }
    F("Name")->SetOnValidate(nullptr);
    Data->Cancel();
  }
}

TEST_F(Custom, MaxLengthTakenFromTheOldStringFieldIsDropped) {
  auto* e = AddEdit<TVRQNKTDbEdit>("E1", "Name");
  e->SetMaxLength(20);  // the size of Name
  e->SetDataField("Code");
  EXPECT_EQ(e->GetMaxLength(), 0);
  e->SetMaxLength(7);  // not a field's size
  e->SetDataField("Name");
  EXPECT_EQ(e->GetMaxLength(), 7);
}

TEST_F(Custom, LinkAnswersMessagesAndActions) {
  auto* e = AddEdit<TVRQNKTDbEdit>("E1", "Name");
  EXPECT_EQ(e->Perform(CM_GETDATALINK), reinterpret_cast<intptr_t>(e->DataLink()));
  EXPECT_EQ(e->GetField(), F("Name"));

  struct TSourceAction : TBasicAction {
    using TBasicAction::TBasicAction;
    TObject* Target = nullptr;
    bool HandlesTarget(TObject* t) override { return dynamic_cast<TDataSource*>(t) != nullptr; }
    void ExecuteTarget(TObject* t) override { Target = t; }
  };
  auto* act = new TSourceAction(Form);
  EXPECT_TRUE(e->ExecuteAction(act));
  EXPECT_EQ(act->Target, Source);
  auto* unbound = AddEdit<TVRQNKTDbEdit>("E2", "");
  EXPECT_FALSE(unbound->ExecuteAction(act));
}

TEST_F(Custom, FreeingTheDataSourceUnbinds) {
  auto* e = AddEdit<TVRQNKTDbEdit>("E1", "Name");
  delete Source;
  Source = nullptr;
  EXPECT_EQ(e->GetDataSource(), nullptr);
  EXPECT_EQ(e->GetField(), nullptr);
}

TEST_F(Custom, AlignmentAndReadOnlyReachTheWindowStyle) {
  auto* e = AddEdit<TVRQNKTDbEdit>("E1", "Name");
  for (auto [a, style] : {std::pair{taRightJustify, ES_RIGHT}, std::pair{taCenter, ES_CENTER},
                          std::pair{taLeftJustify, ES_LEFT}}) {
    e->SetAlignment(a);
    EXPECT_EQ(e->StyleAlignment(), a);
    EXPECT_EQ(e->CurrentStyle() & (ES_RIGHT | ES_CENTER), style);
  }
}

// Right-to-left layout needs a Middle-East locale and a right-to-left control, and never
// applies to numbers and dates.
TEST_F(Custom, RightToLeftAlignmentFollowsLocaleModeAndFieldType) {
  const TSysLocale saved = SysLocale;
  struct Case {
    bool middleEast;
    TBiDiMode mode;
    const char* field;
    bool rtl;
  };
  const Case cases[] = {
      {true, bdRightToLeft, "Name", true},   {true, bdRightToLeft, "Qty", false},
      {true, bdRightToLeft, "Born", false},  {true, bdRightToLeft, "", true},
      {true, bdLeftToRight, "Name", false},  {false, bdRightToLeft, "Name", false},
  };
  auto* e = AddEdit<TVRQNKTDbEdit>("E1", "Name");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.middleEast << c.mode << c.field);
    SysLocale.MiddleEast = c.middleEast;
    e->SetBiDiMode(c.mode);
    e->SetDataField(c.field);
    EXPECT_EQ(e->UseRightToLeftAlignment(), c.rtl);
  }
  SysLocale = saved;
}

// What a form file holds: the stored rules of NullStr, Null and Version, and a round trip.
TEST_F(Custom, FormFileStoresWhatDiffersFromTheDefaults) {
  VRQNullStr = "(null)";
  auto* plain = AddEdit<TVRQNKTDbEdit>("Plain", "");
  auto* other = AddEdit<TVRQNKTDbEdit>("Other", "");
  auto* empty = AddEdit<TVRQNKTDbEdit>("Empty", "");
  auto* blank = AddEdit<TVRQNKTDbEdit>("Blank", "");
  auto* base = AddEdit<TVRQDbBaseEdit>("Base", "");
  other->SetNullStr("<none>");
  other->SetFlat(true);
  other->SetColorRO(clAqua);
  other->SetColorRW(clSilver);
  other->SetAlignment(taCenter);
  other->SetTrimLeading(true);
  other->SetNull(true);
  empty->SetNullStr("");
  blank->SetNullStr("<hidden>");
  blank->SetBlankWhenNull(true);
  (void)plain;
  (void)base;

  std::string text = WriteComponentToText(Form);
  auto block = [&](const std::string& name) {
    size_t at = text.find("object " + name + ":");
    EXPECT_NE(at, std::string::npos) << name;
    return text.substr(at, text.find("end", at) - at);
  };
  for (const char* never : {" Null = ", "Version", "TrimTrailing", "ColorFocus", " Color = "})
    EXPECT_EQ(text.find(never), std::string::npos) << never;
  EXPECT_EQ(block("Plain").find("NullStr"), std::string::npos);
  EXPECT_NE(block("Other").find("NullStr = '<none>'"), std::string::npos);
  EXPECT_NE(block("Other").find("Flat = True"), std::string::npos);
  EXPECT_NE(block("Other").find("Alignment = taCenter"), std::string::npos);
  EXPECT_NE(block("Empty").find("NullStr = ''"), std::string::npos);
  EXPECT_EQ(block("Blank").find("NullStr"), std::string::npos);
  EXPECT_NE(block("Blank").find("BlankWhenNull = True"), std::string::npos);
  EXPECT_NE(block("Base").find("MaxLength = 0"), std::string::npos);
  EXPECT_EQ(block("Plain").find("MaxLength"), std::string::npos);

  // Read back into a fresh form.
  TFormTester second;
  ReadComponentFromText(text, second.Form());
  auto* o = dynamic_cast<TVRQNKTDbEdit*>(second.Form()->FindComponent("Other"));
  auto* m = dynamic_cast<TVRQNKTDbEdit*>(second.Form()->FindComponent("Empty"));
  ASSERT_TRUE(o && m);
  EXPECT_EQ(o->GetNullStr(), "<none>");
  EXPECT_TRUE(o->GetFlat());
  EXPECT_EQ(o->GetColorRO(), clAqua);
  EXPECT_EQ(o->GetColor(), clSilver);  // Loaded applied the colour scheme
  EXPECT_EQ(o->GetAlignment(), taCenter);
  EXPECT_TRUE(o->GetTrimLeading());
  EXPECT_TRUE(o->GetTrimTrailing());
  EXPECT_EQ(m->GetNullStr(), "");
  EXPECT_EQ(o->GetVersion(), "1.2.3");
  SetPropValue(o, "Version", "9.9.9");
  EXPECT_EQ(GetPropValue(o, "Version"), "1.2.3");
}

TEST_F(Custom, ClassesAreCreatedByName) {
  for (const char* name : {"TVRQNKTCustomDbEdit", "TVRQNKTDbEdit", "TVRQDbBaseEdit"}) {
    TComponent* c = CreateComponent(name, Form);
    ASSERT_NE(c, nullptr) << name;
    EXPECT_EQ(c->ClassName(), name);
  }
}

}  // namespace
