#include "platform/db/DataLink.h"

#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"

// --- TDataLink ---------------------------------------------------------------------------

TDataLink::TDataLink() = default;

TDataLink::~TDataLink() {
  if (FDataSource) FDataSource->RemoveLink(this);
  FDataSource = nullptr;
}

TDataSet* TDataLink::GetDataSet() const { return FDataSource ? FDataSource->GetDataSet() : nullptr; }

void TDataLink::SetDataSource(TDataSource* ds) {
  if (ds == FDataSource) return;
  if (FDataSourceFixed) DatabaseError("The data source of this link cannot be changed");
  if (FDataSource) {
    FDataSource->RemoveLink(this);
    FDataSource = nullptr;
    UpdateState();
  }
  FDataSource = ds;
  if (ds) ds->AddLink(this);
  UpdateState();
}

void TDataLink::SetReadOnly(bool v) {
  if (v == FReadOnly) return;
  FReadOnly = v;
  UpdateState();
}

void TDataLink::UpdateState() {
  SetActive(FDataSource && FDataSource->GetState() != dsInactive);
  SetEditing(FDataSource && IsEditState(FDataSource->GetState()) && !FReadOnly);
}

void TDataLink::SetActive(bool v) {
  if (v == FActive) return;
  FActive = v;
  ActiveChanged();
}

void TDataLink::SetEditing(bool v) {
  if (v == FEditing) return;
  FEditing = v;
  EditingChanged();
}

bool TDataLink::Edit() {
  if (!FReadOnly && FDataSource) FDataSource->Edit();
  return FEditing;
}

void TDataLink::UpdateRecord() {
  FUpdating = true;
  try {
    UpdateData();
  } catch (...) {
    FUpdating = false;
    throw;
  }
  FUpdating = false;
}

bool TDataLink::ExecuteAction(TBasicAction* action) {
  if (!action || !FDataSource || !action->HandlesTarget(FDataSource)) return false;
  action->ExecuteTarget(FDataSource);
  return true;
}

bool TDataLink::UpdateAction(TBasicAction* action) {
  if (!action || !FDataSource || !action->HandlesTarget(FDataSource)) return false;
  action->UpdateTarget(FDataSource);
  return true;
}

void TDataLink::DataEvent(TDataEvent e, TField* field, int distance) {
  if (e == deUpdateState) {
    UpdateState();
    return;
  }
  if (!FActive) return;
  switch (e) {
    case deFieldChange:
    case deRecordChange:
      if (!FUpdating) RecordChanged(field);
      break;
    case deDataSetChange: DataSetChanged(); break;
    case deDataSetScroll: DataSetScrolled(distance); break;
    case deLayoutChange: LayoutChanged(); break;
    case deUpdateRecord: UpdateRecord(); break;
    case deCheckBrowseMode: CheckBrowseMode(); break;
    case deFocusControl: FocusControl(field); break;
    case deUpdateState: break;
  }
}

// --- TFieldDataLink ----------------------------------------------------------------------

TFieldDataLink::TFieldDataLink() = default;

void TFieldDataLink::SetFieldName(const std::string& v) {
  if (v == FFieldName) return;
  FFieldName = v;
  UpdateField();
}

// A field showing stored text it cannot read (GetForeignText) is not edited through a control:
// the text stays as it is, whatever the user passes through.
bool TFieldDataLink::GetCanModify() const {
  return !GetReadOnly() && FField && FField->CanModify() && !FField->GetForeignText();
}

bool TFieldDataLink::Edit() {
  if (GetCanModify()) TDataLink::Edit();
  return FEditing;
}

void TFieldDataLink::UpdateField() {
  TField* old = FField;
  FField = nullptr;  // a failing lookup leaves no stale field behind
  TField* f = nullptr;
  if (GetActive() && !FFieldName.empty()) f = GetDataSet()->FieldByName(FFieldName);
  FField = f;
  if (f || old) {
    EditingChanged();
    RecordChanged(nullptr);
  }
}

void TFieldDataLink::ActiveChanged() {
  // The control hears about the new dataset after its field is bound and before the field is
  // first read, so that it can refuse a field of the wrong type without reading it.
  TField* old = FField;
  FField = nullptr;
  if (GetActive() && !FFieldName.empty()) FField = GetDataSet()->FieldByName(FFieldName);
  EditingChanged();
  FOnActiveChange(this);
  if (FField || old) RecordChanged(nullptr);
}

void TFieldDataLink::LayoutChanged() { UpdateField(); }

void TFieldDataLink::EditingChanged() { SetFieldEditing(TDataLink::GetEditing() && GetCanModify()); }

void TFieldDataLink::SetFieldEditing(bool v) {
  if (v == FEditing) return;
  FEditing = v;
  FModified = false;
  FOnEditingChange(this);
}

void TFieldDataLink::RecordChanged(TField* field) {
  if (field && field != FField) return;
  FOnDataChange(this);
  FModified = false;
}

void TFieldDataLink::UpdateData() {
  if (!FModified) return;
  if (FField) FOnUpdateData(this);
  FModified = false;
}

void TFieldDataLink::FocusControl(TField* field) {
  if (field && field == FField) FOnFocusControl(this);
}

VRQ_PUBLISH(TDataLink) {}
VRQ_PUBLISH(TFieldDataLink) {}
