#include "platform/db/sqlite/SQLiteDataSet.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/db/sqlite/SQLiteTypes.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Win1252.h"

namespace {

bool ParseDouble(std::string_view s, double& out) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(out);
}

// Records fetched around the current one, and rowids read at a time by the ordered scan.
constexpr size_t kWindow = 64;
constexpr size_t kKeyChunk = 256;

bool FitsInt64(double d) { return std::isfinite(d) && d >= -9.2233720368547758e18 && d < 9.2233720368547758e18; }


TDateTime NormalizeDate(TDateTime v, TFieldType t) {
  if (t == ftDate) return std::trunc(v);
  if (t == ftTime) return std::fabs(v - std::trunc(v));
  return v;
}

}  // namespace

TSQLiteDataSet::TSQLiteDataSet(TComponent* AOwner) : TDataSet(AOwner) {}

TSQLiteDataSet::~TSQLiteDataSet() { CloseForDestroy(); }

// --- properties --------------------------------------------------------------------------

void TSQLiteDataSet::SetDatabaseName(const std::string& v) {
  if (v == FDatabaseName) return;
  CheckInactive();
  FConn.Close();
  FDatabaseName = v;
}

void TSQLiteDataSet::SetTableName(const std::string& v) {
  if (v == FTableName) return;
  CheckInactive();
  FTableName = v;
}

void TSQLiteDataSet::SetSQL(const std::string& v) {
  if (v == FSQL) return;
  CheckInactive();
  FSQL = v;
}

void TSQLiteDataSet::SetReadOnly(bool v) {
  if (v == FReadOnly) return;
  CheckInactive();
  FConn.Close();  // reopened with the new mode
  FReadOnly = v;
}

void TSQLiteDataSet::SetBusyTimeout(int v) {
  FBusyTimeout = v < 0 ? 0 : v;
  FConn.SetBusyTimeout(FBusyTimeout);
}

bool TSQLiteDataSet::CanModify() const { return FWritable && !FReadOnly && !FConn.IsReadOnly(); }

TSQLiteConnection& TSQLiteDataSet::Connection() {
  if (!FConn.IsOpen()) {
    if (FDatabaseName.empty()) DatabaseError("No database name given");
    FConn.Open(FDatabaseName, FReadOnly);
    FConn.SetBusyTimeout(FBusyTimeout);
  }
  return FConn;
}

void TSQLiteDataSet::ExecSQL(const std::string& sql) { Connection().Exec(Win1252ToUtf8(sql)); }

void TSQLiteDataSet::SetParam(const std::string& name, const TFieldValue& v) {
  for (auto& p : FNamedParams)
    if (p.first == name) {
      p.second = v;
      return;
    }
  FNamedParams.emplace_back(name, v);
}

void TSQLiteDataSet::SetParam(int index, const TFieldValue& v) {
  if (index < 1) DatabaseError("Parameter index " + IntToStr(index) + " is out of range");
  for (auto& p : FIndexParams)
    if (p.first == index) {
      p.second = v;
      return;
    }
  FIndexParams.emplace_back(index, v);
}

void TSQLiteDataSet::ClearParams() {
  FNamedParams.clear();
  FIndexParams.clear();
}

void TSQLiteDataSet::BindParams(TSQLiteStatement& st) const {
  for (const auto& [name, value] : FNamedParams) {
    int idx = st.ParameterIndex(Win1252ToUtf8(name));
    if (idx == 0) DatabaseError("Parameter '" + name + "' not found");
    BindValue(st, idx, value, ftUnknown);
  }
  for (const auto& [idx, value] : FIndexParams) {
    if (idx > st.ParameterCount()) DatabaseError("Parameter index " + IntToStr(idx) + " is out of range");
    BindValue(st, idx, value, ftUnknown);
  }
}

// --- values ------------------------------------------------------------------------------

void TSQLiteDataSet::ReadColumn(TSQLiteStatement& st, int col, TFieldType type, TFieldValue& out) const {
  int kind = st.ColumnType(col);
  if (kind == SQLITE_NULL) {
    out = TFieldValue{};
    return;
  }
  out = ReadValue(st, col, kind, type, out);
}

TFieldValue TSQLiteDataSet::ReadValue(TSQLiteStatement& st, int col, int kind, TFieldType type,
                                      TFieldValue& reuse) const {
  switch (type) {
    case ftString:
    case ftWideString:
    case ftMemo:
      // A text read into a buffer that held text keeps that buffer's storage.
      if (std::string* s = std::get_if<std::string>(&reuse)) {
        if (kind == SQLITE_BLOB) s->assign(st.ColumnText(col));
        else Utf8ToWin1252(st.ColumnText(col), *s);
        return std::move(*s);
      }
      if (kind == SQLITE_BLOB) return std::string(st.ColumnText(col));
      return Utf8ToWin1252(st.ColumnText(col));
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftLargeint: {
      if (kind == SQLITE_INTEGER) return st.ColumnInt64(col);
      double d;
      if (kind == SQLITE_FLOAT) d = st.ColumnDouble(col);
      else if (!ParseDouble(st.ColumnText(col), d)) return TFieldValue{};
      if (!FitsInt64(d)) return TFieldValue{};
      return int64_t(std::llround(d));
    }
    case ftBoolean: {
      if (kind == SQLITE_INTEGER) return int64_t(st.ColumnInt64(col) != 0);
      if (kind == SQLITE_FLOAT) return int64_t(st.ColumnDouble(col) != 0);
      std::string s = UpperCase(Trim(st.ColumnText(col)));
      if (s == "TRUE" || s == "T" || s == "YES" || s == "Y" || s == "1") return int64_t(1);
      if (s == "FALSE" || s == "F" || s == "NO" || s == "N" || s == "0") return int64_t(0);
      return TFieldValue{};
    }
    case ftFloat: {
      if (kind == SQLITE_INTEGER || kind == SQLITE_FLOAT) return st.ColumnDouble(col);
      double d;
      return ParseDouble(st.ColumnText(col), d) ? TFieldValue(d) : TFieldValue{};
    }
    case ftCurrency:
    case ftBCD: {
      Currency c;
      if (kind == SQLITE_INTEGER) {
        int64_t i = st.ColumnInt64(col);
        if (i > INT64_MAX / Currency::kScale || i < INT64_MIN / Currency::kScale) return TFieldValue{};
        return Currency::FromRaw(i * Currency::kScale);
      }
      if (kind == SQLITE_FLOAT) {
        double d = st.ColumnDouble(col);
        if (!std::isfinite(d) || std::fabs(d) >= 9.2e14) return TFieldValue{};
        return Currency::FromDouble(d);
      }
      return ParseDecimalCurrency(st.ColumnText(col), c) ? TFieldValue(c) : TFieldValue{};
    }
    case ftDate:
    case ftTime:
    case ftDateTime: {
      double v;
      if (kind == SQLITE_TEXT) {
        if (!ISOToDateTime(st.ColumnText(col), v)) return TFieldValue{};
      } else if (kind == SQLITE_FLOAT) {
        v = st.ColumnDouble(col) - 2415018.5;  // Julian day number
      } else if (kind == SQLITE_INTEGER) {
        v = double(st.ColumnInt64(col)) / 86400.0 + 25569.0;  // Unix seconds
      } else {
        return TFieldValue{};
      }
      if (!std::isfinite(v) || v < -693593.0 || v >= 2958466.0) return TFieldValue{};
      return NormalizeDate(v, type);
    }
    case ftUnknown: break;
  }
  return TFieldValue{};
}

void TSQLiteDataSet::BindValue(TSQLiteStatement& st, int idx, const TFieldValue& v,
                               TFieldType type) const {
  if (IsNullValue(v)) {
    st.BindNull(idx);
  } else if (const int64_t* i = std::get_if<int64_t>(&v)) {
    st.BindInt64(idx, *i);
  } else if (const double* d = std::get_if<double>(&v)) {
    if (type == ftDate || type == ftTime || type == ftDateTime) st.BindText(idx, DateTimeToISO(*d, type));
    else st.BindDouble(idx, *d);
  } else if (const Currency* c = std::get_if<Currency>(&v)) {
    st.BindText(idx, CurrencyToDecimalText(*c));
  } else if (const std::string* s = std::get_if<std::string>(&v)) {
    st.BindText(idx, Win1252ToUtf8(*s));
  }
}

// --- describing and loading --------------------------------------------------------------

void TSQLiteDataSet::DescribeTable() {
  TSQLiteConnection& c = Connection();
  std::string table = Win1252ToUtf8(FTableName);
  FColumns.clear();
  FRowid.clear();
  FAliasColumn = -1;
  TFieldDefs& defs = FieldDefs();
  defs.Clear();
  struct Info { std::string decl; bool notNull, hasDefault; int pk; };
  std::vector<Info> infos;
  {
    TSQLiteStatement st(c.Handle(),
                        "SELECT name, type, \"notnull\", dflt_value IS NOT NULL, pk "
                        "FROM pragma_table_info(?)");
    st.BindText(1, table);
    while (st.Step()) {
      TColumn col;
      col.Name = std::string(st.ColumnText(0));
      Info info{std::string(st.ColumnText(1)), st.ColumnInt64(2) != 0, st.ColumnInt64(3) != 0,
                int(st.ColumnInt64(4))};
      int size = 0;
      col.Type = SQLiteFieldType(info.decl, size);
      col.Key = info.pk > 0;
      FColumns.push_back(col);
      infos.push_back(info);
      defs.Add(Utf8ToWin1252(col.Name), col.Type, size, false);
    }
  }
  if (FColumns.empty()) DatabaseError("Table '" + FTableName + "' not found");

  int keys = 0;
  for (const TColumn& col : FColumns) keys += col.Key;
  for (size_t i = 0; i < FColumns.size(); ++i)
    if (keys == 1 && FColumns[i].Key && UpperCase(Trim(infos[i].decl)) == "INTEGER")
      FAliasColumn = int(i);
  // The rowid, under a name that no column uses; tables WITHOUT ROWID and views have none.
  for (const char* name : {"rowid", "_rowid_", "oid"}) {
    bool taken = false;
    for (const TColumn& col : FColumns) taken = taken || SameText(col.Name, name);
    if (taken) continue;
    try {
      TSQLiteStatement probe(c.Handle(), std::string("SELECT ") + name + " FROM " +
                                             SQLiteQuoteIdent(table) + " LIMIT 0");
      FRowid = name;
    } catch (const EDatabaseError&) {
    }
    break;
  }
  if (FRowid.empty()) FAliasColumn = -1;
  for (size_t i = 0; i < FColumns.size(); ++i)
    defs.Items(int(i)).Required = infos[i].notNull && !infos[i].hasDefault && int(i) != FAliasColumn;
  FWritable = !FRowid.empty() || keys > 0;
}

void TSQLiteDataSet::DescribeQuery(TSQLiteStatement& st, bool haveRow) {
  TFieldDefs& defs = FieldDefs();
  defs.Clear();
  FColumns.clear();
  FRowid.clear();
  FAliasColumn = -1;
  FWritable = false;
  for (int i = 0; i < st.ColumnCount(); ++i) {
    TColumn col;
    col.Name = st.ColumnName(i);
    std::string decl = st.ColumnDeclType(i);
    int size = 0;
    if (!decl.empty()) {
      col.Type = SQLiteFieldType(decl, size);
    } else {
      int kind = haveRow ? st.ColumnType(i) : SQLITE_NULL;
      col.Type = kind == SQLITE_INTEGER ? ftLargeint : kind == SQLITE_FLOAT ? ftFloat : ftString;
      if (col.Type == ftString) size = 0;
    }
    std::string name = Utf8ToWin1252(col.Name);
    if (name.empty()) name = "COLUMN" + IntToStr(i + 1);
    std::string unique = name;
    for (int n = 1; defs.IndexOf(unique) >= 0; ++n) unique = name + "_" + IntToStr(n);
    defs.Add(unique, col.Type, size, false);
    FColumns.push_back(col);
  }
}

std::string TSQLiteDataSet::SelectSQL() const {
  std::string sql = "SELECT ";
  if (!FRowid.empty()) sql += FRowid + ", ";
  for (size_t i = 0; i < FColumns.size(); ++i) {
    if (i) sql += ", ";
    sql += SQLiteQuoteIdent(FColumns[i].Name);
  }
  sql += " FROM " + SQLiteQuoteIdent(Win1252ToUtf8(FTableName));
  return sql;
}

void TSQLiteDataSet::LoadRow(TSQLiteStatement& st, int first, TRecordBuffer& rec) const {
  rec.Values.resize(FColumns.size());
  for (size_t i = 0; i < FColumns.size(); ++i)
    ReadColumn(st, first + int(i), FColumns[i].Type, rec.Values[i]);
}

void TSQLiteDataSet::LoadTable() {
  // Read into a new list, so that a failing read (I/O error) leaves the records as they were.
  std::vector<TRecordBuffer> records;
  std::string sql = SelectSQL();
  if (!FRowid.empty()) sql += " ORDER BY " + FRowid;
  TSQLiteStatement st(Connection().Handle(), sql);
  int first = FRowid.empty() ? 0 : 1;
  while (st.Step()) {
    TRecordBuffer rec;
    rec.Key = FRowid.empty() ? ++FSerial : st.ColumnInt64(0);
    LoadRow(st, first, rec);
    records.push_back(std::move(rec));
  }
  Records() = std::move(records);
}

void TSQLiteDataSet::InternalOpen() {
  bool query = !Trim(FSQL).empty();
  if (query && !FTableName.empty()) DatabaseError("Give either TableName or SQL, not both");
  if (!query && FTableName.empty()) DatabaseError("No table name or SQL given");
  if (!query) {
    DescribeTable();
    FWindowed = !FRowid.empty();
    if (!FWindowed) {
      LoadTable();
      return;
    }
    TWindowStatements st = PrepareWindow();
    ResetWindow();
    FWindowSt = std::move(st);
    return;
  }
  TSQLiteStatement st(Connection().Handle(), Win1252ToUtf8(FSQL));
  if (!st.WholeText() || !st.IsReadOnly() || st.ColumnCount() == 0)
    DatabaseError("SQL must be a single SELECT statement");
  LoadQuery(st, true);
}

void TSQLiteDataSet::LoadQuery(TSQLiteStatement& st, bool describe) {
  BindParams(st);
  bool row = st.Step();
  if (describe) DescribeQuery(st, row);
  std::vector<TRecordBuffer> records;
  while (row) {
    TRecordBuffer rec;
    rec.Key = ++FSerial;
    LoadRow(st, 0, rec);
    records.push_back(std::move(rec));
    row = st.Step();
  }
  Records() = std::move(records);
}

void TSQLiteDataSet::InternalClose() {
  Records().clear();
  ResetWindow();
  FWindowSt = TWindowStatements{};
  FWindowed = false;
  FColumns.clear();
}

void TSQLiteDataSet::InternalRefresh() {
  if (FWindowed) {
    // The first rowids are read before anything is let go, so a table that can no longer be
    // read leaves the records as they were; then the old list goes before the rest is read.
    TWindowStatements st = PrepareWindow();
    TKeyList fresh;
    ExtendKeys(fresh, st, kKeyChunk);
    ResetWindow();
    FKeys = std::move(fresh);
    FWindowSt = std::move(st);
    return;
  }
  if (!Trim(FSQL).empty()) {
    // A query is run again with the parameters' current values (its columns stay).
    TSQLiteStatement st(Connection().Handle(), Win1252ToUtf8(FSQL));
    LoadQuery(st, false);
    return;
  }
  LoadTable();
}

// --- the window over a table ------------------------------------------------------------

namespace {

// Resets a statement when a read ends, however it ends, so that no read stays open (an open
// read would hold the database's shared lock against other connections' writes).
struct TResetOnExit {
  TSQLiteStatement& St;
  ~TResetOnExit() { St.Reset(); }
};

}  // namespace

TSQLiteDataSet::TWindowStatements TSQLiteDataSet::PrepareWindow() {
  sqlite3* db = Connection().Handle();
  std::string table = SQLiteQuoteIdent(Win1252ToUtf8(FTableName));
  std::string keys = "SELECT " + FRowid + " FROM " + table;
  std::string order = " ORDER BY " + FRowid + " LIMIT ?";
  TWindowStatements st;
  st.FirstKeys = std::make_unique<TSQLiteStatement>(db, keys + order);
  st.NextKeys = std::make_unique<TSQLiteStatement>(db, keys + " WHERE " + FRowid + " > ?" + order);
  st.Range = std::make_unique<TSQLiteStatement>(
      db, SelectSQL() + " WHERE " + FRowid + " BETWEEN ? AND ? ORDER BY " + FRowid);
  st.One = std::make_unique<TSQLiteStatement>(db, SelectSQL() + KeyWhere());
  return st;
}

void TSQLiteDataSet::ResetWindow() {
  FKeys = TKeyList{};
  FWinStart = 0;
  FWinCount = 0;
}

void TSQLiteDataSet::ExtendKeys(TKeyList& list, TWindowStatements& sts, size_t want) {
  while (!list.Complete && list.Keys.size() < want) {
    bool all = want == SIZE_MAX;
    int64_t limit = all ? -1 : int64_t(std::max(want - list.Keys.size(), kKeyChunk));
    TSQLiteStatement& st = list.Started ? *sts.NextKeys : *sts.FirstKeys;
    TResetOnExit reset{st};
    int idx = 1;
    if (list.Started) st.BindInt64(idx++, list.ScanKey);
    st.BindInt64(idx, limit);
    int64_t got = 0;
    while (st.Step()) {
      ++got;
      int64_t key = st.ColumnInt64(0);
      list.Started = true;
      list.ScanKey = key;
      auto own = std::find(list.OwnAhead.begin(), list.OwnAhead.end(), key);
      if (own != list.OwnAhead.end()) {
        list.OwnAhead.erase(own);  // already in the list where this dataset put it
        continue;
      }
      list.Keys.push_back(key);
    }
    if (all || got < limit) {
      list.Complete = true;
      list.OwnAhead.clear();
    }
  }
}

void TSQLiteDataSet::FetchWindow(int index) {
  int start;
  if (FWinCount > 0 && index == FWinStart + FWinCount) start = index;  // stepping forward
  else if (FWinCount > 0 && index + 1 == FWinStart) start = index - int(kWindow) + 1;  // back
  else start = index - int(kWindow) / 2;
  if (start < 0) start = 0;
  ExtendKeys(size_t(start) + kWindow);
  int end = std::min(start + int(kWindow), int(FKeys.Keys.size()));
  start = std::max(0, std::min(start, end - int(kWindow)));
  const std::vector<int64_t>& keys = FKeys.Keys;
  FWinCount = 0;
  FWinStart = start;
  if (FWin.size() < kWindow) FWin.resize(kWindow);
  auto missing = [&](int i) {  // a row deleted behind the dataset's back
    TRecordBuffer& rec = FWin[size_t(i - start)];
    rec.Values.assign(FColumns.size(), TFieldValue{});
    rec.Key = keys[size_t(i)];
  };
  bool ascending = true;
  for (int i = start + 1; i < end && ascending; ++i) ascending = keys[size_t(i)] > keys[size_t(i - 1)];
  int i = start;
  if (ascending && end > start) {
    TSQLiteStatement& st = *FWindowSt.Range;
    TResetOnExit reset{st};
    st.BindInt64(1, keys[size_t(start)]);
    st.BindInt64(2, keys[size_t(end - 1)]);
    while (i < end && st.Step()) {
      int64_t key = st.ColumnInt64(0);
      while (i < end && keys[size_t(i)] < key) missing(i++);
      if (i < end && keys[size_t(i)] == key) {
        TRecordBuffer& rec = FWin[size_t(i - start)];
        rec.Key = key;
        LoadRow(st, 1, rec);
        ++i;
      }
      // a row another connection added is not in the list until Refresh
    }
  } else {
    // Records this dataset inserted in the middle break the order: one lookup each.
    TSQLiteStatement& st = *FWindowSt.One;
    for (; i < end; ++i) {
      TResetOnExit reset{st};
      st.BindInt64(1, keys[size_t(i)]);
      if (!st.Step()) {
        missing(i);
        continue;
      }
      TRecordBuffer& rec = FWin[size_t(i - start)];
      rec.Key = keys[size_t(i)];
      LoadRow(st, 1, rec);
    }
  }
  for (; i < end; ++i) missing(i);
  FWinCount = end - start;
}

void TSQLiteDataSet::NoteOwnKey(int64_t key, const int64_t* replaced) {
  std::vector<int64_t>& own = FKeys.OwnAhead;
  if (replaced) own.erase(std::remove(own.begin(), own.end(), *replaced), own.end());
  if (!FKeys.Complete && (!FKeys.Started || key > FKeys.ScanKey)) own.push_back(key);
}

int TSQLiteDataSet::StoreCount() {
  if (!FWindowed) return inherited::StoreCount();
  ExtendKeys(SIZE_MAX);
  return int(FKeys.Keys.size());
}

bool TSQLiteDataSet::StoreHas(int index) {
  if (!FWindowed) return inherited::StoreHas(index);
  if (index < 0) return false;
  ExtendKeys(size_t(index) + 1);
  return size_t(index) < FKeys.Keys.size();
}

const TRecordBuffer& TSQLiteDataSet::StoreRecord(int index) {
  if (!FWindowed) return inherited::StoreRecord(index);
  if (index < FWinStart || index >= FWinStart + FWinCount) FetchWindow(index);
  return FWin[size_t(index - FWinStart)];
}

void TSQLiteDataSet::StoreReplace(int index, TRecordBuffer&& rec) {
  if (!FWindowed) return inherited::StoreReplace(index, std::move(rec));
  int64_t& key = FKeys.Keys[size_t(index)];
  int64_t old = key;
  key = rec.Key;
  if (key != old) NoteOwnKey(key, &old);
  if (index >= FWinStart && index < FWinStart + FWinCount) FWin[size_t(index - FWinStart)] = std::move(rec);
}

void TSQLiteDataSet::StoreInsert(int index, TRecordBuffer&& rec) {
  if (!FWindowed) return inherited::StoreInsert(index, std::move(rec));
  FKeys.Keys.insert(FKeys.Keys.begin() + index, rec.Key);
  NoteOwnKey(rec.Key, nullptr);
  FWinCount = 0;  // positions moved: the window is read again when next needed
}

void TSQLiteDataSet::StoreErase(int index) {
  if (!FWindowed) return inherited::StoreErase(index);
  int64_t key = FKeys.Keys[size_t(index)];
  std::vector<int64_t>& own = FKeys.OwnAhead;
  own.erase(std::remove(own.begin(), own.end(), key), own.end());
  FKeys.Keys.erase(FKeys.Keys.begin() + index);
  FWinCount = 0;
}

int TSQLiteDataSet::StoreIndexOf(int64_t key) {
  if (!FWindowed) return inherited::StoreIndexOf(key);
  size_t from = 0;
  for (;;) {
    const std::vector<int64_t>& keys = FKeys.Keys;
    auto it = std::find(keys.begin() + ptrdiff_t(from), keys.end(), key);
    if (it != keys.end()) return int(it - keys.begin());
    if (FKeys.Complete) return -1;
    from = keys.size();
    ExtendKeys(std::max(2 * from, from + kKeyChunk));
  }
}

// --- writing -----------------------------------------------------------------------------

std::string TSQLiteDataSet::KeyWhere() const {
  if (!FRowid.empty()) return " WHERE " + FRowid + " = ?";
  std::string w;
  for (const TColumn& col : FColumns)
    if (col.Key) w += (w.empty() ? " WHERE " : " AND ") + SQLiteQuoteIdent(col.Name) + " IS ?";
  return w;
}

int TSQLiteDataSet::BindKey(TSQLiteStatement& st, int first, const TRecordBuffer& rec) const {
  if (!FRowid.empty()) {
    st.BindInt64(first, rec.Key);
    return first + 1;
  }
  for (size_t i = 0; i < FColumns.size(); ++i)
    if (FColumns[i].Key) BindValue(st, first++, rec.Values[i], FColumns[i].Type);
  return first;
}

bool TSQLiteDataSet::ReadBack(const TRecordBuffer& keyOf, TRecordBuffer& out) {
  TSQLiteStatement st(Connection().Handle(), SelectSQL() + KeyWhere());
  BindKey(st, 1, keyOf);
  if (!st.Step()) return false;
  out.Key = FRowid.empty() ? keyOf.Key : st.ColumnInt64(0);
  LoadRow(st, FRowid.empty() ? 0 : 1, out);
  return true;
}

template <class F>
void TSQLiteDataSet::InTransaction(F&& write) {
  TSQLiteConnection& c = Connection();
  bool own = !c.InTransaction();
  c.Exec(own ? "BEGIN IMMEDIATE" : "SAVEPOINT vrq_write");
  try {
    write();
    c.Exec(own ? "COMMIT" : "RELEASE vrq_write");
  } catch (...) {
    try {
      if (own) {
        if (c.InTransaction()) c.Exec("ROLLBACK");
      } else {
        c.Exec("ROLLBACK TO vrq_write; RELEASE vrq_write");
      }
    } catch (const EDatabaseError&) {
      // the original failure is the one to report
    }
    throw;
  }
}

void TSQLiteDataSet::InternalPost(TRecordBuffer& rec, const TRecordBuffer* old) {
  if (!CanModify()) DatabaseError("Cannot modify a read-only dataset");
  std::string table = SQLiteQuoteIdent(Win1252ToUtf8(FTableName));
  std::vector<size_t> changed;
  if (old) {
    for (size_t i = 0; i < FColumns.size(); ++i)
      if (!(rec.Values[i] == old->Values[i])) changed.push_back(i);
    if (changed.empty()) {  // nothing to write: the record stays as it is
      rec.Key = old->Key;
      return;
    }
  }
  TRecordBuffer fresh = rec;
  InTransaction([&] {
    TSQLiteConnection& c = Connection();
    TRecordBuffer keyOf = rec;
    if (old) {
      keyOf.Key = old->Key;
      std::string sql = "UPDATE " + table + " SET ";
      for (size_t k = 0; k < changed.size(); ++k)
        sql += (k ? ", " : "") + SQLiteQuoteIdent(FColumns[changed[k]].Name) + " = ?";
      sql += KeyWhere();
      TSQLiteStatement st(c.Handle(), sql);
      int idx = 1;
      for (size_t i : changed) BindValue(st, idx++, rec.Values[i], FColumns[i].Type);
      BindKey(st, idx, *old);
      st.Step();
      if (c.Changes() != 1) DatabaseError("Record not found or changed by another user");
      // A new value of the INTEGER PRIMARY KEY moves the rowid with it.
      if (FAliasColumn >= 0)
        if (const int64_t* id = std::get_if<int64_t>(&rec.Values[size_t(FAliasColumn)])) keyOf.Key = *id;
    } else {
      std::string cols, params;
      std::vector<size_t> given;
      for (size_t i = 0; i < FColumns.size(); ++i) {
        if (IsNullValue(rec.Values[i])) continue;
        cols += (given.empty() ? "" : ", ") + SQLiteQuoteIdent(FColumns[i].Name);
        params += given.empty() ? "?" : ", ?";
        given.push_back(i);
      }
      std::string sql = given.empty() ? "INSERT INTO " + table + " DEFAULT VALUES"
                                       : "INSERT INTO " + table + " (" + cols + ") VALUES (" + params + ")";
      TSQLiteStatement st(c.Handle(), sql);
      int idx = 1;
      for (size_t i : given) BindValue(st, idx++, rec.Values[i], FColumns[i].Type);
      st.Step();
      keyOf.Key = FRowid.empty() ? ++FSerial : c.LastInsertRowId();
    }
    if (!ReadBack(keyOf, fresh)) fresh.Key = keyOf.Key;
  });
  rec = std::move(fresh);
}

void TSQLiteDataSet::InternalDelete(const TRecordBuffer& rec) {
  if (!CanModify()) DatabaseError("Cannot modify a read-only dataset");
  InTransaction([&] {
    TSQLiteConnection& c = Connection();
    TSQLiteStatement st(c.Handle(), "DELETE FROM " + SQLiteQuoteIdent(Win1252ToUtf8(FTableName)) + KeyWhere());
    BindKey(st, 1, rec);
    st.Step();
    if (c.Changes() != 1) DatabaseError("Record not found or changed by another user");
  });
}

VRQ_PUBLISH(TSQLiteDataSet) {
  p.Prop("BusyTimeout", &TSQLiteDataSet::GetBusyTimeout, &TSQLiteDataSet::SetBusyTimeout).Default(1000);
  p.Prop("DatabaseName", &TSQLiteDataSet::GetDatabaseName, &TSQLiteDataSet::SetDatabaseName);
  p.Prop("ReadOnly", &TSQLiteDataSet::GetReadOnly, &TSQLiteDataSet::SetReadOnly).Default(false);
  p.Prop("SQL", &TSQLiteDataSet::GetSQL, &TSQLiteDataSet::SetSQL);
  p.Prop("TableName", &TSQLiteDataSet::GetTableName, &TSQLiteDataSet::SetTableName);
}
