// The multi-line edit: what it adds to the single-line edit (lines, Enter, moving by line, a
// paste of several lines, the Lines view and its form-file text).
#include <gtest/gtest.h>

#include "platform/classes/FormFile.h"
#include "platform/controls/Clipboard.h"
#include "platform/controls/Draw.h"
#include "platform/controls/Memo.h"
#include "platform/testing/FormTester.h"

namespace {

struct MemoRig : ::testing::Test {
  TFormTester t;
  TMemo* memo = t.Create<TMemo>(10, 10, 200, 120);
  TEdit* other = t.Create<TEdit>(10, 150);
  void Enter(const std::string& text, int caret) {
    memo->SetText(text);
    t.Focus(other);
    t.Focus(memo);
    memo->SetSelStart(caret);
  }
};

TEST_F(MemoRig, EnterStartsALineInsteadOfPressingTheDefaultButton) {
  auto* ok = t.Create<TButton>(220, 10);
  ok->SetDefault(true);
  int clicks = 0;
  ok->SetOnClick([&](TObject*) { ++clicks; });
  Enter("", 0);
  t.Type("one\ntwo\n");
  EXPECT_EQ(memo->GetText(), "one\ntwo\n");
  EXPECT_EQ(memo->GetLines()->Count(), 3);
  EXPECT_EQ(memo->GetLines()->Get(1), "two");
  EXPECT_EQ(clicks, 0);
  memo->SetWantReturns(false);
  t.Press(VK_RETURN);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(memo->GetText(), "one\ntwo\n");
}

TEST_F(MemoRig, KeysMoveByLineKeepingTheColumn) {
  // Lines start at 0, 7 and 10.
  struct Step {
    Word Key;
    TShiftState Shift;
    int Caret, SelLength;
  } steps[] = {
      {VK_DOWN, {}, 9, 0},        // the short line's end
      {VK_DOWN, {}, 15, 0},       // back to column 5
      {VK_UP, {}, 9, 0},
      {VK_HOME, {}, 7, 0},
      {VK_END, {ssShift}, 9, 2},  // the line's end, selecting
      {VK_END, {ssCtrl}, 16, 0},
      {VK_PRIOR, {}, 6, 0},       // a page up: the first line, column 6
      {VK_DOWN, {ssShift}, 9, 3},
  };
  Enter("abcdef\nab\nabcdef", 5);
  for (const Step& s : steps) {
    SCOPED_TRACE(::testing::Message() << "key " << s.Key << " to " << s.Caret);
    t.Press(s.Key, s.Shift);
    EXPECT_EQ(memo->CaretPos(), s.Caret);
    EXPECT_EQ(memo->GetSelLength(), s.SelLength);
  }
}

TEST_F(MemoRig, PasteKeepsEveryLineAndTheLimit) {
  struct Case {
    const char* Clip;
    int MaxLength;
    const char* Text;
    int Beeps;
  } cases[] = {{"x\r\ny\rz", 0, "ax\ny\nzb", 0}, {"xyz", 4, "axyb", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Clip);
    memo->SetMaxLength(c.MaxLength);
    Enter("ab", 1);
    const int beeps = t.BeepCount();
    t.SetClipboardText(c.Clip);
    t.Press('V', {ssCtrl});
    EXPECT_EQ(memo->GetText(), c.Text);
    EXPECT_EQ(t.BeepCount() - beeps, c.Beeps);
  }
}

TEST_F(MemoRig, ClickPlacesTheCaretOnTheLineClicked) {
  Enter("first\nsecond\nthird", 0);
  const int h = TextHeightOf(memo->GetFont());
  t.Click(memo, 1, 1 + h + h / 2);
  EXPECT_EQ(memo->CaretPos(), 6);
  t.Click(memo, 1, 1 + 5 * h);  // below the text: the last line
  EXPECT_EQ(memo->LineOfPos(memo->CaretPos()), 2);
}

TEST_F(MemoRig, LinesAreAViewOfTheText) {
  TStrings* lines = memo->GetLines();
  EXPECT_EQ(lines->Count(), 0);
  lines->Add("b");
  lines->Insert(0, "a");
  lines->Add("c");
  lines->Delete(2);
  EXPECT_EQ(memo->GetText(), "a\nb");
  lines->Put(1, "x\r\ny");  // a break in a line makes two
  EXPECT_EQ(lines->Count(), 3);
  lines->SetText("p\r\nq\n");
  EXPECT_EQ(memo->GetText(), "p\nq");
  TStringList empties;
  empties.Add("");
  empties.Add("");
  lines->Assign(&empties);
  EXPECT_EQ(memo->GetText(), "\n");
  EXPECT_TRUE(lines->Equals(empties));
  EXPECT_THROW(lines->Get(2), Exception);

  // Written and read as a string list, empty lines included.
  memo->SetName("Memo1");
  for (const char* shown : {"one\n'two'", "\n", ""}) {
    SCOPED_TRACE(shown);
    memo->SetText(shown);
    const std::string text = WriteComponentToText(memo);
    TMemo back(nullptr);
    ReadComponentFromText(text, &back);
    EXPECT_EQ(back.GetText(), shown) << text;
  }
  memo->SetText("one\n'two'");
  EXPECT_NE(WriteComponentToText(memo).find("Lines.Strings = (\n    'one'\n    '''two''')"),
            std::string::npos);
}

}  // namespace
