// TMemDataSet: a dataset whose records live in memory (tests, small applications).
//
// Key API
//   FieldDefs().Add(name, type, size, required) before Open (or fields made in code: their
//   definitions are taken from them), then Open. The records stay while the dataset is closed
//   and reopened with the same definitions; changing the definitions empties it.
//   EmptyDataSet() removes every record. AppendRecord({"1", "Smith", ...}) appends and posts
//   one record, each text given to the field of the same position (SetText; "" is null).
//   GetReadOnly/SetReadOnly (published "ReadOnly"): CanModify() is false while set.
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

 private:
  bool FReadOnly = false;
  bool FHaveLayout = false;
  unsigned FLayoutVersion = 0;
  int64_t FNextKey = 0;
};
