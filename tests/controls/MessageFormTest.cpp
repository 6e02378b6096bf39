// Message boxes drawn with the toolkit's own controls: buttons by type, keyboard answers, and a
// size that follows the text within the screen.
#include <gtest/gtest.h>

#include "platform/controls/MessageForm.h"
#include "platform/testing/FormTester.h"

namespace {

// Runs a message box as the form and answers it with Keys; returns the answer and, in Buttons,
// the buttons it showed ("Yes* No" : '*' marks the default).
int Answer(TFormTester& t, uint32_t Flags, const std::vector<std::pair<Word, TShiftState>>& Keys,
           std::string* Buttons = nullptr) {
  t.Backend()->SetMessageBoxForms(true);
  t.OnModal([&](TFormTester& m, TCustomForm& f) {
    auto& box = dynamic_cast<TMessageForm&>(f);
    if (Buttons) {
      Buttons->clear();
      for (TButton* b : box.Buttons())
        *Buttons += (Buttons->empty() ? "" : " ") + StripAccel(b->GetCaption()) + (b->GetDefault() ? "*" : "");
    }
    for (auto [key, shift] : Keys) m.Press(key, shift);
  });
  int answer = Application->MessageBox("Save the changes?", "Parts", Flags);
  t.OnModal(nullptr);
  return answer;
}

TEST(MessageForm, ButtonsByTypeAndTheKeysThatAnswer) {
  struct Case {
    uint32_t flags;
    std::vector<std::pair<Word, TShiftState>> keys;
    const char* buttons;
    int answer;
  } cases[] = {
      {MB_OK, {{VK_RETURN, {}}}, "OK*", IDOK},
      {MB_OK, {{VK_ESCAPE, {}}}, "OK*", IDOK},
      {MB_OKCANCEL, {{VK_ESCAPE, {}}}, "OK* Cancel", IDCANCEL},
      {MB_YESNO | MB_ICONQUESTION, {{VK_RETURN, {}}}, "Yes* No", IDYES},
      {MB_YESNO, {{VK_ESCAPE, {}}}, "Yes* No", IDNO},  // a question is never answered Yes by Esc
      {MB_YESNO, {{'N', {}}}, "Yes* No", IDNO},
      {MB_YESNO | MB_DEFBUTTON2, {{VK_RETURN, {}}}, "Yes No*", IDNO},
      {MB_YESNOCANCEL, {{'N', {ssAlt}}}, "Yes* No Cancel", IDNO},
      {MB_YESNOCANCEL, {{VK_ESCAPE, {}}}, "Yes* No Cancel", IDCANCEL},
      {MB_YESNOCANCEL, {{VK_TAB, {}}, {VK_SPACE, {}}}, "Yes* No Cancel", IDNO},
      {MB_RETRYCANCEL | MB_ICONERROR, {{'R', {}}}, "Retry* Cancel", IDRETRY},
      {MB_ABORTRETRYIGNORE, {{'I', {}}}, "Abort* Retry Ignore", IDIGNORE},
      {MB_YESNO, {}, "Yes* No", IDNO},  // closed without an answer
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.buttons + std::string(" ") + std::to_string(c.answer));
    TFormTester t;
    std::string buttons;
    EXPECT_EQ(Answer(t, c.flags, c.keys, &buttons), c.answer);
    EXPECT_EQ(buttons, c.buttons);
    ASSERT_EQ(t.MessageBoxes().size(), 1u);
    EXPECT_EQ(t.MessageBoxes()[0].Answer, c.answer);
    EXPECT_TRUE(t.Form()->Active());
  }
}

TEST(MessageForm, SizedToItsTextAndNeverWiderThanTheScreen) {
  TFormTester t;
  t.SetScreenSize(400, 300);
  TMessageForm shortBox("Saved.", "Parts", MB_OK | MB_ICONINFORMATION);
  std::string long_;
  for (int i = 0; i < 40; ++i) long_ += "word" + std::to_string(i) + " ";
  TMessageForm longBox(long_, "Parts", MB_OK);
  EXPECT_LT(shortBox.GetWidth(), 200);
  EXPECT_LE(longBox.GetWidth(), 400);
  EXPECT_GT(longBox.TextLabel()->GetHeight(), 3 * TextHeightOf(longBox.GetFont()));
  // The buttons sit under the text, inside the box.
  const TButton* ok = longBox.Buttons()[0];
  EXPECT_GE(ok->GetTop(), longBox.TextLabel()->GetTop() + longBox.TextLabel()->GetHeight());
  EXPECT_LE(ok->GetTop() + ok->GetHeight(), longBox.GetClientHeight());
  EXPECT_EQ(shortBox.GetCaption(), "Parts");
}

}  // namespace
