#include "platform/db/SQLValueText.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "platform/rtl/SysUtils.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads exactly `n` digits at s[pos].
bool Digits(std::string_view s, size_t& pos, int n, int& out) {
  if (pos + size_t(n) > s.size()) return false;
  int v = 0;
  for (int i = 0; i < n; ++i) {
    char c = s[pos + size_t(i)];
    if (!IsDigit(c)) return false;
    v = v * 10 + (c - '0');
  }
  pos += size_t(n);
  out = v;
  return true;
}

// "HH:MM[:SS[.fff...]]" at s[pos]; the fraction is rounded to milliseconds.
bool ParseTime(std::string_view s, size_t& pos, TDateTime& out) {
  int h, m, sec = 0, ms = 0;
  if (!Digits(s, pos, 2, h) || pos >= s.size() || s[pos] != ':') return false;
  ++pos;
  if (!Digits(s, pos, 2, m)) return false;
  if (pos < s.size() && s[pos] == ':') {
    ++pos;
    if (!Digits(s, pos, 2, sec)) return false;
    if (pos < s.size() && s[pos] == '.') {
      ++pos;
      size_t start = pos;
      long double frac = 0, scale = 0.1L;
      while (pos < s.size() && IsDigit(s[pos])) {
        if (pos - start < 12) frac += (s[pos] - '0') * scale;
        scale /= 10;
        ++pos;
      }
      if (pos == start) return false;
      ms = int(roundl(frac * 1000));
      if (ms > 999) ms = 999;
    }
  }
  return TryEncodeTime(Word(h), Word(m), Word(sec), Word(ms), out);
}

}  // namespace

std::string DateTimeToISO(TDateTime v, TFieldType type) {
  Word y, mo, d, h, mi, s, ms;
  DecodeDate(v, y, mo, d);
  DecodeTime(v, h, mi, s, ms);
  char date[32], time[32];
  std::snprintf(date, sizeof date, "%04u-%02u-%02u", unsigned(y), unsigned(mo), unsigned(d));
  if (ms)
    std::snprintf(time, sizeof time, "%02u:%02u:%02u.%03u", unsigned(h), unsigned(mi), unsigned(s),
                  unsigned(ms));
  else
    std::snprintf(time, sizeof time, "%02u:%02u:%02u", unsigned(h), unsigned(mi), unsigned(s));
  if (type == ftDate) return date;
  if (type == ftTime) return time;
  return std::string(date) + " " + time;
}

bool ISOToDateTime(std::string_view text, TDateTime& out) {
  std::string_view s = text;
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  if (!s.empty() && (s.back() == 'Z' || s.back() == 'z')) s.remove_suffix(1);
  size_t pos = 0;
  TDateTime date = 0, time = 0;
  bool hasDate = s.size() >= 10 && s[4] == '-';
  if (hasDate) {
    int y, m, d;
    if (!Digits(s, pos, 4, y) || s[pos++] != '-' || !Digits(s, pos, 2, m) || pos >= s.size() ||
        s[pos++] != '-' || !Digits(s, pos, 2, d))
      return false;
    if (y < 1 || !TryEncodeDate(Word(y), Word(m), Word(d), date)) return false;
    if (pos == s.size()) {
      out = date;
      return true;
    }
    if (s[pos] != ' ' && s[pos] != 'T' && s[pos] != 't') return false;
    ++pos;
  }
  if (!ParseTime(s, pos, time) || pos != s.size()) return false;
  out = date >= 0 ? date + time : date - time;
  return true;
}

bool ParseDecimalCurrency(std::string_view text, Currency& out) {
  std::string_view s = text;
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  if (s.empty()) return false;
  size_t pos = 0;
  bool neg = false;
  if (s[pos] == '-' || s[pos] == '+') neg = s[pos++] == '-';
  // Exact digits: integer part, four decimals, and whether the rest rounds up.
  __int128 raw = 0;
  int decimals = 0;
  bool digits = false, roundUp = false, seenRound = false, dot = false;
  for (; pos < s.size(); ++pos) {
    char c = s[pos];
    if (IsDigit(c)) {
      digits = true;
      if (!dot) {
        raw = raw * 10 + (c - '0');
        if (raw > (__int128)INT64_MAX * 10) return false;
      } else if (decimals < 4) {
        raw = raw * 10 + (c - '0');
        ++decimals;
      } else if (!seenRound) {
        roundUp = c >= '5';
        seenRound = true;
      }
    } else if (c == '.' && !dot) {
      dot = true;
    } else {
      break;
    }
  }
  if (!digits) return false;
  if (pos < s.size()) {
    // An exponent: fall back to floating point (inexact by nature).
    if (s[pos] != 'e' && s[pos] != 'E') return false;
    char* end = nullptr;
    std::string copy(text);
    long double v = strtold(copy.c_str(), &end);
    while (end && *end == ' ') ++end;
    if (!end || *end != '\0' || !std::isfinite(v)) return false;
    if (v > 922337203685477.5807L || v < -922337203685477.5808L) return false;
    out = Currency::FromDouble(v);
    return true;
  }
  for (; decimals < 4; ++decimals) raw *= 10;
  if (roundUp) raw += 1;
  if (neg) raw = -raw;
  if (raw > INT64_MAX || raw < INT64_MIN) return false;
  out = Currency::FromRaw(int64_t(raw));
  return true;
}

std::string CurrencyToDecimalText(Currency c) {
  int64_t raw = c.Raw();
  unsigned long long a = raw < 0 ? 0ULL - (unsigned long long)raw : (unsigned long long)raw;
  char buf[48];
  std::snprintf(buf, sizeof buf, "%s%llu.%04llu", raw < 0 ? "-" : "", a / 10000, a % 10000);
  return buf;
}

std::string QuoteSQLIdent(std::string_view name) {
  if (name.find('\0') != std::string_view::npos)
    DatabaseError("A table or column name cannot contain a NUL character");
  std::string out = "\"";
  for (char c : name) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
  return out;
}

std::string WrapSQLQuery(std::string sql) {
  while (!sql.empty() && (std::isspace(static_cast<unsigned char>(sql.back())) || sql.back() == ';'))
    sql.pop_back();
  return "SELECT * FROM (" + sql + "\n) AS vrq_view";
}
