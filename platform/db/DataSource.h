// TDataSource: connects data-aware controls (through their data links) to a dataset.
//
// Key API
//   GetDataSet/SetDataSet (published "DataSet"), GetAutoEdit/SetAutoEdit (published "AutoEdit",
//   default true), GetEnabled/SetEnabled (published "Enabled", default true; a disabled source
//   makes its links inactive), GetState() (the dataset's state as the links see it), Edit()
//   (puts a browsing dataset into edit mode when AutoEdit), IsLinkedTo(dataset), LinkCount().
//   Events: OnDataChange(Sender, Field) (Field null for record, scroll, open and layout
//   changes), OnStateChange(Sender), OnUpdateData(Sender) (before a record is written).
#pragma once
#include <vector>

#include "platform/classes/Classes.h"
#include "platform/db/DBTypes.h"
#include "platform/db/DispatchList.h"

class TDataLink;
class TDataSet;
class TField;

using TDataChangeEvent = TEvent<TObject*, TField*>;

class TDataSource : public TComponent {
  VRQ_CLASS(TDataSource, TComponent)
 public:
  explicit TDataSource(TComponent* AOwner);
  ~TDataSource() override;

  TDataSet* GetDataSet() const { return FDataSet; }
  void SetDataSet(TDataSet* ds);
  TDataSet* DataSet() const { return FDataSet; }
  bool GetAutoEdit() const { return FAutoEdit; }
  void SetAutoEdit(bool v) { FAutoEdit = v; }
  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool v);
  TDataSetState GetState() const { return FState; }
  TDataSetState State() const { return FState; }
  void Edit();
  bool IsLinkedTo(const TDataSet* ds) const;
  int LinkCount() const { return int(FLinks.Count()); }

  TDataChangeEvent GetOnDataChange() const { return FOnDataChange; }
  void SetOnDataChange(TDataChangeEvent e) { FOnDataChange = std::move(e); }
  TNotifyEvent GetOnStateChange() const { return FOnStateChange; }
  void SetOnStateChange(TNotifyEvent e) { FOnStateChange = std::move(e); }
  TNotifyEvent GetOnUpdateData() const { return FOnUpdateData; }
  void SetOnUpdateData(TNotifyEvent e) { FOnUpdateData = std::move(e); }

 protected:
  void Notification(TComponent* c, TOperation op) override;

 private:
  friend class TDataSet;
  friend class TDataLink;
  void DataEvent(TDataEvent e, TField* field, int distance);
  void UpdateState();
  void NotifyLinks(TDataEvent e, TField* field, int distance);
  void AddLink(TDataLink* l);
  void RemoveLink(TDataLink* l);

  TDataSet* FDataSet = nullptr;
  bool FAutoEdit = true;
  bool FEnabled = true;
  TDataSetState FState = dsInactive;
  TDispatchList<TDataLink> FLinks;
  TDataChangeEvent FOnDataChange;
  TNotifyEvent FOnStateChange;
  TNotifyEvent FOnUpdateData;
};
