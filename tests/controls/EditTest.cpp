// The default behaviour of the single-line edit, as one table of user actions.
#include <gtest/gtest.h>

#include "platform/controls/Clipboard.h"
#include "platform/testing/FormTester.h"

namespace {

using Action = std::function<void(TFormTester&, TEdit*)>;

struct EditCase {
  const char* Name;
  const char* Text;       // initial text (set before focusing)
  int SelStart, SelLength;
  int MaxLength;
  bool ReadOnly;
  const char* Clipboard;  // initial clipboard ("" : empty)
  Action Do;
  const char* Expect;     // text after
  int ExpSelStart, ExpSelLength;
  const char* ExpClipboard;
  int Changes;            // OnChange calls
  int Beeps;
};

Action Type(const char* s) {
  return [s](TFormTester& t, TEdit*) { t.Type(s); };
}
Action Press(Word k, TShiftState sh = {}) {
  return [k, sh](TFormTester& t, TEdit*) { t.Press(k, sh); };
}
Action Msg(uint32_t m) {
  return [m](TFormTester&, TEdit* e) { e->Perform(m, 0, 0); };
}
Action Seq(std::vector<Action> v) {
  return [v](TFormTester& t, TEdit* e) {
    for (auto& a : v) a(t, e);
  };
}

const TShiftState kShift{ssShift}, kCtrl{ssCtrl};

const EditCase kCases[] = {
    {"typing inserts at the caret", "", 0, 0, 0, false, "", Type("abc"), "abc", 3, 0, "", 3, 0},
    {"typing in the middle", "ad", 1, 0, 0, false, "", Type("bc"), "abcd", 3, 0, "", 2, 0},
    {"typing replaces the selection", "hello", 1, 3, 0, false, "", Type("a"), "hao", 2, 0, "", 1, 0},
    {"MaxLength refuses the rest", "", 0, 0, 3, false, "", Type("abcd"), "abc", 3, 0, "", 3, 1},
    {"MaxLength allows overtyping", "abc", 0, 3, 3, false, "", Type("x"), "x", 1, 0, "", 1, 0},
    {"read-only refuses typing", "abc", 3, 0, 0, true, "", Type("x"), "abc", 3, 0, "", 0, 1},
    {"read-only refuses Backspace", "abc", 3, 0, 0, true, "", Press(VK_BACK), "abc", 3, 0, "", 0, 1},
    {"read-only refuses paste", "abc", 0, 0, 0, true, "zz", Press('V', kCtrl), "abc", 0, 0, "zz", 0, 1},
    {"read-only still copies", "abc", 0, 2, 0, true, "", Press('C', kCtrl), "abc", 0, 2, "ab", 0, 0},
    {"Backspace deletes before the caret", "abc", 2, 0, 0, false, "", Press(VK_BACK), "ac", 1, 0, "", 1, 0},
    {"Backspace at the start changes nothing", "abc", 0, 0, 0, false, "", Press(VK_BACK), "abc", 0, 0, "", 0, 0},
    {"Backspace deletes the selection", "abcd", 1, 2, 0, false, "", Press(VK_BACK), "ad", 1, 0, "", 1, 0},
    {"Delete deletes after the caret", "abc", 0, 0, 0, false, "", Press(VK_DELETE), "bc", 0, 0, "", 1, 0},
    {"Delete at the end changes nothing", "abc", 3, 0, 0, false, "", Press(VK_DELETE), "abc", 3, 0, "", 0, 0},
    {"Shift+Home selects to the start", "abc", 2, 0, 0, false, "", Press(VK_HOME, kShift), "abc", 0, 2, "", 0, 0},
    {"Shift+Left twice extends", "abc", 3, 0, 0, false, "",
     Seq({Press(VK_LEFT, kShift), Press(VK_LEFT, kShift)}), "abc", 1, 2, "", 0, 0},
    {"Left collapses a selection to its start", "abcd", 1, 2, 0, false, "", Press(VK_LEFT), "abcd", 1, 0, "", 0, 0},
    {"Right collapses a selection to its end", "abcd", 1, 2, 0, false, "", Press(VK_RIGHT), "abcd", 3, 0, "", 0, 0},
    {"End then Shift+Ctrl+Left selects a word", "one two", 0, 0, 0, false, "",
     Seq({Press(VK_END), Press(VK_LEFT, TShiftState{ssShift, ssCtrl})}), "one two", 4, 3, "", 0, 0},
    {"Ctrl+A selects all", "abc", 1, 0, 0, false, "", Press('A', kCtrl), "abc", 0, 3, "", 0, 0},
    {"Ctrl+C copies", "abc", 1, 2, 0, false, "", Press('C', kCtrl), "abc", 1, 2, "bc", 0, 0},
    {"Ctrl+X cuts", "abc", 1, 2, 0, false, "", Press('X', kCtrl), "a", 1, 0, "bc", 1, 0},
    {"Ctrl+V pastes at the caret", "abc", 1, 0, 0, false, "XY", Press('V', kCtrl), "aXYbc", 3, 0, "XY", 1, 0},
    {"paste keeps the first line only", "", 0, 0, 0, false, "one\r\ntwo", Press('V', kCtrl), "one", 3, 0, "one\r\ntwo", 1, 0},
    {"paste past MaxLength is cut short", "ab", 2, 0, 4, false, "XYZ", Press('V', kCtrl), "abXY", 4, 0, "XYZ", 1, 1},
    {"empty clipboard pastes nothing", "ab", 2, 0, 0, false, "", Press('V', kCtrl), "ab", 2, 0, "", 0, 0},
    {"Shift+Insert pastes", "ab", 2, 0, 0, false, "c", Press(VK_INSERT, kShift), "abc", 3, 0, "c", 1, 0},
    {"Shift+Delete cuts", "abc", 0, 1, 0, false, "", Press(VK_DELETE, kShift), "bc", 0, 0, "a", 1, 0},
    {"Ctrl+Insert copies", "abc", 0, 1, 0, false, "", Press(VK_INSERT, kCtrl), "abc", 0, 1, "a", 0, 0},
    {"Ctrl+Z undoes a run of typing at once", "", 0, 0, 0, false, "",
     Seq({Type("abc"), Press('Z', kCtrl)}), "", 0, 0, "", 4, 0},
    {"a second undo redoes", "", 0, 0, 0, false, "",
     Seq({Type("abc"), Press('Z', kCtrl), Press('Z', kCtrl)}), "abc", 3, 0, "", 5, 0},
    {"undo restores what a cut removed", "abc", 0, 3, 0, false, "",
     Seq({Press('X', kCtrl), Press('Z', kCtrl)}), "abc", 0, 3, "abc", 2, 0},
    {"undo with nothing to undo", "abc", 3, 0, 0, false, "", Press('Z', kCtrl), "abc", 3, 0, "", 0, 0},
    {"WM_CUT", "abc", 0, 2, 0, false, "", Msg(WM_CUT), "c", 0, 0, "ab", 1, 0},
    {"WM_COPY", "abc", 0, 2, 0, false, "", Msg(WM_COPY), "abc", 0, 2, "ab", 0, 0},
    {"WM_PASTE", "abc", 3, 0, 0, false, "!", Msg(WM_PASTE), "abc!", 4, 0, "!", 1, 0},
    {"WM_CLEAR", "abc", 1, 1, 0, false, "q", Msg(WM_CLEAR), "ac", 1, 0, "q", 1, 0},
    {"WM_UNDO", "", 0, 0, 0, false, "", Seq({Type("ab"), Msg(WM_UNDO)}), "", 0, 0, "", 3, 0},
    {"control characters insert nothing", "a", 1, 0, 0, false, "", Type("\x0d\x1b"), "a", 1, 0, "", 0, 0},
    {"Windows-1252 characters insert", "", 0, 0, 0, false, "", Type("\xE9\xFC"), "\xE9\xFC", 2, 0, "", 2, 0},
};

class EditBehaviour : public ::testing::TestWithParam<EditCase> {};

TEST_P(EditBehaviour, Table) {
  const EditCase& c = GetParam();
  TFormTester t;
  auto* e = t.Create<TEdit>(10, 10, 150, 21);
  auto* other = t.Create<TEdit>(10, 40, 150, 21);
  e->SetText(c.Text);
  e->SetMaxLength(c.MaxLength);
  e->SetReadOnly(c.ReadOnly);
  if (*c.Clipboard) t.SetClipboardText(c.Clipboard);
  t.Focus(other);
  t.Focus(e);
  e->SetSelStart(c.SelStart);
  e->SetSelLength(c.SelLength);
  int changes = 0;
  e->SetOnChange([&](TObject*) { ++changes; });
  c.Do(t, e);
  EXPECT_EQ(e->GetText(), c.Expect);
  EXPECT_EQ(e->GetSelStart(), c.ExpSelStart);
  EXPECT_EQ(e->GetSelLength(), c.ExpSelLength);
  EXPECT_EQ(t.ClipboardText(), c.ExpClipboard);
  EXPECT_EQ(changes, c.Changes);
  EXPECT_EQ(t.BeepCount(), c.Beeps);
  EXPECT_TRUE(t.HandledExceptions().empty());
}

INSTANTIATE_TEST_SUITE_P(Edit, EditBehaviour, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<EditCase>& i) {
                           std::string n;
                           for (const char* p = i.param.Name; *p; ++p)
                             n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return n;
                         });

TEST(Edit, AssigningTheSameTextDoesNothingAtAll) {
  TFormTester t;
  auto* e = t.Create<TEdit>(10, 10);
  t.Focus(e);
  t.Type("abc");
  e->SetSelStart(1);
  e->SetSelLength(1);
  int changes = 0;
  e->SetOnChange([&](TObject*) { ++changes; });
  e->SetText("abc");
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(e->GetSelStart(), 1);
  EXPECT_EQ(e->GetSelLength(), 1);
  EXPECT_TRUE(e->CanUndo());
  EXPECT_TRUE(e->GetModified());
  e->SetText("xyz");  // a programmatic change: one Change, not modified, nothing to undo
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(e->GetModified());
  EXPECT_FALSE(e->CanUndo());
  EXPECT_EQ(e->GetSelStart(), 0);
}

TEST(Edit, TypingMarksModified) {
  TFormTester t;
  auto* e = t.Create<TEdit>(10, 10);
  e->SetText("a");
  EXPECT_FALSE(e->GetModified());
  t.Focus(e);
  t.Type("b");
  EXPECT_TRUE(e->GetModified());
}

// Ctrl+Z after a run of typing gives back the text from before the run, also when the run
// began by typing over a selection.
TEST(Edit, UndoTakesBackTheWholeRunOfTyping) {
  struct Case {
    int selStart, selLength;
    const char* typed;
    const char* typedText;
  } const cases[] = {
      {0, 5, "xyz", "xyz"},       // over the whole text
      {5, 0, "xyz", "helloxyz"},  // after it
      {1, 3, "EL", "hELo"},       // over a part of it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    TFormTester t;
    auto* e = t.Create<TEdit>(10, 10);
    e->SetText("hello");
    t.Focus(e);
    e->SetSelStart(c.selStart);
    e->SetSelLength(c.selLength);
    t.Type(c.typed);
    EXPECT_EQ(e->GetText(), c.typedText);
    t.Press('Z', {ssCtrl});
    EXPECT_EQ(e->GetText(), "hello");
  }
}

TEST(Edit, AutoSelectOnTabButNotWhenClicked) {
  TFormTester t;
  auto* a = t.Create<TEdit>(10, 10);
  auto* b = t.Create<TEdit>(10, 40);
  b->SetText("hello");
  t.Focus(a);
  t.Tab();
  EXPECT_EQ(t.Focused(), b);
  EXPECT_EQ(b->GetSelLength(), 5);
  t.Focus(a);
  t.Click(b, 2, 5);  // a click places the caret instead
  EXPECT_EQ(t.Focused(), b);
  EXPECT_EQ(b->GetSelLength(), 0);
  EXPECT_EQ(b->GetSelStart(), 0);
  b->SetAutoSelect(false);
  b->SetSelStart(2);
  t.Focus(a);
  t.Tab();
  EXPECT_EQ(b->GetSelLength(), 0);
}

TEST(Edit, KeyHandlersSeeAndMayClearTheKey) {
  TFormTester t;
  auto* e = t.Create<TEdit>(10, 10);
  t.Focus(e);
  std::string seen;
  e->SetOnKeyPress([&](TObject*, char& k) {
    seen += k;
    if (k == 'x') k = 0;        // dropped
    if (k == 'a') k = 'A';      // changed
  });
  int downs = 0;
  e->SetOnKeyDown([&](TObject*, Word& k, TShiftState) {
    ++downs;
    if (k == VK_DELETE) k = 0;
  });
  t.Type("axb");
  EXPECT_EQ(seen, "axb");
  EXPECT_EQ(e->GetText(), "Ab");
  EXPECT_EQ(downs, 3);
  e->SetSelStart(0);
  t.Press(VK_DELETE);
  EXPECT_EQ(e->GetText(), "Ab");  // the cleared Delete did not reach the window
}

// A descendant that puts the window into its read-only state through its style bits, as
// data-aware edits do while their dataset is not editing.
class TStyledEdit : public TEdit {
 public:
  using TEdit::TEdit;
  bool StyleReadOnly = false;
  uint32_t Align = ES_LEFT;

 protected:
  void CreateParams(TCreateParams& p) override {
    TEdit::CreateParams(p);
    p.Style |= Align;
    if (StyleReadOnly) p.Style |= ES_READONLY;
  }
};

TEST(Edit, WindowStyleFromCreateParamsAppliesAfterRecreateWnd) {
  TFormTester t;
  auto* e = new TStyledEdit(t.Form());
  e->SetParent(t.Form());
  EXPECT_TRUE(e->HandleAllocated());
  t.Focus(e);
  e->StyleReadOnly = true;
  t.Type("a");
  EXPECT_EQ(e->GetText(), "a");  // not re-applied yet
  e->RecreateWnd();
  EXPECT_TRUE(e->WindowReadOnly());
  t.Type("b");
  EXPECT_EQ(e->GetText(), "a");
  EXPECT_EQ(t.BeepCount(), 1);
  // EM_SETREADONLY changes the live window's state.
  e->Perform(EM_SETREADONLY, 0, 0);
  t.Type("c");
  EXPECT_EQ(e->GetText(), "ac");
  e->Align = ES_RIGHT;
  e->RecreateWnd();
  EXPECT_EQ(e->StyleAlignment(), taRightJustify);
  EXPECT_FALSE(e->GetReadOnly());
  e->SetReadOnly(true);
  EXPECT_NE(e->WindowStyle() & ES_READONLY, 0u);
}

TEST(Edit, CharCaseAndPasswordChar) {
  TFormTester t;
  auto* e = t.Create<TEdit>(10, 10);
  t.Focus(e);
  e->SetCharCase(ecUpperCase);
  t.Type("ab\xE9");
  EXPECT_EQ(e->GetText(), "AB\xC9");
  e->SetPasswordChar('*');
  e->SelectAll();
  t.Press('C', TShiftState{ssCtrl});  // a password edit does not give its text away
  EXPECT_EQ(t.ClipboardText(), "");
}

// Copied text with a character the code page lacks is refused whole with a beep, in the edit
// and in the combo box's edit; text that fits (the euro sign is in the code page) is pasted.
TEST(Edit, PasteOfTextTheCodePageCannotHoldBeepsAndChangesNothing) {
  struct Case {
    const char* utf8;
    const char* expText;
    int beeps;
  } cases[] = {
      {"5 \xE2\x82\xAC", "ab5 \x80", 0},  // "5 <euro>"
      {"5 \xE2\x84\xA6", "ab", 1},         // "5 <ohm>"
      {"\xF0\x9F\x98\x80", "ab", 1},      // an emoji
  };
  for (const Case& c : cases) {
    TFormTester t;
    auto* e = t.Create<TEdit>(10, 10);
    auto* combo = t.Create<TComboBox>(10, 40, 120, 21);
    for (TWinControl* w : {static_cast<TWinControl*>(e), static_cast<TWinControl*>(combo)}) {
      const int before = t.BeepCount();
      t.Focus(w);
      t.Type("ab");
      t.Backend()->SetClipboardUtf8(c.utf8);
      t.Press('V', TShiftState{ssCtrl});
      EXPECT_EQ(w == e ? e->GetText() : combo->GetText(), c.expText) << c.utf8;
      EXPECT_EQ(t.BeepCount() - before, c.beeps) << c.utf8;
    }
  }
}

}  // namespace

namespace {

// The PRIMARY selection: what the user selects (Shift+keys, a double click, a drag, Ctrl+A) is
// offered there, never a password; the middle button pastes it where it is clicked, and a
// read-only edit takes nothing.
TEST(Edit, SelectingOffersThePrimarySelectionAndTheMiddleButtonPastesIt) {
  TFormTester t;
  auto* e = t.Create<TEdit>(10, 10, 200, 21);
  auto* target = t.Create<TEdit>(10, 40, 200, 21);
  auto* secret = t.Create<TEdit>(10, 70, 200, 21);
  secret->SetPasswordChar('*');
  secret->SetText("hidden");
  struct Case {
    const char* name;
    std::function<void()> select;
    const char* primary;
  } cases[] = {
      {"Shift+End", [&] { t.Focus(e); t.Press(VK_HOME); t.Press(VK_RIGHT, {ssCtrl}); t.Press(VK_END, {ssShift}); }, "bolts"},
      {"double click", [&] { t.DblClick(e, 4, 8); }, "nuts"},
      {"drag", [&] { t.MouseDown(e, 0, 8); t.MouseMove(e, 190, 8, {ssLeft}); t.MouseUp(e, 190, 8); }, "nuts bolts"},
      {"Ctrl+A", [&] { t.Focus(e); t.Press('A', {ssCtrl}); }, "nuts bolts"},
      {"a password", [&] { SetPrimarySelection("kept"); t.Focus(secret); t.Press('A', {ssCtrl}); }, "kept"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    e->SetText("nuts bolts");
    SetPrimarySelection("");
    c.select();
    EXPECT_EQ(PrimarySelection(), c.primary);
  }
  SetPrimarySelection("M8 ");
  target->SetText("washer");
  t.MouseDown(target, 1, 8, mbMiddle);  // before the first letter
  t.MouseUp(target, 1, 8, mbMiddle);
  EXPECT_EQ(target->GetText(), "M8 washer");
  EXPECT_EQ(t.Focused(), target);
  target->SetReadOnly(true);
  t.MouseDown(target, 1, 8, mbMiddle);
  EXPECT_EQ(target->GetText(), "M8 washer");
}

TEST(FormTesterKeys, CharactersMapToTheKeysThatTypeThem) {
  struct Row {
    char C;
    Word Key;
    TShiftState Shift;
  } rows[] = {
      {'a', 'A', {}},           {'A', 'A', {ssShift}},        {'7', '7', {}},
      {'&', '7', {ssShift}},    {'.', VK_OEM_PERIOD, {}},     {'>', VK_OEM_PERIOD, {ssShift}},
      {' ', VK_SPACE, {}},      {'\b', VK_BACK, {}},          {'\r', VK_RETURN, {}},
      {'\x16', 'V', {ssCtrl}},  {'\xE9', VK_PACKET, {}},
  };
  for (const Row& r : rows) {
    TShiftState s;
    EXPECT_EQ(TFormTester::KeyOfChar(r.C, s), r.Key) << int(static_cast<unsigned char>(r.C));
    EXPECT_EQ(s, r.Shift) << int(static_cast<unsigned char>(r.C));
    if (r.Key != VK_PACKET) {
      EXPECT_EQ(TFormTester::CharOfKey(r.Key, r.Shift), r.C);
    }
  }
  // Keys that make no character.
  EXPECT_EQ(TFormTester::CharOfKey(VK_DELETE, {}), 0);
  EXPECT_EQ(TFormTester::CharOfKey('A', TShiftState{ssAlt}), 0);
}

TEST(FormTesterKeys, NewLineIsTypedAsEnter) {
  TFormTester t;
  auto* e = t.Create<TEdit>(10, 10);
  std::string seen;
  e->SetOnKeyPress([&](TObject*, char& k) { seen += std::to_string(int(k)) + " "; });
  t.Focus(e);
  t.Type("a\n");
  EXPECT_EQ(seen, "97 13 ");
}

}  // namespace
