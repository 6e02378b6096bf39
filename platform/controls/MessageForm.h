// TMessageForm: a message box drawn with the toolkit's own controls: an icon by the MB_ICON...
// flag, the caption as its title, the text wrapped and the box sized to it (never wider than
// the screen), buttons by the MB_... type with accelerators ("&Yes"). Enter clicks the default
// button (MB_DEFBUTTON1..3), Esc or closing the box gives the answer that does nothing (Cancel,
// or No where there is no Cancel), a button's letter alone or with Alt chooses it.
//
//   int answer = ShowMessageForm("Delete part 'M8'?", "Parts", MB_YESNO | MB_ICONQUESTION);
//
// Window backends show every message box so; headless, THeadlessBackend records the box and
// answers it through its answer function, or runs this form when told to (tests drive it with
// real keys through their modal handler).
#pragma once
#include <string>
#include <vector>

#include "platform/controls/Button.h"
#include "platform/controls/Form.h"
#include "platform/controls/Label.h"

class TMessageForm : public TCustomForm {
 public:
  TMessageForm(const std::string& Text, const std::string& Caption, uint32_t Flags);

  // The answer (IDOK, IDYES, ...) for the modal result the form ended with.
  int Answer() const;
  const std::vector<TButton*>& Buttons() const { return FButtons; }
  TLabel* TextLabel() const { return FText; }

 protected:
  void KeyDown(Word& Key, TShiftState Shift) override;
  void Paint(TCanvas& Canvas) override;

 private:
  std::vector<TButton*> FButtons;
  TLabel* FText = nullptr;
  uint32_t FIcon = 0;
  int FEscapeAnswer = IDCANCEL;
};

// The answer a box gives when it is dismissed without a choice (Esc, closed, not shown):
// Cancel, or No where there is no Cancel, else its only button's.
int MessageBoxEscapeAnswer(uint32_t Flags);
// Runs a TMessageForm modally and returns its answer.
int ShowMessageForm(const std::string& Text, const std::string& Caption, uint32_t Flags);
