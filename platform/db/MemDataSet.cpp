#include "platform/db/MemDataSet.h"

#include <algorithm>

#include "platform/db/Field.h"

TMemDataSet::TMemDataSet(TComponent* AOwner) : TDataSet(AOwner) {}

TMemDataSet::~TMemDataSet() { CloseForDestroy(); }

void TMemDataSet::InternalOpen() {
  TFieldDefs& defs = FieldDefs();
  if (defs.Count() == 0) {
    for (int i = 0; i < Fields().Count(); ++i) {
      TField* f = Fields()[i];
      int size = f->GetDataType() == ftString || f->GetDataType() == ftWideString ||
                         f->GetDataType() == ftBCD
                     ? f->GetSize()
                     : 0;
      defs.Add(f->GetFieldName(), f->GetDataType(), size, f->GetRequired());
    }
  }
  if (defs.Count() == 0) DatabaseError("Cannot open a dataset without field definitions");
  if (!FHaveLayout || FLayoutVersion != defs.Version()) {
    Records().clear();
    FHaveLayout = true;
    FLayoutVersion = defs.Version();
  }
}

void TMemDataSet::InternalPost(TRecordBuffer& rec, const TRecordBuffer* old) {
  if (!old) rec.Key = ++FNextKey;
}

void TMemDataSet::InternalClose() {
  FViewed = false;
  FView.clear();
}

void TMemDataSet::InternalRefresh() {
  if (FViewed) InternalApplyView();
}

bool TMemDataSet::ShownBefore(size_t a, size_t b) const {
  int c = CompareRecords(Records()[a], Records()[b]);
  return c != 0 ? c < 0 : a < b;
}

void TMemDataSet::InternalApplyView() {
  std::vector<size_t> view;
  const TFilterExpr* filter = ActiveFilter();
  const std::vector<TRecordBuffer>& records = Records();
  for (size_t i = 0; i < records.size(); ++i)
    if (!filter || filter->Matches(records[i])) view.push_back(i);
  if (!SortOrder().empty()) {
    // Ties in the order made: the position is the second half of each pair.
    std::vector<std::pair<std::string, size_t>> keyed;
    keyed.reserve(view.size());
    for (size_t i : view) keyed.emplace_back(SortKey(records[i]), i);
    std::sort(keyed.begin(), keyed.end());
    for (size_t i = 0; i < keyed.size(); ++i) view[i] = keyed[i].second;
  }
  FView = std::move(view);
  FViewed = filter || !SortOrder().empty();
  if (!FViewed) FView.clear();
}

int TMemDataSet::StoreCount() { return FViewed ? int(FView.size()) : inherited::StoreCount(); }

bool TMemDataSet::StoreHas(int index) {
  if (!FViewed) return inherited::StoreHas(index);
  return index >= 0 && size_t(index) < FView.size();
}

const TRecordBuffer& TMemDataSet::StoreRecord(int index) {
  return FViewed ? Records()[FView[size_t(index)]] : inherited::StoreRecord(index);
}

void TMemDataSet::StoreReplace(int index, TRecordBuffer&& rec) {
  if (!FViewed) return inherited::StoreReplace(index, std::move(rec));
  Records()[FView[size_t(index)]] = std::move(rec);
}

void TMemDataSet::StoreInsert(int index, TRecordBuffer&& rec) {
  if (!FViewed) return inherited::StoreInsert(index, std::move(rec));
  // Kept in Records() just before the record it was inserted before, so that the order made
  // stays the order the user saw; an appended one goes last.
  std::vector<TRecordBuffer>& records = Records();
  size_t at = size_t(index) < FView.size() ? FView[size_t(index)] : records.size();
  records.insert(records.begin() + ptrdiff_t(at), std::move(rec));
  for (size_t& pos : FView)
    if (pos >= at) ++pos;
  FView.insert(FView.begin() + index, at);
}

void TMemDataSet::StoreErase(int index) {
  if (!FViewed) return inherited::StoreErase(index);
  size_t at = FView[size_t(index)];
  Records().erase(Records().begin() + ptrdiff_t(at));
  FView.erase(FView.begin() + index);
  for (size_t& pos : FView)
    if (pos > at) --pos;
}

int TMemDataSet::StoreIndexOf(int64_t key) {
  if (!FViewed) return inherited::StoreIndexOf(key);
  for (size_t i = 0; i < FView.size(); ++i)
    if (Records()[FView[i]].Key == key) return int(i);
  return -1;
}

void TMemDataSet::StoreHide(int index) {
  if (!FViewed) return inherited::StoreHide(index);
  FView.erase(FView.begin() + index);
}

int TMemDataSet::StorePlace(int index) {
  if (!FViewed || SortOrder().empty()) return index;
  size_t at = FView[size_t(index)];
  FView.erase(FView.begin() + index);
  auto it = std::upper_bound(FView.begin(), FView.end(), at,
                             [this](size_t a, size_t b) { return ShownBefore(a, b); });
  int placed = int(it - FView.begin());
  FView.insert(it, at);
  return placed;
}

void TMemDataSet::EmptyDataSet() {
  if (GetActive()) {
    Cancel();
    Records().clear();
    FView.clear();
    Resync();
  } else {
    Records().clear();
    FView.clear();
  }
}

void TMemDataSet::AppendRecord(const std::vector<std::string>& texts) {
  Append();
  try {
    for (size_t i = 0; i < texts.size() && int(i) < Fields().Count(); ++i)
      Fields()[int(i)]->SetText(texts[i]);
    Post();
  } catch (...) {
    Cancel();
    throw;
  }
}

VRQ_PUBLISH(TMemDataSet) {
  // Its fields and records are made by the program, so a form file could never open it again:
  // it is read closed.
  p.Prop("Active", &TMemDataSet::GetActive, &TMemDataSet::SetActive).Default(false).Stored(false);
  p.Prop("ReadOnly", &TMemDataSet::GetReadOnly, &TMemDataSet::SetReadOnly).Default(false);
}
