#include "platform/db/DataSource.h"

#include <algorithm>

#include "platform/db/DataLink.h"
#include "platform/db/DataSet.h"

TDataSource::TDataSource(TComponent* AOwner) : TComponent(AOwner) {}

TDataSource::~TDataSource() {
  while (TDataLink* l = FLinks.Last()) {
    FLinks.Remove(l);
    l->FDataSource = nullptr;
    l->UpdateState();
  }
  if (FDataSet) FDataSet->RemoveDataSource(this);
  FDataSet = nullptr;
}

void TDataSource::SetDataSet(TDataSet* ds) {
  if (ds == FDataSet) return;
  if (FDataSet) {
    // The links leave the old dataset first, so that they bind afresh to the new one.
    FDataSet->RemoveDataSource(this);
    FDataSet->RemoveFreeNotification(this);
    FDataSet = nullptr;
    UpdateState();
  }
  FDataSet = ds;
  if (ds) {
    ds->AddDataSource(this);
    ds->FreeNotification(this);
  }
  UpdateState();
}

void TDataSource::SetEnabled(bool v) {
  if (v == FEnabled) return;
  FEnabled = v;
  UpdateState();
}

void TDataSource::Edit() {
  if (FAutoEdit && FDataSet && FState == dsBrowse) FDataSet->Edit();
}

bool TDataSource::IsLinkedTo(const TDataSet* ds) const { return ds && ds == FDataSet; }

void TDataSource::Notification(TComponent* c, TOperation op) {
  inherited::Notification(c, op);
  if (op == opRemove && c == FDataSet) SetDataSet(nullptr);
}

void TDataSource::AddLink(TDataLink* l) { FLinks.Add(l); }
void TDataSource::RemoveLink(TDataLink* l) { FLinks.Remove(l); }

void TDataSource::NotifyLinks(TDataEvent e, TField* field, int distance) {
  FLinks.ForEach([&](TDataLink* l) { l->DataEvent(e, field, distance); });
}

void TDataSource::UpdateState() {
  TDataSetState s = FEnabled && FDataSet ? FDataSet->GetState() : dsInactive;
  if (s == FState) return;
  bool opened = FState == dsInactive;
  FState = s;
  NotifyLinks(deUpdateState, nullptr, 0);
  FOnStateChange(this);
  if (opened) FOnDataChange(this, nullptr);
}

void TDataSource::DataEvent(TDataEvent e, TField* field, int distance) {
  if (e == deUpdateState) {
    UpdateState();
    return;
  }
  if (FState == dsInactive) return;
  NotifyLinks(e, field, distance);
  switch (e) {
    case deFieldChange: FOnDataChange(this, field); break;
    case deRecordChange:
    case deDataSetChange:
    case deDataSetScroll:
    case deLayoutChange: FOnDataChange(this, nullptr); break;
    case deUpdateRecord: FOnUpdateData(this); break;
    default: break;
  }
}

VRQ_PUBLISH(TDataSource) {
  p.Prop("AutoEdit", &TDataSource::GetAutoEdit, &TDataSource::SetAutoEdit).Default(true);
  p.Prop("DataSet", &TDataSource::GetDataSet, &TDataSource::SetDataSet);
  p.Prop("Enabled", &TDataSource::GetEnabled, &TDataSource::SetEnabled).Default(true);
  p.Event("OnDataChange", &TDataSource::FOnDataChange);
  p.Event("OnStateChange", &TDataSource::FOnStateChange);
  p.Event("OnUpdateData", &TDataSource::FOnUpdateData);
}
