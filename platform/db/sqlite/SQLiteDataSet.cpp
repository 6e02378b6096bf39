#include "platform/db/sqlite/SQLiteDataSet.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <unordered_set>

#include "platform/db/Field.h"
#include "platform/db/SQLValueText.h"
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

// Records fetched around the current one (each fetch is a read transaction of its own, whose
// locking costs about as much as reading a hundred rows), and rowids read at a time by the
// ordered scan.
constexpr size_t kWindow = 256;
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

void TSQLiteDataSet::ExecSQL(const std::string& sql) {
  // A cursor reading on after a write of its own connection may see rows twice or miss them:
  // it reads to its end first.
  FetchAll();
  FinishCursorsOn(Connection().Handle());
  Connection().Exec(Win1252ToUtf8(sql));
}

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
  const TSQLiteCell cell = st.Cell(col);
  int kind = cell.Type();
  if (kind == SQLITE_NULL) {
    out = TFieldValue{};
    return;
  }
  // The usual pairs are written into the value in place: a number without a temporary, a text
  // into the storage of the text the value held.
  switch (type) {
    case ftString:
    case ftWideString:
    case ftMemo:
      if (kind == SQLITE_TEXT) {
        std::string* s = std::get_if<std::string>(&out);
        Utf8ToWin1252(cell.Text(), s ? *s : out.emplace<std::string>());
        return;
      }
      break;
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftLargeint:
      if (kind == SQLITE_INTEGER) {
        out = int64_t(cell.Int64());
        return;
      }
      break;
    case ftFloat:
      if (kind == SQLITE_INTEGER || kind == SQLITE_FLOAT) {
        out = cell.Double();
        return;
      }
      break;
    default:
      break;
  }
  out = ReadValue(st, col, kind, type, out);
}

TFieldValue TSQLiteDataSet::ReadValue(TSQLiteStatement& st, int col, int kind, TFieldType type,
                                      TFieldValue& reuse) const {
  // A stored value the field cannot hold (text in a number or date column, a number out of
  // its range) is kept as its text, which the field shows and never writes back; a blob there
  // reads as null.
  auto foreign = [&]() -> TFieldValue {
    if (kind == SQLITE_NULL || kind == SQLITE_BLOB) return TFieldValue{};
    return Utf8ToWin1252(st.ColumnText(col));
  };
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
      else if (!ParseDouble(st.ColumnText(col), d)) return foreign();
      if (!FitsInt64(d)) return foreign();
      return int64_t(std::llround(d));
    }
    case ftBoolean: {
      if (kind == SQLITE_INTEGER) return int64_t(st.ColumnInt64(col) != 0);
      if (kind == SQLITE_FLOAT) return int64_t(st.ColumnDouble(col) != 0);
      std::string s = UpperCase(Trim(st.ColumnText(col)));
      if (s == "TRUE" || s == "T" || s == "YES" || s == "Y" || s == "1") return int64_t(1);
      if (s == "FALSE" || s == "F" || s == "NO" || s == "N" || s == "0") return int64_t(0);
      return foreign();
    }
    case ftFloat: {
      if (kind == SQLITE_INTEGER || kind == SQLITE_FLOAT) return st.ColumnDouble(col);
      double d;
      return ParseDouble(st.ColumnText(col), d) ? TFieldValue(d) : foreign();
    }
    case ftCurrency:
    case ftBCD: {
      Currency c;
      if (kind == SQLITE_INTEGER) {
        int64_t i = st.ColumnInt64(col);
        if (i > INT64_MAX / Currency::kScale || i < INT64_MIN / Currency::kScale) return foreign();
        return Currency::FromRaw(i * Currency::kScale);
      }
      if (kind == SQLITE_FLOAT) {
        double d = st.ColumnDouble(col);
        if (!std::isfinite(d) || std::fabs(d) >= 9.2e14) return foreign();
        return Currency::FromDouble(d);
      }
      return ParseDecimalCurrency(st.ColumnText(col), c) ? TFieldValue(c) : foreign();
    }
    case ftDate:
    case ftTime:
    case ftDateTime: {
      double v;
      if (kind == SQLITE_TEXT) {
        if (!ISOToDateTime(st.ColumnText(col), v)) return foreign();
      } else if (kind == SQLITE_FLOAT) {
        v = st.ColumnDouble(col) - 2415018.5;  // Julian day number
      } else if (kind == SQLITE_INTEGER) {
        v = double(st.ColumnInt64(col)) / 86400.0 + 25569.0;  // Unix seconds
      } else {
        return foreign();
      }
      if (!std::isfinite(v) || v < -693593.0 || v >= 2958466.0) return foreign();
      return NormalizeDate(v, type);
    }
    case ftUnknown: break;
  }
  return TFieldValue{};
}

namespace {

// A value as the database is given it: `out(kind, int64, double, utf8)` with kind SQLITE_NULL,
// SQLITE_INTEGER, SQLITE_FLOAT or SQLITE_TEXT.
template <class Out>
void BoundForm(const TFieldValue& v, TFieldType type, Out&& out) {
  if (IsNullValue(v)) {
    out(SQLITE_NULL, 0, 0.0, std::string_view());
  } else if (const int64_t* i = std::get_if<int64_t>(&v)) {
    out(SQLITE_INTEGER, *i, 0.0, std::string_view());
  } else if (const double* d = std::get_if<double>(&v)) {
    if (type == ftDate || type == ftTime || type == ftDateTime) out(SQLITE_TEXT, 0, 0.0, DateTimeToISO(*d, type));
    else out(SQLITE_FLOAT, 0, *d, std::string_view());
  } else if (const Currency* c = std::get_if<Currency>(&v)) {
    out(SQLITE_TEXT, 0, 0.0, CurrencyToDecimalText(*c));
  } else if (const std::string* s = std::get_if<std::string>(&v)) {
    out(SQLITE_TEXT, 0, 0.0, Win1252ToUtf8(*s));
  }
}

}  // namespace

void TSQLiteDataSet::BindValue(TSQLiteStatement& st, int idx, const TFieldValue& v,
                               TFieldType type) const {
  BoundForm(v, type, [&](int kind, int64_t i, double d, std::string_view text) {
    if (kind == SQLITE_INTEGER) st.BindInt64(idx, i);
    else if (kind == SQLITE_FLOAT) st.BindDouble(idx, d);
    else if (kind == SQLITE_TEXT) st.BindText(idx, text);
    else st.BindNull(idx);
  });
}

// --- describing and loading --------------------------------------------------------------

namespace {

// True for a default that is a plain literal: a number (a sign, digits, a point, an exponent)
// or a quoted text whose quotes are doubled, also in one pair of parentheses. Nothing else of
// the schema's text is ever run.
bool IsPlainLiteral(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  if (s.size() >= 2 && s.front() == '(' && s.back() == ')') s = s.substr(1, s.size() - 2);
  if (s.size() >= 2 && s.front() == '\'' && s.back() == '\'') {
    std::string_view in = s.substr(1, s.size() - 2);
    for (size_t i = 0; i < in.size(); ++i)
      if (in[i] == '\'' && (++i >= in.size() || in[i] != '\'')) return false;
    return true;
  }
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  bool digits = false, point = false;
  for (; i < s.size() && ((s[i] >= '0' && s[i] <= '9') || (s[i] == '.' && !point)); ++i) {
    if (s[i] == '.') point = true;
    else digits = true;
  }
  if (!digits) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const size_t first = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    if (i == first) return false;
  }
  return i == s.size();
}

}  // namespace

TFieldValue TSQLiteDataSet::LiteralDefault(const std::string& text, TFieldType type) {
  if (!IsPlainLiteral(text)) return TFieldValue{};
  // SQLite reads its own literal (only a literal gets here), and the column's type maps it.
  TSQLiteStatement st(Connection().Handle(), "SELECT " + text);
  if (!st.Step() || st.ColumnType(0) == SQLITE_NULL) return TFieldValue{};
  TFieldValue none;
  TFieldValue v = ReadValue(st, 0, st.ColumnType(0), type, none);
  // A default the field cannot hold (a text for a number column) is left to the database, so
  // that a new record starts empty and editable there.
  const bool holdsText = type == ftString || type == ftWideString || type == ftMemo;
  if (!holdsText && std::holds_alternative<std::string>(v)) return TFieldValue{};
  return v;
}

void TSQLiteDataSet::InitRecord(TRecordBuffer& rec) {
  inherited::InitRecord(rec);
  for (size_t i = 0; i < FColumns.size() && i < rec.Values.size(); ++i)
    if (!std::holds_alternative<std::monostate>(FColumns[i].Default)) rec.Values[i] = FColumns[i].Default;
}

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
                        "SELECT name, type, \"notnull\", dflt_value IS NOT NULL, pk, dflt_value "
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
      if (info.hasDefault) col.Default = LiteralDefault(std::string(st.ColumnText(5)), col.Type);
      FColumns.push_back(col);
      infos.push_back(info);
      defs.Add(Utf8ToWin1252(col.Name), col.Type, size, false);
    }
  }
  if (FColumns.empty()) DatabaseError("Table '" + FTableName + "' not found");

  int keys = 0;
  for (const TColumn& col : FColumns) keys += col.Key;
  FPkCols.clear();
  for (size_t i = 0; i < FColumns.size(); ++i)
    if (FColumns[i].Key) FPkCols.push_back(int(i));
  std::stable_sort(FPkCols.begin(), FPkCols.end(), [&](int a, int b) { return infos[size_t(a)].pk < infos[size_t(b)].pk; });
  for (size_t i = 0; i < FColumns.size(); ++i)
    if (keys == 1 && FColumns[i].Key && UpperCase(Trim(infos[i].decl)) == "INTEGER")
      FAliasColumn = int(i);
  bool view;
  {
    TSQLiteStatement st(c.Handle(),
                        "SELECT 1 FROM sqlite_schema WHERE type = 'view' AND name = ?1 COLLATE NOCASE "
                        "UNION ALL SELECT 1 FROM sqlite_temp_schema WHERE type = 'view' AND name = ?1 COLLATE NOCASE");
    st.BindText(1, table);
    view = st.Step();
  }
  // The rowid, under a name that no column uses; tables WITHOUT ROWID and views have none.
  for (const char* name : {"rowid", "_rowid_", "oid"}) {
    if (view) break;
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
  // The ranges the table's CHECK constraints give its number columns, read from the table's
  // own text in the schema (read, never run).
  {
    TSQLiteStatement st(c.Handle(),
                        "SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = ?1 COLLATE NOCASE "
                        "UNION ALL "
                        "SELECT sql FROM sqlite_temp_schema WHERE type = 'table' AND name = ?1 COLLATE NOCASE");
    st.BindText(1, table);
    if (st.Step() && st.ColumnType(0) == SQLITE_TEXT) {
      const std::string sql(st.ColumnText(0));
      for (size_t i = 0; i < FColumns.size(); ++i)
        if (IsNumberFieldType(FColumns[i].Type))
          defs.Items(int(i)).Range = SQLColumnRange(sql, FColumns[i].Name, table);
    }
  }
  FWritable = !view && (!FRowid.empty() || keys > 0);
}

void TSQLiteDataSet::DescribeQuery(TSQLiteStatement& st, bool haveRow) {
  TFieldDefs& defs = FieldDefs();
  defs.Clear();
  FColumns.clear();
  FRowid.clear();
  FPkCols.clear();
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

// The primary key's columns, quoted, in its order.
std::string TSQLiteDataSet::PkList() const {
  std::string list;
  for (int c : FPkCols) list += (list.empty() ? "" : ", ") + SQLiteQuoteIdent(FColumns[size_t(c)].Name);
  return list;
}

void TSQLiteDataSet::LoadRow(TSQLiteStatement& st, int first, TRecordBuffer& rec) const {
  rec.Values.resize(FColumns.size());
  for (size_t i = 0; i < FColumns.size(); ++i)
    ReadColumn(st, first + int(i), FColumns[i].Type, rec.Values[i]);
}

std::string TSQLiteDataSet::ViewWhere(std::vector<TFieldValue>& params) const {
  const TFilterExpr* filter = ActiveFilter();
  if (!filter) return std::string();
  TFilterSQLStyle style;
  style.Name = [this](const TField& f) { return SQLiteQuoteIdent(FColumns[size_t(f.GetFieldNo() - 1)].Name); };
  style.Placeholder = [](size_t, bool) { return std::string("?"); };
  return " WHERE " + filter->ToSQL(params, style);
}

std::string TSQLiteDataSet::ViewOrder() const {
  std::string keys = FRowid.empty() ? PkList() : FRowid;
  if (SortOrder().empty()) return keys.empty() ? std::string() : " ORDER BY " + keys;
  std::string order;
  for (const TSortField& s : SortOrder()) {
    const TColumn& col = FColumns[size_t(s.Field->GetFieldNo() - 1)];
    order += (order.empty() ? " ORDER BY " : ", ") + SQLiteQuoteIdent(col.Name);
    TFieldType t = col.Type;
    if (t == ftString || t == ftWideString || t == ftMemo) order += " COLLATE NOCASE";
    if (s.Descending) order += " DESC";
  }
  if (!keys.empty()) order += ", " + keys;
  return order;
}

void TSQLiteDataSet::BindView(TSQLiteStatement& st, int first, const std::vector<TFieldValue>& params) const {
  for (size_t i = 0; i < params.size(); ++i) BindValue(st, first + int(i), params[i], ftUnknown);
}

// A record without rowid is known by its primary key's values (every value when there is no
// key), so that it is found again after a re-query (a bookmark, the current record).
int64_t TSQLiteDataSet::ValueKey(const TRecordBuffer& rec) const {
  bool anyKey = std::any_of(FColumns.begin(), FColumns.end(), [](const TColumn& c) { return c.Key; });
  uint64_t h = 1469598103934665603ULL;
  auto add = [&](const void* p, size_t n) {
    const unsigned char* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ULL;
  };
  for (size_t i = 0; i < FColumns.size() && i < rec.Values.size(); ++i) {
    if (anyKey && !FColumns[i].Key) continue;
    const TFieldValue& v = rec.Values[i];
    unsigned char kind = static_cast<unsigned char>(v.index());
    add(&kind, 1);
    if (const int64_t* x = std::get_if<int64_t>(&v)) add(x, sizeof *x);
    else if (const double* d = std::get_if<double>(&v)) add(d, sizeof *d);
    else if (const Currency* c = std::get_if<Currency>(&v)) {
      int64_t raw = c->Raw();
      add(&raw, sizeof raw);
    } else if (const std::string* t = std::get_if<std::string>(&v)) {
      add(t->data(), t->size());
      add("", 1);
    }
  }
  return int64_t(h);
}

void TSQLiteDataSet::InternalOpen() {
  FCursorMode = false;
  FWindowed = false;
  bool query = !Trim(FSQL).empty();
  if (query && !FTableName.empty()) DatabaseError("Give either TableName or SQL, not both");
  if (!query && FTableName.empty()) DatabaseError("No table name or SQL given");
  if (!query) {
    DescribeTable();
    // A table is known by its rowid or its primary key; a view by neither.
    FWindowed = FWritable;
    if (!FWindowed) {
      FCursorMode = true;
      StartCursor(false);
      return;
    }
    TWindowStatements st = PrepareWindow();
    ResetWindow();
    if (FRowid.empty()) ReadHead(FKeys, st);
    FWindowSt = std::move(st);
    return;
  }
  {
    TSQLiteStatement st(Connection().Handle(), Win1252ToUtf8(FSQL));
    if (!st.WholeText() || !st.IsReadOnly() || st.ColumnCount() == 0)
      DatabaseError("SQL must be a single SELECT statement");
  }
  FCursorMode = true;
  StartCursor(true);
}

// The query, wrapped when sorted or filtered.
std::string TSQLiteDataSet::QueryText() const {
  std::string sql = Win1252ToUtf8(FSQL);
  if (SortOrder().empty() && !ActiveFilter()) return sql;
  return WrapSQLQuery(std::move(sql));
}

void TSQLiteDataSet::InternalClose() {
  EndCursor(FCursor);
  FCursor = TCursor{};
  FCursorMode = false;
  Records().clear();
  ResetWindow();
  FWindowSt = TWindowStatements{};
  FWindowed = false;
  FColumns.clear();
}

void TSQLiteDataSet::InternalRefresh() {
  if (FCursorMode) {
    // A query is run again with the parameters' current values (its columns stay).
    StartCursor(false);
    return;
  }
  // The first keys are read before anything is let go, so a table that can no longer be
  // read leaves the records as they were; then the old list goes before the rest is read.
  TWindowStatements st = PrepareWindow();
  TKeyList fresh;
  if (FRowid.empty()) {
    ReadHead(fresh, st);  // also the window
    FKeys = std::move(fresh);
  } else {
    ExtendKeys(fresh, st, true, kKeyChunk);
    ResetWindow();
    FKeys = std::move(fresh);
  }
  FWindowSt = std::move(st);
}

// --- the forward cursor over a view or query ---------------------------------------------

namespace {

// The datasets whose part-read cursor holds the read lock of a database in rollback-journal
// mode (one thread uses them all, as it uses their connections).
std::vector<TSQLiteDataSet*>& HoldingCursors() {
  static std::vector<TSQLiteDataSet*> list;
  return list;
}

std::string DatabaseFile(sqlite3* db) {
  const char* f = sqlite3_db_filename(db, "main");
  return f ? std::string(f) : std::string();
}

}  // namespace

void TSQLiteDataSet::StartCursor(bool describe) {
  std::vector<TFieldValue> params;
  bool query = !Trim(FSQL).empty();
  std::string sql = query ? QueryText() : SelectSQL();
  if (!query || !SortOrder().empty() || ActiveFilter()) sql += ViewWhere(params) + ViewOrder();
  sqlite3* db = Connection().Handle();
  TCursor c;
  c.St = std::make_unique<TSQLiteStatement>(db, sql);
  if (query) BindParams(*c.St);
  // The filter's "?" come after every parameter of the query: they are the last ones.
  BindView(*c.St, c.St->ParameterCount() - int(params.size()) + 1, params);
  bool wal = false;
  {
    TSQLiteStatement mode(db, "PRAGMA journal_mode");
    wal = mode.Step() && SameText(std::string(mode.ColumnText(0)), "wal");
  }
  // The old cursor ends first: a read begun while it is still open would see the database as
  // it was when the old one began. Its rows stay until the new cursor has its first row.
  EndCursor(FCursor);
  bool row = c.St->Step();
  if (describe) DescribeQuery(*c.St, row);
  std::vector<TRecordBuffer> rows;
  if (row) {
    TRecordBuffer rec;
    LoadRow(*c.St, 0, rec);
    rec.Key = ValueKey(rec);
    rows.push_back(std::move(rec));
  }
  if (!row) c.St.reset();  // read to its end
  FCursor = std::move(c);
  Records() = std::move(rows);
  if (row && !wal) {
    FCursor.File = DatabaseFile(db);
    if (!FCursor.File.empty()) HoldingCursors().push_back(this);
  }
}

void TSQLiteDataSet::EndCursor(TCursor& c) {
  if (c.St) {  // part-read: ending it ends the read and its lock, and the rest is out of reach
    c.Broken = "The rest of the records can no longer be read; Refresh reads them again";
    c.St.reset();
  }
  if (!c.File.empty()) {
    auto& list = HoldingCursors();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    c.File.clear();
  }
}

bool TSQLiteDataSet::ReadCursor(size_t want) {
  std::vector<TRecordBuffer>& rows = Records();
  while (rows.size() < want) {
    if (!FCursor.Broken.empty()) DatabaseError(FCursor.Broken);
    if (!FCursor.St) return false;
    TSQLiteStatement& st = *FCursor.St;
    bool row;
    try {
      row = st.Step();
    } catch (const EDatabaseError& e) {
      // The statement would start again from its first row: the rows after those read are
      // out of reach until a new cursor reads them.
      FCursor.Broken = "Records after record " + IntToStr(int(rows.size())) + " could not be read (" +
                       e.what() + "); Refresh reads them again";
      FCursor.St.reset();
      EndCursor(FCursor);
      throw;
    }
    if (!row) {
      FCursor.St.reset();
      EndCursor(FCursor);
      return false;
    }
    rows.emplace_back();
    LoadRow(st, 0, rows.back());
    rows.back().Key = ValueKey(rows.back());
  }
  return true;
}

void TSQLiteDataSet::FetchAll() {
  if (FCursorMode) ReadCursor(SIZE_MAX);
}

// Before a write to a database in rollback-journal mode: every cursor of this process that
// holds its read lock reads to its end, so that the write's commit does not wait for the lock
// (and fail as busy). A cursor that cannot read on lets its lock go all the same (its dataset
// reports the failure when it next reads).
void TSQLiteDataSet::FinishCursorsOn(sqlite3* db) {
  if (HoldingCursors().empty()) return;
  std::string file = DatabaseFile(db);
  if (file.empty()) return;
  std::vector<TSQLiteDataSet*> holding = HoldingCursors();
  for (TSQLiteDataSet* ds : holding) {
    if (ds->FCursor.File != file) continue;
    try {
      ds->FetchAll();
    } catch (const EDatabaseError&) {
    }
  }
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
  TWindowStatements st;
  std::string where = ViewWhere(st.Params);
  std::string keys = "SELECT " + FRowid + " FROM " + table + where;
  std::string also = where.empty() ? " WHERE " : " AND ";
  std::string up = " ORDER BY " + FRowid + " LIMIT ?", down = " ORDER BY " + FRowid + " DESC LIMIT ?";
  auto prepare = [&](const std::string& sql) { return std::make_unique<TSQLiteStatement>(db, sql); };
  if (FRowid.empty()) {
    // Keyed by the primary key: the first window read as rows, all keys by one ordered scan
    // when first needed, windows by a bound IN list of keys.
    std::string pk = PkList();
    st.Head = prepare(SelectSQL() + where + ViewOrder() + " LIMIT " + std::to_string(kWindow));
    if (!SortOrder().empty()) st.Ordered = prepare("SELECT " + pk + " FROM " + table + where + ViewOrder());
    else st.Count = prepare("SELECT count(*) FROM " + table + where);
    st.One = prepare(SelectSQL() + KeyWhere());
    std::string some;
    if (FPkCols.size() == 1) {
      some = SelectSQL() + " WHERE " + pk + " IN (?";
      for (size_t i = 1; i < kWindow; ++i) some += ", ?";
      some += ")";
    } else {
      // A list of keys joined to the table: each key is one search of the primary key (a
      // row value IN a list of values would scan the table).
      std::string one = "(?";
      for (size_t i = 1; i < FPkCols.size(); ++i) one += ", ?";
      one += ")";
      some = "SELECT ";
      for (size_t i = 0; i < FColumns.size(); ++i) some += (i ? ", " : "") + table + "." + SQLiteQuoteIdent(FColumns[i].Name);
      some += " FROM (VALUES " + one;
      for (size_t i = 1; i < kWindow; ++i) some += ", " + one;
      some += ") AS vrq_keys JOIN " + table + " ON ";
      for (size_t k = 0; k < FPkCols.size(); ++k)
        some += (k ? " AND " : "") + table + "." + SQLiteQuoteIdent(FColumns[size_t(FPkCols[k])].Name) +
                " = vrq_keys.column" + std::to_string(k + 1);
    }
    st.Some = prepare(some);
    return st;
  }
  if (!SortOrder().empty()) {
    st.Ordered = prepare(keys + ViewOrder());
  } else {
    st.FirstKeys = prepare(keys + up);
    st.NextKeys = prepare(keys + also + FRowid + " > ?" + up);
    st.LastKeys = prepare(keys + down);
    st.PriorKeys = prepare(keys + also + FRowid + " < ?" + down);
    st.Count = prepare("SELECT count(*) FROM " + table + where);
  }
  st.Range = prepare(SelectSQL() + " WHERE " + FRowid + " BETWEEN ? AND ? ORDER BY " + FRowid);
  st.One = prepare(SelectSQL() + KeyWhere());
  std::string some = SelectSQL() + " WHERE " + FRowid + " IN (?";
  for (size_t i = 1; i < kWindow; ++i) some += ", ?";
  st.Some = prepare(some + ")");
  return st;
}

void TSQLiteDataSet::ResetWindow() {
  FKeys = TKeyList{};
  FWinStart = 0;
  FWinCount = 0;
}

void TSQLiteDataSet::MergeKeys(TKeyList& list) {
  list.Front.insert(list.Front.end(), list.Back.rbegin(), list.Back.rend());
  list.Back = std::vector<int64_t>();
  list.Count = int64_t(list.Front.size());
  list.Complete = true;
  list.Own.clear();
}

bool TSQLiteDataSet::TakeOwn(TKeyList& list, int64_t key) {
  if (list.Own.empty()) return false;
  auto it = std::lower_bound(list.Own.begin(), list.Own.end(), key);
  if (it == list.Own.end() || *it != key) return false;
  list.Own.erase(it);  // already in the list where this dataset put it
  return true;
}

// Reads rowids at the front (in rowid order) or at the back (backwards, once counted) until
// that end holds `want` of them or the two scans meet.
void TSQLiteDataSet::ExtendKeys(TKeyList& list, TWindowStatements& sts, bool front, size_t want) {
  if (sts.Ordered) {
    if (!list.Complete && (!front || list.Front.size() < want)) ReadOrdered(list, sts);
    return;
  }
  if (FRowid.empty()) {
    while (!list.Complete && (front ? list.Front.size() : list.Back.size()) < want) {
      if (list.Count >= 0 && int64_t(list.Front.size() + list.Back.size()) >= list.Count) MergeKeys(list);
      else if (front || list.BackStarted) ReadPkRest(list, sts);
      else ReadPkBack(list, sts, std::max(want, kKeyChunk));
    }
    return;
  }
  std::vector<int64_t>& keys = front ? list.Front : list.Back;
  bool& started = front ? list.FrontStarted : list.BackStarted;
  int64_t& scan = front ? list.FrontScan : list.BackScan;
  while (!list.Complete && keys.size() < want) {
    int64_t limit = want == SIZE_MAX ? -1 : int64_t(std::max(want - keys.size(), kKeyChunk));
    if (list.Count >= 0) {
      int64_t hole = list.Count - int64_t(list.Front.size() + list.Back.size());
      if (hole <= 0) {
        MergeKeys(list);
        break;
      }
      if (limit < 0 || limit > hole) limit = hole;
    }
    TSQLiteStatement& st = front ? (started ? *sts.NextKeys : *sts.FirstKeys)
                                 : (started ? *sts.PriorKeys : *sts.LastKeys);
    TResetOnExit reset{st};
    BindView(st, 1, sts.Params);
    int idx = 1 + int(sts.Params.size());
    if (started) st.BindInt64(idx++, scan);
    st.BindInt64(idx, limit);
    int64_t got = 0;
    bool met = false;
    while (st.Step()) {
      int64_t key = st.ColumnInt64(0);
      met = front ? list.BackStarted && key >= list.BackScan : list.FrontStarted && key <= list.FrontScan;
      if (met) break;
      ++got;
      started = true;
      scan = key;
      if (!TakeOwn(list, key)) keys.push_back(key);
    }
    bool end = limit < 0 || got < limit;
    if (met || end || (list.Count >= 0 && int64_t(list.Front.size() + list.Back.size()) >= list.Count))
      MergeKeys(list);
  }
}

// Counting visits the table's pages without reading its rows: much cheaper than reading every
// rowid, so the last records are reached without the ones between.
// A sorted table's rowids, all in the order shown (a sort has to see every row anyway).
void TSQLiteDataSet::ReadOrdered(TKeyList& list, TWindowStatements& sts) {
  TSQLiteStatement& st = *sts.Ordered;
  TResetOnExit reset{st};
  BindView(st, 1, sts.Params);
  // Records already shown (the first window of a table without rowid, with what this
  // dataset wrote there) keep their places; the scan adds every other key after them.
  std::unordered_set<int64_t> shown;
  for (int64_t h : list.Front) shown.insert(IdOf(list, h));
  std::vector<int64_t> keys = list.Front;
  while (st.Step()) {
    if (!FRowid.empty()) {
      int64_t key = st.ColumnInt64(0);
      if (shown.empty() || !shown.count(key)) keys.push_back(key);
      continue;
    }
    int64_t id = RowKey(st, true);
    if (shown.empty() || !shown.count(id)) keys.push_back(AddPk(list, st, true, id));
  }
  list.Front = std::move(keys);
  list.Back.clear();
  MergeKeys(list);
}

// A table without rowid in key order: the key columns' comparison with a key bound as it is
// stored (a row value), used to read on past the keys read so far.
std::string TSQLiteDataSet::PkBeyond(const char* op) const {
  std::string q = "?";
  for (size_t i = 1; i < FPkCols.size(); ++i) q += ", ?";
  return "(" + PkList() + ") " + op + " (" + q + ")";
}

// Once counted, the last keys (backwards) after those of the first window: up to `limit`,
// all of them when fewer come.
void TSQLiteDataSet::ReadPkBack(TKeyList& list, TWindowStatements& sts, size_t limit) {
  std::vector<TFieldValue> params;
  std::string where = ViewWhere(params);
  if (list.FrontStarted) where += (where.empty() ? " WHERE " : " AND ") + PkBeyond(">");
  std::string desc;
  for (int c : FPkCols) desc += (desc.empty() ? " ORDER BY " : ", ") + SQLiteQuoteIdent(FColumns[size_t(c)].Name) + " DESC";
  TSQLiteStatement st(Connection().Handle(), "SELECT " + PkList() + " FROM " +
                      SQLiteQuoteIdent(Win1252ToUtf8(FTableName)) + where + desc + " LIMIT ?");
  BindView(st, 1, sts.Params);
  int idx = 1 + int(sts.Params.size());
  if (list.FrontStarted) idx = BindHandle(st, idx, list, list.FrontScan);
  st.BindInt64(idx, int64_t(limit));
  std::unordered_set<int64_t> shown;  // what this dataset placed itself (an append: at the back)
  for (int64_t h : list.Front) shown.insert(IdOf(list, h));
  for (int64_t h : list.Back) shown.insert(IdOf(list, h));
  size_t got = 0;
  while (st.Step()) {
    ++got;
    int64_t id = RowKey(st, true);
    list.BackScan = AddPk(list, st, true, id);
    list.BackStarted = true;
    if (!shown.count(id)) list.Back.push_back(list.BackScan);
  }
  if (got < limit) MergeKeys(list);
}

// Every key not read yet (between those the first window and the backward read gave), in one
// scan; the list is then whole. A row another connection added there since the count is read
// with the others (the last records' places move by one each): no row is left out or shown
// twice.
void TSQLiteDataSet::ReadPkRest(TKeyList& list, TWindowStatements& sts) {
  std::vector<TFieldValue> params;
  std::string where = ViewWhere(params);
  if (list.FrontStarted) where += (where.empty() ? " WHERE " : " AND ") + PkBeyond(">");
  if (list.BackStarted) where += (where.empty() ? " WHERE " : " AND ") + PkBeyond("<");
  TSQLiteStatement st(Connection().Handle(), "SELECT " + PkList() + " FROM " +
                      SQLiteQuoteIdent(Win1252ToUtf8(FTableName)) + where + ViewOrder());
  BindView(st, 1, sts.Params);
  int idx = 1 + int(sts.Params.size());
  if (list.FrontStarted) idx = BindHandle(st, idx, list, list.FrontScan);
  if (list.BackStarted) BindHandle(st, idx, list, list.BackScan);
  // Records already shown (with what this dataset wrote among them) keep their places.
  std::unordered_set<int64_t> shown;
  for (int64_t h : list.Front) shown.insert(IdOf(list, h));
  for (int64_t h : list.Back) shown.insert(IdOf(list, h));
  std::vector<int64_t> keys = list.Front;
  while (st.Step()) {
    int64_t id = RowKey(st, true);
    if (!shown.count(id)) keys.push_back(AddPk(list, st, true, id));
  }
  list.Front = std::move(keys);
  MergeKeys(list);
}

// The first window of a table without rowid, read as rows: their keys start the list.
void TSQLiteDataSet::ReadHead(TKeyList& list, TWindowStatements& sts) {
  TSQLiteStatement& st = *sts.Head;
  TResetOnExit reset{st};
  BindView(st, 1, sts.Params);
  if (FWin.size() < kWindow) FWin.resize(kWindow);
  FWinCount = 0;  // until read: a failure leaves the old list, whose window is read again
  FWinStart = 0;
  int n = 0;
  while (st.Step()) {
    TRecordBuffer& rec = FWin[size_t(n++)];
    LoadRow(st, 0, rec);
    rec.Key = ValueKey(rec);
    list.Front.push_back(AddPk(list, st, false, rec.Key));
    list.FrontScan = list.Front.back();
    list.FrontStarted = true;
  }
  if (size_t(n) < kWindow) MergeKeys(list);
  FWinCount = n;
}

int64_t TSQLiteDataSet::RowKey(TSQLiteStatement& st, bool keysOnly) {
  FKeyRec.Values.resize(FColumns.size());
  for (size_t k = 0; k < FPkCols.size(); ++k) {
    size_t c = size_t(FPkCols[k]);
    ReadColumn(st, keysOnly ? int(k) : int(c), FColumns[c].Type, FKeyRec.Values[c]);
  }
  return ValueKey(FKeyRec);
}

namespace {

void PutBytes(std::string& out, const void* p, size_t n) { out.append(static_cast<const char*>(p), n); }

// One stored value of a key: its kind, then 8 bytes of a number or the length and bytes of a
// text or blob.
void PutKeyValue(std::string& out, int kind, int64_t i, double d, std::string_view text) {
  out += char(kind);
  if (kind == SQLITE_INTEGER) PutBytes(out, &i, sizeof i);
  else if (kind == SQLITE_FLOAT) PutBytes(out, &d, sizeof d);
  else if (kind == SQLITE_TEXT || kind == SQLITE_BLOB) {
    uint64_t n = text.size();
    PutBytes(out, &n, sizeof n);
    out.append(text);
  }
}

}  // namespace

int64_t TSQLiteDataSet::AddPk(TKeyList& list, TSQLiteStatement& st, bool keysOnly, int64_t id) {
  for (size_t k = 0; k < FPkCols.size(); ++k) {
    int col = keysOnly ? int(k) : FPkCols[k];
    int kind = st.ColumnType(col);
    PutKeyValue(list.PkBytes, kind, kind == SQLITE_INTEGER ? st.ColumnInt64(col) : 0,
                kind == SQLITE_FLOAT ? st.ColumnDouble(col) : 0.0,
                kind == SQLITE_TEXT || kind == SQLITE_BLOB ? st.ColumnText(col) : std::string_view());
  }
  list.PkAt.push_back(list.PkBytes.size());
  list.PkId.push_back(id);
  return int64_t(list.PkId.size() - 1);
}

// A record this dataset wrote: its key as its values were bound when it was written.
int64_t TSQLiteDataSet::AddPk(TKeyList& list, const TRecordBuffer& rec) {
  for (int c : FPkCols)
    BoundForm(rec.Values[size_t(c)], FColumns[size_t(c)].Type,
              [&](int kind, int64_t i, double d, std::string_view text) { PutKeyValue(list.PkBytes, kind, i, d, text); });
  list.PkAt.push_back(list.PkBytes.size());
  list.PkId.push_back(rec.Key);
  return int64_t(list.PkId.size() - 1);
}

int64_t TSQLiteDataSet::IdOf(const TKeyList& list, int64_t handle) const {
  return FRowid.empty() ? list.PkId[size_t(handle)] : handle;
}

int TSQLiteDataSet::BindHandle(TSQLiteStatement& st, int idx, const TKeyList& list, int64_t handle) const {
  if (!FRowid.empty()) {
    st.BindInt64(idx, handle);
    return idx + 1;
  }
  const char* p = list.PkBytes.data() + list.PkAt[size_t(handle)];
  for (size_t k = 0; k < FPkCols.size(); ++k, ++idx) {
    int kind = *p++;
    if (kind == SQLITE_INTEGER || kind == SQLITE_FLOAT) {
      int64_t i;
      double d;
      std::memcpy(kind == SQLITE_INTEGER ? static_cast<void*>(&i) : static_cast<void*>(&d), p, 8);
      p += 8;
      if (kind == SQLITE_INTEGER) st.BindInt64(idx, i);
      else st.BindDouble(idx, d);
    } else if (kind == SQLITE_TEXT || kind == SQLITE_BLOB) {
      uint64_t n;
      std::memcpy(&n, p, sizeof n);
      p += sizeof n;
      if (kind == SQLITE_TEXT) st.BindText(idx, std::string_view(p, size_t(n)));
      else st.BindBlob(idx, std::string_view(p, size_t(n)));
      p += n;
    } else {
      st.BindNull(idx);
    }
  }
  return idx;
}

void TSQLiteDataSet::CountKeys() {
  TKeyList& list = FKeys;
  if (list.Complete || list.Count >= 0) return;
  if (FWindowSt.Ordered) {
    ReadOrdered(list, FWindowSt);
    return;
  }
  TSQLiteStatement& st = *FWindowSt.Count;
  TResetOnExit reset{st};
  BindView(st, 1, FWindowSt.Params);
  st.Step();
  list.Count = std::max(st.ColumnInt64(0), int64_t(list.Front.size()));
  if (list.Count == int64_t(list.Front.size())) MergeKeys(list);
}

bool TSQLiteDataSet::KnownAt(int index) const {
  const TKeyList& list = FKeys;
  if (index < 0) return false;
  if (size_t(index) < list.Front.size()) return true;
  return !list.Complete && list.Count >= 0 && index < list.Count &&
         index >= list.Count - int64_t(list.Back.size());
}

int64_t& TSQLiteDataSet::KeyAt(int index) {
  if (size_t(index) < FKeys.Front.size()) return FKeys.Front[size_t(index)];
  return FKeys.Back[size_t(FKeys.Count - 1 - index)];
}

void TSQLiteDataSet::FetchWindow(int index) {
  const int window = int(kWindow);
  int start;
  if (FWinCount > 0 && index == FWinStart + FWinCount) start = index;  // stepping forward
  else if (FWinCount > 0 && index + 1 == FWinStart) start = index - window + 1;  // back
  else start = index - window / 2;
  if (start < 0) start = 0;
  TKeyList& list = FKeys;
  // Read the rowids up to the window from the nearer end of what is known.
  bool front = list.Complete || size_t(index) < list.Front.size();
  if (!front && !KnownAt(index)) {
    int64_t fromFront = index - int64_t(list.Front.size());
    int64_t fromBack = list.Count - int64_t(list.Back.size()) - index;
    front = fromFront <= fromBack;
  }
  if (front) ExtendKeys(FKeys, FWindowSt, true, size_t(start + window));
  else ExtendKeys(FKeys, FWindowSt, false, size_t(list.Count - start));
  int segBegin = 0, segEnd = int(list.Front.size());
  if (!list.Complete && !front) {
    segBegin = int(list.Count - int64_t(list.Back.size()));
    segEnd = int(list.Count);
  }
  start = std::max(start, segBegin);
  int end = std::min(start + window, segEnd);
  start = std::max(segBegin, std::min(start, end - window));
  int64_t keys[kWindow];
  for (int i = start; i < end; ++i) keys[i - start] = KeyAt(i);
  int n = end - start;

  FWinCount = 0;
  FWinStart = start;
  if (FWin.size() < kWindow) FWin.resize(kWindow);
  auto missing = [&](int j) {  // a row deleted behind the dataset's back
    TRecordBuffer& rec = FWin[size_t(j)];
    rec.Values.assign(FColumns.size(), TFieldValue{});
    rec.Key = IdOf(list, keys[j]);
  };
  bool ascending = !FRowid.empty();
  for (int j = 1; j < n && ascending; ++j) ascending = keys[j] > keys[j - 1];
  int j = 0;
  if (ascending && n > 0) {
    TSQLiteStatement& st = *FWindowSt.Range;
    TResetOnExit reset{st};
    st.BindInt64(1, keys[0]);
    st.BindInt64(2, keys[n - 1]);
    while (j < n && st.Step()) {
      int64_t key = st.ColumnInt64(0);
      while (j < n && keys[j] < key) missing(j++);
      if (j < n && keys[j] == key) {
        TRecordBuffer& rec = FWin[size_t(j)];
        rec.Key = key;
        LoadRow(st, 1, rec);
        ++j;
      }
      // a row another connection added is not in the list until Refresh
    }
  } else if (n > 0) {
    // A sorted table, records this dataset inserted in the middle, a table without rowid:
    // the window's keys in one bound IN list (unused places repeat the last one), the rows
    // put where their keys are shown.
    std::pair<int64_t, int> order[kWindow];
    for (int i = 0; i < n; ++i) order[i] = {IdOf(list, keys[i]), i};
    std::sort(order, order + n);
    bool found[kWindow] = {};
    TSQLiteStatement& st = *FWindowSt.Some;
    TResetOnExit reset{st};
    // Unused places: the last rowid again, or no key (null matches none).
    for (int i = 0, idx = 1; i < int(kWindow); ++i) {
      if (i < n || !FRowid.empty()) idx = BindHandle(st, idx, list, keys[std::min(i, n - 1)]);
      else idx += int(FPkCols.size());  // left unbound: null
    }
    const int first = FRowid.empty() ? 0 : 1;
    while (st.Step()) {
      int64_t key = first ? st.ColumnInt64(0) : RowKey(st, false);
      auto at = std::lower_bound(order, order + n, std::make_pair(key, -1));
      for (; at != order + n && at->first == key; ++at) {
        TRecordBuffer& rec = FWin[size_t(at->second)];
        rec.Key = key;
        LoadRow(st, first, rec);
        found[at->second] = true;
      }
    }
    for (int i = 0; i < n; ++i)
      if (!found[i]) missing(i);
    j = n;
  }
  for (; j < n; ++j) missing(j);
  FWinCount = n;
}

void TSQLiteDataSet::NoteOwnKey(int64_t key, const int64_t* replaced) {
  std::vector<int64_t>& own = FKeys.Own;
  if (replaced) {
    auto it = std::lower_bound(own.begin(), own.end(), *replaced);
    if (it != own.end() && *it == *replaced) own.erase(it);
  }
  if (FKeys.Complete) return;
  auto it = std::lower_bound(own.begin(), own.end(), key);
  if (it == own.end() || *it != key) own.insert(it, key);
}

int TSQLiteDataSet::StoreCount() {
  if (FCursorMode) ReadCursor(SIZE_MAX);
  if (!FWindowed) return inherited::StoreCount();
  CountKeys();
  return int(FKeys.Count);
}

bool TSQLiteDataSet::StoreHas(int index) {
  if (FCursorMode && index >= 0) ReadCursor(size_t(index) + 1);
  if (!FWindowed) return inherited::StoreHas(index);
  if (index < 0) return false;
  if (FKeys.Count >= 0) return index < FKeys.Count;
  ExtendKeys(FKeys, FWindowSt, true, size_t(index) + 1);
  return size_t(index) < FKeys.Front.size();
}

const TRecordBuffer& TSQLiteDataSet::StoreRecord(int index) {
  if (FCursorMode && size_t(index) >= Records().size()) ReadCursor(size_t(index) + 1);
  if (!FWindowed) return inherited::StoreRecord(index);
  if (index < FWinStart || index >= FWinStart + FWinCount) FetchWindow(index);
  return FWin[size_t(index - FWinStart)];
}

void TSQLiteDataSet::StoreReplace(int index, TRecordBuffer&& rec) {
  if (!FWindowed) return inherited::StoreReplace(index, std::move(rec));
  int64_t& key = KeyAt(index);
  if (FRowid.empty()) {
    if (IdOf(FKeys, key) != rec.Key) key = AddPk(FKeys, rec);
  } else {
    int64_t old = key;
    key = rec.Key;
    if (key != old) NoteOwnKey(key, &old);
  }
  if (index >= FWinStart && index < FWinStart + FWinCount) FWin[size_t(index - FWinStart)] = std::move(rec);
}

void TSQLiteDataSet::StoreInsert(int index, TRecordBuffer&& rec) {
  if (!FWindowed) return inherited::StoreInsert(index, std::move(rec));
  TKeyList& list = FKeys;
  int64_t handle = FRowid.empty() ? AddPk(list, rec) : rec.Key;
  if (list.Complete || size_t(index) <= list.Front.size())
    list.Front.insert(list.Front.begin() + index, handle);
  else
    list.Back.insert(list.Back.begin() + ptrdiff_t(list.Count - index), handle);
  if (list.Count >= 0) ++list.Count;
  if (!FRowid.empty()) NoteOwnKey(rec.Key, nullptr);
  FWinCount = 0;  // positions moved: the window is read again when next needed
}

void TSQLiteDataSet::StoreErase(int index) {
  if (!FWindowed) return inherited::StoreErase(index);
  TKeyList& list = FKeys;
  int64_t key = KeyAt(index);
  if (size_t(index) < list.Front.size()) list.Front.erase(list.Front.begin() + index);
  else list.Back.erase(list.Back.begin() + ptrdiff_t(list.Count - 1 - index));
  if (list.Count >= 0) --list.Count;
  auto it = std::lower_bound(list.Own.begin(), list.Own.end(), key);
  if (it != list.Own.end() && *it == key) list.Own.erase(it);
  FWinCount = 0;
}

// The position of a rowid among those read so far (the front from `from` on), -1 when none.
int TSQLiteDataSet::KnownIndexOf(int64_t key, size_t from) const {
  const TKeyList& list = FKeys;
  if (FRowid.empty()) {
    for (size_t i = from; i < list.Front.size(); ++i)
      if (list.PkId[size_t(list.Front[i])] == key) return int(i);
    for (size_t i = 0; i < list.Back.size(); ++i)
      if (list.PkId[size_t(list.Back[i])] == key) return int(list.Count - 1 - int64_t(i));
    return -1;
  }
  auto it = std::find(list.Front.begin() + ptrdiff_t(from), list.Front.end(), key);
  if (it != list.Front.end()) return int(it - list.Front.begin());
  auto back = std::find(list.Back.begin(), list.Back.end(), key);
  if (back != list.Back.end()) return int(list.Count - 1 - (back - list.Back.begin()));
  return -1;
}

int TSQLiteDataSet::StoreIndexOf(int64_t key) {
  if (FCursorMode) {
    // Read on until the record comes.
    std::vector<TRecordBuffer>& rows = Records();
    for (size_t i = 0;; ++i) {
      if (i == rows.size() && !ReadCursor(std::max(2 * i, i + kWindow)) && i == rows.size()) return -1;
      if (rows[i].Key == key) return int(i);
    }
  }
  if (!FWindowed) return inherited::StoreIndexOf(key);
  size_t from = 0;
  for (;;) {
    const TKeyList& list = FKeys;
    int known = KnownIndexOf(key, from);
    if (known >= 0) return known;
    if (list.Complete) return -1;
    from = list.Front.size();
    ExtendKeys(FKeys, FWindowSt, true, std::max(2 * from, from + kKeyChunk));
  }
}

// --- order and filter --------------------------------------------------------------------

void TSQLiteDataSet::InternalApplyView() { InternalRefresh(); }

void TSQLiteDataSet::ReadOne(int64_t key, TRecordBuffer& out) {
  TSQLiteStatement& st = *FWindowSt.One;
  TResetOnExit reset{st};
  BindHandle(st, 1, FKeys, key);
  out.Key = IdOf(FKeys, key);
  if (st.Step()) LoadRow(st, FRowid.empty() ? 0 : 1, out);
  else out.Values.assign(FColumns.size(), TFieldValue{});  // deleted behind the dataset's back
}

const TRecordBuffer& TSQLiteDataSet::StoreProbe(int index) {
  if (!FWindowed || (index >= FWinStart && index < FWinStart + FWinCount) || !KnownAt(index))
    return StoreRecord(index);
  // One row by its rowid, not a window around each probe.
  ReadOne(KeyAt(index), FProbe);
  return FProbe;
}

int TSQLiteDataSet::StorePlace(int index) {
  if (SortOrder().empty()) return index;
  TRecordBuffer rec = StoreRecord(index);
  int n = StoreCount() - 1;  // the others
  auto other = [&](int m) { return m < index ? m : m + 1; };
  // Ties as the query breaks them: by rowid, else by the primary key.
  auto before = [&](const TRecordBuffer& o) {
    int c = CompareRecords(o, rec);
    if (c != 0) return c < 0;
    if (!FRowid.empty()) return o.Key < rec.Key;
    for (int i : FPkCols)
      if (int t = CompareValues(o.Values[size_t(i)], rec.Values[size_t(i)])) return t < 0;
    return false;
  };
  int lo = 0, hi = n;
  while (lo < hi) {
    int mid = lo + (hi - lo) / 2;
    if (before(StoreProbe(other(mid)))) lo = mid + 1;
    else hi = mid;
  }
  if (lo == index) return index;
  if (FWindowed) {
    std::vector<int64_t>& keys = FKeys.Front;  // complete: a sorted table's list always is
    int64_t key = keys[size_t(index)];
    keys.erase(keys.begin() + index);
    keys.insert(keys.begin() + lo, key);
    FWinCount = 0;
  } else {
    std::vector<TRecordBuffer>& records = Records();
    TRecordBuffer moved = std::move(records[size_t(index)]);
    records.erase(records.begin() + index);
    records.insert(records.begin() + lo, std::move(moved));
  }
  return lo;
}

int TSQLiteDataSet::StoreLocate(TField& f, const std::string& value, const TFieldValue& key,
                                TLocateOptions options) {
  if (!FWindowed) return kStoreScan;
  const TColumn& col = FColumns[size_t(f.GetFieldNo() - 1)];
  std::string name = SQLiteQuoteIdent(col.Name);
  TFieldType t = col.Type;
  std::vector<TFieldValue> params;
  std::string where = ViewWhere(params);
  std::string match;
  if (t == ftString || t == ftWideString || t == ftMemo) {
    bool nocase = options.Contains(loCaseInsensitive);
    bool ascii = std::all_of(value.begin(), value.end(),
                             [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (value.empty()) {
      match = "(" + name + " IS NULL OR " + name + " = '')";
    } else {
      // NOCASE folds ASCII letters only: other texts are compared by Locate itself.
      if (nocase && !ascii) return kStoreScan;
      std::string lhs = name;
      if (options.Contains(loPartialKey)) {
        lhs = "substr(" + name + ", 1, ?)";
        params.emplace_back(int64_t(value.size()));  // characters: one byte each in the code page
      }
      match = lhs + " = ?" + (nocase ? " COLLATE NOCASE" : "");
      params.emplace_back(value);
    }
  } else if (IsNumberFieldType(t)) {
    match = name + " IS ?";
    params.push_back(key);
  } else {
    return kStoreScan;
  }
  std::string order = ViewOrder();
  std::string sql = "SELECT " + (FRowid.empty() ? PkList() : FRowid) + " FROM " +
                    SQLiteQuoteIdent(Win1252ToUtf8(FTableName)) + (where.empty() ? " WHERE " : where + " AND ") +
                    match + order + " LIMIT 1";
  int64_t found;
  {
    TSQLiteStatement st(Connection().Handle(), sql);
    BindView(st, 1, params);
    if (!st.Step()) return -1;
    found = FRowid.empty() ? RowKey(st, true) : st.ColumnInt64(0);
  }
  int known = KnownIndexOf(found, 0);
  if (known >= 0) return known;
  CountKeys();
  const TKeyList& list = FKeys;
  if (!FRowid.empty() && SortOrder().empty() && !list.Complete && list.Own.empty()) {
    // In rowid order its place follows from the rows between it and the nearer end of the
    // rowids read so far: counted (cheaper than reading their rowids), and only that end is
    // then read on to it. Rows another connection deleted since would shift it: it is checked.
    bool front = !list.BackStarted ||
                 (list.FrontStarted && double(found) - double(list.FrontScan) <= double(list.BackScan) - double(found));
    std::vector<TFieldValue> range;
    std::string w = ViewWhere(range);
    TSQLiteStatement count(Connection().Handle(), "SELECT count(*) FROM " +
                           SQLiteQuoteIdent(Win1252ToUtf8(FTableName)) + w +
                           (w.empty() ? " WHERE " : " AND ") + FRowid + " > ? AND " + FRowid + " < ?");
    BindView(count, 1, range);
    int idx = int(range.size()) + 1;
    count.BindInt64(idx, front ? (list.FrontStarted ? list.FrontScan : INT64_MIN) : found);
    count.BindInt64(idx + 1, front ? found : list.BackScan);
    count.Step();
    int64_t between = count.ColumnInt64(0);
    int64_t pos = front ? int64_t(list.Front.size()) + between
                        : list.Count - int64_t(list.Back.size()) - 1 - between;
    if (pos >= 0 && pos < list.Count) {
      StoreRecord(int(pos));
      if (KnownAt(int(pos)) && KeyAt(int(pos)) == found) return int(pos);
    }
  }
  int index = StoreIndexOf(found);
  // A row another connection added since is not shown until Refresh: look further by reading.
  return index >= 0 ? index : kStoreScan;
}

// --- writing -----------------------------------------------------------------------------

std::string TSQLiteDataSet::KeyWhere() const {
  if (!FRowid.empty()) return " WHERE " + FRowid + " = ?";
  std::string w;
  for (int c : FPkCols) w += (w.empty() ? " WHERE " : " AND ") + SQLiteQuoteIdent(FColumns[size_t(c)].Name) + " IS ?";
  return w;
}

int TSQLiteDataSet::BindKey(TSQLiteStatement& st, int first, const TRecordBuffer& rec) const {
  if (!FRowid.empty()) {
    st.BindInt64(first, rec.Key);
    return first + 1;
  }
  for (int c : FPkCols) BindValue(st, first++, rec.Values[size_t(c)], FColumns[size_t(c)].Type);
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
  FinishCursorsOn(c.Handle());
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
    if (FRowid.empty()) fresh.Key = ValueKey(fresh);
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
