#include "platform/db/sqlite/SQLite.h"

#include <sqlite3.h>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Win1252.h"

namespace {

// The connection's last message, in words a user can act on where SQLite's are misleading.
std::string SQLiteMessage(sqlite3* db, int rc, const char* given = nullptr) {
  const int code = db ? sqlite3_extended_errcode(db) : rc;
  if (db && (code == SQLITE_READONLY_DBMOVED || rc == SQLITE_READONLY_DBMOVED)) {
    // SQLite says "attempt to write a readonly database" when the file was deleted or
    // replaced under an open connection.
    const char* file = sqlite3_db_filename(db, "main");
    return std::string("The database file '") + (file ? file : "") +
           "' was deleted or moved while it was open";
  }
  const char* msg = given ? given : db ? sqlite3_errmsg(db) : nullptr;
  return msg && *msg ? msg : sqlite3_errstr(rc);
}

}  // namespace

void SQLiteError(sqlite3* db, int rc) { throw EDatabaseError(Utf8ToWin1252(SQLiteMessage(db, rc))); }

// --- TSQLiteStatement --------------------------------------------------------------------

TSQLiteStatement::TSQLiteStatement(sqlite3* db, std::string_view sqlUtf8) : FDb(db) {
  const char* tail = nullptr;
  int rc = sqlite3_prepare_v2(db, sqlUtf8.data(), int(sqlUtf8.size()), &FStmt, &tail);
  if (rc != SQLITE_OK) {
    sqlite3_finalize(FStmt);
    FStmt = nullptr;
    SQLiteError(db, rc);
  }
  if (!FStmt) throw EDatabaseError("The SQL text holds no statement");
  // Anything after the first statement must be blanks or comments.
  if (tail && tail < sqlUtf8.data() + sqlUtf8.size()) {
    sqlite3_stmt* next = nullptr;
    const char* rest = nullptr;
    int rc2 = sqlite3_prepare_v2(db, tail, int(sqlUtf8.data() + sqlUtf8.size() - tail), &next, &rest);
    FWhole = rc2 == SQLITE_OK && next == nullptr;
    sqlite3_finalize(next);
  }
}

TSQLiteStatement::~TSQLiteStatement() { sqlite3_finalize(FStmt); }

void TSQLiteStatement::Check(int rc) {
  if (rc != SQLITE_OK) SQLiteError(FDb, rc);
}

void TSQLiteStatement::BindNull(int i) { Check(sqlite3_bind_null(FStmt, i)); }
void TSQLiteStatement::BindInt64(int i, int64_t v) { Check(sqlite3_bind_int64(FStmt, i, v)); }
void TSQLiteStatement::BindDouble(int i, double v) { Check(sqlite3_bind_double(FStmt, i, v)); }

void TSQLiteStatement::BindText(int i, std::string_view utf8) {
  Check(sqlite3_bind_text64(FStmt, i, utf8.data(), utf8.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void TSQLiteStatement::BindBlob(int i, std::string_view bytes) {
  Check(sqlite3_bind_blob64(FStmt, i, bytes.data(), bytes.size(), SQLITE_TRANSIENT));
}

bool TSQLiteStatement::Step() {
  int rc = sqlite3_step(FStmt);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  // The statement's error is reported by the connection; reset so it can run again later.
  std::string msg = SQLiteMessage(FDb, rc);
  sqlite3_reset(FStmt);
  throw EDatabaseError(Utf8ToWin1252(msg));
}

void TSQLiteStatement::Reset() {
  sqlite3_reset(FStmt);
  sqlite3_clear_bindings(FStmt);
}

int TSQLiteStatement::ParameterCount() const { return sqlite3_bind_parameter_count(FStmt); }

int TSQLiteStatement::ParameterIndex(const std::string& nameUtf8) const {
  return sqlite3_bind_parameter_index(FStmt, nameUtf8.c_str());
}

int TSQLiteStatement::ColumnCount() const { return sqlite3_column_count(FStmt); }
int TSQLiteStatement::ColumnType(int i) const { return sqlite3_column_type(FStmt, i); }
int64_t TSQLiteStatement::ColumnInt64(int i) const { return sqlite3_column_int64(FStmt, i); }
double TSQLiteStatement::ColumnDouble(int i) const { return sqlite3_column_double(FStmt, i); }

TSQLiteCell TSQLiteStatement::Cell(int i) const { return TSQLiteCell(sqlite3_column_value(FStmt, i)); }
int TSQLiteCell::Type() const { return sqlite3_value_type(FValue); }
int64_t TSQLiteCell::Int64() const { return sqlite3_value_int64(FValue); }
double TSQLiteCell::Double() const { return sqlite3_value_double(FValue); }

std::string_view TSQLiteCell::Text() const {
  const unsigned char* p = sqlite3_value_text(FValue);
  const int n = sqlite3_value_bytes(FValue);
  return p ? std::string_view(reinterpret_cast<const char*>(p), size_t(n)) : std::string_view();
}

std::string_view TSQLiteStatement::ColumnText(int i) const {
  const unsigned char* p = sqlite3_column_type(FStmt, i) == SQLITE_BLOB
                               ? static_cast<const unsigned char*>(sqlite3_column_blob(FStmt, i))
                               : sqlite3_column_text(FStmt, i);
  int n = sqlite3_column_bytes(FStmt, i);
  return p ? std::string_view(reinterpret_cast<const char*>(p), size_t(n)) : std::string_view();
}

std::string TSQLiteStatement::ColumnName(int i) const {
  const char* n = sqlite3_column_name(FStmt, i);
  return n ? n : "";
}

std::string TSQLiteStatement::ColumnDeclType(int i) const {
  const char* t = sqlite3_column_decltype(FStmt, i);
  return t ? t : "";
}

bool TSQLiteStatement::IsReadOnly() const { return sqlite3_stmt_readonly(FStmt) != 0; }

// --- TSQLiteConnection -------------------------------------------------------------------

TSQLiteConnection::~TSQLiteConnection() { Close(); }

void TSQLiteConnection::Open(const std::string& fileName, bool readOnly, bool create) {
  Close();
  // A connection belongs to one dataset on one thread: no per-call mutex.
  int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_URI |
              SQLITE_OPEN_NOMUTEX;
  if (create && !readOnly) flags |= SQLITE_OPEN_CREATE;
  std::string utf8 = Win1252ToUtf8(fileName);
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(utf8.c_str(), &db, flags, nullptr);
  if (rc != SQLITE_OK) {
    std::string msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close(db);
    throw EDatabaseError(Utf8ToWin1252("Cannot open database '" + utf8 + "': " + msg));
  }
  sqlite3_extended_result_codes(db, 1);
  FDb = db;
}

void TSQLiteConnection::Close() {
  if (FDb) sqlite3_close_v2(FDb);
  FDb = nullptr;
}

bool TSQLiteConnection::IsReadOnly() const { return FDb && sqlite3_db_readonly(FDb, "main") == 1; }

void TSQLiteConnection::Exec(const std::string& sqlUtf8) {
  char* err = nullptr;
  int rc = sqlite3_exec(FDb, sqlUtf8.c_str(), nullptr, nullptr, &err);
  if (rc != SQLITE_OK) {
    std::string msg = SQLiteMessage(FDb, rc, err);
    sqlite3_free(err);
    throw EDatabaseError(Utf8ToWin1252(msg));
  }
}

void TSQLiteConnection::SetBusyTimeout(int ms) {
  if (FDb) sqlite3_busy_timeout(FDb, ms < 0 ? 0 : ms);
}

bool TSQLiteConnection::InTransaction() const { return FDb && sqlite3_get_autocommit(FDb) == 0; }
int64_t TSQLiteConnection::LastInsertRowId() const { return sqlite3_last_insert_rowid(FDb); }
int TSQLiteConnection::Changes() const { return sqlite3_changes(FDb); }
