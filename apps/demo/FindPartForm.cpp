#include "apps/demo/FindPartForm.h"

namespace {

// A label before a control, its accelerator focusing it.
void LabelBefore(TForm* Form, const char* Caption, TWinControl* Control) {
  auto* label = new TLabel(Form);
  label->SetParent(Form);
  label->SetBounds(12, Control->GetTop() + 3, 80, 16);
  label->SetCaption(Caption);
  label->SetFocusControl(Control);
}

}  // namespace

VRQ_PUBLISH(TFindPartForm) {}

TFindPartForm::TFindPartForm(TComponent* AOwner, TFindFn Find) : TForm(AOwner), FFindFn(std::move(Find)) {
  SetName("FindPartForm");
  SetCaption("Find a part");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetBounds(0, 0, 380, 176);

  FText = new TEdit(this);
  FText->SetParent(this);
  FText->SetBounds(96, 12, 268, 21);
  LabelBefore(this, "Fi&nd what:", FText);
  FLookIn = new TComboBox(this);
  FLookIn->SetParent(this);
  FLookIn->SetBounds(96, 42, 140, 21);
  FLookIn->SetStyle(csDropDownList);
  FLookIn->GetItems()->Add("Part no.");
  FLookIn->GetItems()->Add("Description");
  FLookIn->SetItemIndex(0);
  LabelBefore(this, "&Look in:", FLookIn);
  FMatchCase = new TCheckBox(this);
  FMatchCase->SetParent(this);
  FMatchCase->SetBounds(96, 74, 110, 17);
  FMatchCase->SetCaption("Match &case");
  FWholeValue = new TCheckBox(this);
  FWholeValue->SetParent(this);
  FWholeValue->SetBounds(214, 74, 150, 17);
  FWholeValue->SetCaption("&Whole value only");

  FMessage = new TLabel(this);
  FMessage->SetParent(this);
  FMessage->SetBounds(12, 100, 352, 32);
  FMessage->SetAutoSize(false);
  FMessage->SetWordWrap(true);
  FMessage->SetShowAccelChar(false);
  FMessage->SetCaption("");

  FFind = new TButton(this);
  FFind->SetParent(this);
  FFind->SetBounds(208, 138, 75, 25);
  FFind->SetCaption("Find");
  FFind->SetDefault(true);
  FFind->SetOnClick(TNotifyEvent(this, &TFindPartForm::FindClick));
  auto* cancel = new TButton(this);
  cancel->SetParent(this);
  cancel->SetBounds(289, 138, 75, 25);
  cancel->SetCaption("Cancel");
  cancel->SetCancel(true);
  cancel->SetModalResult(mrCancel);
  SetActiveControl(FText);
}

void TFindPartForm::SetRequest(const TFindRequest& Request) {
  FText->SetText(Request.Text);
  FText->SelectAll();
  FLookIn->SetItemIndex(Request.InDescription ? 1 : 0);
  FMatchCase->SetChecked(Request.MatchCase);
  FWholeValue->SetChecked(Request.WholeValue);
}

TFindRequest TFindPartForm::Request() const {
  TFindRequest r;
  r.Text = FText->GetText();
  r.InDescription = FLookIn->GetItemIndex() == 1;
  r.MatchCase = FMatchCase->GetChecked();
  r.WholeValue = FWholeValue->GetChecked();
  return r;
}

void TFindPartForm::FindClick(TObject*) {
  const TFindRequest r = Request();
  if (r.Text.empty()) {
    FMessage->SetCaption("Type the start of a part number or of a description.");
    MessageBeep();
  } else if (FFindFn(r)) {
    SetModalResult(mrOk);
    return;
  } else {
    std::string what = r.InDescription ? "description" : "part number";
    FMessage->SetCaption("No part" + std::string(FFiltered ? " the filter shows" : "") + " has a " + what +
                         (r.WholeValue ? " of \"" : " starting with \"") + r.Text + "\"" +
                         (r.MatchCase ? " (case as typed)." : "."));
    MessageBeep();
  }
  FocusControl(FText);
  FText->SelectAll();
}
