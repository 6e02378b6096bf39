// The string-list editor: a small dialog with a memo holding the list, a line count and
// OK/Cancel, and the property editor that opens it for string-list properties (a combo box's
// Items, a memo's Lines).
//
// OK writes the memo's lines into every selected component's list, only when the user changed
// the text (and it differs); Cancel, or OK with nothing typed, leaves every list as it was, so a
// visit marks nothing modified. Enter in the memo starts a new line; Esc is Cancel.
#pragma once
#include <string>

#include "platform/classes/Strings.h"
#include "platform/controls/Form.h"
#include "platform/designer/StdPropertyEditors.h"

class TMemo;
class TLabel;

class TStringListEditorForm : public TForm {
 public:
  explicit TStringListEditorForm(TComponent* AOwner);
  TMemo* Memo() const { return FMemo; }
  TLabel* CountLabel() const { return FCount; }
  // Shows the memo's count of lines ("1 line", "3 lines").
  void UpdateCount();

 private:
  TMemo* FMemo = nullptr;
  TLabel* FCount = nullptr;
};

// Runs the dialog over Lines; true when OK changed them (then Lines holds the new lines).
bool EditStringList(TStrings& Lines, const std::string& Caption);

class TStringListProperty : public TClassProperty {
  VRQ_EDITOR(TStringListProperty, TClassProperty)
 public:
  TPropertyAttributes GetAttributes() override;
  void Edit() override;
};
