// TPgDataSet: a table or a SELECT of a PostgreSQL database as a dataset, for many users on one
// shared database.
//
// Key API (published properties in brackets)
//   [ConnectionString]  libpq's "postgresql://user@host:port/db?..." or "host=... dbname=..."
//                       form. A password in it is taken out and kept in memory only (Password),
//                       so the property, form files and messages never hold it; without one,
//                       libpq's PGPASSWORD, PGPASSFILE and ~/.pgpass apply as usual.
//   Password            in memory only, never published.
//   [TableName]         one table or view on the search path, always quoted (any name works).
//                       Rows are found again by the primary key, or by ctid in a table without
//                       one; a view is read-only.
//   [SQL]               instead of TableName: a single SELECT, run in a read-only transaction;
//                       such a dataset is read-only. Its $1, $2, ... parameters are given with
//                       SetParam(index, value) and bound, never pasted into the text.
//   [ReadOnly]          CanModify() false.
//   ExecSQL(sql)        runs statements (Windows-1252 text) on the dataset's connection.
//
// Reading: open and refresh run the SELECT through a cursor and read the first 500 rows;
// moving on reads further batches, so a large table shows at once and its rows are held once,
// as records. RecordCount, Last and Append read to the end. While rows are still to come the
// cursor keeps its own connection; writes go through another one.
//
// Writing: Post, Insert and Delete are single statements with bound parameters and quoted
// names; an update writes only the changed columns, an insert leaves out null columns (so
// defaults apply), and both read the row back (RETURNING). An update or delete names the row's
// xmin as it was read: when another user changed or deleted the row since, nothing is written
// and EDatabaseError says "The record was changed by another user"; the edit stays with every
// value typed. Cancel and Refresh then show the other user's values. An amount with more
// decimals than its column keeps is refused rather than rounded by the server. A connection lost during
// a write is reported the same way, the edit kept, and the next write connects again.
// Column types map to field types as PgTypes.h lists.
//
// SortFields and Filter re-query: ORDER BY the quoted columns (nulls first, last when DESC;
// ties in primary key order) and WHERE the filter with its values bound ($n after the query's
// own, numbers as numeric, texts as text, LIKE as ILIKE without an escape character); a query
// is wrapped as SELECT * FROM (query). Text sorts by the server's collation, so LocatePrefix
// reads the records one by one, and a posted record stays where it is until the next re-sort.
#pragma once
#include <string>
#include <vector>

#include "platform/db/DataSet.h"
#include "platform/db/postgres/PgConnection.h"

class TPgDataSet : public TDataSet {
  VRQ_CLASS(TPgDataSet, TDataSet)
 public:
  explicit TPgDataSet(TComponent* AOwner);
  ~TPgDataSet() override;

  const std::string& GetConnectionString() const { return FSetting.Text(); }
  void SetConnectionString(const std::string& v);
  const std::string& GetPassword() const { return FSetting.Password(); }
  void SetPassword(const std::string& v);
  const std::string& GetTableName() const { return FTableName; }
  void SetTableName(const std::string& v);
  const std::string& GetSQL() const { return FSQL; }
  void SetSQL(const std::string& v);
  bool GetReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool v);

  void SetParam(int index, const TFieldValue& v);  // $index, 1-based
  void ClearParams() { FParams.clear(); }

  bool CanModify() const override;
  void ExecSQL(const std::string& sql);
  // The connection for writes (opened, or opened again after it broke, on demand).
  TPgConnection& Connection();

 protected:
  void InternalOpen() override;
  void InternalClose() override;
  void InternalPost(TRecordBuffer& rec, const TRecordBuffer* old) override;
  void InternalDelete(const TRecordBuffer& rec) override;
  void InternalRefresh() override;
  void InitRecord(TRecordBuffer& rec) override;
  // Records() holds the rows read so far; asking past them reads on.
  int StoreCount() override;
  bool StoreHas(int index) override;
  const TRecordBuffer& StoreRecord(int index) override;
  int StoreIndexOf(int64_t key) override;
  void InternalApplyView() override { StartRead(false); }

 private:
  struct TColumn {
    std::string Name;  // UTF-8, as the database spells it
    unsigned Oid = 0;
    TFieldType Type = ftUnknown;
    bool Key = false;       // part of the primary key
    int KeySlot = -1;       // where the record keeps the key's text as the server sent it
    bool Computed = false;  // generated: never written
  };

  bool IsQuery() const;
  void DescribeTable();
  void DescribeQuery(const TPgResult& r);
  std::string SelectList() const;
  void StartRead(bool describe);
  void AppendRows(const TPgResult& r, std::vector<TRecordBuffer>& out, int row0 = 0);
  bool FetchMore();  // the next batch into Records(); false when none came
  bool FetchUpTo(int index);
  void FinishRead();
  void StopRead();
  std::string KeyWhere(std::vector<TPgParam>& params, const TRecordBuffer& rec) const;
  void ReadBack(const TPgResult& r, TRecordBuffer& rec);
  void CheckDecimals(size_t col, const TFieldValue& v) const;

  TPgConnectionSetting FSetting;
  TPgConnection FConn;    // writes, and reads that are done
  TPgConnection FReader;  // holds the open cursor while rows are still to come
  bool FReading = false;
  std::string FTableName;
  std::string FSQL;
  bool FReadOnly = false;
  std::vector<TColumn> FColumns;
  std::string FQuotedTable;
  bool FWritable = false;
  bool FByCtid = false;   // rows found by ctid (no primary key)
  std::vector<std::string> FKeyNames;  // quoted: the primary key's columns, or ctid
  // Values of a table's record past its fields: the row's xmin, then the text of each key
  // column (or the ctid) exactly as the server sent it, so that a key the dataset cannot hold
  // exactly (text outside the code page, microseconds) still names its own row and no other.
  size_t HiddenCount() const { return IsQuery() ? 0 : 1 + FKeyNames.size(); }
  std::vector<std::pair<int, TFieldValue>> FParams;
};
