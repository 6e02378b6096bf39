// Dates and times as text: FormatDateTime and the StrToDate family, driven by the locale globals.
#include <cmath>

#include "platform/rtl/DateTime.h"
#include "platform/rtl/DateTimeParts.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Locale.h"

namespace {

inline char Upper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 32) : c; }
inline bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool StartsWithNoCase(std::string_view s, size_t at, std::string_view prefix) {
  if (s.size() - at < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (Upper(s[at + i]) != Upper(prefix[i])) return false;
  return true;
}

void AppendNumber(std::string& out, unsigned v, int width) {
  char buf[12];
  int n = 0;
  do {
    buf[n++] = char('0' + v % 10);
    v /= 10;
  } while (v);
  while (n < width) buf[n++] = '0';
  while (n) out += buf[--n];
}

// Whether the format asks for the 12-hour clock: an am/pm, a/p or ampm outside quotes.
bool Uses12HourClock(std::string_view f) {
  for (size_t i = 0; i < f.size(); ++i) {
    const char c = f[i];
    if (c == '"' || c == '\'') {
      const size_t close = f.find(c, i + 1);
      if (close == std::string_view::npos) return false;
      i = close;
    } else if ((c == 'a' || c == 'A') &&
               (StartsWithNoCase(f, i, "am/pm") || StartsWithNoCase(f, i, "a/p") ||
                StartsWithNoCase(f, i, "ampm"))) {
      return true;
    }
  }
  return false;
}

constexpr int kMaxNesting = 3;  // a locale format that names itself ("ddddd" in ShortDateFormat)

void FormatInto(std::string& out, std::string_view f, const TDateParts& p, int depth) {
  if (depth > kMaxNesting) return;
  const bool twelve = Uses12HourClock(f);
  char last = 0;  // the previous letter token, upper case
  size_t i = 0;
  while (i < f.size()) {
    const char c = f[i];
    if (c == '"' || c == '\'') {
      size_t close = f.find(c, i + 1);
      if (close == std::string_view::npos) close = f.size();
      out.append(f.substr(i + 1, close - i - 1));
      i = close + 1;
      continue;
    }
    if (c == '/') {
      out += DateSeparator, ++i;
      continue;
    }
    if (c == ':') {
      out += TimeSeparator, ++i;
      continue;
    }
    if (!IsLetter(c)) {
      out += c, ++i;
      continue;
    }
    char token = Upper(c);
    if (token == 'A') {
      // am/pm and a/p copy the letters as written; ampm takes the locale's strings.
      const bool pm = p.hour >= 12;
      if (StartsWithNoCase(f, i, "am/pm")) {
        out.append(f.substr(pm ? i + 3 : i, 2)), i += 5;
      } else if (StartsWithNoCase(f, i, "a/p")) {
        out += f[pm ? i + 2 : i], i += 3;
      } else if (StartsWithNoCase(f, i, "ampm")) {
        out += pm ? TimePMString : TimeAMString, i += 4;
      } else {
        out += c, ++i;
      }
      last = token;
      continue;
    }
    size_t n = 1;
    while (i + n < f.size() && Upper(f[i + n]) == token) ++n;
    if (token == 'M' && last == 'H') token = 'N';
    switch (token) {
      case 'Y':
        if (n <= 2)
          AppendNumber(out, p.year % 100u, 2);
        else
          AppendNumber(out, p.year, 4);
        break;
      case 'M':
        if (n <= 2)
          AppendNumber(out, p.month, int(n));
        else if (p.month >= 1 && p.month <= 12)
          out += (n == 3 ? ShortMonthNames : LongMonthNames)[p.month - 1];
        break;
      case 'D':
        if (n <= 2)
          AppendNumber(out, p.day, int(n));
        else if (n <= 4) {
          if (p.dayOfWeek >= 1) out += (n == 3 ? ShortDayNames : LongDayNames)[p.dayOfWeek - 1];
        } else {
          FormatInto(out, n == 5 ? ShortDateFormat : LongDateFormat, p, depth + 1);
        }
        break;
      case 'H': {
        unsigned h = p.hour;
        if (twelve) h = h % 12 == 0 ? 12 : h % 12;
        AppendNumber(out, h, n >= 2 ? 2 : 1);
        break;
      }
      case 'N':
        AppendNumber(out, p.min, n >= 2 ? 2 : 1);
        break;
      case 'S':
        AppendNumber(out, p.sec, n >= 2 ? 2 : 1);
        break;
      case 'Z':
        // zz as zzz: two digits could not say 89 ms (".89" reads back as 890 ms).
        AppendNumber(out, p.msec, n >= 2 ? 3 : 1);
        break;
      case 'T':
        FormatInto(out, n == 1 ? ShortTimeFormat : LongTimeFormat, p, depth + 1);
        break;
      case 'C':  // a run of c ("cc") is one date and time
        FormatInto(out, ShortDateFormat, p, depth + 1);
        if (p.hour || p.min || p.sec || p.msec) {
          out += ' ';
          FormatInto(out, LongTimeFormat, p, depth + 1);
        }
        break;
      default:
        out.append(f.substr(i, n));
        break;
    }
    last = token;
    i += n;
  }
}

// --- reading -----------------------------------------------------------------------------

std::string_view TrimView(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= 32) ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= 32) --e;
  return s.substr(b, e - b);
}

// A run of digits at s[pos] (at most 9), its value and its length.
bool ReadNumber(std::string_view s, size_t& pos, unsigned& value, int& digits) {
  value = 0, digits = 0;
  while (pos < s.size() && IsDigit(s[pos])) {
    if (++digits > 9) return false;
    value = value * 10 + unsigned(s[pos++] - '0');
  }
  return digits > 0;
}

void SkipBlanks(std::string_view s, size_t& pos) {
  while (pos < s.size() && static_cast<unsigned char>(s[pos]) <= 32) ++pos;
}

// "DMY", "MDY" or "YMD": the order of the first d, m and y letters of ShortDateFormat.
std::string DateOrder() {
  std::string order;
  const std::string& f = ShortDateFormat;
  for (size_t i = 0; i < f.size() && order.size() < 3; ++i) {
    const char c = f[i];
    if (c == '"' || c == '\'') {
      const size_t close = f.find(c, i + 1);
      if (close == std::string::npos) break;
      i = close;
      continue;
    }
    const char u = Upper(c);
    if ((u == 'D' || u == 'M' || u == 'Y') && order.find(u) == std::string::npos) order += u;
  }
  return order.size() == 3 ? order : "MDY";
}

Word ExpandTwoDigitYear(unsigned y) {
  Word year, month, day;
  DecodeDate(Now(), year, month, day);
  const int base = int(year) - int(TwoDigitYearCenturyWindow);
  int full = int(y) + base / 100 * 100;
  if (TwoDigitYearCenturyWindow && full < base) full += 100;
  return Word(full);
}

bool ParseDate(std::string_view s, TDateTime& out) {
  s = TrimView(s);
  unsigned num[3];
  int len[3];
  int count = 0;
  size_t pos = 0;
  while (true) {
    if (count == 3 || !ReadNumber(s, pos, num[count], len[count])) return false;
    ++count;
    SkipBlanks(s, pos);
    if (pos == s.size()) break;
    if (s[pos] != DateSeparator) return false;
    ++pos;
    SkipBlanks(s, pos);
    if (pos == s.size() && count >= 2) break;  // "24.12." with a trailing separator
  }
  if (count < 2) return false;
  std::string order = DateOrder();
  unsigned y = 0, m = 0, d = 0;
  int yearDigits = 4;
  if (count == 2) {
    order.erase(order.find('Y'), 1);
    Word cy, cm, cd;
    DecodeDate(Now(), cy, cm, cd);
    y = cy;
  }
  for (int k = 0; k < count; ++k) {
    switch (order[size_t(k)]) {
      case 'D': d = num[k]; break;
      case 'M': m = num[k]; break;
      default: y = num[k], yearDigits = len[k]; break;
    }
  }
  if (yearDigits <= 2) y = ExpandTwoDigitYear(y);
  if (y > 9999 || m > 12 || d > 31) return false;
  return TryEncodeDate(Word(y), Word(m), Word(d), out);
}

// An am/pm marker at the start or end of s: removes it and sets pm. Longer markers first.
bool StripMarker(std::string_view& s, int& marker) {
  const std::string am[] = {TimeAMString, "AM", "A"};
  const std::string pm[] = {TimePMString, "PM", "P"};
  for (int k = 0; k < 3; ++k) {
    for (int isPm = 0; isPm < 2; ++isPm) {
      const std::string& m = isPm ? pm[k] : am[k];
      if (m.empty() || m.size() >= s.size()) continue;
      if (StartsWithNoCase(s, s.size() - m.size(), m)) {
        s = TrimView(s.substr(0, s.size() - m.size()));
        marker = isPm;
        return true;
      }
      if (StartsWithNoCase(s, 0, m)) {
        s = TrimView(s.substr(m.size()));
        marker = isPm;
        return true;
      }
    }
  }
  return false;
}

bool ParseTime(std::string_view s, TDateTime& out) {
  s = TrimView(s);
  int marker = -1;  // -1 none, 0 am, 1 pm
  StripMarker(s, marker);
  unsigned part[3] = {0, 0, 0};
  int count = 0;
  unsigned msec = 0;
  size_t pos = 0;
  int digits;
  while (true) {
    if (!ReadNumber(s, pos, part[count], digits)) return false;
    ++count;
    if (pos == s.size()) break;
    if (count == 3 || s[pos] != TimeSeparator) {
      if (count == 3 && (s[pos] == '.' || s[pos] == DecimalSeparator)) {
        ++pos;
        // A fraction of a second: ".5" is 500 milliseconds.
        int n = 0;
        for (; pos < s.size() && IsDigit(s[pos]) && n < 3; ++pos, ++n)
          msec = msec * 10 + unsigned(s[pos] - '0');
        if (n == 0 || pos != s.size()) return false;
        while (n++ < 3) msec *= 10;
        break;
      }
      return false;
    }
    ++pos;
  }
  // An hour alone ("9", "9 pm") is that hour on the hour.
  unsigned h = part[0];
  if (marker >= 0) {
    if (h > 12) return false;
    h = (h == 12 ? 0 : h) + (marker == 1 ? 12 : 0);
  }
  if (h > 23 || part[1] > 59 || part[2] > 59) return false;
  return TryEncodeTime(Word(h), Word(part[1]), Word(part[2]), Word(msec), out);
}

bool ParseDateTime(std::string_view s, TDateTime& out) {
  s = TrimView(s);
  if (ParseDate(s, out)) return true;
  const size_t blank = s.find_first_of(" \t");
  TDateTime date, time;
  if (blank != std::string_view::npos && ParseDate(s.substr(0, blank), date) &&
      ParseTime(s.substr(blank + 1), time)) {
    out = CombineDateTime(date, time);
    return true;
  }
  return ParseTime(s, out);
}

[[noreturn]] void NotValid(const std::string& s, const char* what) {
  throw EConvertError("'" + s + "' is not a valid " + what);
}

}  // namespace

std::string FormatDateTime(std::string_view format, TDateTime dt) {
  TDateParts p;
  DecodeParts(dt, p);
  std::string out;
  out.reserve(format.size() + 16);
  FormatInto(out, format.empty() ? std::string_view("c") : format, p, 0);
  return out;
}

std::string DateToStr(TDateTime d) { return FormatDateTime(ShortDateFormat, d); }
std::string TimeToStr(TDateTime t) { return FormatDateTime(LongTimeFormat, t); }
std::string DateTimeToStr(TDateTime dt) { return FormatDateTime("c", dt); }

bool TryStrToDate(const std::string& s, TDateTime& out) { return ParseDate(s, out); }
bool TryStrToTime(const std::string& s, TDateTime& out) { return ParseTime(s, out); }
bool TryStrToDateTime(const std::string& s, TDateTime& out) { return ParseDateTime(s, out); }

TDateTime StrToDate(const std::string& s) {
  TDateTime d;
  if (!ParseDate(s, d)) NotValid(s, "date");
  return d;
}

TDateTime StrToTime(const std::string& s) {
  TDateTime t;
  if (!ParseTime(s, t)) NotValid(s, "time");
  return t;
}

TDateTime StrToDateTime(const std::string& s) {
  TDateTime dt;
  if (!ParseDateTime(s, dt)) NotValid(s, "date and time");
  return dt;
}
