// TDataSet: a cursor over records with fields, the edit state machine and its events.
//
// Key API
//   Opening      Open(), Close(), GetActive()/SetActive() (published "Active"; a form file's
//                value takes effect in Loaded), GetState(): dsInactive, dsBrowse, dsEdit, dsInsert.
//   Structure    FieldDefs() (what the store holds), Fields() (field objects in record order),
//                FieldCount(), FindField(name) (nullptr), FieldByName(name) (EDatabaseError
//                "Field 'X' not found"). Fields made in code before Open are used as they are;
//                otherwise Open creates one field per definition, owned by the dataset and
//                freed by Close.
//   Navigation   First, Last, Next, Prior, MoveBy(n) (returns the distance moved), GetRecNo /
//                SetRecNo (1-based, 0 when empty), GetRecordCount, Bof, Eof, IsEmpty,
//                Locate(fieldName, text, options). Every move first runs CheckBrowseMode.
//   Editing      Edit (on an empty dataset: Insert), Insert (before the current record), Append
//                (after the last), Post (links write their values, required fields are checked,
//                the store writes), Cancel, Delete, Refresh, UpdateRecord, CheckBrowseMode
//                (posts a modified record, cancels an unmodified one), CanModify(),
//                GetModified().
//   Order and    SortFields (published): "Name; Qty DESC", field names (in brackets when they
//   filter       hold a ';' or end in a word ASC or DESC), each optionally ASC or DESC; records
//                equal in them keep the store's own order. Text sorts with ASCII letters
//                folded to lower case, then by code point; nulls come first (last when DESC).
//                Filter (published) is a TFilterExpr text, applied while Filtered (published)
//                is set. SQL stores re-query with ORDER BY and a parameterised WHERE; the memory
//                dataset sorts (stably) and filters in memory. Changing either on an open dataset
//                first finishes an edit (posts, or raises and keeps it), checks the text
//                (EDatabaseError naming the field or the position; nothing changes), keeps the
//                current record where it is still shown, else goes to the first. A posted record
//                moves to its sorted place, and leaves the records shown when the filter no
//                longer passes it (the cursor goes to the record after it).
//                LocatePrefix(field, prefix): incremental search, as Locate with loPartialKey
//                and loCaseInsensitive; by binary search when the records are sorted on that
//                text field first.
//                GetBookmark / GotoBookmark: a record found again after the order changed (false
//                when it is no longer shown).
//   Controls     DisableControls / EnableControls (nested; links hear one data-set change at
//                the end), ControlsDisabled().
//   Events       BeforeOpen AfterOpen BeforeClose AfterClose BeforeInsert AfterInsert BeforeEdit
//                AfterEdit BeforePost AfterPost BeforeCancel AfterCancel BeforeDelete AfterDelete
//                BeforeScroll AfterScroll OnNewRecord (TDataSetNotifyEvent) and OnPostError
//                (TDataSetErrorEvent: answer daFail to raise, daAbort to abort silently, daRetry).
//   Failures     A failed Post (store error, required field, link error) raises and leaves the
//                dataset in its edit state with every value the user entered; nothing of the
//                failed write is kept.
//   Stores       A concrete dataset implements InternalOpen (fill FieldDefs and Records()),
//                InternalClose, InternalPost, InternalDelete, InternalRefresh, CanModify, and
//                calls CloseForDestroy() first in its destructor. A store that fetches its
//                records on demand overrides the Store* record access as a whole instead of
//                filling Records().
//                A store that sorts and filters implements InternalApplyView (shows SortOrder()
//                and ActiveFilter()), and may override StorePlace, StoreHide, StoreLocate,
//                StoreProbe and StoreOrderIsComparable.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/classes/Classes.h"
#include "platform/db/DBTypes.h"
#include "platform/db/DispatchList.h"
#include "platform/db/FieldDefs.h"
#include "platform/db/FilterExpr.h"

class TDataSet;
class TDataSource;
class TField;

using TDataSetNotifyEvent = TEvent<TDataSet*>;
using TDataSetErrorEvent = TEvent<TDataSet*, EDatabaseError&, TDataAction&>;

enum TLocateOption { loCaseInsensitive, loPartialKey };
VRQ_ENUM(TLocateOption, "loCaseInsensitive", "loPartialKey");
using TLocateOptions = SetOf<TLocateOption>;

class TDataSet : public TComponent {
  VRQ_CLASS(TDataSet, TComponent)
 public:
  explicit TDataSet(TComponent* AOwner);
  ~TDataSet() override;

  // --- opening ------------------------------------------------------------------------
  bool GetActive() const { return FState != dsInactive; }
  void SetActive(bool v);
  void Open() { SetActive(true); }
  void Close() { SetActive(false); }
  TDataSetState GetState() const { return FState; }
  TDataSetState State() const { return FState; }

  // --- structure ----------------------------------------------------------------------
  TFieldDefs& FieldDefs() { return FFieldDefs; }
  const TFieldDefs& FieldDefs() const { return FFieldDefs; }
  TFields& Fields() { return FFields; }
  const TFields& Fields() const { return FFields; }
  TFields& GetFields() { return FFields; }
  const TFields& GetFields() const { return FFields; }
  int FieldCount() const { return FFields.Count(); }
  TField* FindField(const std::string& name) const { return FFields.FindField(name); }
  TField* FieldByName(const std::string& name) const { return FFields.FieldByName(name); }

  // --- navigation ---------------------------------------------------------------------
  void First();
  void Last();
  void Next() { MoveBy(1); }
  void Prior() { MoveBy(-1); }
  int MoveBy(int distance);
  int GetRecNo() const;
  void SetRecNo(int v);
  int RecNo() const { return GetRecNo(); }
  int GetRecordCount() const;
  int RecordCount() const { return GetRecordCount(); }
  bool Bof() const { return FBof; }
  bool Eof() const { return FEof; }
  bool IsEmpty() const;
  // Moves to the first record whose field `fieldName` holds `value` (text in the field's edit
  // form; for text fields loCaseInsensitive and loPartialKey apply). False when none does.
  bool Locate(const std::string& fieldName, const std::string& value, TLocateOptions options = {});
  // Moves to the first record (in the order shown) whose text field starts with `prefix`,
  // letters without case; a non-text field is located by the value typed. False when none does
  // (and for an empty prefix).
  bool LocatePrefix(const std::string& fieldName, const std::string& prefix);

  // --- order, filter, bookmarks --------------------------------------------------------
  const std::string& GetSortFields() const { return FSortFields; }
  void SetSortFields(const std::string& v);
  const std::string& GetFilter() const { return FFilterText; }
  void SetFilter(const std::string& v);
  bool GetFiltered() const { return FFiltered; }
  void SetFiltered(bool v);
  struct TBookmark {
    int64_t Key = 0;
    bool Valid = false;
  };
  TBookmark GetBookmark() const;
  bool GotoBookmark(const TBookmark& b);

  // --- reading rows beside the current one (grids) ------------------------------------
  // Rows are the records in order, with a record being inserted as a row of its own at its
  // insert position. RowCount() counts them; CurrentRow() is the current one's (0-based, -1 when
  // none). SetReadRow(row) points the fields at that row for reading only (no move, no events;
  // the row being edited reads its edited values); SetReadRow(-1) returns them to the current
  // row. TReadRow does it for a scope.
  int RowCount() const;
  int CurrentRow() const;
  bool HasRow(int row) const;
  void SetReadRow(int row) { FReadRow = row; }
  class TReadRow {
   public:
    TReadRow(TDataSet* ds, int row) : FDataSet(ds) { ds->SetReadRow(row); }
    ~TReadRow() { FDataSet->SetReadRow(-1); }
    TReadRow(const TReadRow&) = delete;
    TReadRow& operator=(const TReadRow&) = delete;

   private:
    TDataSet* FDataSet;
  };

  // --- editing ------------------------------------------------------------------------
  void Edit();
  void Insert();
  void Append();
  void Post();
  void Cancel();
  void Delete();
  void Refresh();
  void UpdateRecord();
  void CheckBrowseMode();
  virtual bool CanModify() const { return true; }
  bool GetModified() const { return FModified; }
  bool Modified() const { return FModified; }

  // --- controls -----------------------------------------------------------------------
  void DisableControls();
  void EnableControls();
  bool ControlsDisabled() const { return FDisableCount > 0; }

  // --- checks (also used by fields, sources and stores) --------------------------------
  void CheckActive() const;
  void CheckInactive() const;

  // --- events -------------------------------------------------------------------------
#define VRQ_DATASET_EVENT(Name)                                               \
  TDataSetNotifyEvent Get##Name() const { return F##Name; }                   \
  void Set##Name(TDataSetNotifyEvent e) { F##Name = std::move(e); }
  VRQ_DATASET_EVENT(BeforeOpen)
  VRQ_DATASET_EVENT(AfterOpen)
  VRQ_DATASET_EVENT(BeforeClose)
  VRQ_DATASET_EVENT(AfterClose)
  VRQ_DATASET_EVENT(BeforeInsert)
  VRQ_DATASET_EVENT(AfterInsert)
  VRQ_DATASET_EVENT(BeforeEdit)
  VRQ_DATASET_EVENT(AfterEdit)
  VRQ_DATASET_EVENT(BeforePost)
  VRQ_DATASET_EVENT(AfterPost)
  VRQ_DATASET_EVENT(BeforeCancel)
  VRQ_DATASET_EVENT(AfterCancel)
  VRQ_DATASET_EVENT(BeforeDelete)
  VRQ_DATASET_EVENT(AfterDelete)
  VRQ_DATASET_EVENT(BeforeScroll)
  VRQ_DATASET_EVENT(AfterScroll)
  VRQ_DATASET_EVENT(OnNewRecord)
#undef VRQ_DATASET_EVENT
  TDataSetErrorEvent GetOnPostError() const { return FOnPostError; }
  void SetOnPostError(TDataSetErrorEvent e) { FOnPostError = std::move(e); }

 protected:
  // --- the store ----------------------------------------------------------------------
  // Fills FieldDefs() (unless the store keeps them) and Records(); each record holds one value
  // per field definition.
  virtual void InternalOpen() = 0;
  virtual void InternalClose() {}
  // Writes a record: an update when `old` is given (the record as it was), else an insert.
  // May complete `rec` (a generated key, values the store normalised). Must raise
  // EDatabaseError and keep nothing when the write fails.
  virtual void InternalPost(TRecordBuffer& rec, const TRecordBuffer* old);
  virtual void InternalDelete(const TRecordBuffer& rec);
  // Reloads the records from the store (raising leaves them as they were).
  virtual void InternalRefresh() {}
  // Initial values of a new record (all null here).
  virtual void InitRecord(TRecordBuffer& rec);

  // --- order and filter ---------------------------------------------------------------
  struct TSortField {
    TField* Field = nullptr;
    bool Descending = false;
  };
  // What the store must show: records in SortOrder() (empty: its own order) that ActiveFilter()
  // passes (none: all). Valid while the dataset is open.
  const std::vector<TSortField>& SortOrder() const { return FSortOrder; }
  const TFilterExpr* ActiveFilter() const { return FFilterExpr.get(); }
  // Records compared in SortOrder() (0 when equal in every sort field; the store breaks ties).
  int CompareRecords(const TRecordBuffer& a, const TRecordBuffer& b) const;
  static int CompareValues(const TFieldValue& a, const TFieldValue& b);
  // Bytes whose order (as unsigned bytes) is CompareRecords' order, for a record whose fields
  // each hold one kind of value (as a memory dataset's do): sorting by them needs no field
  // lookups or text folding per comparison.
  std::string SortKey(const TRecordBuffer& rec) const;
  // Shows the records again under SortOrder() and ActiveFilter() (also when opening, after the
  // fields are bound). Raising must leave the records as they were. By default it refuses.
  virtual void InternalApplyView();
  // After a post: the record at `index` no longer passes the filter and leaves the records
  // shown (the store keeps it; by default it is erased from Records()).
  virtual void StoreHide(int index) { StoreErase(index); }
  // After a post in a sorted dataset: moves the record at `index` to its place, returns where.
  // By default it stays.
  virtual int StorePlace(int index) { return index; }
  // Whether the records are in CompareRecords' order with text compared as it does (so that a
  // search may halve them).
  virtual bool StoreOrderIsComparable() const { return false; }
  // A record read only to be compared (a search halving the records): by default StoreRecord;
  // a store that fetches windows reads just that one. Valid until the next store call.
  virtual const TRecordBuffer& StoreProbe(int index) { return StoreRecord(index); }
  // Locate's search by a query: the index of the first record in the order shown that matches,
  // -1 when none does, kStoreScan to let Locate read the records one by one.
  static constexpr int kStoreScan = -2;
  virtual int StoreLocate(TField& f, const std::string& value, const TFieldValue& key,
                          TLocateOptions options);

  // --- record access ------------------------------------------------------------------
  // The dataset reaches its records only through these, by 0-based position. By default every
  // record lives in Records(). A store that fetches on demand overrides them all together and
  // leaves Records() empty; its answers may cost a read and may raise EDatabaseError, which
  // leaves the dataset where it was.
  virtual int StoreCount();                               // may be costly: it counts
  virtual bool StoreHas(int index);                       // a record at `index`? (cheap)
  virtual const TRecordBuffer& StoreRecord(int index);    // valid until the next store call
  virtual void StoreReplace(int index, TRecordBuffer&& rec);  // after the store wrote an update
  virtual void StoreInsert(int index, TRecordBuffer&& rec);   // after the store wrote an insert
  virtual void StoreErase(int index);                         // after the store deleted it
  virtual int StoreIndexOf(int64_t key);                  // position of a key, -1 when absent

  std::vector<TRecordBuffer>& Records() { return FRecords; }
  const std::vector<TRecordBuffer>& Records() const { return FRecords; }
  void Loaded() override;
  // Form files: the fields made in code (owned by the root) are written inside the dataset.
  void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) override;
  // Closes without user events while the concrete store is still whole.
  void CloseForDestroy();
  // After the store changed Records() behind the cursor's back: keeps the current position
  // where it still exists and tells the links that the data changed.
  void Resync();

 private:
  friend class TField;
  friend class TDataSource;

  // fields
  void AddField(TField* f);
  void RemoveField(TField* f);
  void FieldLayoutChanged();
  const TFieldValue& FieldData(int idx) const;
  TFieldValue& EditSlot(int idx);
  void FieldValueChanged(TField* f);
  void FocusFieldControl(TField* f);
  void BindFields();
  void DestroyDefaultFields();
  void CheckRequiredFields();
  void CheckCanModify() const;

  // sources
  void AddDataSource(TDataSource* ds);
  void RemoveDataSource(TDataSource* ds);
  void DataEvent(TDataEvent e, TField* field = nullptr, int distance = 0);
  void NotifySources(TDataEvent e, TField* field, int distance);

  void SetState(TDataSetState s);
  void DoOpen();
  void DoClose(bool withEvents);
  void BeginInsert(bool append);
  bool PostRecord();  // true when the filter no longer passes the posted record
  void MoveTo(int index);  // scroll events around a jump to a record index
  std::vector<TSortField> ParseSortFields(const std::string& text) const;
  void ChangeView(const std::string& sort, const std::string& filter, bool filtered);
  void OpenView();
  void CloseView();
  void PlacePosted(bool hide);

  TDataSetState FState = dsInactive;
  TFieldDefs FFieldDefs{this};
  TFields FFields;
  bool FDefaultFields = false;
  std::vector<TRecordBuffer> FRecords;
  int FCurrent = -1;        // index of the current record, -1 when none
  int FReadRow = -1;        // a row read beside the current one (SetReadRow), -1 when none
  int FInsertPos = 0;       // where a record being inserted will go
  TRecordBuffer FEditBuffer;
  TRecordBuffer FEditOrigin;  // the record as it was when editing began (the update's base)
  bool FModified = false;
  bool FBof = true;
  bool FEof = true;
  bool FStreamedActive = false;
  int FDisableCount = 0;
  TDataSetState FDisableState = dsInactive;
  TDispatchList<TDataSource> FDataSources;
  std::string FSortFields;
  std::string FFilterText;
  bool FFiltered = false;
  std::vector<TSortField> FSortOrder;
  std::unique_ptr<TFilterExpr> FFilterExpr;

  TDataSetNotifyEvent FBeforeOpen, FAfterOpen, FBeforeClose, FAfterClose, FBeforeInsert,
      FAfterInsert, FBeforeEdit, FAfterEdit, FBeforePost, FAfterPost, FBeforeCancel, FAfterCancel,
      FBeforeDelete, FAfterDelete, FBeforeScroll, FAfterScroll, FOnNewRecord;
  TDataSetErrorEvent FOnPostError;
};
