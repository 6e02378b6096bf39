// Data links: how a data-aware control hears about its dataset and writes back to it.
//
// Key API
//   TDataLink       GetDataSource/SetDataSource, GetDataSourceFixed/SetDataSourceFixed,
//                   GetDataSet(), GetActive() (source enabled, dataset open), GetEditing()
//                   (dataset in edit or insert mode and the link not read-only),
//                   GetReadOnly/SetReadOnly, Edit() (asks the source to edit; returns
//                   GetEditing()), UpdateRecord() (writes pending values; while it runs, field
//                   changes are not echoed back to this link), ExecuteAction / UpdateAction (a
//                   dataset action targets the link's data source). Descendants override the
//                   protected hooks ActiveChanged, EditingChanged, RecordChanged(field),
//                   DataSetChanged, DataSetScrolled(distance), LayoutChanged, UpdateData,
//                   CheckBrowseMode (before an edit is posted or cancelled, also by a move;
//                   a browsing dataset's moves do not call it), FocusControl.
//   TFieldDataLink  one field for one control: GetFieldName/SetFieldName, GetField(),
//                   GetControl/SetControl, GetCanModify() (not read-only, the field can be
//                   modified and holds no stored text it cannot read), GetEditing() (the
//                   base's and CanModify), Edit() (only when it can modify), Modified() (marks
//                   pending), GetModified(), Reset() (re-reads: data change, mark cleared).
//                   Handlers (sender: the link): OnDataChange (record moved, record re-read,
//                   entering edit mode, this field changed by someone else, Reset),
//                   OnEditingChange (editing state changed), OnUpdateData (called by
//                   UpdateRecord only when marked; the mark is cleared afterwards),
//                   OnActiveChange (dataset opened or closed; on opening it runs after the field
//                   is bound and before the first data change).
#pragma once
#include <string>

#include "platform/classes/Classes.h"
#include "platform/db/DBTypes.h"

class TDataSet;
class TDataSource;
class TField;

class TDataLink : public TPersistent {
  VRQ_CLASS(TDataLink, TPersistent)
 public:
  TDataLink();
  ~TDataLink() override;

  TDataSource* GetDataSource() const { return FDataSource; }
  void SetDataSource(TDataSource* ds);
  TDataSource* DataSource() const { return FDataSource; }
  bool GetDataSourceFixed() const { return FDataSourceFixed; }
  void SetDataSourceFixed(bool v) { FDataSourceFixed = v; }
  TDataSet* GetDataSet() const;
  TDataSet* DataSet() const { return GetDataSet(); }
  bool GetActive() const { return FActive; }
  bool Active() const { return FActive; }
  virtual bool GetEditing() const { return FEditing; }
  bool Editing() const { return GetEditing(); }
  bool GetReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool v);
  bool ReadOnly() const { return FReadOnly; }

  virtual bool Edit();
  void UpdateRecord();
  virtual bool ExecuteAction(TBasicAction* action);
  virtual bool UpdateAction(TBasicAction* action);

 protected:
  virtual void ActiveChanged() {}
  virtual void CheckBrowseMode() {}
  virtual void DataSetChanged() { RecordChanged(nullptr); }
  virtual void DataSetScrolled(int) { DataSetChanged(); }
  virtual void EditingChanged() {}
  virtual void FocusControl(TField*) {}
  virtual void LayoutChanged() { DataSetChanged(); }
  virtual void RecordChanged(TField*) {}
  virtual void UpdateData() {}

 private:
  friend class TDataSource;
  void DataEvent(TDataEvent e, TField* field, int distance);
  void UpdateState();
  void SetActive(bool v);
  void SetEditing(bool v);

  TDataSource* FDataSource = nullptr;
  bool FDataSourceFixed = false;
  bool FReadOnly = false;
  bool FActive = false;
  bool FEditing = false;
  bool FUpdating = false;
};

class TFieldDataLink : public TDataLink {
  VRQ_CLASS(TFieldDataLink, TDataLink)
 public:
  TFieldDataLink();

  TField* GetField() const { return FField; }
  TField* Field() const { return FField; }
  const std::string& GetFieldName() const { return FFieldName; }
  void SetFieldName(const std::string& v);
  const std::string& FieldName() const { return FFieldName; }
  TComponent* GetControl() const { return FControl; }
  void SetControl(TComponent* c) { FControl = c; }
  TComponent* Control() const { return FControl; }
  bool GetCanModify() const;
  bool CanModify() const { return GetCanModify(); }
  bool GetEditing() const override { return FEditing; }
  bool GetModified() const { return FModified; }

  bool Edit() override;
  void Modified() { FModified = true; }
  void Reset() { RecordChanged(nullptr); }

  TNotifyEvent GetOnDataChange() const { return FOnDataChange; }
  void SetOnDataChange(TNotifyEvent e) { FOnDataChange = std::move(e); }
  TNotifyEvent GetOnEditingChange() const { return FOnEditingChange; }
  void SetOnEditingChange(TNotifyEvent e) { FOnEditingChange = std::move(e); }
  TNotifyEvent GetOnUpdateData() const { return FOnUpdateData; }
  void SetOnUpdateData(TNotifyEvent e) { FOnUpdateData = std::move(e); }
  TNotifyEvent GetOnActiveChange() const { return FOnActiveChange; }
  void SetOnActiveChange(TNotifyEvent e) { FOnActiveChange = std::move(e); }
  // Asked for by the dataset (a required field left empty, TField::FocusControl) when this
  // link's field should take the focus; the control binds it to its focus routine.
  TNotifyEvent GetOnFocusControl() const { return FOnFocusControl; }
  void SetOnFocusControl(TNotifyEvent e) { FOnFocusControl = std::move(e); }

 protected:
  void ActiveChanged() override;
  void EditingChanged() override;
  void FocusControl(TField* field) override;
  void LayoutChanged() override;
  void RecordChanged(TField* field) override;
  void UpdateData() override;

 private:
  // Looks the field up again; a bound link re-reads it.
  void UpdateField();
  void SetFieldEditing(bool v);

  TField* FField = nullptr;
  std::string FFieldName;
  TComponent* FControl = nullptr;
  bool FEditing = false;
  bool FModified = false;
  TNotifyEvent FOnDataChange;
  TNotifyEvent FOnEditingChange;
  TNotifyEvent FOnUpdateData;
  TNotifyEvent FOnActiveChange;
  TNotifyEvent FOnFocusControl;
};
