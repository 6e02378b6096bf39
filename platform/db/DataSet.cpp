#include "platform/db/DataSet.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/db/BooleanField.h"
#include "platform/db/DataSource.h"
#include "platform/db/DateTimeFields.h"
#include "platform/db/NumericFields.h"
#include "platform/db/StringFields.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Win1252.h"

namespace {

const TFieldValue kNullValue{};

TField* CreateDefaultField(const TFieldDef& def, TComponent* owner) {
  TField* f = nullptr;
  switch (def.DataType) {
    case ftString: f = new TStringField(owner); break;
    case ftWideString: f = new TWideStringField(owner); break;
    case ftMemo: f = new TMemoField(owner); break;
    case ftSmallint: f = new TSmallintField(owner); break;
    case ftInteger: f = new TIntegerField(owner); break;
    case ftWord: f = new TWordField(owner); break;
    case ftLargeint: f = new TLargeintField(owner); break;
    case ftBoolean: f = new TBooleanField(owner); break;
    case ftFloat: f = new TFloatField(owner); break;
    case ftCurrency: f = new TCurrencyField(owner); break;
    case ftBCD: f = new TBCDField(owner); break;
    case ftDate: f = new TDateField(owner); break;
    case ftTime: f = new TTimeField(owner); break;
    case ftDateTime: f = new TDateTimeField(owner); break;
    case ftUnknown: DatabaseError("Field '" + def.Name + "' is of an unknown type");
  }
  return f;
}

// Field types whose values a field object of another type can hold without loss.
bool CompatibleTypes(TFieldType field, TFieldType def) {
  if (field == def) return true;
  auto text = [](TFieldType t) { return t == ftString || t == ftWideString || t == ftMemo; };
  return text(field) && text(def);
}

}  // namespace

TDataSet::TDataSet(TComponent* AOwner) : TComponent(AOwner) {}

TDataSet::~TDataSet() {
  if (FState != dsInactive) {
    FState = dsInactive;
    NotifySources(deUpdateState, nullptr, 0);
  }
  while (TDataSource* ds = FDataSources.Last()) ds->SetDataSet(nullptr);
  for (TField* f : FFields.FItems) {
    f->FDataSet = nullptr;
    f->FFieldIdx = -1;
  }
  FFields.FItems.clear();
  DestroyComponents();
}

// --- checks ------------------------------------------------------------------------------

void TDataSet::CheckActive() const {
  if (FState == dsInactive) DatabaseError("Cannot perform this operation on a closed dataset");
}

void TDataSet::CheckInactive() const {
  if (FState != dsInactive) DatabaseError("Cannot perform this operation on an open dataset");
}

void TDataSet::CheckCanModify() const {
  if (!CanModify()) DatabaseError("Cannot modify a read-only dataset");
}

// --- fields ------------------------------------------------------------------------------

void TDataSet::AddField(TField* f) {
  FFields.FItems.push_back(f);
  f->FDataSet = this;
  f->FFieldIdx = -1;
}

void TDataSet::RemoveField(TField* f) {
  auto& v = FFields.FItems;
  v.erase(std::remove(v.begin(), v.end(), f), v.end());
  f->FDataSet = nullptr;
  f->FFieldIdx = -1;
  if (FState != dsInactive) {
    // A field freed while the dataset is open: links bound to it look their field up again
    // and end up unbound (the lookup fails), instead of keeping a dangling field.
    try {
      DataEvent(deLayoutChange);
    } catch (const Exception&) {
    }
  }
}

void TDataSet::FieldLayoutChanged() {
  if (FState != dsInactive) DataEvent(deLayoutChange);
}

int TDataSet::RowCount() const {
  if (!GetActive()) return 0;
  return const_cast<TDataSet*>(this)->StoreCount() + (FState == dsInsert ? 1 : 0);
}

int TDataSet::CurrentRow() const {
  if (!GetActive()) return -1;
  return FState == dsInsert ? FInsertPos : FCurrent;
}

bool TDataSet::HasRow(int row) const {
  if (!GetActive() || row < 0) return false;
  if (FState == dsInsert) {
    if (row == FInsertPos) return true;
    if (row > FInsertPos) --row;
  }
  return const_cast<TDataSet*>(this)->StoreHas(row);
}

const TFieldValue& TDataSet::FieldData(int idx) const {
  const TRecordBuffer* buf = nullptr;
  if (FReadRow >= 0 && FReadRow != CurrentRow()) {
    int rec = FState == dsInsert && FReadRow > FInsertPos ? FReadRow - 1 : FReadRow;
    auto* self = const_cast<TDataSet*>(this);
    if (self->StoreHas(rec)) buf = &self->StoreRecord(rec);
  } else if (IsEditState(FState)) buf = &FEditBuffer;
  else if (FState == dsBrowse && FCurrent >= 0) buf = &const_cast<TDataSet*>(this)->StoreRecord(FCurrent);
  if (!buf || idx < 0 || size_t(idx) >= buf->Values.size()) return kNullValue;
  return buf->Values[size_t(idx)];
}

TFieldValue& TDataSet::EditSlot(int idx) { return FEditBuffer.Values.at(size_t(idx)); }

void TDataSet::FieldValueChanged(TField* f) {
  FModified = true;
  DataEvent(deFieldChange, f);
}

void TDataSet::FocusFieldControl(TField* f) {
  if (FState != dsInactive) DataEvent(deFocusControl, f);
}

void TDataSet::BindFields() {
  FDefaultFields = FFields.Count() == 0;
  if (FDefaultFields) {
    for (int i = 0; i < FFieldDefs.Count(); ++i) {
      const TFieldDef& def = FFieldDefs[i];
      TField* f = CreateDefaultField(def, this);
      f->SetFieldName(def.Name);
      if (def.DataType == ftString || def.DataType == ftWideString || def.DataType == ftMemo ||
          def.DataType == ftBCD)
        f->SetSize(def.Size);
      f->SetRequired(def.Required);
      f->SetDataSet(this);
    }
  }
  for (TField* f : FFields.FItems) {
    int idx = FFieldDefs.IndexOf(f->GetFieldName());
    if (idx < 0) DatabaseError("Field '" + f->GetFieldName() + "' not found");
    TFieldType actual = FFieldDefs[idx].DataType;
    if (!CompatibleTypes(f->GetDataType(), actual))
      DatabaseError(std::string("Type mismatch for field '") + f->GetFieldName() + "', expecting: " +
                    FieldTypeName(f->GetDataType()) + " actual: " + FieldTypeName(actual));
    f->FFieldIdx = idx;
    f->SetSchemaRange(FFieldDefs[idx].Range);
  }
}

void TDataSet::DestroyDefaultFields() {
  for (TField* f : FFields.FItems) f->FFieldIdx = -1;
  if (!FDefaultFields) return;
  std::vector<TField*> owned;
  for (TField* f : FFields.FItems)
    if (f->Owner() == this) owned.push_back(f);
  for (TField* f : owned) delete f;
  FDefaultFields = false;
}

void TDataSet::CheckRequiredFields() {
  for (TField* f : FFields.FItems) {
    // Stored text the field cannot read is a value the store holds, kept as it is.
    if (f->GetRequired() && !f->GetReadOnly() && f->IsNull() && !f->GetForeignText()) {
      f->FocusControl();
      DatabaseError("Field '" + f->GetDisplayName() + "' must have a value");
    }
  }
}

// --- record access -----------------------------------------------------------------------

int TDataSet::StoreCount() { return int(FRecords.size()); }
bool TDataSet::StoreHas(int index) { return index >= 0 && size_t(index) < FRecords.size(); }
const TRecordBuffer& TDataSet::StoreRecord(int index) { return FRecords[size_t(index)]; }
void TDataSet::StoreReplace(int index, TRecordBuffer&& rec) { FRecords[size_t(index)] = std::move(rec); }

void TDataSet::StoreInsert(int index, TRecordBuffer&& rec) {
  FRecords.insert(FRecords.begin() + index, std::move(rec));
}

void TDataSet::StoreErase(int index) { FRecords.erase(FRecords.begin() + index); }

int TDataSet::StoreIndexOf(int64_t key) {
  for (size_t i = 0; i < FRecords.size(); ++i)
    if (FRecords[i].Key == key) return int(i);
  return -1;
}

int TDataSet::GetRecordCount() const {
  return GetActive() ? const_cast<TDataSet*>(this)->StoreCount() : 0;
}

bool TDataSet::IsEmpty() const {
  return !GetActive() || (FState != dsInsert && !const_cast<TDataSet*>(this)->StoreHas(0));
}

// --- sources and events ------------------------------------------------------------------

void TDataSet::AddDataSource(TDataSource* ds) { FDataSources.Add(ds); }
void TDataSet::RemoveDataSource(TDataSource* ds) { FDataSources.Remove(ds); }

void TDataSet::NotifySources(TDataEvent e, TField* field, int distance) {
  FDataSources.ForEach([&](TDataSource* ds) { ds->DataEvent(e, field, distance); });
}

void TDataSet::DataEvent(TDataEvent e, TField* field, int distance) {
  if (FDisableCount == 0) {
    NotifySources(e, field, distance);
    return;
  }
  switch (e) {
    case deUpdateState:
      // Opening and closing reach the links at once, so that no link keeps a field that is
      // about to be freed; other state changes wait for EnableControls.
      if (FState == dsInactive || FDisableState == dsInactive) {
        NotifySources(e, field, distance);
        FDisableState = FState;
      }
      break;
    case deUpdateRecord:
    case deCheckBrowseMode:
      // Pending edits of the controls still reach the record.
      NotifySources(e, field, distance);
      break;
    default:
      break;
  }
}

void TDataSet::DisableControls() {
  if (FDisableCount++ == 0) FDisableState = FState;
}

void TDataSet::EnableControls() {
  if (FDisableCount == 0) return;
  if (--FDisableCount > 0) return;
  if (FDisableState != FState) NotifySources(deUpdateState, nullptr, 0);
  if (FState != dsInactive) NotifySources(deDataSetChange, nullptr, 0);
}

void TDataSet::SetState(TDataSetState s) {
  if (s == FState) return;
  FState = s;
  FModified = false;
  DataEvent(deUpdateState);
}

// --- opening -----------------------------------------------------------------------------

void TDataSet::SetActive(bool v) {
  if (ComponentState().Contains(csLoading) || ComponentState().Contains(csReading)) {
    FStreamedActive = v;
    return;
  }
  if (v == GetActive()) return;
  if (v) DoOpen();
  else DoClose(true);
}

void TDataSet::Loaded() {
  inherited::Loaded();
  if (FStreamedActive) {
    FStreamedActive = false;
    SetActive(true);
  }
}

void TDataSet::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) {
  inherited::GetChildren(proc, root);
  for (TField* f : FFields.FItems)
    if (f->Owner() == root && f->Owner() != this) proc(f);
}

void TDataSet::DoOpen() {
  FBeforeOpen(this);
  bool any;
  try {
    InternalOpen();
    BindFields();
    OpenView();
    any = StoreHas(0);
    if (any) StoreRecord(0);
  } catch (...) {
    CloseView();
    DestroyDefaultFields();
    try {
      InternalClose();
    } catch (...) {
    }
    throw;
  }
  FCurrent = any ? 0 : -1;
  FBof = true;
  FEof = !any;
  FModified = false;
  SetState(dsBrowse);
  FAfterOpen(this);
}

void TDataSet::DoClose(bool withEvents) {
  if (withEvents) FBeforeClose(this);
  FEditBuffer = TRecordBuffer{};
  FEditOrigin = TRecordBuffer{};
  SetState(dsInactive);
  InternalClose();
  CloseView();
  DestroyDefaultFields();
  FCurrent = -1;
  FBof = FEof = true;
  if (withEvents) FAfterClose(this);
}

void TDataSet::CloseForDestroy() {
  Destroying();
  if (FState != dsInactive) DoClose(false);
}

// --- navigation --------------------------------------------------------------------------

void TDataSet::First() {
  CheckBrowseMode();
  FBeforeScroll(this);
  bool moved = FCurrent > 0;
  bool any = StoreHas(0);
  if (any) StoreRecord(0);  // a record that cannot be read raises before the cursor moves
  if (any) FCurrent = 0;
  FBof = true;
  FEof = !any;
  if (moved) DataEvent(deDataSetChange);
  FAfterScroll(this);
}

void TDataSet::Last() {
  CheckBrowseMode();
  FBeforeScroll(this);
  int last = StoreCount() - 1;
  if (last >= 0) StoreRecord(last);
  bool moved = FCurrent != last;
  FCurrent = last;
  FEof = true;
  FBof = last < 0;
  if (moved) DataEvent(deDataSetChange);
  FAfterScroll(this);
}

int TDataSet::MoveBy(int distance) {
  CheckBrowseMode();
  if (distance == 0) return 0;
  FBeforeScroll(this);
  int moved = 0;
  FBof = FEof = false;
  if (!StoreHas(0)) {
    FBof = FEof = true;
  } else {
    long long target = (long long)FCurrent + distance;
    if (target < 0) {
      target = 0;
      FBof = true;
    } else if (target > INT32_MAX || !StoreHas(int(target))) {
      target = StoreCount() - 1;
      FEof = true;
    }
    StoreRecord(int(target));
    moved = int(target - FCurrent);
    FCurrent = int(target);
  }
  if (moved != 0) DataEvent(deDataSetScroll, nullptr, moved);
  FAfterScroll(this);
  return moved;
}

int TDataSet::GetRecNo() const {
  if (FState == dsInactive) return 0;
  if (FState == dsInsert) return FInsertPos + 1;
  return FCurrent + 1;
}

void TDataSet::SetRecNo(int v) {
  CheckBrowseMode();
  if (!StoreHas(0)) return;
  if (v < 1) v = 1;
  if (!StoreHas(v - 1)) v = StoreCount();
  if (v - 1 != FCurrent) MoveBy(v - 1 - FCurrent);
}

void TDataSet::MoveTo(int index) {
  FBeforeScroll(this);
  bool moved = index != FCurrent;
  FCurrent = index;
  FBof = FEof = false;
  if (moved) DataEvent(deDataSetChange);
  FAfterScroll(this);
}

bool TDataSet::Locate(const std::string& fieldName, const std::string& value,
                      TLocateOptions options) {
  CheckBrowseMode();
  TField* f = FieldByName(fieldName);
  int idx = f->FFieldIdx;
  TFieldType t = f->GetDataType();
  bool text = t == ftString || t == ftWideString || t == ftMemo;
  TFieldValue key;
  if (!text) {
    try {
      key = f->ParseText(value);
    } catch (const EConvertError&) {
      return false;
    } catch (const EDatabaseError&) {
      return false;
    }
  }
  int found = StoreLocate(*f, value, key, options);
  if (found != kStoreScan) {
    if (found < 0) return false;
    MoveTo(found);
    return true;
  }
  bool nocase = options.Contains(loCaseInsensitive);
  bool partial = options.Contains(loPartialKey);
  for (int i = 0; StoreHas(i); ++i) {
    const TFieldValue& v = StoreRecord(i).Values[size_t(idx)];
    bool match;
    if (text) {
      const std::string* s = std::get_if<std::string>(&v);
      std::string have = s ? *s : std::string();
      if (value.empty()) {
        match = !s || s->empty();
      } else {
        if (partial && have.size() > value.size()) have.resize(value.size());
        match = nocase ? AnsiSameText(have, value) : have == value;
      }
    } else {
      match = v == key;
    }
    if (match) {
      MoveTo(i);
      return true;
    }
  }
  return false;
}

// --- editing -----------------------------------------------------------------------------

void TDataSet::InitRecord(TRecordBuffer& rec) {
  rec.Values.assign(size_t(FFieldDefs.Count()), TFieldValue{});
  rec.Key = 0;
}

void TDataSet::InternalPost(TRecordBuffer&, const TRecordBuffer*) {}
void TDataSet::InternalDelete(const TRecordBuffer&) {}

void TDataSet::Edit() {
  if (IsEditState(FState)) return;
  CheckActive();
  if (!StoreHas(0)) {
    Insert();
    return;
  }
  CheckBrowseMode();
  CheckCanModify();
  FBeforeEdit(this);
  FEditOrigin = StoreRecord(FCurrent);
  FEditBuffer = FEditOrigin;
  SetState(dsEdit);
  DataEvent(deRecordChange);
  FAfterEdit(this);
}

void TDataSet::BeginInsert(bool append) {
  CheckActive();
  CheckBrowseMode();
  CheckCanModify();
  FBeforeInsert(this);
  FBeforeScroll(this);
  FInsertPos = append || FCurrent < 0 ? StoreCount() : FCurrent;
  InitRecord(FEditBuffer);
  SetState(dsInsert);
  try {
    FOnNewRecord(this);
  } catch (...) {
    FEditBuffer = TRecordBuffer{};
    SetState(dsBrowse);
    DataEvent(deDataSetChange);
    throw;
  }
  FModified = false;
  FBof = FEof = false;
  DataEvent(deDataSetChange);
  FAfterInsert(this);
  FAfterScroll(this);
}

void TDataSet::Insert() { BeginInsert(false); }
void TDataSet::Append() { BeginInsert(true); }

void TDataSet::UpdateRecord() {
  if (!IsEditState(FState)) DatabaseError("Dataset not in edit or insert mode");
  DataEvent(deUpdateRecord);
}

bool TDataSet::PostRecord() {
  for (;;) {
    try {
      TRecordBuffer rec = FEditBuffer;
      bool hide;
      if (FState == dsEdit) {
        InternalPost(rec, &FEditOrigin);
        hide = FFilterExpr && !FFilterExpr->Matches(rec);
        StoreReplace(FCurrent, std::move(rec));
      } else {
        InternalPost(rec, nullptr);
        hide = FFilterExpr && !FFilterExpr->Matches(rec);
        StoreInsert(FInsertPos, std::move(rec));
        FCurrent = FInsertPos;
      }
      return hide;
    } catch (EDatabaseError& e) {
      TDataAction action = daFail;
      FOnPostError(this, e, action);
      if (action == daFail) throw;
      if (action == daAbort) Abort();
    }
  }
}

void TDataSet::Post() {
  CheckActive();
  UpdateRecord();
  DataEvent(deCheckBrowseMode);
  FBeforePost(this);
  CheckRequiredFields();
  bool hide = PostRecord();
  FEditBuffer = TRecordBuffer{};
  FEditOrigin = TRecordBuffer{};
  FBof = FEof = false;
  PlacePosted(hide);
  SetState(dsBrowse);
  DataEvent(deDataSetChange);
  FAfterPost(this);
}

void TDataSet::Cancel() {
  if (!IsEditState(FState)) return;
  DataEvent(deCheckBrowseMode);
  FBeforeCancel(this);
  bool wasInsert = FState == dsInsert;
  FEditBuffer = TRecordBuffer{};
  FEditOrigin = TRecordBuffer{};
  if (wasInsert) {
    FBof = FCurrent <= 0;
    FEof = !StoreHas(0);
  }
  SetState(dsBrowse);
  DataEvent(deDataSetChange);
  FAfterCancel(this);
}

void TDataSet::Delete() {
  CheckActive();
  if (FState == dsInsert) {
    Cancel();
    return;
  }
  if (!StoreHas(0)) DatabaseError("Cannot perform this operation on an empty dataset");
  CheckCanModify();
  DataEvent(deCheckBrowseMode);
  FBeforeDelete(this);
  FBeforeScroll(this);
  InternalDelete(FState == dsEdit ? FEditOrigin : StoreRecord(FCurrent));
  StoreErase(FCurrent);
  if (!StoreHas(FCurrent)) FCurrent = StoreCount() - 1;
  FEditBuffer = TRecordBuffer{};
  FEditOrigin = TRecordBuffer{};
  FBof = FCurrent <= 0;
  FEof = FCurrent < 0;
  if (FState != dsBrowse) SetState(dsBrowse);
  DataEvent(deDataSetChange);
  FAfterDelete(this);
  FAfterScroll(this);
}

void TDataSet::Refresh() {
  CheckBrowseMode();
  int64_t key = FCurrent >= 0 ? StoreRecord(FCurrent).Key : 0;
  int old = FCurrent;
  InternalRefresh();
  FCurrent = old >= 0 ? StoreIndexOf(key) : -1;
  if (FCurrent < 0 && StoreHas(0)) FCurrent = old <= 0 ? 0 : StoreHas(old) ? old : StoreCount() - 1;
  FBof = FCurrent <= 0;
  FEof = FCurrent < 0;
  DataEvent(deDataSetChange);
}

void TDataSet::Resync() {
  if (FState == dsInactive) return;
  if (FCurrent >= 0 && !StoreHas(FCurrent)) FCurrent = StoreCount() - 1;
  if (FCurrent < 0 && StoreHas(0)) FCurrent = 0;
  FBof = FCurrent <= 0;
  FEof = FCurrent < 0;
  DataEvent(deDataSetChange);
}

void TDataSet::CheckBrowseMode() {
  CheckActive();
  // Only an edit has anything for the links to finish; browsing moves tell no one.
  if (!IsEditState(FState)) return;
  DataEvent(deCheckBrowseMode);
  if (IsEditState(FState)) {
    UpdateRecord();
    if (FModified) Post();
    else Cancel();
  }
}

// --- order and filter --------------------------------------------------------------------

namespace {

bool IsTextField(const TField& f) {
  TFieldType t = f.GetDataType();
  return t == ftString || t == ftWideString || t == ftMemo;
}

unsigned char FoldAscii(unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }

// ASCII letters folded to lower case, then characters by code point: the order SQL engines give
// UTF-8 text under an ASCII case-insensitive collation.
int CompareText(const std::string& a, const std::string& b) {
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    unsigned char ca = FoldAscii(static_cast<unsigned char>(a[i]));
    unsigned char cb = FoldAscii(static_cast<unsigned char>(b[i]));
    if (ca != cb) return Win1252ToCodePoint(ca) < Win1252ToCodePoint(cb) ? -1 : 1;
  }
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

bool StartsWithFolded(const TFieldValue& v, const std::string& prefix) {
  const std::string* s = std::get_if<std::string>(&v);
  if (!s || s->size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (FoldAscii(static_cast<unsigned char>((*s)[i])) != FoldAscii(static_cast<unsigned char>(prefix[i])))
      return false;
  return true;
}

double NumberOf(const TFieldValue& v) {
  if (const int64_t* i = std::get_if<int64_t>(&v)) return double(*i);
  if (const double* d = std::get_if<double>(&v)) return *d;
  if (const Currency* c = std::get_if<Currency>(&v)) return c->ToDouble();
  return 0;
}

}  // namespace

int TDataSet::CompareValues(const TFieldValue& a, const TFieldValue& b) {
  bool na = IsNullValue(a), nb = IsNullValue(b);
  if (na || nb) return na == nb ? 0 : na ? -1 : 1;
  const std::string* sa = std::get_if<std::string>(&a);
  const std::string* sb = std::get_if<std::string>(&b);
  if (sa && sb) return CompareText(*sa, *sb);
  if (sa || sb) return sa ? 1 : -1;  // numbers before texts, as SQL engines order them
  if (const int64_t* ia = std::get_if<int64_t>(&a))
    if (const int64_t* ib = std::get_if<int64_t>(&b)) return *ia < *ib ? -1 : *ia > *ib ? 1 : 0;
  if (const Currency* ca = std::get_if<Currency>(&a))
    if (const Currency* cb = std::get_if<Currency>(&b))
      return ca->Raw() < cb->Raw() ? -1 : ca->Raw() > cb->Raw() ? 1 : 0;
  double da = NumberOf(a), db = NumberOf(b);
  return da < db ? -1 : da > db ? 1 : 0;
}

int TDataSet::CompareRecords(const TRecordBuffer& a, const TRecordBuffer& b) const {
  for (const TSortField& s : FSortOrder) {
    size_t slot = size_t(s.Field->FFieldIdx);
    int c = CompareValues(a.Values[slot], b.Values[slot]);
    if (c != 0) return s.Descending ? -c : c;
  }
  return 0;
}

namespace {

// Each byte's place in the text order (ASCII letters folded, then code points), from 1 up, so
// that 0 can end a text.
const std::array<unsigned char, 256>& TextRanks() {
  static const std::array<unsigned char, 256> ranks = [] {
    std::array<int, 256> bytes;
    for (int i = 0; i < 256; ++i) bytes[size_t(i)] = i;
    auto point = [](int b) { return Win1252ToCodePoint(FoldAscii(static_cast<unsigned char>(b))); };
    std::stable_sort(bytes.begin(), bytes.end(), [&](int a, int b) { return point(a) < point(b); });
    std::array<unsigned char, 256> r{};
    int rank = 0;
    for (size_t i = 0; i < 256; ++i) {
      if (i == 0 || point(bytes[i]) != point(bytes[i - 1])) ++rank;
      r[size_t(bytes[i])] = static_cast<unsigned char>(rank);
    }
    return r;
  }();
  return ranks;
}

void AppendBigEndian(std::string& out, uint64_t v) {
  for (int shift = 56; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

}  // namespace

std::string TDataSet::SortKey(const TRecordBuffer& rec) const {
  std::string key;
  for (const TSortField& s : FSortOrder) {
    size_t from = key.size();
    const TFieldValue& v = rec.Values[size_t(s.Field->FFieldIdx)];
    if (IsNullValue(v)) {
      key += '\0';
    } else if (const std::string* t = std::get_if<std::string>(&v)) {
      key += '\2';
      const auto& ranks = TextRanks();
      for (char c : *t) key += static_cast<char>(ranks[static_cast<unsigned char>(c)]);
      key += '\0';
    } else {
      key += '\1';
      uint64_t bits;
      if (const int64_t* i = std::get_if<int64_t>(&v)) {
        bits = uint64_t(*i) ^ 0x8000000000000000ULL;
      } else if (const Currency* c = std::get_if<Currency>(&v)) {
        bits = uint64_t(c->Raw()) ^ 0x8000000000000000ULL;
      } else {
        double d = NumberOf(v);
        if (d == 0) d = 0;  // -0 and 0 are equal
        std::memcpy(&bits, &d, sizeof bits);
        bits = bits & 0x8000000000000000ULL ? ~bits : bits | 0x8000000000000000ULL;
      }
      AppendBigEndian(key, bits);
    }
    if (s.Descending)
      for (size_t i = from; i < key.size(); ++i) key[i] = static_cast<char>(~key[i]);
  }
  return key;
}

void TDataSet::InternalApplyView() { DatabaseError("This dataset cannot be sorted or filtered"); }

int TDataSet::StoreLocate(TField&, const std::string&, const TFieldValue&, TLocateOptions) {
  return kStoreScan;
}

std::vector<TDataSet::TSortField> TDataSet::ParseSortFields(const std::string& text) const {
  std::vector<TSortField> order;
  size_t pos = 0;
  while (pos <= text.size()) {
    // One entry up to the next ';' outside brackets.
    size_t end = pos;
    bool bracket = false;
    for (; end < text.size() && (bracket || text[end] != ';'); ++end) {
      if (text[end] == '[') bracket = true;
      else if (text[end] == ']') bracket = false;
    }
    std::string entry = Trim(text.substr(pos, end - pos));
    pos = end + 1;
    if (entry.empty()) continue;
    TSortField s;
    std::string name = entry;
    size_t space = entry.find_last_of(" \t");
    if (space != std::string::npos) {
      std::string word = entry.substr(space + 1);
      if (AnsiSameText(word, "DESC") || AnsiSameText(word, "ASC")) {
        s.Descending = AnsiSameText(word, "DESC");
        name = Trim(entry.substr(0, space));
      }
    }
    if (name.size() >= 2 && name.front() == '[' && name.back() == ']') name = name.substr(1, name.size() - 2);
    s.Field = FindField(name);
    if (!s.Field) DatabaseError("SortFields: no field '" + name + "'");
    for (const TSortField& other : order)
      if (other.Field == s.Field) DatabaseError("SortFields: field '" + name + "' is given twice");
    order.push_back(s);
  }
  return order;
}

void TDataSet::OpenView() {
  FSortOrder = ParseSortFields(FSortFields);
  if (FFiltered && !Trim(FFilterText).empty())
    FFilterExpr = std::make_unique<TFilterExpr>(FFilterText, FFields);
  if (!FSortOrder.empty() || FFilterExpr) InternalApplyView();
}

void TDataSet::CloseView() {
  FSortOrder.clear();
  FFilterExpr.reset();
}

void TDataSet::ChangeView(const std::string& sort, const std::string& filter, bool filtered) {
  bool loading = ComponentState().Contains(csLoading) || ComponentState().Contains(csReading);
  if (FState == dsInactive || loading) {
    FSortFields = sort;
    FFilterText = filter;
    FFiltered = filtered;
    return;
  }
  // A filter text typed while Filtered is off (or Filtered set without a text) changes nothing
  // shown: an edit in progress is left alone.
  auto shown = [](const std::string& text, bool on) { return on && !Trim(text).empty() ? text : std::string(); };
  if (sort == FSortFields && shown(filter, filtered) == shown(FFilterText, FFiltered)) {
    FFilterText = filter;
    FFiltered = filtered;
    return;
  }
  // A text that is refused leaves an edit as it is; otherwise the edit is finished first, as a
  // move would: posted, or kept when the post is refused.
  std::vector<TSortField> order = ParseSortFields(sort);
  std::unique_ptr<TFilterExpr> expr;
  if (filtered && !Trim(filter).empty()) expr = std::make_unique<TFilterExpr>(filter, FFields);
  CheckBrowseMode();
  TBookmark mark = GetBookmark();
  std::swap(FSortOrder, order);
  std::swap(FFilterExpr, expr);
  try {
    InternalApplyView();
  } catch (...) {
    std::swap(FSortOrder, order);
    std::swap(FFilterExpr, expr);
    throw;
  }
  FSortFields = sort;
  FFilterText = filter;
  FFiltered = filtered;
  FCurrent = mark.Valid ? StoreIndexOf(mark.Key) : -1;
  if (FCurrent < 0 && StoreHas(0)) FCurrent = 0;
  FBof = FCurrent <= 0;
  FEof = FCurrent < 0;
  DataEvent(deDataSetChange);
}

void TDataSet::SetSortFields(const std::string& v) {
  if (v != FSortFields) ChangeView(v, FFilterText, FFiltered);
}

void TDataSet::SetFilter(const std::string& v) {
  if (v != FFilterText) ChangeView(FSortFields, v, FFiltered);
}

void TDataSet::SetFiltered(bool v) {
  if (v != FFiltered) ChangeView(FSortFields, FFilterText, v);
}

void TDataSet::PlacePosted(bool hide) {
  if (FCurrent < 0) return;
  try {
    if (hide) {
      StoreHide(FCurrent);
      if (!StoreHas(FCurrent)) FCurrent = StoreCount() - 1;
      FBof = FCurrent <= 0;
      FEof = FCurrent < 0;
    } else if (!FSortOrder.empty()) {
      FCurrent = StorePlace(FCurrent);
    }
  } catch (const EDatabaseError&) {
    // The record is written; a store that cannot read where it goes leaves it where it is.
  }
}

TDataSet::TBookmark TDataSet::GetBookmark() const {
  TBookmark b;
  if (FState == dsEdit) {
    b.Key = FEditOrigin.Key;
    b.Valid = true;
  } else if (FState == dsBrowse && FCurrent >= 0) {
    b.Key = const_cast<TDataSet*>(this)->StoreRecord(FCurrent).Key;
    b.Valid = true;
  }
  return b;
}

bool TDataSet::GotoBookmark(const TBookmark& b) {
  CheckBrowseMode();
  if (!b.Valid) return false;
  int index = StoreIndexOf(b.Key);
  if (index < 0) return false;
  StoreRecord(index);
  MoveTo(index);
  return true;
}

bool TDataSet::LocatePrefix(const std::string& fieldName, const std::string& prefix) {
  CheckBrowseMode();
  TField* f = FieldByName(fieldName);
  if (prefix.empty()) return false;  // nothing typed: nothing to find
  bool ascii = std::all_of(prefix.begin(), prefix.end(),
                           [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (!ascii || !IsTextField(*f) || FSortOrder.empty() ||
      FSortOrder[0].Field != f || !StoreOrderIsComparable())
    return Locate(fieldName, prefix, TLocateOptions{loPartialKey, loCaseInsensitive});
  // Sorted on this field first: the records starting with the prefix are one run. Find the
  // first record that is not before the run.
  size_t slot = size_t(f->FFieldIdx);
  bool desc = FSortOrder[0].Descending;
  TFieldValue key = prefix;
  auto before = [&](const TFieldValue& v) {
    if (StartsWithFolded(v, prefix)) return false;
    int c = CompareValues(v, key);
    return desc ? c > 0 : c < 0;
  };
  int lo = 0, hi = StoreCount();
  while (lo < hi) {
    int mid = lo + (hi - lo) / 2;
    if (before(StoreProbe(mid).Values[slot])) lo = mid + 1;
    else hi = mid;
  }
  if (!StoreHas(lo) || !StartsWithFolded(StoreRecord(lo).Values[slot], prefix)) return false;
  MoveTo(lo);
  return true;
}

VRQ_PUBLISH(TDataSet) {
  p.Prop("Active", &TDataSet::GetActive, &TDataSet::SetActive).Default(false);
  p.Prop("Filter", &TDataSet::GetFilter, &TDataSet::SetFilter);
  p.Prop("Filtered", &TDataSet::GetFiltered, &TDataSet::SetFiltered).Default(false);
  p.Prop("SortFields", &TDataSet::GetSortFields, &TDataSet::SetSortFields);
  p.Event("AfterCancel", &TDataSet::FAfterCancel);
  p.Event("AfterClose", &TDataSet::FAfterClose);
  p.Event("AfterDelete", &TDataSet::FAfterDelete);
  p.Event("AfterEdit", &TDataSet::FAfterEdit);
  p.Event("AfterInsert", &TDataSet::FAfterInsert);
  p.Event("AfterOpen", &TDataSet::FAfterOpen);
  p.Event("AfterPost", &TDataSet::FAfterPost);
  p.Event("AfterScroll", &TDataSet::FAfterScroll);
  p.Event("BeforeCancel", &TDataSet::FBeforeCancel);
  p.Event("BeforeClose", &TDataSet::FBeforeClose);
  p.Event("BeforeDelete", &TDataSet::FBeforeDelete);
  p.Event("BeforeEdit", &TDataSet::FBeforeEdit);
  p.Event("BeforeInsert", &TDataSet::FBeforeInsert);
  p.Event("BeforeOpen", &TDataSet::FBeforeOpen);
  p.Event("BeforePost", &TDataSet::FBeforePost);
  p.Event("BeforeScroll", &TDataSet::FBeforeScroll);
  p.Event("OnNewRecord", &TDataSet::FOnNewRecord);
  p.Event("OnPostError", &TDataSet::FOnPostError);
}
