#include "platform/designer/StringListEditor.h"

#include <memory>

#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/Memo.h"
#include "platform/rtl/Strings.h"

TStringListEditorForm::TStringListEditorForm(TComponent* AOwner) : TForm(AOwner) {
  SetCaption("String List Editor");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(420);
  SetClientHeight(280);
  FCount = new TLabel(this);
  FCount->SetParent(this);
  FCount->SetBounds(12, 10, 396, 16);
  FCount->SetCaption("0 lines");
  FMemo = new TMemo(this);
  FMemo->SetName("Memo");
  FMemo->SetParent(this);
  FMemo->SetBounds(12, 30, 396, 206);
  FMemo->SetOnChange(TNotifyEvent([this](TObject*) { UpdateCount(); }));
  auto* ok = new TButton(this);
  ok->SetName("OKButton");
  ok->SetParent(this);
  ok->SetBounds(252, 246, 75, 25);
  ok->SetCaption("OK");
  ok->SetDefault(true);
  ok->SetModalResult(mrOk);
  auto* cancel = new TButton(this);
  cancel->SetName("CancelButton");
  cancel->SetParent(this);
  cancel->SetBounds(333, 246, 75, 25);
  cancel->SetCaption("Cancel");
  cancel->SetCancel(true);
  cancel->SetModalResult(mrCancel);
  SetActiveControl(FMemo);
}

void TStringListEditorForm::UpdateCount() {
  const int n = FMemo->GetLines()->Count();
  FCount->SetCaption(IntToStr(n) + (n == 1 ? " line" : " lines"));
}

bool EditStringList(TStrings& Lines, const std::string& Caption) {
  auto dialog = std::make_unique<TStringListEditorForm>(nullptr);
  if (!Caption.empty()) dialog->SetCaption(Caption);
  dialog->Memo()->GetLines()->Assign(&Lines);
  dialog->Memo()->SetModified(false);
  dialog->UpdateCount();
  if (dialog->ShowModal() != mrOk || !dialog->Memo()->GetModified()) return false;
  // A list the memo cannot tell from the new text (one empty line) is not rewritten unasked.
  if (dialog->Memo()->GetLines()->Equals(Lines)) return false;
  Lines.Assign(dialog->Memo()->GetLines());
  return true;
}

TPropertyAttributes TStringListProperty::GetAttributes() {
  return {paMultiSelect, paDialog, paReadOnly};
}

void TStringListProperty::Edit() {
  auto* first = dynamic_cast<TStrings*>(GetObjectValue());
  if (!first) return;
  TStringList lines;
  lines.Assign(first);
  std::string caption = GetName();
  if (auto* c = dynamic_cast<TComponent*>(GetComponent(0)); c && !c->Name().empty())
    caption = c->Name() + "." + caption;
  if (!EditStringList(lines, caption)) return;
  SetObjectValue(&lines);
}
