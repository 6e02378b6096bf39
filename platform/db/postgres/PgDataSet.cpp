#include "platform/db/postgres/PgDataSet.h"

#include "platform/db/CheckRange.h"
#include "platform/db/Field.h"
#include "platform/db/SQLValueText.h"
#include "platform/db/postgres/PgTypes.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Win1252.h"

namespace {

// Rows of the first batch (what an open waits for) and of each one after it.
constexpr int kFirstBatch = 500;
constexpr int kBatch = 5000;

const char* const kConflict = "The record was changed by another user";

// A stable 64-bit identity of a row from the text of its key columns (FNV-1a).
struct KeyHash {
  uint64_t h = 1469598103934665603ULL;
  void Add(std::string_view s) {
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ULL;
    h = (h ^ 0xff) * 1099511628211ULL;  // separator: ("ab","c") differs from ("a","bc")
  }
  void Null() { h = (h ^ 0xfe) * 1099511628211ULL; }
};

TPgParam TextParam(std::string_view s) {
  TPgParam p;
  p.Value = std::string(s);
  return p;
}

}  // namespace

TPgDataSet::TPgDataSet(TComponent* AOwner) : TDataSet(AOwner) {}

TPgDataSet::~TPgDataSet() { CloseForDestroy(); }

// --- properties --------------------------------------------------------------------------

void TPgDataSet::SetConnectionString(const std::string& v) {
  CheckInactive();
  TPgConnectionSetting s = FSetting;
  s.Parse(v);
  if (s.Text() == FSetting.Text() && s.Password() == FSetting.Password()) return;
  FSetting = s;
  FConn.Close();
  FReader.Close();
}

void TPgDataSet::SetPassword(const std::string& v) {
  if (v == FSetting.Password()) return;
  CheckInactive();
  FSetting.SetPassword(v);
  FConn.Close();
}

void TPgDataSet::SetTableName(const std::string& v) {
  if (v == FTableName) return;
  CheckInactive();
  FTableName = v;
}

void TPgDataSet::SetSQL(const std::string& v) {
  if (v == FSQL) return;
  CheckInactive();
  FSQL = v;
}

void TPgDataSet::SetReadOnly(bool v) {
  if (v == FReadOnly) return;
  CheckInactive();
  FReadOnly = v;
}

void TPgDataSet::SetParam(int index, const TFieldValue& v) {
  if (index < 1) DatabaseError("Parameter index " + IntToStr(index) + " is out of range");
  for (auto& p : FParams)
    if (p.first == index) {
      p.second = v;
      return;
    }
  FParams.emplace_back(index, v);
}

bool TPgDataSet::CanModify() const { return FWritable && !FReadOnly; }

TPgConnection& TPgDataSet::Connection() {
  if (FConn.IsBroken()) FConn.Close();  // the server went away: connect afresh
  if (!FConn.IsOpen()) FConn.Open(FSetting);
  return FConn;
}

void TPgDataSet::ExecSQL(const std::string& sql) { Connection().Exec(Win1252ToUtf8(sql)); }

bool TPgDataSet::IsQuery() const { return !Trim(FSQL).empty(); }

// --- describing --------------------------------------------------------------------------

void TPgDataSet::DescribeTable() {
  FQuotedTable = PgQuoteIdent(Win1252ToUtf8(FTableName));
  TPgResult r = Connection().ExecParams(
      "SELECT a.attname, a.atttypid, a.atttypmod, a.attnotnull, a.atthasdef,"
      " a.attidentity <> '', a.attgenerated <> '', c.relkind,"
      " EXISTS (SELECT 1 FROM pg_index i WHERE i.indrelid = c.oid AND i.indisprimary"
      "         AND a.attnum = ANY (i.indkey))"
      " FROM pg_class c JOIN pg_attribute a ON a.attrelid = c.oid"
      " WHERE c.oid = to_regclass($1) AND a.attnum > 0 AND NOT a.attisdropped"
      " ORDER BY a.attnum",
      {TextParam(FQuotedTable)});
  if (r.Rows() == 0) DatabaseError("Table '" + FTableName + "' not found");
  TFieldDefs& defs = FieldDefs();
  defs.Clear();
  FColumns.clear();
  int keys = 0;
  char kind = r.Value(0, 7).empty() ? ' ' : r.Value(0, 7)[0];
  for (int i = 0; i < r.Rows(); ++i) {
    TColumn col;
    col.Name = std::string(r.Value(i, 0));
    col.Oid = unsigned(std::stoul(std::string(r.Value(i, 1))));
    int size = 0;
    col.Type = PgFieldType(col.Oid, std::stoi(std::string(r.Value(i, 2))), size);
    bool notNull = r.Value(i, 3) == "t", hasDefault = r.Value(i, 4) == "t";
    bool identity = r.Value(i, 5) == "t";
    col.Computed = r.Value(i, 6) == "t";
    col.Key = r.Value(i, 8) == "t";
    keys += col.Key;
    defs.Add(Utf8ToWin1252(col.Name), col.Type, size,
             notNull && !hasDefault && !identity && !col.Computed);
    FColumns.push_back(col);
  }
  // The ranges the table's CHECK constraints give its number columns, from the server's own
  // text of each constraint (read, never run).
  TPgResult checks = Connection().ExecParams(
      "SELECT pg_get_constraintdef(oid) FROM pg_constraint"
      " WHERE conrelid = to_regclass($1) AND contype = 'c'",
      {TextParam(FQuotedTable)});
  std::string checkText;
  for (int i = 0; i < checks.Rows(); ++i) checkText += std::string(checks.Value(i, 0)) + "\n";
  if (!checkText.empty())
    for (size_t i = 0; i < FColumns.size(); ++i)
      if (IsNumberFieldType(FColumns[i].Type))
        defs.Items(int(i)).Range = SQLColumnRange(checkText, FColumns[i].Name, Win1252ToUtf8(FTableName));
  // Plain and partitioned tables have xmin; a partitioned one needs its key to find a row.
  FByCtid = keys == 0;
  FKeyNames.clear();
  for (TColumn& col : FColumns)
    if (col.Key) {
      col.KeySlot = int(FColumns.size() + 1 + FKeyNames.size());
      FKeyNames.push_back(PgQuoteIdent(col.Name));
    }
  if (FByCtid) FKeyNames.push_back("ctid");
  FWritable = kind == 'r' || (kind == 'p' && keys > 0);
}

void TPgDataSet::DescribeQuery(const TPgResult& r) {
  TFieldDefs& defs = FieldDefs();
  defs.Clear();
  FColumns.clear();
  FWritable = false;
  FByCtid = false;
  FKeyNames.clear();
  for (int i = 0; i < r.Columns(); ++i) {
    TColumn col;
    col.Name = r.ColumnName(i);
    col.Oid = r.ColumnType(i);
    int size = 0;
    col.Type = PgFieldType(col.Oid, r.ColumnMod(i), size);
    std::string name = Utf8ToWin1252(col.Name);
    if (name.empty() || name == "?column?") name = "COLUMN" + IntToStr(i + 1);
    std::string unique = name;
    for (int n = 1; defs.IndexOf(unique) >= 0; ++n) unique = name + "_" + IntToStr(n);
    defs.Add(unique, col.Type, size, false);
    FColumns.push_back(col);
  }
}

// The columns, then the row's xmin and, without a primary key, its ctid.
std::string TPgDataSet::SelectList() const {
  std::string sql;
  for (const TColumn& col : FColumns) sql += PgQuoteIdent(col.Name) + ", ";
  sql += "xmin";
  if (FByCtid) sql += ", ctid";
  return sql;
}

void TPgDataSet::InitRecord(TRecordBuffer& rec) {
  inherited::InitRecord(rec);
  rec.Values.resize(FColumns.size() + HiddenCount());
}

// --- reading -----------------------------------------------------------------------------

void TPgDataSet::AppendRows(const TPgResult& r, std::vector<TRecordBuffer>& out, int row0) {
  size_t n = FColumns.size();
  size_t width = size_t(r.Columns());
  for (int row = row0; row < r.Rows(); ++row) {
    TRecordBuffer rec;
    rec.Values.resize(n + HiddenCount());
    // A table's row is known by its key (or ctid); a query's by all its values, so that it is
    // found again after a re-query (a re-sort, a filter, Refresh).
    KeyHash key;
    bool query = IsQuery();
    for (size_t i = 0; i < width; ++i) {
      int col = int(i);
      if (r.IsNull(row, col)) {
        if (query) key.Null();
        continue;
      }
      std::string_view text = r.Value(row, col);
      if (i < n) {
        rec.Values[i] = PgReadValue(text, FColumns[i].Type, FColumns[i].Oid);
        if (query) key.Add(text);
        if (FColumns[i].KeySlot >= 0) {
          rec.Values[size_t(FColumns[i].KeySlot)] = std::string(text);
          key.Add(text);
        }
      } else if (i == n) {
        rec.Values[i] = PgReadValue(text, ftLargeint, kPgInt8);  // xmin
      } else {
        rec.Values[i] = std::string(text);  // ctid
        key.Add(text);
      }
    }
    rec.Key = int64_t(key.h);
    out.push_back(std::move(rec));
  }
}

// The new read runs on a connection of its own while an older one still holds its cursor, which
// is let go only once the new one has its first rows: a read that fails (a filter the server
// refuses, a lost connection) leaves the records and the rest of the old read as they were.
void TPgDataSet::StartRead(bool describe) {
  std::string select;
  std::vector<TPgParam> params;
  bool view = !SortOrder().empty() || ActiveFilter();
  if (IsQuery()) {
    select = Win1252ToUtf8(FSQL);
    for (const auto& [index, value] : FParams) {
      if (size_t(index) > params.size()) params.resize(size_t(index), TPgParam{"", true});
      params[size_t(index) - 1] = PgWriteParam(value, ftUnknown, 0);
    }
    if (view) select = WrapSQLQuery(std::move(select));
  } else {
    select = "SELECT " + SelectList() + " FROM " + FQuotedTable;
  }
  if (const TFilterExpr* filter = ActiveFilter()) {
    size_t base = params.size();
    TFilterSQLStyle style;
    style.Name = [this](const TField& f) { return PgQuoteIdent(FColumns[size_t(f.GetFieldNo() - 1)].Name); };
    style.Placeholder = [base](size_t n, bool number) {
      return "$" + std::to_string(base + n) + (number ? "::numeric" : "::text");
    };
    style.Like = " ILIKE ";
    style.LikeEnd = " ESCAPE ''";
    std::vector<TFieldValue> values;
    select += " WHERE " + filter->ToSQL(values, style);
    for (const TFieldValue& v : values) params.push_back(PgWriteParam(v, ftUnknown, 0));
  }
  std::string order;
  for (const TSortField& s : SortOrder())
    order += (order.empty() ? " ORDER BY " : ", ") + PgQuoteIdent(FColumns[size_t(s.Field->GetFieldNo() - 1)].Name) +
             (s.Descending ? " DESC NULLS LAST" : " ASC NULLS FIRST");
  for (const TColumn& col : FColumns)
    if (col.Key) order += (order.empty() ? " ORDER BY " : ", ") + PgQuoteIdent(col.Name);
  select += order;
  TPgConnection& c = Connection();
  std::vector<TRecordBuffer> records;
  bool more = false;
  c.Exec("BEGIN READ ONLY");
  try {
    c.ExecParams("DECLARE vrq_read NO SCROLL CURSOR FOR " + select, params);
    TPgResult r = c.Exec("FETCH FORWARD " + IntToStr(kFirstBatch) + " FROM vrq_read");
    if (describe && IsQuery()) DescribeQuery(r);
    AppendRows(r, records);
    more = r.Rows() == kFirstBatch;
    if (!more) c.Exec("COMMIT");
  } catch (...) {
    c.RollbackAfterFailure();
    throw;
  }
  StopRead();
  Records() = std::move(records);
  if (more) {  // the cursor keeps this connection; writes get their own
    FReader = std::move(FConn);
    FReading = true;
  }
}

bool TPgDataSet::FetchMore() {
  if (!FReading) return false;
  std::vector<TRecordBuffer>& records = Records();
  size_t before = records.size();
  try {
    TPgResult r = FReader.Exec("FETCH FORWARD " + IntToStr(kBatch) + " FROM vrq_read");
    AppendRows(r, records);
    if (r.Rows() < kBatch) FinishRead();
  } catch (...) {
    // Reported once; what was read stays, and a Refresh starts over.
    FReading = false;
    FReader.Close();
    throw;
  }
  return records.size() > before;
}

bool TPgDataSet::FetchUpTo(int index) {
  if (index < 0) return false;
  while (Records().size() <= size_t(index))
    if (!FetchMore()) return false;
  return true;
}

int TPgDataSet::StoreCount() {
  while (FetchMore()) {
  }
  return int(Records().size());
}

bool TPgDataSet::StoreHas(int index) { return FetchUpTo(index); }

const TRecordBuffer& TPgDataSet::StoreRecord(int index) {
  if (!FetchUpTo(index)) DatabaseError("Record " + IntToStr(index + 1) + " not found");
  return Records()[size_t(index)];
}

int TPgDataSet::StoreIndexOf(int64_t key) {
  for (int i = 0; FetchUpTo(i); ++i)
    if (Records()[size_t(i)].Key == key) return i;
  return -1;
}

void TPgDataSet::FinishRead() {
  FReading = false;
  FReader.Exec("COMMIT");
  if (!FConn.IsOpen()) FConn = std::move(FReader);
  else FReader.Close();
}

void TPgDataSet::StopRead() {
  if (!FReading) return;
  FReading = false;
  try {
    FReader.Exec("ROLLBACK");
    if (!FConn.IsOpen()) FConn = std::move(FReader);
  } catch (const EDatabaseError&) {
  }
  FReader.Close();
}

void TPgDataSet::InternalOpen() {
  bool query = IsQuery();
  if (query && !FTableName.empty()) DatabaseError("Give either TableName or SQL, not both");
  if (!query && FTableName.empty()) DatabaseError("No table name or SQL given");
  if (!query) DescribeTable();
  StartRead(true);
}

void TPgDataSet::InternalClose() {
  StopRead();
  Records().clear();
  FColumns.clear();
}

void TPgDataSet::InternalRefresh() { StartRead(false); }

// --- writing -----------------------------------------------------------------------------

// " WHERE <the row as it was read>": its key (or ctid) and its xmin.
std::string TPgDataSet::KeyWhere(std::vector<TPgParam>& params, const TRecordBuffer& rec) const {
  std::string w;
  auto add = [&](const std::string& lhs, TPgParam p) {
    params.push_back(std::move(p));
    w += (w.empty() ? " WHERE " : " AND ") + lhs + " = $" + IntToStr(int(params.size()));
  };
  size_t n = FColumns.size();
  for (size_t k = 0; k < FKeyNames.size(); ++k) {
    // The key's own text: the server reads it back as exactly the value it sent.
    const std::string* text = std::get_if<std::string>(&rec.Values.at(n + 1 + k));
    add(FKeyNames[k], text ? TextParam(*text) : TPgParam{"", true});
  }
  const int64_t* xmin = std::get_if<int64_t>(&rec.Values.at(n));
  add("xmin", xmin ? TextParam(std::to_string(*xmin)) : TPgParam{"", true});
  return w;
}

void TPgDataSet::ReadBack(const TPgResult& r, TRecordBuffer& rec) {
  std::vector<TRecordBuffer> fresh;
  AppendRows(r, fresh);
  rec = std::move(fresh.at(0));
}

// The server would round an amount with more decimals than its column keeps (money keeps two
// in the session's C monetary locale): refused, so that nothing is stored that was not typed.
void TPgDataSet::CheckDecimals(size_t col, const TFieldValue& v) const {
  const Currency* c = std::get_if<Currency>(&v);
  if (!c) return;
  int decimals = FColumns[col].Oid == kPgMoney ? 2 : FieldDefs()[int(col)].Size;
  if (FColumns[col].Type != ftBCD && FColumns[col].Oid != kPgMoney) return;
  int64_t unit = 1;
  for (int i = decimals; i < 4; ++i) unit *= 10;
  if (c->Raw() % unit != 0)
    DatabaseError("Field '" + FieldDefs()[int(col)].Name + "' keeps " + IntToStr(decimals) +
                  " decimals: " + CurrencyToDecimalText(*c) + " cannot be stored without rounding");
}

void TPgDataSet::InternalPost(TRecordBuffer& rec, const TRecordBuffer* old) {
  if (!CanModify()) DatabaseError("Cannot modify a read-only dataset");
  std::vector<TPgParam> params;
  std::string sql;
  if (old) {
    std::string set;
    for (size_t i = 0; i < FColumns.size(); ++i) {
      if (FColumns[i].Computed || rec.Values[i] == old->Values[i]) continue;
      CheckDecimals(i, rec.Values[i]);
      params.push_back(PgWriteParam(rec.Values[i], FColumns[i].Type, FColumns[i].Oid));
      set += (set.empty() ? "" : ", ") + PgQuoteIdent(FColumns[i].Name) + " = $" + IntToStr(int(params.size()));
    }
    if (set.empty()) {  // nothing to write: the record stays as it is
      rec = *old;
      return;
    }
    sql = "UPDATE " + FQuotedTable + " SET " + set + KeyWhere(params, *old);
  } else {
    std::string cols, values;
    for (size_t i = 0; i < FColumns.size(); ++i) {
      if (FColumns[i].Computed || IsNullValue(rec.Values[i])) continue;
      CheckDecimals(i, rec.Values[i]);
      params.push_back(PgWriteParam(rec.Values[i], FColumns[i].Type, FColumns[i].Oid));
      cols += (cols.empty() ? "" : ", ") + PgQuoteIdent(FColumns[i].Name);
      values += (values.empty() ? "$" : ", $") + IntToStr(int(params.size()));
    }
    sql = "INSERT INTO " + FQuotedTable +
          (cols.empty() ? std::string(" DEFAULT VALUES") : " (" + cols + ") VALUES (" + values + ")");
  }
  TPgResult r = Connection().ExecPrepared(sql + " RETURNING " + SelectList(), params);
  if (r.Rows() != 1) DatabaseError(kConflict);
  ReadBack(r, rec);
}

void TPgDataSet::InternalDelete(const TRecordBuffer& rec) {
  if (!CanModify()) DatabaseError("Cannot modify a read-only dataset");
  std::vector<TPgParam> params;
  std::string sql = "DELETE FROM " + FQuotedTable + KeyWhere(params, rec);
  if (Connection().ExecPrepared(sql, params).Affected() != 1) DatabaseError(kConflict);
}

VRQ_PUBLISH(TPgDataSet) {
  p.Prop("ConnectionString", &TPgDataSet::GetConnectionString, &TPgDataSet::SetConnectionString);
  p.Prop("ReadOnly", &TPgDataSet::GetReadOnly, &TPgDataSet::SetReadOnly).Default(false);
  p.Prop("SQL", &TPgDataSet::GetSQL, &TPgDataSet::SetSQL);
  p.Prop("TableName", &TPgDataSet::GetTableName, &TPgDataSet::SetTableName);
}
