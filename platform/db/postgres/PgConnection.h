// A thin layer over libpq: one connection, statements with bound parameters, results.
// Every failure raises EDatabaseError with the server's own message (in Windows-1252); a
// connection that broke says so ("The connection to the database server was lost").
//
// Key API
//   TPgConnectionSetting  a connection setting as libpq reads it (a "postgresql://" URI or
//                         "key=value" pairs). Parse(text) validates it, takes out a password
//                         and keeps the rest; Text() is the setting without the password (what
//                         may be stored, shown or logged); Password() is kept in memory only,
//                         and dropped when another setting (another server) is parsed.
//                         Its messages never repeat the text, which may hold the password.
//   TPgConnection         Open(setting) (UTF-8 client encoding, ISO dates, exact floats, hex
//                         bytea, server notices dropped), Close(), IsOpen(), IsBroken() (open
//                         but the link to the server is gone), Exec(sql) (no parameters),
//                         ExecParams(sql, params), ExecPrepared(sql, params) (prepared once
//                         per connection), InTransaction(), RollbackAfterFailure(),
//                         Handle(). Movable.
//   TPgParam              one parameter: text (UTF-8) or binary bytes, or NULL; an optional
//                         type (0: the server infers it from where the parameter stands).
//   TPgResult             a finished result: Rows(), Columns(), IsNull, Value (bytes as the
//                         server sent them), ColumnName, ColumnType, ColumnMod, Affected().
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct pg_conn;
struct pg_result;
using PGconn = pg_conn;
using PGresult = pg_result;

class TPgConnectionSetting {
 public:
  // Raises EDatabaseError when libpq cannot read the text.
  void Parse(const std::string& text);
  const std::string& Text() const { return FText; }
  const std::string& Password() const { return FPassword; }
  void SetPassword(const std::string& v) { FPassword = v; }
  bool Empty() const { return FText.empty(); }

 private:
  std::string FText;
  std::string FPassword;
};

// The text without its password: the URI's user information keeps only the user, a
// "password" parameter or pair is left out. Raises EDatabaseError when libpq cannot read it.
std::string PgScrubConnectionText(const std::string& text, std::string* password = nullptr);

struct TPgParam {
  std::string Value;
  bool Null = false;
  bool Binary = false;
  unsigned Type = 0;  // an Oid; 0: inferred by the server
};

class TPgResult {
 public:
  explicit TPgResult(PGresult* r = nullptr) : FResult(r) {}
  ~TPgResult();
  TPgResult(TPgResult&& o) noexcept : FResult(o.FResult) { o.FResult = nullptr; }
  TPgResult& operator=(TPgResult&& o) noexcept;
  TPgResult(const TPgResult&) = delete;
  TPgResult& operator=(const TPgResult&) = delete;

  int Rows() const;
  int Columns() const;
  bool IsNull(int row, int col) const;
  std::string_view Value(int row, int col) const;
  std::string ColumnName(int col) const;  // UTF-8
  unsigned ColumnType(int col) const;     // an Oid
  int ColumnMod(int col) const;           // the type modifier, -1 when none
  int64_t Affected() const;               // rows an INSERT/UPDATE/DELETE touched
  PGresult* Handle() const { return FResult; }

 private:
  PGresult* FResult;
};

class TPgConnection {
 public:
  TPgConnection() = default;
  ~TPgConnection();
  TPgConnection(TPgConnection&& o) noexcept : FConn(o.FConn), FPrepared(std::move(o.FPrepared)) {
    o.FConn = nullptr;
  }
  TPgConnection& operator=(TPgConnection&& o) noexcept;
  TPgConnection(const TPgConnection&) = delete;
  TPgConnection& operator=(const TPgConnection&) = delete;

  void Open(const TPgConnectionSetting& setting);
  void Close();
  bool IsOpen() const { return FConn != nullptr; }
  bool IsBroken() const;
  TPgResult Exec(const std::string& sqlUtf8);
  TPgResult ExecParams(const std::string& sqlUtf8, const std::vector<TPgParam>& params);
  // The same through a statement prepared on the first use of its text (kept per connection,
  // so a statement a form repeats is parsed and planned once).
  TPgResult ExecPrepared(const std::string& sqlUtf8, const std::vector<TPgParam>& params);
  bool InTransaction() const;
  // After a failure inside a transaction: rolls it back unless the link is gone (errors of the
  // rollback itself are dropped, the first failure is the one to report).
  void RollbackAfterFailure();
  PGconn* Handle() const { return FConn; }

 private:
  TPgResult Check(PGresult* r);
  struct TParamArrays;
  PGconn* FConn = nullptr;
  std::unordered_map<std::string, std::string> FPrepared;  // statement text -> its name
};
