#include "platform/dbctrls/FieldBinding.h"

#include "platform/controls/WinControl.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/rtl/Locale.h"

namespace {

bool IsLeftToRightField(const TField* F) {
  switch (F->GetDataType()) {
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftFloat:
    case ftCurrency:
    case ftBCD:
    case ftDate:
    case ftTime:
    case ftDateTime:
    case ftLargeint:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool DBUseRightToLeftAlignment(TControl* AControl, TField* AField) {
  return SysLocale.MiddleEast && AControl->GetBiDiMode() == bdRightToLeft &&
         !(AField && IsLeftToRightField(AField));
}

TFieldBinding::TFieldBinding(TControl* AControl, THandlers Handlers)
    : FControl(AControl), FLink(std::make_unique<TFieldDataLink>()) {
  FLink->SetControl(AControl);
  FLink->SetOnDataChange(std::move(Handlers.DataChange));
  FLink->SetOnEditingChange(std::move(Handlers.EditingChange));
  FLink->SetOnUpdateData(std::move(Handlers.UpdateData));
  FLink->SetOnActiveChange(std::move(Handlers.ActiveChange));
  // The dataset asks for the control of a field at fault (a required field left empty, a
  // refused value): the user goes on there.
  FLink->SetOnFocusControl([this](TObject*) {
    if (TWinControl* w = AsWindowed(FControl); w && w->CanFocus()) w->SetFocus();
  });
}

TFieldBinding::~TFieldBinding() {
  FLink->SetOnDataChange(nullptr);
  FLink->SetOnEditingChange(nullptr);
  FLink->SetOnUpdateData(nullptr);
  FLink->SetOnActiveChange(nullptr);
  FLink->SetOnFocusControl(nullptr);
}

void TFieldBinding::SetDataSource(TDataSource* Value) {
  if (!(FLink->GetDataSourceFixed() && FControl->ComponentState().Contains(csLoading)))
    FLink->SetDataSource(Value);
  if (Value) Value->FreeNotification(FControl);
}

bool TFieldBinding::SetReadOnly(bool Value) {
  if (FLink->GetReadOnly() == Value) return false;
  FLink->SetReadOnly(Value);
  return true;
}

void TFieldBinding::Notification(TComponent* AComponent, TOperation Operation) {
  if (Operation == opRemove && AComponent && AComponent == FLink->GetDataSource())
    SetDataSource(nullptr);
}

bool TFieldBinding::Dispatch(TMessage& Message) {
  if (Message.Msg != CM_GETDATALINK) return false;
  Message.Result = reinterpret_cast<LRESULT>(FLink.get());
  return true;
}
