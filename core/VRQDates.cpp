#include "core/VRQDates.h"

#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "core/VRQDateParts.h"
#include "core/VRQNumText.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Locale.h"

using N = VRQNumText;

// ---- calendar ---------------------------------------------------------------------------------
// Civil day numbers are TDateTime whole days: 0 is 30 December 1899, 25569 is 1 January 1970.

static constexpr int64_t kMinDay = -693593;  // 1 January 0001
static constexpr int64_t kMaxDay = 2958465;  // 31 December 9999
static constexpr int64_t kMSecsPerDay = 86400000;
static constexpr int64_t kFileTimeDay0 = -109205;  // 1 January 1601
static constexpr uint64_t kTicksPerDay = 864000000000ull;

static int64_t DayFromCivil(int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = unsigned(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + int64_t(doe) - 719468 + 25569;
}

struct TVRQCivil {
  int y;
  unsigned m, d;
};

static TVRQCivil CivilFromDay(int64_t day) {
  const int64_t z = day - 25569 + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = unsigned(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return TVRQCivil{int(int64_t(yoe) + era * 400 + (m <= 2)), m, d};
}

static bool LeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

static unsigned MonthDays(int y, unsigned m) {
  static constexpr unsigned kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && LeapYear(y) ? 29 : kDays[m - 1];
}

// 1 Sunday .. 7 Saturday; day 0 was a Saturday.
static int DowOfDay(int64_t day) {
  int64_t r = (day + 6) % 7;
  if (r < 0) r += 7;
  return int(r) + 1;
}

// A value as its civil day and the time of day rounded to the millisecond (a rounding to
// midnight carries into the next day).
struct TVRQDayTime {
  int64_t day;
  int64_t ms;
};

static bool SplitValue(double v, TVRQDayTime& out) {
  if (!std::isfinite(v) || std::fabs(v) > 1e15) return false;
  const double whole = std::trunc(v);
  int64_t ms = std::llround(std::fabs(v - whole) * double(kMSecsPerDay));
  int64_t day = int64_t(whole);
  if (ms >= kMSecsPerDay) {
    ms -= kMSecsPerDay;
    ++day;
  }
  out = TVRQDayTime{day, ms};
  return true;
}

static double Combine(int64_t day, double fraction) {
  return day >= 0 ? double(day) + fraction : double(day) - fraction;
}

static double Combine(int64_t day, int64_t ms) {
  return Combine(day, double(ms) / double(kMSecsPerDay));
}

[[noreturn]] static void BadDate(std::string_view text) {
  throw EConvertError("'" + std::string(text) + "' is not a valid date");
}

[[noreturn]] static void BadTime(std::string_view text) {
  throw EConvertError("'" + std::string(text) + "' is not a valid time");
}

[[noreturn]] static void DateOutOfRange() {
  throw EConvertError("Date out of the range 1 January 0001 to 31 December 9999");
}

static TDateTime CurrentDate() { return ::Date(); }

Word ThisYear() { return Word(CivilFromDay(int64_t(CurrentDate())).y); }
Word ThisMonth() { return Word(CivilFromDay(int64_t(CurrentDate())).m); }

Word VRQExpandYear(Word year, TVRQ2DigitYr rule, Word cutOff) {
  if (year >= 100) return year;
  switch (rule) {
    case e2yCutOff:
      return 1900 + year >= cutOff ? Word(1900 + year) : Word(2000 + year);
    case e2yNotFuture:
      return 2000 + year <= ThisYear() ? Word(2000 + year) : Word(1900 + year);
    default:
      return year;
  }
}

// ---- format letters ---------------------------------------------------------------------------

enum TVRQDateTokKind : uint8_t {
  dtLiteral,
  dtDay,
  dtDay2,
  dtDayShort,
  dtDayLong,
  dtMonth,
  dtMonth2,
  dtMonthShort,
  dtMonthLong,
  dtYear2,
  dtYear4,
  dtHour,
  dtHour2,
  dtMin,
  dtMin2,
  dtSec,
  dtSec2,
  dtMs,
  dtMs3,
  dtAmPm,  // text: "am"-style marker, text2: "pm"-style; both empty: TimeAMString/TimePMString
  dtDateSep,
  dtTimeSep,
  dtOptBegin,  // the part up to dtOptEnd is left out for midnight
  dtOptEnd
};

struct TVRQDateTok {
  TVRQDateTokKind kind;
  std::string text;
  std::string text2;
};

struct TVRQDateFormat {
  std::vector<TVRQDateTok> toks;
  bool twelveHour = false;
  bool hasDate = false;
  bool hasTime = false;
  bool expands = false;  // uses the locale's own formats (ddddd, dddddd, t, tt, c)
};

static bool IsNumericTok(TVRQDateTokKind k) {
  switch (k) {
    case dtDay:
    case dtDay2:
    case dtMonth:
    case dtMonth2:
    case dtYear2:
    case dtYear4:
    case dtHour:
    case dtHour2:
    case dtMin:
    case dtMin2:
    case dtSec:
    case dtSec2:
    case dtMs:
    case dtMs3:
      return true;
    default:
      return false;
  }
}

static bool IsDateTok(TVRQDateTokKind k) { return k >= dtDay && k <= dtYear4; }
static bool IsTimeTok(TVRQDateTokKind k) { return k >= dtHour && k <= dtAmPm; }

static char Upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : c; }

static size_t RunLength(std::string_view f, size_t i, char upper) {
  size_t n = 0;
  while (i + n < f.size() && Upper(f[i + n]) == upper) ++n;
  return n;
}

static void CompileInto(TVRQDateFormat& out, std::string_view f, int depth);

static void AddTok(TVRQDateFormat& out, TVRQDateTokKind kind) {
  out.toks.push_back(TVRQDateTok{kind, {}, {}});
  if (IsDateTok(kind)) out.hasDate = true;
  if (IsTimeTok(kind)) out.hasTime = true;
}

static void AddLiteral(TVRQDateFormat& out, std::string_view text) {
  if (text.empty()) return;
  if (!out.toks.empty() && out.toks.back().kind == dtLiteral)
    out.toks.back().text.append(text);
  else
    out.toks.push_back(TVRQDateTok{dtLiteral, std::string(text), {}});
}

static bool LastFieldIsHour(const TVRQDateFormat& out) {
  for (auto it = out.toks.rbegin(); it != out.toks.rend(); ++it) {
    if (it->kind == dtLiteral || it->kind == dtDateSep || it->kind == dtTimeSep) continue;
    return it->kind == dtHour || it->kind == dtHour2;
  }
  return false;
}

static void Expand(TVRQDateFormat& out, const std::string& f, int depth) {
  out.expands = true;
  if (depth < 3) CompileInto(out, f, depth + 1);
}

static void CompileInto(TVRQDateFormat& out, std::string_view f, int depth) {
  size_t i = 0;
  while (i < f.size()) {
    const char c = f[i];
    const char u = Upper(c);
    size_t n = 1;
    switch (u) {
      case '"':
      case '\'': {
        size_t j = f.find(c, i + 1);
        if (j == std::string_view::npos) j = f.size();
        AddLiteral(out, f.substr(i + 1, j - i - 1));
        n = j - i + 1;
        break;
      }
      case 'D': {
        n = RunLength(f, i, 'D');
        if (n > 6) n = 6;
        static constexpr TVRQDateTokKind kByCount[5] = {dtDay, dtDay, dtDay2, dtDayShort,
                                                        dtDayLong};
        if (n <= 4)
          AddTok(out, kByCount[n]);
        else
          Expand(out, n == 5 ? ShortDateFormat : LongDateFormat, depth);
        break;
      }
      case 'M': {
        n = RunLength(f, i, 'M');
        if (n > 4) n = 4;
        if (n <= 2 && LastFieldIsHour(out))
          AddTok(out, n == 1 ? dtMin : dtMin2);
        else
          AddTok(out, n == 1 ? dtMonth : n == 2 ? dtMonth2 : n == 3 ? dtMonthShort : dtMonthLong);
        break;
      }
      case 'Y':
        n = RunLength(f, i, 'Y');
        AddTok(out, n <= 2 ? dtYear2 : dtYear4);
        break;
      case 'H':
        n = RunLength(f, i, 'H') >= 2 ? 2 : 1;
        AddTok(out, n == 1 ? dtHour : dtHour2);
        break;
      case 'N':
        n = RunLength(f, i, 'N') >= 2 ? 2 : 1;
        AddTok(out, n == 1 ? dtMin : dtMin2);
        break;
      case 'S':
        n = RunLength(f, i, 'S') >= 2 ? 2 : 1;
        AddTok(out, n == 1 ? dtSec : dtSec2);
        break;
      case 'Z':
        n = RunLength(f, i, 'Z');
        if (n >= 3) {
          n = 3;
          AddTok(out, dtMs3);
        } else {
          AddTok(out, dtMs);
        }
        break;
      case 'T':
        n = RunLength(f, i, 'T') >= 2 ? 2 : 1;
        Expand(out, n == 1 ? ShortTimeFormat : LongTimeFormat, depth);
        break;
      case 'C':
        Expand(out, ShortDateFormat, depth);
        AddTok(out, dtOptBegin);
        AddLiteral(out, " ");
        Expand(out, LongTimeFormat, depth);
        AddTok(out, dtOptEnd);
        break;
      case 'A': {
        const std::string_view rest = f.substr(i);
        auto starts = [&](const char* p) {
          for (size_t k = 0; p[k]; ++k)
            if (k >= rest.size() || Upper(rest[k]) != p[k]) return false;
          return true;
        };
        if (starts("AMPM")) {
          n = 4;
          AddTok(out, dtAmPm);
        } else if (starts("AM/PM")) {
          n = 5;
          AddTok(out, dtAmPm);
          out.toks.back().text = std::string(rest.substr(0, 2));
          out.toks.back().text2 = std::string(rest.substr(3, 2));
        } else if (starts("A/P")) {
          n = 3;
          AddTok(out, dtAmPm);
          out.toks.back().text = std::string(rest.substr(0, 1));
          out.toks.back().text2 = std::string(rest.substr(2, 1));
        } else {
          AddLiteral(out, f.substr(i, 1));
          break;
        }
        out.twelveHour = true;
        break;
      }
      case '/':
        AddTok(out, dtDateSep);
        break;
      case ':':
        AddTok(out, dtTimeSep);
        break;
      default:
        AddLiteral(out, f.substr(i, 1));
        break;
    }
    i += n;
  }
}

// A few compiled formats per thread: the display routines use the same two or three formats
// over and over.
struct TVRQFormatCacheEntry {
  std::string format;
  std::string sdf, ldf, stf, ltf;  // the locale formats it was expanded with
  TVRQDateFormat compiled;
  unsigned stamp = 0;
};

static const TVRQDateFormat& CompiledFormat(std::string_view format) {
  // An empty format is "c", as for FormatDateTime: the text must be something that reads back.
  if (format.empty()) format = "c";
  // The cache lives as long as its thread and is never destroyed: the application frees its
  // forms after the thread's own objects are gone, and closing a form's datasets redisplays
  // its bound date edits, which format through here.
  thread_local TVRQFormatCacheEntry* const cache = new TVRQFormatCacheEntry[4];
  thread_local unsigned clock = 0;
  ++clock;
  for (auto& e : std::span(cache, 4)) {
    if (e.stamp != 0 && e.format == format &&
        (!e.compiled.expands || (e.sdf == ShortDateFormat && e.ldf == LongDateFormat &&
                                 e.stf == ShortTimeFormat && e.ltf == LongTimeFormat))) {
      e.stamp = clock;
      return e.compiled;
    }
  }
  TVRQFormatCacheEntry* victim = &cache[0];
  for (auto& e : std::span(cache, 4))
    if (e.stamp < victim->stamp) victim = &e;
  victim->format.assign(format);
  victim->compiled = TVRQDateFormat{};
  CompileInto(victim->compiled, format, 0);
  if (victim->compiled.expands) {
    victim->sdf = ShortDateFormat;
    victim->ldf = LongDateFormat;
    victim->stf = ShortTimeFormat;
    victim->ltf = LongTimeFormat;
  }
  victim->stamp = clock;
  return victim->compiled;
}

// ---- formatting -------------------------------------------------------------------------------

static void Append2(std::string& out, unsigned v) { out.append(N::kDigitPairs + (v % 100) * 2, 2); }

static void AppendNum(std::string& out, unsigned v) {
  if (v < 10)
    out += char('0' + v);
  else if (v < 100)
    Append2(out, v);
  else
    out += std::to_string(v);
}

static std::string FormatValue(const TVRQDateFormat& f, double value, bool blankDate,
                               bool blankTime, const TVRQDateOptions& o) {
  TVRQDayTime dt{0, 0};
  if (!SplitValue(value, dt)) throw EConvertError("Invalid date or time value");
  if (f.hasDate && (dt.day < kMinDay || dt.day > kMaxDay)) DateOutOfRange();
  if (o.BlankWhenZero && (!blankDate || dt.day == 0) && (!blankTime || dt.ms == 0))
    return std::string();
  TVRQCivil c{1899, 12, 30};
  if (f.hasDate) c = CivilFromDay(dt.day);
  const unsigned hour = unsigned(dt.ms / 3600000);
  const unsigned minute = unsigned(dt.ms / 60000 % 60);
  const unsigned second = unsigned(dt.ms / 1000 % 60);
  const unsigned msec = unsigned(dt.ms % 1000);
  unsigned shownHour = hour;
  if (f.twelveHour) {
    shownHour = hour % 12;
    if (shownHour == 0) shownHour = 12;
  }
  std::string out;
  const auto& toks = f.toks;
  for (size_t i = 0; i < toks.size(); ++i) {
    const TVRQDateTok& t = toks[i];
    switch (t.kind) {
      case dtLiteral:
        out += t.text;
        break;
      case dtDay:
        AppendNum(out, c.d);
        break;
      case dtDay2:
        Append2(out, c.d);
        break;
      case dtDayShort:
        out += ShortDayNames[size_t(DowOfDay(dt.day) - 1)];
        break;
      case dtDayLong:
        out += LongDayNames[size_t(DowOfDay(dt.day) - 1)];
        break;
      case dtMonth:
        AppendNum(out, c.m);
        break;
      case dtMonth2:
        Append2(out, c.m);
        break;
      case dtMonthShort:
        out += ShortMonthNames[c.m - 1];
        break;
      case dtMonthLong:
        out += LongMonthNames[c.m - 1];
        break;
      case dtYear2:
        Append2(out, unsigned(c.y) % 100);
        break;
      case dtYear4:
        Append2(out, unsigned(c.y) / 100);
        Append2(out, unsigned(c.y) % 100);
        break;
      case dtHour:
        AppendNum(out, shownHour);
        break;
      case dtHour2:
        Append2(out, shownHour);
        break;
      case dtMin:
        AppendNum(out, minute);
        break;
      case dtMin2:
        Append2(out, minute);
        break;
      case dtSec:
        AppendNum(out, second);
        break;
      case dtSec2:
        Append2(out, second);
        break;
      case dtMs:
        AppendNum(out, msec);
        break;
      case dtMs3:
        out += char('0' + msec / 100);
        Append2(out, msec % 100);
        break;
      case dtAmPm:
        if (t.text.empty())
          out += hour < 12 ? TimeAMString : TimePMString;
        else
          out += hour < 12 ? t.text : t.text2;
        break;
      case dtDateSep:
        out += DateSeparator;
        break;
      case dtTimeSep:
        out += TimeSeparator;
        break;
      case dtOptBegin:
        if (dt.ms == 0)
          while (i + 1 < toks.size() && toks[i + 1].kind != dtOptEnd) ++i;
        break;
      case dtOptEnd:
        break;
    }
  }
  return out;
}

std::string Date2Str(TDateTime date) { return Date2Str(date, TVRQDateOptions::Current()); }
std::string Date2Str(TDateTime date, const TVRQDateOptions& options) {
  // Date only: the day of the value rounded to the millisecond, as every routine takes it.
  return FormatValue(CompiledFormat(ShortDateFormat), VRQDayOf(date), true, false, options);
}

std::string Date2FormatStr(TDateTime date, std::string_view format) {
  return Date2FormatStr(date, format, TVRQDateOptions::Current());
}
std::string Date2FormatStr(TDateTime date, std::string_view format,
                           const TVRQDateOptions& options) {
  const TVRQDateFormat& f = CompiledFormat(format);
  return FormatValue(f, date, f.hasDate || !f.hasTime, f.hasTime, options);
}

std::string Time2Str(TDateTime time) { return Time2FormatStr(time, LongTimeFormat); }
std::string Time2Str(TDateTime time, const TVRQDateOptions& options) {
  return Time2FormatStr(time, LongTimeFormat, options);
}

std::string Time2FormatStr(TDateTime time, std::string_view format) {
  return Time2FormatStr(time, format, TVRQDateOptions::Current());
}
std::string Time2FormatStr(TDateTime time, std::string_view format,
                           const TVRQDateOptions& options) {
  const TVRQDateFormat& f = CompiledFormat(format);
  return FormatValue(f, time, f.hasDate, f.hasTime || !f.hasDate, options);
}

// ---- parsing ----------------------------------------------------------------------------------

// The outcome of a failed parse: an error while the options raise, 0 otherwise.
static TDateTime DateFailure(std::string_view text, const TVRQDateOptions& o) {
  if (o.RaiseError) BadDate(text);
  return 0;
}

static TDateTime TimeFailure(std::string_view text, const TVRQDateOptions& o) {
  if (o.RaiseError) BadTime(text);
  return 0;
}

static bool IsLetter(char c) { return AnsiUpperChar(c) != AnsiLowerChar(c); }

// Length of the longest name of the table that `s` starts with (any case, not followed by
// another letter), and its 0-based index.
template <size_t K>
static size_t MatchName(std::string_view s, const std::array<std::string, K>& names, int& index) {
  size_t best = 0;
  for (size_t k = 0; k < K; ++k) {
    const std::string& nm = names[k];
    if (nm.empty() || nm.size() <= best || nm.size() > s.size()) continue;
    if (!AnsiSameText(s.substr(0, nm.size()), nm)) continue;
    if (nm.size() < s.size() && IsLetter(s[nm.size()]) && IsLetter(nm.back())) continue;
    best = nm.size();
    index = int(k);
  }
  return best;
}

static size_t MatchMonth(std::string_view s, int& month) {
  int a = -1, b = -1;
  const size_t la = MatchName(s, LongMonthNames, a);
  const size_t lb = MatchName(s, ShortMonthNames, b);
  if (la == 0 && lb == 0) return 0;
  month = (la >= lb ? a : b) + 1;
  return la >= lb ? la : lb;
}

static size_t MatchDay(std::string_view s, int& dow) {
  int a = -1, b = -1;
  const size_t la = MatchName(s, LongDayNames, a);
  const size_t lb = MatchName(s, ShortDayNames, b);
  if (la == 0 && lb == 0) return 0;
  dow = (la >= lb ? a : b) + 1;
  return la >= lb ? la : lb;
}

// An am/pm marker at the start of s: its length, and whether it is pm.
static size_t MatchMarker(std::string_view s, bool& pm) {
  const std::string_view cands[6] = {TimeAMString, TimePMString, "AM", "PM", "A", "P"};
  size_t best = 0;
  for (int k = 0; k < 6; ++k) {
    const std::string_view c = cands[k];
    if (c.empty() || c.size() <= best || c.size() > s.size()) continue;
    if (!AnsiSameText(s.substr(0, c.size()), c)) continue;
    if (c.size() < s.size() && IsLetter(s[c.size()])) continue;
    best = c.size();
    pm = (k % 2) == 1;
  }
  return best;
}

static bool ValidTime(unsigned h, unsigned n, unsigned s, unsigned z) {
  return h < 24 && n < 60 && s < 60 && z < 1000;
}

// Applies an am/pm marker to an hour 0..12; false for other hours.
static bool ApplyMarker(unsigned& hour, bool pm) {
  if (hour > 12) return false;
  if (pm && hour < 12) hour += 12;
  if (!pm && hour == 12) hour = 0;
  return true;
}

// The civil day of a date, or false when there is no such date.
static bool MakeDay(int64_t y, int64_t m, int64_t d, int64_t& day) {
  if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > MonthDays(int(y), unsigned(m)))
    return false;
  day = DayFromCivil(y, unsigned(m), unsigned(d));
  return true;
}

TDateTime StrFormat2Date(std::string_view text, std::string_view format) {
  return StrFormat2Date(text, format, TVRQDateOptions::Current());
}
TDateTime StrFormat2Date(std::string_view text, std::string_view format,
                         const TVRQDateOptions& o) {
  const std::string_view s = N::TrimBlanks(text);
  if (s.empty()) return o.BlankWhenZero ? 0 : DateFailure(text, o);
  const TVRQDateFormat& f = CompiledFormat(format);
  int64_t year = -1, month = -1, day = -1;
  int yearDigits = 4;
  unsigned hour = 0, minute = 0, second = 0, msec = 0;
  int marker = -1;  // -1 none, 0 am, 1 pm
  size_t i = 0;
  auto skipBlanks = [&] {
    while (i < s.size() && N::IsBlank(s[i])) ++i;
  };
  const auto& toks = f.toks;
  for (size_t t = 0; t < toks.size(); ++t) {
    const TVRQDateTok& tok = toks[t];
    if (IsNumericTok(tok.kind)) {
      skipBlanks();
      const bool packed = t + 1 < toks.size() && IsNumericTok(toks[t + 1].kind);
      size_t width = 2;
      if (tok.kind == dtYear4 || tok.kind == dtYear2) width = packed && tok.kind == dtYear2 ? 2 : 4;
      if (tok.kind == dtMs || tok.kind == dtMs3) width = 3;
      size_t k = 0;
      unsigned v = 0;
      while (k < width && i + k < s.size() && N::IsDigit(s[i + k]))
        v = v * 10 + unsigned(s[i + k++] - '0');
      if (k == 0) return DateFailure(text, o);
      i += k;
      switch (tok.kind) {
        case dtDay:
        case dtDay2:
          day = v;
          break;
        case dtMonth:
        case dtMonth2:
          month = v;
          break;
        case dtYear2:
        case dtYear4:
          year = v;
          yearDigits = int(k);
          break;
        case dtHour:
        case dtHour2:
          hour = v;
          break;
        case dtMin:
        case dtMin2:
          minute = v;
          break;
        case dtSec:
        case dtSec2:
          second = v;
          break;
        default:
          msec = v;
          break;
      }
      continue;
    }
    switch (tok.kind) {
      case dtLiteral:
        for (char ch : tok.text) {
          if (N::IsBlank(ch)) {
            skipBlanks();
          } else if (i < s.size() && AnsiUpperChar(s[i]) == AnsiUpperChar(ch)) {
            ++i;
          } else {
            return DateFailure(text, o);
          }
        }
        break;
      case dtDateSep:
      case dtTimeSep: {
        skipBlanks();
        const char sep = tok.kind == dtDateSep ? DateSeparator : TimeSeparator;
        if (N::IsBlank(sep)) break;
        const bool ok =
            i < s.size() &&
            (s[i] == sep || (tok.kind == dtDateSep ? (s[i] == '/' || s[i] == '-' || s[i] == '.')
                                                   : (s[i] == ':' || s[i] == '.')));
        if (!ok) return DateFailure(text, o);
        ++i;
        break;
      }
      case dtMonthShort:
      case dtMonthLong: {
        skipBlanks();
        int m = 0;
        const size_t len = MatchMonth(s.substr(i), m);
        if (len == 0) return DateFailure(text, o);
        month = m;
        i += len;
        break;
      }
      case dtDayShort:
      case dtDayLong: {
        skipBlanks();
        int d = 0;
        const size_t len = MatchDay(s.substr(i), d);
        if (len == 0) return DateFailure(text, o);
        i += len;
        break;
      }
      case dtAmPm: {
        skipBlanks();
        bool pm = false;
        const size_t len = MatchMarker(s.substr(i), pm);
        if (len == 0) return DateFailure(text, o);
        marker = pm ? 1 : 0;
        i += len;
        break;
      }
      case dtOptBegin:
        skipBlanks();
        if (i == s.size())
          while (t + 1 < toks.size() && toks[t + 1].kind != dtOptEnd) ++t;
        break;
      default:
        break;
    }
  }
  skipBlanks();
  if (i != s.size()) return DateFailure(text, o);
  if (year < 0) year = ThisYear();
  if (yearDigits <= 2) year = VRQExpandYear(Word(year), o.TwoDigitYr, o.TwoDigitCutOff);
  if (month < 0) month = 1;
  if (day < 0) day = 1;
  if (marker >= 0 && !ApplyMarker(hour, marker == 1)) return DateFailure(text, o);
  int64_t civil = 0;
  if (!MakeDay(year, month, day, civil) || !ValidTime(hour, minute, second, msec))
    return DateFailure(text, o);
  return Combine(civil, int64_t(((hour * 60 + minute) * 60 + second) * 1000 + msec));
}

// The order of day (0), month (1) and year (2) in ShortDateFormat.
static void DateOrder(int order[3]) {
  int n = 0;
  bool seen[3] = {false, false, false};
  const std::string& f = ShortDateFormat;
  for (size_t i = 0; i < f.size() && n < 3; ++i) {
    const char c = f[i];
    if (c == '"' || c == '\'') {
      const size_t j = f.find(c, i + 1);
      if (j == std::string::npos) break;
      i = j;
      continue;
    }
    const char u = Upper(c);
    const int part = u == 'D' ? 0 : u == 'M' ? 1 : u == 'Y' ? 2 : -1;
    if (part >= 0 && !seen[part]) {
      seen[part] = true;
      order[n++] = part;
    }
  }
  // Parts the format does not show follow in the order month, day, year.
  for (int part : {1, 0, 2})
    if (n < 3 && !seen[part]) order[n++] = part;
}

static bool IsDateSeparator(char c) {
  return c == DateSeparator || c == '/' || c == '-' || c == '.' || c == ',' || N::IsBlank(c);
}

TDateTime Str2Date(std::string_view text) { return Str2Date(text, TVRQDateOptions::Current()); }
TDateTime Str2Date(std::string_view text, const TVRQDateOptions& o) {
  const std::string_view s = N::TrimBlanks(text);
  if (s.empty()) return o.BlankWhenZero ? 0 : DateFailure(text, o);
  unsigned nums[3];
  int digits[3];
  int count = 0;
  int namedMonth = 0;
  for (size_t i = 0; i < s.size();) {
    const char c = s[i];
    if (N::IsDigit(c)) {
      if (count == 3) return DateFailure(text, o);
      unsigned v = 0;
      int k = 0;
      while (i < s.size() && N::IsDigit(s[i])) {
        if (k < 9) v = v * 10 + unsigned(s[i] - '0');
        ++k;
        ++i;
      }
      nums[count] = v;
      digits[count++] = k;
    } else if (IsDateSeparator(c)) {
      ++i;
    } else {
      int m = 0, d = 0;
      size_t len = MatchMonth(s.substr(i), m);
      if (len > 0) {
        if (namedMonth != 0) return DateFailure(text, o);
        namedMonth = m;
      } else {
        len = MatchDay(s.substr(i), d);
        if (len == 0) return DateFailure(text, o);
      }
      i += len;
    }
  }
  int order[3];
  DateOrder(order);
  int64_t part[3] = {-1, -1, -1};  // day, month, year
  int yearDigits = 4;
  // The parts still to come from numbers, in the locale's order.
  int wanted[3];
  int nw = 0;
  for (int k = 0; k < 3; ++k)
    if (!(namedMonth && order[k] == 1)) wanted[nw++] = order[k];
  if (namedMonth) part[1] = namedMonth;
  if (count == nw) {
    for (int k = 0; k < count; ++k) {
      part[wanted[k]] = nums[k];
      if (wanted[k] == 2) yearDigits = digits[k];
    }
  } else if (count == nw - 1 && count > 0) {
    // No year: the current one.
    int k = 0;
    for (int w = 0; w < nw; ++w)
      if (wanted[w] != 2) part[wanted[w]] = nums[k++];
  } else if (count == 1 && !namedMonth && (digits[0] == 4 || digits[0] == 6 || digits[0] == 8)) {
    // Digits without separators: two for day and month, two or four for the year.
    const std::string_view run = s.substr(s.find_first_of("0123456789"), size_t(digits[0]));
    size_t pos = 0;
    for (int k = 0; k < 3; ++k) {
      if (order[k] == 2 && digits[0] == 4) continue;
      const size_t w = order[k] == 2 ? size_t(digits[0] - 4) : 2;
      unsigned v = 0;
      for (size_t j = 0; j < w; ++j) v = v * 10 + unsigned(run[pos + j] - '0');
      pos += w;
      part[order[k]] = v;
      if (order[k] == 2) yearDigits = int(w);
    }
  } else {
    return DateFailure(text, o);
  }
  if (part[2] < 0) {
    part[2] = ThisYear();
    yearDigits = 4;
  }
  if (yearDigits <= 2) part[2] = VRQExpandYear(Word(part[2]), o.TwoDigitYr, o.TwoDigitCutOff);
  int64_t civil = 0;
  if (!MakeDay(part[2], part[1], part[0], civil)) return DateFailure(text, o);
  return double(civil);
}

TDateTime Str2Time(std::string_view text) { return Str2Time(text, TVRQDateOptions::Current()); }
TDateTime Str2Time(std::string_view text, const TVRQDateOptions& o) {
  const std::string_view s = N::TrimBlanks(text);
  if (s.empty()) return o.BlankWhenZero ? 0 : TimeFailure(text, o);
  size_t i = 0;
  auto skipBlanks = [&] {
    while (i < s.size() && N::IsBlank(s[i])) ++i;
  };
  int marker = -1;
  bool pm = false;
  if (size_t len = MatchMarker(s, pm); len > 0 && !N::IsDigit(s[0])) {
    marker = pm;
    i = len;
  }
  unsigned parts[4] = {0, 0, 0, 0};
  int count = 0;
  for (;;) {
    skipBlanks();
    if (i >= s.size() || !N::IsDigit(s[i]) || count == 4) return TimeFailure(text, o);
    unsigned v = 0;
    int k = 0;
    while (i < s.size() && N::IsDigit(s[i])) {
      if (++k > 4) return TimeFailure(text, o);
      v = v * 10 + unsigned(s[i++] - '0');
    }
    parts[count++] = v;
    skipBlanks();
    if (i < s.size() &&
        (s[i] == TimeSeparator || s[i] == ':' || s[i] == '.' || s[i] == DecimalSeparator) &&
        !N::IsBlank(s[i])) {
      ++i;
      continue;
    }
    break;
  }
  if (i < s.size()) {
    if (marker >= 0) return TimeFailure(text, o);
    const size_t len = MatchMarker(s.substr(i), pm);
    if (len == 0) return TimeFailure(text, o);
    marker = pm;
    i += len;
    skipBlanks();
    if (i != s.size()) return TimeFailure(text, o);
  }
  unsigned hour = parts[0];
  if (marker >= 0 && !ApplyMarker(hour, marker == 1)) return TimeFailure(text, o);
  if (!ValidTime(hour, parts[1], parts[2], parts[3])) return TimeFailure(text, o);
  return double(((hour * 60 + parts[1]) * 60 + parts[2]) * 1000 + parts[3]) / double(kMSecsPerDay);
}

// ---- arithmetic -------------------------------------------------------------------------------

static int64_t WholeCount(Extended n) {
  if (!std::isfinite(n)) throw EConvertError("Invalid count for date arithmetic");
  const Extended t = std::trunc(n);
  if (t > 1e6L || t < -1e6L) DateOutOfRange();
  return int64_t(t);
}

static TDateTime AddMonthCount(TDateTime date, int64_t months) {
  TVRQDayTime dt;
  if (!SplitValue(date, dt)) throw EConvertError("Invalid date value");
  const int64_t day = dt.day;
  if (day < kMinDay || day > kMaxDay) DateOutOfRange();
  const TVRQCivil c = CivilFromDay(day);
  const int64_t total = int64_t(c.y) * 12 + (c.m - 1) + months;
  const int64_t y = total >= 0 ? total / 12 : -((-total + 11) / 12);
  const unsigned m = unsigned(total - y * 12) + 1;
  if (y < 1 || y > 9999) DateOutOfRange();
  const unsigned dim = MonthDays(int(y), m);
  return Combine(DayFromCivil(y, m, c.d < dim ? c.d : dim), dt.ms);
}

// Steps on the continuous time line, to the millisecond. A day before 30 December 1899 counts
// its time of day forward from its own midnight, so the value is first turned into the moment
// it stands for (31 December 1899 06:00 less two days is 29 December 06:00, -1.25) and back.
static TDateTime AddMilliseconds(TDateTime time, Extended ms) {
  TVRQDayTime dt;
  if (!SplitValue(time, dt) || !std::isfinite(ms)) throw EConvertError("Invalid date value");
  const long double moment = (long double)dt.day * kMSecsPerDay + dt.ms + std::roundl(ms);
  if (std::fabs(moment) > 9e18L) DateOutOfRange();  // beyond what 64 bits of ms hold
  const int64_t total = int64_t(moment);
  int64_t day = total / kMSecsPerDay;
  int64_t rest = total % kMSecsPerDay;
  if (rest < 0) {
    rest += kMSecsPerDay;
    --day;
  }
  return Combine(day, rest);
}

TDateTime AddDays(TDateTime date, Extended days) {
  return AddMilliseconds(date, days * kMSecsPerDay);
}
TDateTime SubtractDays(TDateTime date, Extended days) { return AddDays(date, -days); }
TDateTime AddWeeks(TDateTime date, Extended weeks) { return AddDays(date, weeks * 7); }
TDateTime SubtractWeeks(TDateTime date, Extended weeks) { return AddDays(date, -weeks * 7); }
TDateTime AddMonths(TDateTime date, Extended months) {
  return AddMonthCount(date, WholeCount(months));
}
TDateTime SubtractMonths(TDateTime date, Extended months) {
  return AddMonthCount(date, -WholeCount(months));
}
TDateTime AddQuarters(TDateTime date, Extended quarters) {
  return AddMonthCount(date, 3 * WholeCount(quarters));
}
TDateTime SubtractQuarters(TDateTime date, Extended quarters) {
  return AddMonthCount(date, -3 * WholeCount(quarters));
}
TDateTime AddSemesters(TDateTime date, Extended semesters) {
  return AddMonthCount(date, 6 * WholeCount(semesters));
}
TDateTime SubtractSemesters(TDateTime date, Extended semesters) {
  return AddMonthCount(date, -6 * WholeCount(semesters));
}
TDateTime AddYrs(TDateTime date, Extended years) {
  return AddMonthCount(date, 12 * WholeCount(years));
}
TDateTime SubtractYrs(TDateTime date, Extended years) {
  return AddMonthCount(date, -12 * WholeCount(years));
}
TDateTime AddHrs(TDateTime time, Extended hours) { return AddMilliseconds(time, hours * 3600000); }
TDateTime SubtractHrs(TDateTime time, Extended hours) {
  return AddMilliseconds(time, -hours * 3600000);
}
TDateTime AddMins(TDateTime time, Extended minutes) {
  return AddMilliseconds(time, minutes * 60000);
}
TDateTime SubtractMins(TDateTime time, Extended minutes) {
  return AddMilliseconds(time, -minutes * 60000);
}
TDateTime AddSecs(TDateTime time, Extended seconds) {
  return AddMilliseconds(time, seconds * 1000);
}
TDateTime SubtractSecs(TDateTime time, Extended seconds) {
  return AddMilliseconds(time, -seconds * 1000);
}

// ---- days, names, file times ------------------------------------------------------------------

int ISODayOfWeek(TDateTime date) { return DOW2ISODOW(DowOfDay(int64_t(VRQDayOf(date)))); }

TDateTime VRQDayOf(TDateTime value) {
  TVRQDayTime dt;
  return SplitValue(value, dt) ? double(dt.day) : std::trunc(value);
}

TDateTime VRQTimeOf(TDateTime value) {
  TVRQDayTime dt;
  return SplitValue(value, dt) ? double(dt.ms) / double(kMSecsPerDay) : 0;
}

int DOW2ISODOW(int dow) { return dow < 1 || dow > 7 ? 0 : (dow == 1 ? 7 : dow - 1); }
int ISODOW2DOW(int isoDow) { return isoDow < 1 || isoDow > 7 ? 0 : (isoDow == 7 ? 1 : isoDow + 1); }

template <size_t K>
static int FindName(std::string_view name, const std::array<std::string, K>& longNames,
                    const std::array<std::string, K>& shortNames) {
  const std::string_view s = N::TrimBlanks(name);
  if (s.empty()) return 0;
  for (size_t k = 0; k < K; ++k)
    if (AnsiSameText(s, longNames[k]) || AnsiSameText(s, shortNames[k])) return int(k) + 1;
  return 0;
}

int DayName2DOW(std::string_view name) { return FindName(name, LongDayNames, ShortDayNames); }
int MonthName2Month(std::string_view name) {
  return FindName(name, LongMonthNames, ShortMonthNames);
}

FILETIME DateTime2FileTime(TDateTime dateTime) {
  if (!std::isfinite(dateTime)) throw EConvertError("Invalid date value for a file time");
  const double whole = std::trunc(dateTime);
  if (whole < double(kFileTimeDay0)) return FILETIME{};
  const uint64_t days = uint64_t(whole - double(kFileTimeDay0));
  if (days > UINT64_MAX / kTicksPerDay - 1)
    throw EConvertError("Date beyond the range of a file time");
  // The time of day to the millisecond, the resolution of TDateTime in every routine here.
  const int64_t ms = std::llround(std::fabs(dateTime - whole) * double(kMSecsPerDay));
  return FILETIME::FromTicks(days * kTicksPerDay + uint64_t(ms) * 10000);
}

TDateTime FileTime2DateTime(const FILETIME& fileTime) {
  const uint64_t ticks = fileTime.Ticks();
  const int64_t day = int64_t(ticks / kTicksPerDay) + kFileTimeDay0;
  return Combine(day, double((long double)(ticks % kTicksPerDay) / kTicksPerDay));
}
