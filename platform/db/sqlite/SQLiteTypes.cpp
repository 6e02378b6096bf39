#include "platform/db/sqlite/SQLiteTypes.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/rtl/SysUtils.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::vector<std::string> Words(const std::string& up) {
  std::vector<std::string> words;
  std::string cur;
  for (char c : up) {
    if ((c >= 'A' && c <= 'Z') || IsDigit(c) || c == '_') {
      cur += c;
    } else if (!cur.empty()) {
      words.push_back(cur);
      cur.clear();
    }
  }
  if (!cur.empty()) words.push_back(cur);
  return words;
}

// The numbers in the first "( n [, s] )" of a declared type; -1 when absent.
void SizeArgs(const std::string& up, long long& n, long long& s) {
  n = s = -1;
  size_t p = up.find('(');
  if (p == std::string::npos) return;
  ++p;
  auto number = [&](long long& out) {
    while (p < up.size() && up[p] == ' ') ++p;
    if (p >= up.size() || !IsDigit(up[p])) return;
    long long v = 0;
    while (p < up.size() && IsDigit(up[p])) {
      if (v < 100000000000LL) v = v * 10 + (up[p] - '0');
      ++p;
    }
    out = v;
    while (p < up.size() && up[p] == ' ') ++p;
  };
  number(n);
  if (n >= 0 && p < up.size() && up[p] == ',') {
    ++p;
    number(s);
  }
}

bool Contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

}  // namespace

TFieldType SQLiteFieldType(std::string_view declared, int& size) {
  size = 0;
  std::string up;
  for (char c : declared) up += (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
  std::vector<std::string> words = Words(up);
  if (words.empty()) return ftMemo;
  long long n, s;
  SizeArgs(up, n, s);
  int length = n > 0 && n <= (1 << 30) ? int(n) : 0;
  const std::string& w = words[0];
  auto any = [&](const char* word) {
    for (const std::string& x : words)
      if (x == word) return true;
    return false;
  };
  if (w.rfind("BOOL", 0) == 0) return ftBoolean;
  if (w == "DATETIME" || w == "TIMESTAMP") return ftDateTime;
  if (w == "DATE") return ftDate;
  if (w == "TIME") return ftTime;
  if (w == "SMALLINT" || w == "INT2" || w == "TINYINT") return ftSmallint;
  if (w == "WORD") return ftWord;
  if (w == "BIGINT" || w == "INT8" || w == "INT64" || w == "LARGEINT" ||
      (any("BIG") && Contains(up, "INT")))
    return ftLargeint;
  if (w == "CURRENCY" || w == "MONEY") return ftCurrency;
  if (w == "NUMERIC" || w == "DECIMAL") {
    if (s > 4) return ftFloat;
    size = s >= 0 ? int(s) : (n >= 0 ? 0 : 4);
    return ftBCD;
  }
  if (w == "REAL" || w == "DOUBLE" || w == "FLOAT") return ftFloat;
  if (w == "NCHAR" || w == "NVARCHAR" || w == "NTEXT" || w == "NATIONAL") {
    size = length;
    return ftWideString;
  }
  if (w == "CLOB" || w == "MEMO" || w == "BLOB") return ftMemo;
  // SQLite's affinity rules for every other name.
  if (Contains(up, "INT")) return ftInteger;
  if (Contains(up, "CHAR") || Contains(up, "TEXT")) {
    size = length;
    return ftString;
  }
  if (Contains(up, "CLOB") || Contains(up, "BLOB")) return ftMemo;
  return ftFloat;
}

std::string SQLiteQuoteIdent(std::string_view name) { return QuoteSQLIdent(name); }
