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

// Sets every global above to the values of a POSIX locale name ("de_DE.UTF-8", "fr_CA", "C").
// The values come from a built-in table keyed by language_TERRITORY (codeset and @modifier are
// ignored), never from the C library, so they do not depend on the locales a machine has
// installed. An unknown territory takes its language's main locale ("de_LU" gives de_DE), an
// unknown language and "C"/"POSIX" give English (United States). Texts are Windows-1252.
// SysLocale.FarEast is set for Japanese, Chinese and Korean.
void SetLocaleSettings(const std::string& posixLocale);
// Applies the user's locale category by category: the separators from LC_NUMERIC, the currency
// settings from LC_MONETARY, the date and time settings and names from LC_TIME, SysLocale from
// LC_CTYPE; LC_ALL overrides each and LANG stands in for an unset one (empty counts as unset).
// Runs once automatically at start-up, before the static objects of other files.
void InitLocaleFromEnvironment();
// English (United States) values: what tests use for deterministic output.
inline void SetUSLocale() { SetLocaleSettings("en_US"); }
