// TFileNameDialog: asks for the path of a form file to open or to save to (a line of text with
// OK and Cancel; Enter is OK, Esc is Cancel).
#pragma once
#include <string>

#include "platform/controls/Form.h"

class TEdit;

class TFileNameDialog : public TForm {
 public:
  TFileNameDialog(TComponent* AOwner, const std::string& Caption, const std::string& FileName);
  TEdit* FileNameEdit() const { return FEdit; }

 private:
  TEdit* FEdit = nullptr;
};

// Shows the dialog modally; true (with FileName set to what was typed, blanks at its ends
// dropped) when OK was chosen with a name.
bool AskFileName(const std::string& Caption, std::string& FileName);
