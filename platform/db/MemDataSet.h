// TMemDataSet: a dataset whose records live in memory (tests, small applications).
//
// Key API
//   FieldDefs().Add(name, type, size, required) before Open (or fields made in code: their
//   definitions are taken from them), then Open. The records stay while the dataset is closed
//   and reopened with the same definitions; changing the definitions empties it.
//   EmptyDataSet() removes every record. AppendRecord({"1", "Smith", ...}) appends and posts
//   one record, each text given to the field of the same position (SetText; "" is null).
//   GetReadOnly/SetReadOnly (published "ReadOnly"): CanModify() is false while set.
//   SortFields and Filter work in memory: the records stay in the order they were made, and
//   a list of positions gives those shown, in order (a stable sort; Refresh filters and sorts
//   again).
#pragma once
#include <string>
#include <vector>

#include "platform/db/DataSet.h"

class TMemDataSet : public TDataSet {
  VRQ_CLASS(TMemDataSet, TDataSet)
 public:
  explicit TMemDataSet(TComponent* AOwner);
  ~TMemDataSet() override;

  bool GetReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool v) { FReadOnly = v; }
  bool CanModify() const override { return !FReadOnly; }
  void EmptyDataSet();
  void AppendRecord(const std::vector<std::string>& texts);

 protected:
  void InternalOpen() override;
  void InternalPost(TRecordBuffer& rec, const TRecordBuffer* old) override;
  void InternalClose() override;
  void InternalRefresh() override;
  void InternalApplyView() override;

  int StoreCount() override;
  bool StoreHas(int index) override;
  const TRecordBuffer& StoreRecord(int index) override;
  void StoreReplace(int index, TRecordBuffer&& rec) override;
  void StoreInsert(int index, TRecordBuffer&& rec) override;
  void StoreErase(int index) override;
  int StoreIndexOf(int64_t key) override;
  void StoreHide(int index) override;
  int StorePlace(int index) override;
  bool StoreOrderIsComparable() const override { return true; }

 private:
  // In the order shown: sort fields, then the position in Records().
  bool ShownBefore(size_t a, size_t b) const;

  bool FViewed = false;        // sorted or filtered: FView gives the records shown
  std::vector<size_t> FView;   // positions in Records()
  bool FReadOnly = false;
  bool FHaveLayout = false;
  unsigned FLayoutVersion = 0;
  int64_t FNextKey = 0;
};
