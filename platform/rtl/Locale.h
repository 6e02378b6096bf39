// Locale settings as process globals, initialised from the user's POSIX locale.
#pragma once
#include <array>
#include <string>

struct TSysLocale {
  bool FarEast = false;
  bool MiddleEast = false;
};

extern char ThousandSeparator;
extern char DecimalSeparator;
extern std::string CurrencyString;
extern unsigned char CurrencyFormat;   // 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $"
extern unsigned char NegCurrFormat;    // 0 "($1)" .. 15 "(1 $)"
extern unsigned char CurrencyDecimals;
extern char DateSeparator;
extern char TimeSeparator;
extern std::string ShortDateFormat;    // e.g. "M/d/yyyy"
extern std::string LongDateFormat;     // e.g. "dddd, MMMM d, yyyy"
extern std::string ShortTimeFormat;    // e.g. "h:nn AMPM"
extern std::string LongTimeFormat;     // e.g. "h:nn:ss AMPM"
extern std::string TimeAMString;
extern std::string TimePMString;
extern std::array<std::string, 12> ShortMonthNames;  // [0] January
extern std::array<std::string, 12> LongMonthNames;
extern std::array<std::string, 7> ShortDayNames;     // [0] Sunday
extern std::array<std::string, 7> LongDayNames;
extern TSysLocale SysLocale;

// Sets every global above to the values of a POSIX locale name ("de_DE.UTF-8", "C", ...).
// "C", "POSIX" and unknown names give English (United States). Texts are Windows-1252.
void SetLocaleSettings(const std::string& posixLocale);
// Reads LC_ALL, then LC_NUMERIC/LC_MONETARY/LC_TIME, then LANG, and applies SetLocaleSettings.
// Runs once automatically at start-up.
void InitLocaleFromEnvironment();
// English (United States) values: what tests use for deterministic output.
inline void SetUSLocale() { SetLocaleSettings("en_US"); }
