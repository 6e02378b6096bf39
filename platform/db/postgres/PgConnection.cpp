#include "platform/db/postgres/PgConnection.h"

#include <libpq-fe.h>

#include <cstdlib>
#include <memory>

#include "platform/db/DBTypes.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Win1252.h"

namespace {

struct OptionsFree {
  void operator()(PQconninfoOption* o) const { PQconninfoFree(o); }
};
using Options = std::unique_ptr<PQconninfoOption, OptionsFree>;

// The options libpq reads from `text`; the message names no part of the text, which may
// hold a password.
Options ParseOptions(const std::string& text) {
  char* err = nullptr;
  Options opts(PQconninfoParse(text.c_str(), &err));
  if (err) PQfreemem(err);
  if (!opts)
    DatabaseError(
        "The connection setting cannot be read: give a postgresql:// URI or key=value pairs");
  return opts;
}

const char* Find(const Options& opts, const char* keyword) {
  for (PQconninfoOption* o = opts.get(); o->keyword; ++o)
    if (std::string_view(o->keyword) == keyword) return o->val;
  return nullptr;
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && SameText(std::string(s.substr(0, prefix.size())), std::string(prefix));
}

// Key/value text of every option given except the password.
std::string KeyValueText(const Options& opts) {
  std::string out;
  for (PQconninfoOption* o = opts.get(); o->keyword; ++o) {
    if (!o->val || std::string_view(o->keyword) == "password") continue;
    if (!out.empty()) out += ' ';
    out += o->keyword;
    out += "='";
    for (const char* c = o->val; *c; ++c) {
      if (*c == '\'' || *c == '\\') out += '\\';
      out += *c;
    }
    out += '\'';
  }
  return out;
}

// The URI without "user:password@"'s password and without "password=" parameters.
std::string StripUriPassword(const std::string& uri) {
  size_t scheme = uri.find("://");
  size_t start = scheme + 3;
  size_t end = uri.find_first_of("/?", start);
  if (end == std::string::npos) end = uri.size();
  std::string out = uri;
  size_t at = uri.rfind('@', end - 1);
  if (at != std::string::npos && at >= start) {
    size_t colon = uri.find(':', start);
    if (colon < at) out = uri.substr(0, colon) + uri.substr(at);
  }
  size_t q = out.find('?');
  if (q == std::string::npos) return out;
  std::string query = out.substr(q + 1), kept;
  size_t pos = 0;
  while (pos <= query.size()) {
    size_t amp = query.find('&', pos);
    if (amp == std::string::npos) amp = query.size();
    std::string part = query.substr(pos, amp - pos);
    if (!part.empty() && !StartsWithNoCase(part, "password=")) kept += (kept.empty() ? "" : "&") + part;
    pos = amp + 1;
  }
  out.resize(q);
  if (!kept.empty()) out += "?" + kept;
  return out;
}

std::string ServerMessage(const char* msg) {
  std::string s = msg ? msg : "";
  while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
  return Utf8ToWin1252(s);
}

void DropNotice(void*, const char*) {}

}  // namespace

// --- connection settings -----------------------------------------------------------------

std::string PgScrubConnectionText(const std::string& text, std::string* password) {
  Options opts = ParseOptions(text);
  const char* pw = Find(opts, "password");
  if (password) *password = pw ? pw : "";
  if (!pw) return text;
  if (StartsWithNoCase(text, "postgresql://") || StartsWithNoCase(text, "postgres://")) {
    std::string stripped = StripUriPassword(text);
    char* err = nullptr;
    Options again(PQconninfoParse(stripped.c_str(), &err));
    if (err) PQfreemem(err);
    if (again && !Find(again, "password")) return stripped;
  }
  return KeyValueText(opts);
}

void TPgConnectionSetting::Parse(const std::string& text) {
  std::string password;
  std::string scrubbed = Trim(text).empty() ? std::string() : PgScrubConnectionText(text, &password);
  // The kept password goes only to the server it was given for: another setting drops it.
  if (!password.empty() || scrubbed != FText) FPassword = password;
  FText = scrubbed;
}

// --- results -----------------------------------------------------------------------------

TPgResult::~TPgResult() {
  if (FResult) PQclear(FResult);
}

TPgResult& TPgResult::operator=(TPgResult&& o) noexcept {
  if (this != &o) {
    if (FResult) PQclear(FResult);
    FResult = o.FResult;
    o.FResult = nullptr;
  }
  return *this;
}

int TPgResult::Rows() const { return FResult ? PQntuples(FResult) : 0; }
int TPgResult::Columns() const { return FResult ? PQnfields(FResult) : 0; }
bool TPgResult::IsNull(int row, int col) const { return PQgetisnull(FResult, row, col) != 0; }
std::string_view TPgResult::Value(int row, int col) const {
  return {PQgetvalue(FResult, row, col), size_t(PQgetlength(FResult, row, col))};
}
std::string TPgResult::ColumnName(int col) const { return PQfname(FResult, col); }
unsigned TPgResult::ColumnType(int col) const { return PQftype(FResult, col); }
int TPgResult::ColumnMod(int col) const { return PQfmod(FResult, col); }
int64_t TPgResult::Affected() const {
  const char* n = FResult ? PQcmdTuples(FResult) : "";
  return *n ? std::strtoll(n, nullptr, 10) : 0;
}

// --- connection --------------------------------------------------------------------------

TPgConnection::~TPgConnection() { Close(); }

TPgConnection& TPgConnection::operator=(TPgConnection&& o) noexcept {
  if (this != &o) {
    Close();
    FConn = o.FConn;
    FPrepared = std::move(o.FPrepared);
    o.FConn = nullptr;
  }
  return *this;
}

void TPgConnection::Open(const TPgConnectionSetting& setting) {
  Close();
  Options opts = ParseOptions(setting.Text());
  std::vector<const char*> keys, values;
  bool timeout = false;
  for (PQconninfoOption* o = opts.get(); o->keyword; ++o) {
    std::string_view k = o->keyword;
    if (!o->val || k == "client_encoding" || k == "password") continue;
    timeout = timeout || k == "connect_timeout";
    keys.push_back(o->keyword);
    values.push_back(o->val);
  }
  if (!setting.Password().empty()) {
    keys.push_back("password");
    values.push_back(setting.Password().c_str());
  }
  if (!timeout) {  // a form must not hang for ever on a server that does not answer
    keys.push_back("connect_timeout");
    values.push_back("10");
  }
  keys.push_back("client_encoding");
  values.push_back("UTF8");
  keys.push_back(nullptr);
  values.push_back(nullptr);
  PGconn* c = PQconnectdbParams(keys.data(), values.data(), 0);
  if (!c) DatabaseError("Cannot connect to the database server: out of memory");
  if (PQstatus(c) != CONNECTION_OK) {
    std::string msg = ServerMessage(PQerrorMessage(c));
    PQfinish(c);
    std::string where = setting.Text().empty() ? std::string() : " (" + setting.Text() + ")";
    DatabaseError("Cannot connect to the database server" + where + ": " + msg);
  }
  PQsetNoticeProcessor(c, DropNotice, nullptr);
  FConn = c;
  try {
    Exec("SET datestyle = 'ISO, YMD'; SET extra_float_digits = 3; SET bytea_output = 'hex';"
         " SET lc_monetary = 'C'");
  } catch (...) {
    Close();
    throw;
  }
}

void TPgConnection::Close() {
  if (FConn) PQfinish(FConn);
  FConn = nullptr;
  FPrepared.clear();
}

bool TPgConnection::IsBroken() const { return FConn && PQstatus(FConn) != CONNECTION_OK; }

bool TPgConnection::InTransaction() const {
  return FConn && PQtransactionStatus(FConn) != PQTRANS_IDLE;
}

void TPgConnection::RollbackAfterFailure() {
  if (!FConn || IsBroken() || !InTransaction()) return;
  try {
    Exec("ROLLBACK");
  } catch (const EDatabaseError&) {
  }
}

TPgResult TPgConnection::Check(PGresult* r) {
  TPgResult res(r);
  ExecStatusType st = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
  if (st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK) return res;
  std::string msg = ServerMessage(r ? PQresultErrorMessage(r) : PQerrorMessage(FConn));
  if (msg.empty()) msg = ServerMessage(PQerrorMessage(FConn));
  if (IsBroken()) DatabaseError("The connection to the database server was lost: " + msg);
  DatabaseError(msg);
}

TPgResult TPgConnection::Exec(const std::string& sqlUtf8) {
  if (!FConn) DatabaseError("Not connected to a database server");
  return Check(PQexec(FConn, sqlUtf8.c_str()));
}

struct TPgConnection::TParamArrays {
  std::vector<const char*> values;
  std::vector<int> lengths, formats;
  std::vector<Oid> types;
  explicit TParamArrays(const std::vector<TPgParam>& params) {
    for (const TPgParam& p : params) {
      // Text parameters travel NUL-terminated: a NUL would cut the value short without a word.
      if (!p.Binary && !p.Null && p.Value.find('\0') != std::string::npos)
        DatabaseError("A text value cannot contain a NUL character");
      values.push_back(p.Null ? nullptr : p.Value.c_str());
      lengths.push_back(int(p.Value.size()));
      formats.push_back(p.Binary ? 1 : 0);
      types.push_back(p.Type);
    }
  }
  int Count() const { return int(values.size()); }
};

TPgResult TPgConnection::ExecParams(const std::string& sqlUtf8, const std::vector<TPgParam>& params) {
  if (!FConn) DatabaseError("Not connected to a database server");
  TParamArrays a(params);
  return Check(PQexecParams(FConn, sqlUtf8.c_str(), a.Count(), a.types.data(), a.values.data(),
                            a.lengths.data(), a.formats.data(), 0));
}

TPgResult TPgConnection::ExecPrepared(const std::string& sqlUtf8, const std::vector<TPgParam>& params) {
  if (!FConn) DatabaseError("Not connected to a database server");
  TParamArrays a(params);
  // The parameter types are part of the statement: the same text with other types is another.
  std::string key = sqlUtf8;
  for (Oid t : a.types) key += "\x1f" + std::to_string(t);
  auto it = FPrepared.find(key);
  if (it == FPrepared.end()) {
    if (FPrepared.size() >= 200) {  // a bounded cache: start afresh
      Check(PQexec(FConn, "DEALLOCATE ALL"));
      FPrepared.clear();
    }
    std::string name = "vrq_" + std::to_string(FPrepared.size() + 1);
    Check(PQprepare(FConn, name.c_str(), sqlUtf8.c_str(), a.Count(), a.types.data()));
    it = FPrepared.emplace(key, name).first;
  }
  return Check(PQexecPrepared(FConn, it->second.c_str(), a.Count(), a.values.data(), a.lengths.data(),
                              a.formats.data(), 0));
}
