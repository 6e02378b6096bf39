// TCheckBox: a box with a check mark and a caption.
//
// Key API: GetChecked/SetChecked, GetState/SetState (cbUnchecked, cbChecked, cbGrayed),
//   AllowGrayed, Alignment (taRightJustify: the caption right of the box), Caption, virtual
//   Click() (OnClick). A change of the state, by the user (click, Space) or by the program,
//   raises Click once (not while a form file is being read).
#pragma once
#include "platform/controls/WinControl.h"

class TCheckBox : public TWinControl {
  VRQ_CLASS(TCheckBox, TWinControl)
 public:
  explicit TCheckBox(TComponent* AOwner);
  void DefaultHandler(TMessage& Message) override;
  bool GetChecked() const { return FState == cbChecked; }
  void SetChecked(bool Value) { SetState(Value ? cbChecked : cbUnchecked); }
  TCheckBoxState GetState() const { return FState; }
  void SetState(TCheckBoxState Value);
  bool GetAllowGrayed() const { return FAllowGrayed; }
  void SetAllowGrayed(bool Value) { FAllowGrayed = Value; }
  TAlignment GetAlignment() const { return FAlignment; }
  void SetAlignment(TAlignment Value);
  // What a click does: the next state.
  virtual void Toggle();
  bool FocusOnClick() const override { return true; }
  // Its accelerator focuses and toggles it.
  bool DialogChar(char Key) override;

 protected:
  void Paint(TCanvas& Canvas) override;
  TCheckBoxState FState = cbUnchecked;
  bool FAllowGrayed = false;
  TAlignment FAlignment = taRightJustify;
};
