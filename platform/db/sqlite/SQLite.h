// A thin layer over libsqlite3: one connection, prepared statements with bound parameters.
// Every failure raises EDatabaseError with SQLite's own message (in Windows-1252).
//
// Key API
//   TSQLiteConnection  Open(fileName, readOnly, create = false) (fileName in Windows-1252;
//                      ":memory:" and "file:" URIs work; a missing file is an error unless
//                      `create` asks for a new empty database), Close(),
//                      IsOpen(), IsReadOnly(), Exec(sql) (one or more statements, no
//                      parameters), SetBusyTimeout(ms), InTransaction(), LastInsertRowId(),
//                      Changes(), Handle().
//   TSQLiteStatement   prepared from UTF-8 text (the first statement of it; WholeText() tells
//                      whether anything followed); BindNull/BindInt64/BindDouble/BindText (UTF-8)
//                      /BindBlob with 1-based indexes, Step() (true while rows come), Reset()
//                      (also clears the bindings), Column* readers (0-based), ColumnName,
//                      ColumnDeclType, IsReadOnly(). Finalized when destroyed, which also ends
//                      the read it was doing.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_value;

// One column of the current row, read through its value: one call reaches it, and the reads
// skip the per-call checks of the column readers. Only for a statement whose connection one
// thread uses (the datasets' connections are opened so), which such reads require. Valid until
// the next Step or Reset.
class TSQLiteCell {
 public:
  int Type() const;  // as TSQLiteStatement::ColumnType
  int64_t Int64() const;
  double Double() const;
  std::string_view Text() const;  // UTF-8 (a blob's bytes come through ColumnText)

 private:
  friend class TSQLiteStatement;
  explicit TSQLiteCell(sqlite3_value* v) : FValue(v) {}
  sqlite3_value* FValue;
};

class TSQLiteStatement {
 public:
  TSQLiteStatement(sqlite3* db, std::string_view sqlUtf8);
  ~TSQLiteStatement();
  TSQLiteStatement(const TSQLiteStatement&) = delete;
  TSQLiteStatement& operator=(const TSQLiteStatement&) = delete;

  void BindNull(int i);
  void BindInt64(int i, int64_t v);
  void BindDouble(int i, double v);
  void BindText(int i, std::string_view utf8);
  void BindBlob(int i, std::string_view bytes);
  bool Step();
  void Reset();
  int ParameterCount() const;
  // The 1-based index of a named parameter (":name", "@name", "$name"; UTF-8), 0 when absent.
  int ParameterIndex(const std::string& nameUtf8) const;

  int ColumnCount() const;
  int ColumnType(int i) const;  // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB, SQLITE_NULL
  int64_t ColumnInt64(int i) const;
  double ColumnDouble(int i) const;
  std::string_view ColumnText(int i) const;  // UTF-8 (or raw bytes of a blob)
  TSQLiteCell Cell(int i) const;
  std::string ColumnName(int i) const;       // UTF-8
  std::string ColumnDeclType(int i) const;   // empty for expressions
  bool IsReadOnly() const;
  // True when nothing but blanks and comments follows the first statement of the text.
  bool WholeText() const { return FWhole; }
  sqlite3_stmt* Handle() const { return FStmt; }

 private:
  void Check(int rc);
  sqlite3* FDb = nullptr;
  sqlite3_stmt* FStmt = nullptr;
  bool FWhole = true;
};

class TSQLiteConnection {
 public:
  TSQLiteConnection() = default;
  ~TSQLiteConnection();
  TSQLiteConnection(const TSQLiteConnection&) = delete;
  TSQLiteConnection& operator=(const TSQLiteConnection&) = delete;

  void Open(const std::string& fileName, bool readOnly, bool create = false);
  void Close();
  bool IsOpen() const { return FDb != nullptr; }
  bool IsReadOnly() const;
  void Exec(const std::string& sqlUtf8);
  void SetBusyTimeout(int ms);
  bool InTransaction() const;
  int64_t LastInsertRowId() const;
  int Changes() const;
  sqlite3* Handle() const { return FDb; }

 private:
  sqlite3* FDb = nullptr;
};

// Raises EDatabaseError with the connection's last message (or the text of `rc`).
[[noreturn]] void SQLiteError(sqlite3* db, int rc);
