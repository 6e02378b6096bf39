#include "apps/designer/FileNameDialog.h"

#include <memory>

#include "platform/controls/Controls.h"
#include "platform/rtl/Strings.h"

TFileNameDialog::TFileNameDialog(TComponent* AOwner, const std::string& Caption, const std::string& FileName)
    : TForm(AOwner) {
  SetCaption(Caption);
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(420);
  SetClientHeight(96);
  auto* label = new TLabel(this);
  label->SetParent(this);
  label->SetBounds(12, 12, 396, 16);
  label->SetCaption("&File name:");
  FEdit = new TEdit(this);
  FEdit->SetParent(this);
  FEdit->SetBounds(12, 30, 396, 21);
  FEdit->SetText(FileName);
  label->SetFocusControl(FEdit);
  auto* ok = new TButton(this);
  ok->SetParent(this);
  ok->SetBounds(252, 62, 75, 25);
  ok->SetCaption("OK");
  ok->SetDefault(true);
  ok->SetModalResult(mrOk);
  auto* cancel = new TButton(this);
  cancel->SetParent(this);
  cancel->SetBounds(333, 62, 75, 25);
  cancel->SetCaption("Cancel");
  cancel->SetCancel(true);
  cancel->SetModalResult(mrCancel);
  SetActiveControl(FEdit);
}

bool AskFileName(const std::string& Caption, std::string& FileName) {
  auto dialog = std::make_unique<TFileNameDialog>(nullptr, Caption, FileName);
  if (dialog->ShowModal() != mrOk) return false;
  const std::string typed = Trim(dialog->FileNameEdit()->GetText());
  if (typed.empty()) return false;
  FileName = typed;
  return true;
}
