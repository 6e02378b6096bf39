// TSQLiteDataSet: a table or a SELECT of an SQLite database as a dataset.
//
// Key API (published properties in brackets)
//   [DatabaseName]  a file (never created when missing), ":memory:" or a "file:" URI. The
//                   connection stays open while the dataset closes and reopens, so a memory
//                   database keeps its tables; changing the name closes it.
//   [TableName]     the table (or view) to show; any name works, it is always quoted. The row
//                   is found again by its rowid, or by the primary key of a WITHOUT ROWID table;
//                   a view, or a table with neither, is read-only.
//   [SQL]           instead of TableName: a single read-only statement (SELECT); such a dataset
//                   is read-only. Values for its parameters ("?", "?NNN", ":name", "@name",
//                   "$name") are given with SetParam and bound, never pasted into the text, when
//                   the dataset opens or refreshes: int64 as INTEGER, double as REAL, Currency as
//                   decimal text, strings as UTF-8 text, null (or a parameter not given) as NULL.
//                   A name or index the statement does not have raises EDatabaseError.
//   [ReadOnly]      opens the file read-only; CanModify() false.
//   [BusyTimeout]   milliseconds to wait for another connection's lock (default 1000).
//   ExecSQL(sql)    runs statements (Windows-1252 text) on the dataset's connection.
//   Connection()    the connection (opened on demand). Call FetchAll() before writing
//                   through it while a view or query is part-read.
//   FetchAll()      a view or query: reads the rows not read yet and ends the read.
// Column types map to field types as SQLiteTypes.h lists; NOT NULL without a default gives
// Required; the CHECK constraints in the table's schema text give a number column's field its
// range (TField::GetSchemaRange, read as CheckRange.h describes; the text is never run). Post, Insert and Delete are written with bound parameters inside a transaction
// (a savepoint when the connection is already in one); an update writes only the columns that
// changed, an insert leaves out null columns (so column defaults apply), and the row is read
// back afterwards (generated keys, defaults, values as stored). A failed write (constraint,
// busy or locked database, read-only file, I/O error) is rolled back and raises EDatabaseError
// with SQLite's message; the dataset keeps its edit or insert state and every value entered.
//
// A table is not read whole: the dataset keeps the keys of its records in the order shown
// (rowids, or the primary key's stored values in a table without rowid) and a window of
// records around the current one, fetched by bound key values. Rowids are read by an ordered
// scan only as far as navigation has needed so far (RecordCount, Last and Append count the
// records and read the last keys backwards; 8 bytes a record); a table without rowid shows
// its first window at open, reads the last keys backwards once counted, and the keys between
// with one ordered scan when a move or a search first reaches them. A record another
// connection deleted shows as all null until Refresh.
//
// A view, and a SQL query, is read by a forward cursor: opening reads the rows shown, moves
// read on as far as they go, RecordCount, Last and Locate read to the end; the rows read are
// kept. While part-read the cursor holds the database's read lock (in rollback-journal mode
// other connections' commits wait for it, and then fail as busy). FetchAll() reads the rest
// and lets the lock go; it runs by itself before ExecSQL on this dataset and, in
// rollback-journal mode, before any SQLite dataset of this process writes to the same file.
// A read that fails raises EDatabaseError: the rows read stay, and once rows have been read the
// rest cannot be read again until Refresh (never fewer rows reported as all).
//
// SortFields and Filter re-query: ORDER BY the quoted columns (text COLLATE NOCASE; ties in
// key order) and WHERE the filter with its values bound. A sorted table reads its keys in
// that order at once and windows by a bound IN list; filtered in rowid order it keeps the
// scans above, each with the filter's WHERE. A query is wrapped as SELECT * FROM (query) with
// the WHERE and ORDER BY outside. Locate on a table runs one bound query for the first match
// in the order shown (numbers and text; case-insensitive only for ASCII values, other texts
// and types are read record by record).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/DataSet.h"
#include "platform/db/sqlite/SQLite.h"

class TSQLiteDataSet : public TDataSet {
  VRQ_CLASS(TSQLiteDataSet, TDataSet)
 public:
  explicit TSQLiteDataSet(TComponent* AOwner);
  ~TSQLiteDataSet() override;

  const std::string& GetDatabaseName() const { return FDatabaseName; }
  void SetDatabaseName(const std::string& v);
  const std::string& GetTableName() const { return FTableName; }
  void SetTableName(const std::string& v);
  const std::string& GetSQL() const { return FSQL; }
  void SetSQL(const std::string& v);
  bool GetReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool v);
  int GetBusyTimeout() const { return FBusyTimeout; }
  void SetBusyTimeout(int v);

  void SetParam(const std::string& name, const TFieldValue& v);  // name with its prefix
  void SetParam(int index, const TFieldValue& v);                 // 1-based
  void ClearParams();

  bool CanModify() const override;
  void ExecSQL(const std::string& sql);
  TSQLiteConnection& Connection();
  void FetchAll();

 protected:
  void InternalOpen() override;
  void InternalClose() override;
  void InternalPost(TRecordBuffer& rec, const TRecordBuffer* old) override;
  void InternalDelete(const TRecordBuffer& rec) override;
  void InternalRefresh() override;
  // A new record holds the columns' literal defaults.
  void InitRecord(TRecordBuffer& rec) override;

  int StoreCount() override;
  bool StoreHas(int index) override;
  const TRecordBuffer& StoreRecord(int index) override;
  void StoreReplace(int index, TRecordBuffer&& rec) override;
  void StoreInsert(int index, TRecordBuffer&& rec) override;
  void StoreErase(int index) override;
  int StoreIndexOf(int64_t key) override;
  void InternalApplyView() override;
  int StorePlace(int index) override;
  bool StoreOrderIsComparable() const override { return true; }
  const TRecordBuffer& StoreProbe(int index) override;
  int StoreLocate(TField& f, const std::string& value, const TFieldValue& key,
                  TLocateOptions options) override;

 private:
  struct TColumn {
    std::string Name;  // UTF-8, as the database spells it
    TFieldType Type = ftUnknown;
    bool Key = false;  // part of the primary key
    // The column's default when the schema gives a plain literal (a number or a quoted text):
    // a new record starts with it. An expression (CURRENT_TIMESTAMP, (1+2)) is left to the
    // database, which applies it when the record is inserted without the column.
    TFieldValue Default;
  };

  void DescribeTable();
  // The value a new record starts with for a column's default (none unless a plain literal).
  TFieldValue LiteralDefault(const std::string& text, TFieldType type);
  void DescribeQuery(TSQLiteStatement& st, bool haveRow);
  void LoadRow(TSQLiteStatement& st, int first, TRecordBuffer& rec) const;
  void ReadColumn(TSQLiteStatement& st, int col, TFieldType type, TFieldValue& out) const;
  TFieldValue ReadValue(TSQLiteStatement& st, int col, int kind, TFieldType type,
                        TFieldValue& reuse) const;
  void BindValue(TSQLiteStatement& st, int idx, const TFieldValue& v, TFieldType type) const;
  std::string SelectSQL() const;
  std::string PkList() const;
  std::string KeyWhere() const;
  int BindKey(TSQLiteStatement& st, int first, const TRecordBuffer& rec) const;
  bool ReadBack(const TRecordBuffer& keyOf, TRecordBuffer& out);
  void BindParams(TSQLiteStatement& st) const;
  // The filter as " WHERE (...)" (its values appended to params) and the sort as
  // " ORDER BY ..." (with the rowid, when there is one, last); empty without them.
  std::string ViewWhere(std::vector<TFieldValue>& params) const;
  std::string ViewOrder() const;
  int64_t ValueKey(const TRecordBuffer& rec) const;
  void BindView(TSQLiteStatement& st, int first, const std::vector<TFieldValue>& params) const;
  std::string QueryText() const;
  template <class F>
  void InTransaction(F&& write);

  // The rowids in the order shown. Front holds those of the first positions, read by a
  // forward scan of the rowid order; once the records are counted, Back holds those of the
  // last positions (the last first), read by a backward scan; the positions between are not
  // read yet. When the scans meet, Front holds every rowid (Complete).
  struct TKeyList {
    std::vector<int64_t> Front, Back;
    int64_t Count = -1;  // records in all, -1 until counted
    bool Complete = false;
    bool FrontStarted = false, BackStarted = false;
    int64_t FrontScan = 0, BackScan = 0;  // the last rowid (key handle) each scan gave
    std::vector<int64_t> Own;             // sorted: rowids this dataset wrote, to be skipped
    // A table without rowid: each place holds a handle to a primary key here, its stored
    // values as they are bound back (PkBytes from PkAt[h] to PkAt[h + 1]) and the key of its
    // record (PkId[h]).
    std::string PkBytes;
    std::vector<size_t> PkAt{0};
    std::vector<int64_t> PkId;
  };
  struct TWindowStatements {
    std::unique_ptr<TSQLiteStatement> FirstKeys, NextKeys, LastKeys, PriorKeys, Count, Range, One;
    std::unique_ptr<TSQLiteStatement> Some;     // the rows of up to a window's keys
    std::unique_ptr<TSQLiteStatement> Head;     // no rowid: the first window's rows
    std::unique_ptr<TSQLiteStatement> Ordered;  // sorted: every rowid in the order shown
    std::vector<TFieldValue> Params;            // the filter's values, bound first
  };
  TWindowStatements PrepareWindow();
  void ExtendKeys(TKeyList& list, TWindowStatements& st, bool front, size_t want);
  void ReadOrdered(TKeyList& list, TWindowStatements& st);
  void CountKeys();
  static void MergeKeys(TKeyList& list);
  static bool TakeOwn(TKeyList& list, int64_t key);
  bool KnownAt(int index) const;
  int KnownIndexOf(int64_t key, size_t from) const;
  int64_t& KeyAt(int index);
  void FetchWindow(int index);
  void NoteOwnKey(int64_t key, const int64_t* replaced);
  void ResetWindow();
  // Tables without rowid: a key read from a row (its primary key columns, or all of them when
  // `keysOnly`), or from a record this dataset wrote, stored in `list`; its handle.
  int64_t AddPk(TKeyList& list, TSQLiteStatement& st, bool keysOnly, int64_t id);
  int64_t AddPk(TKeyList& list, const TRecordBuffer& rec);
  int64_t RowKey(TSQLiteStatement& st, bool keysOnly);  // the key of a row's record
  int64_t IdOf(const TKeyList& list, int64_t handle) const;
  int BindHandle(TSQLiteStatement& st, int idx, const TKeyList& list, int64_t handle) const;
  void ReadHead(TKeyList& list, TWindowStatements& st);
  std::string PkBeyond(const char* op) const;
  void ReadPkBack(TKeyList& list, TWindowStatements& st, size_t limit);
  void ReadPkRest(TKeyList& list, TWindowStatements& st);
  std::vector<int> FPkCols;  // the primary key's columns, in its order
  TRecordBuffer FKeyRec;     // scratch: a key's values where RowKey reads them

  // Views and queries: a forward cursor; Records() holds the rows read so far.
  struct TCursor {
    std::unique_ptr<TSQLiteStatement> St;  // null once read to the end
    std::string Broken;  // why the rest cannot be read again, once a read failed past row 0
    std::string File;    // the database file, while registered as holding its read lock
  };
  void StartCursor(bool describe);
  bool ReadCursor(size_t want);  // reads until Records() holds `want` rows; false at the end
  void EndCursor(TCursor& c);
  static void FinishCursorsOn(sqlite3* db);
  bool FCursorMode = false;
  TCursor FCursor;

  bool FWindowed = false;
  TKeyList FKeys;
  TWindowStatements FWindowSt;
  std::vector<TRecordBuffer> FWin;  // buffers reused from fetch to fetch
  TRecordBuffer FProbe;             // one record read by StoreProbe
  void ReadOne(int64_t key, TRecordBuffer& out);
  int FWinStart = 0;
  int FWinCount = 0;

  TSQLiteConnection FConn;
  std::string FDatabaseName;
  std::string FTableName;
  std::string FSQL;
  bool FReadOnly = false;
  int FBusyTimeout = 1000;
  std::vector<TColumn> FColumns;
  std::string FRowid;     // the name by which the rowid is selected; empty when none
  int FAliasColumn = -1;  // the INTEGER PRIMARY KEY column that is the rowid
  bool FWritable = false;
  int64_t FSerial = 0;    // keys of records of tables without rowid
  std::vector<std::pair<std::string, TFieldValue>> FNamedParams;
  std::vector<std::pair<int, TFieldValue>> FIndexParams;
};
