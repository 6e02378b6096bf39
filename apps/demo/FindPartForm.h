// The demo's find dialog: a part looked up by its number or its description. What is typed
// matches the start of the value (or, with "Whole value", all of it), in any case unless "Match
// case" is checked. When nothing matches the dialog says so, beeps and stays open with the text
// selected, and the record shown does not move; a match closes it with mrOk.
#pragma once
#include <functional>
#include <string>

#include "platform/controls/Controls.h"

// What the user asked for.
struct TFindRequest {
  std::string Text;
  bool InDescription = false;  // else the part number
  bool MatchCase = false;
  bool WholeValue = false;
};

class TFindPartForm : public TForm {
  VRQ_CLASS(TFindPartForm, TForm)
 public:
  // Moves to the first part the request matches; false (nothing moved) when none does.
  using TFindFn = std::function<bool(const TFindRequest&)>;
  TFindPartForm(TComponent* AOwner, TFindFn Find);

  // The dialog opens with the last request, its text selected.
  void SetRequest(const TFindRequest& Request);
  TFindRequest Request() const;
  // The parts searched are those a filter shows: a miss says so.
  void SetFiltered(bool Value) { FFiltered = Value; }

  TEdit* TextEdit() const { return FText; }
  TComboBox* LookIn() const { return FLookIn; }
  TCheckBox* MatchCase() const { return FMatchCase; }
  TCheckBox* WholeValue() const { return FWholeValue; }
  TLabel* Message() const { return FMessage; }
  TButton* FindButton() const { return FFind; }

 private:
  void FindClick(TObject*);

  TFindFn FFindFn;
  TEdit* FText = nullptr;
  TComboBox* FLookIn = nullptr;
  TCheckBox* FMatchCase = nullptr;
  TCheckBox* FWholeValue = nullptr;
  TLabel* FMessage = nullptr;
  TButton* FFind = nullptr;
  bool FFiltered = false;
};
