// Locale settings from a built-in table, so that the values never depend on which C library
// locales a machine has installed. Texts are written here in UTF-8 and converted to
// Windows-1252 when a locale is applied; letters the code page lacks (Polish and Czech ones)
// are written as their base letter, since the code page cannot hold them.
#include "platform/rtl/Locale.h"

#include <cstdlib>
#include <string_view>

#include "platform/rtl/Win1252.h"

// The globals start as English (United States); start-up then applies the user's locale. They are
// constructed before ordinary static objects of other files so that those may read them.
__attribute__((init_priority(200))) std::string CurrencyString = "$";
char ThousandSeparator = ',';
char DecimalSeparator = '.';
unsigned char CurrencyFormat = 0;
unsigned char NegCurrFormat = 0;
unsigned char CurrencyDecimals = 2;
char DateSeparator = '/';
char TimeSeparator = ':';
__attribute__((init_priority(200))) std::string ShortDateFormat = "M/d/yyyy";
__attribute__((init_priority(200))) std::string LongDateFormat = "dddd, MMMM d, yyyy";
__attribute__((init_priority(200))) std::string ShortTimeFormat = "h:nn AMPM";
__attribute__((init_priority(200))) std::string LongTimeFormat = "h:nn:ss AMPM";
__attribute__((init_priority(200))) std::string TimeAMString = "AM";
__attribute__((init_priority(200))) std::string TimePMString = "PM";
__attribute__((init_priority(200))) std::array<std::string, 12> ShortMonthNames;
__attribute__((init_priority(200))) std::array<std::string, 12> LongMonthNames;
__attribute__((init_priority(200))) std::array<std::string, 7> ShortDayNames;
__attribute__((init_priority(200))) std::array<std::string, 7> LongDayNames;
TSysLocale SysLocale;

namespace {

struct LanguageNames {
  const char* language;
  const char* shortMonths[12];
  const char* longMonths[12];
  const char* shortDays[7];  // Sunday first
  const char* longDays[7];
};

// The first entry is the fallback for an unknown language. Japanese, Chinese and Korean names
// have no Windows-1252 form; those locales use the English names.
const LanguageNames kLanguages[] = {
    {"en",
     {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
     {"January", "February", "March", "April", "May", "June", "July", "August", "September",
      "October", "November", "December"},
     {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
     {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"}},
    {"de",
     {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"},
     {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September",
      "Oktober", "November", "Dezember"},
     {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"},
     {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"}},
    {"fr",
     {"janv.", "févr.", "mars", "avr.", "mai", "juin", "juil.", "août", "sept.", "oct.", "nov.",
      "déc."},
     {"janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août", "septembre",
      "octobre", "novembre", "décembre"},
     {"dim.", "lun.", "mar.", "mer.", "jeu.", "ven.", "sam."},
     {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"}},
    {"it",
     {"gen", "feb", "mar", "apr", "mag", "giu", "lug", "ago", "set", "ott", "nov", "dic"},
     {"gennaio", "febbraio", "marzo", "aprile", "maggio", "giugno", "luglio", "agosto",
      "settembre", "ottobre", "novembre", "dicembre"},
     {"dom", "lun", "mar", "mer", "gio", "ven", "sab"},
     {"domenica", "lunedì", "martedì", "mercoledì", "giovedì", "venerdì", "sabato"}},
    {"es",
     {"ene", "feb", "mar", "abr", "may", "jun", "jul", "ago", "sep", "oct", "nov", "dic"},
     {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre",
      "octubre", "noviembre", "diciembre"},
     {"dom", "lun", "mar", "mié", "jue", "vie", "sáb"},
     {"domingo", "lunes", "martes", "miércoles", "jueves", "viernes", "sábado"}},
    {"nl",
     {"jan", "feb", "mrt", "apr", "mei", "jun", "jul", "aug", "sep", "okt", "nov", "dec"},
     {"januari", "februari", "maart", "april", "mei", "juni", "juli", "augustus", "september",
      "oktober", "november", "december"},
     {"zo", "ma", "di", "wo", "do", "vr", "za"},
     {"zondag", "maandag", "dinsdag", "woensdag", "donderdag", "vrijdag", "zaterdag"}},
    {"pt",
     {"jan", "fev", "mar", "abr", "mai", "jun", "jul", "ago", "set", "out", "nov", "dez"},
     {"janeiro", "fevereiro", "março", "abril", "maio", "junho", "julho", "agosto", "setembro",
      "outubro", "novembro", "dezembro"},
     {"dom", "seg", "ter", "qua", "qui", "sex", "sáb"},
     {"domingo", "segunda-feira", "terça-feira", "quarta-feira", "quinta-feira", "sexta-feira",
      "sábado"}},
    {"sv",
     {"jan", "feb", "mar", "apr", "maj", "jun", "jul", "aug", "sep", "okt", "nov", "dec"},
     {"januari", "februari", "mars", "april", "maj", "juni", "juli", "augusti", "september",
      "oktober", "november", "december"},
     {"sön", "mån", "tis", "ons", "tor", "fre", "lör"},
     {"söndag", "måndag", "tisdag", "onsdag", "torsdag", "fredag", "lördag"}},
    {"da",
     {"jan", "feb", "mar", "apr", "maj", "jun", "jul", "aug", "sep", "okt", "nov", "dec"},
     {"januar", "februar", "marts", "april", "maj", "juni", "juli", "august", "september",
      "oktober", "november", "december"},
     {"søn", "man", "tir", "ons", "tor", "fre", "lør"},
     {"søndag", "mandag", "tirsdag", "onsdag", "torsdag", "fredag", "lørdag"}},
    {"nb",
     {"jan", "feb", "mar", "apr", "mai", "jun", "jul", "aug", "sep", "okt", "nov", "des"},
     {"januar", "februar", "mars", "april", "mai", "juni", "juli", "august", "september",
      "oktober", "november", "desember"},
     {"søn", "man", "tir", "ons", "tor", "fre", "lør"},
     {"søndag", "mandag", "tirsdag", "onsdag", "torsdag", "fredag", "lørdag"}},
    {"fi",
     {"tammi", "helmi", "maalis", "huhti", "touko", "kesä", "heinä", "elo", "syys", "loka",
      "marras", "joulu"},
     {"tammikuu", "helmikuu", "maaliskuu", "huhtikuu", "toukokuu", "kesäkuu", "heinäkuu",
      "elokuu", "syyskuu", "lokakuu", "marraskuu", "joulukuu"},
     {"su", "ma", "ti", "ke", "to", "pe", "la"},
     {"sunnuntai", "maanantai", "tiistai", "keskiviikko", "torstai", "perjantai", "lauantai"}},
    {"pl",
     {"sty", "lut", "mar", "kwi", "maj", "cze", "lip", "sie", "wrz", "paz", "lis", "gru"},
     {"styczen", "luty", "marzec", "kwiecien", "maj", "czerwiec", "lipiec", "sierpien",
      "wrzesien", "pazdziernik", "listopad", "grudzien"},
     {"niedz.", "pon.", "wt.", "sr.", "czw.", "pt.", "sob."},
     {"niedziela", "poniedzialek", "wtorek", "sroda", "czwartek", "piatek", "sobota"}},
    {"cs",
     {"led", "úno", "bre", "dub", "kve", "cvn", "cvc", "srp", "zár", "ríj", "lis", "pro"},
     {"leden", "únor", "brezen", "duben", "kveten", "cerven", "cervenec", "srpen", "zárí",
      "ríjen", "listopad", "prosinec"},
     {"ne", "po", "út", "st", "ct", "pá", "so"},
     {"nedele", "pondelí", "úterý", "streda", "ctvrtek", "pátek", "sobota"}},
};

struct LocaleData {
  const char* name;      // language_TERRITORY
  const char* language;  // key into kLanguages
  char thousand, decimal;
  const char* currency;
  unsigned char currFormat, negCurrFormat, currDecimals;
  char dateSep, timeSep;
  const char* shortDate;
  const char* longDate;
  const char* shortTime;
  const char* longTime;
  bool farEast;
};

constexpr char kNbsp = '\xA0';

// The first locale of a language is that language's fallback; the first of all (en_US) is the
// fallback for an unknown language and for C/POSIX.
const LocaleData kLocales[] = {
    {"en_US", "en", ',', '.', "$", 0, 0, 2, '/', ':', "M/d/yyyy", "dddd, MMMM d, yyyy",
     "h:nn AMPM", "h:nn:ss AMPM", false},
    {"en_GB", "en", ',', '.', "£", 0, 1, 2, '/', ':', "dd/MM/yyyy", "dd MMMM yyyy", "HH:nn",
     "HH:nn:ss", false},
    {"en_AU", "en", ',', '.', "$", 0, 1, 2, '/', ':', "d/MM/yyyy", "dddd, d MMMM yyyy",
     "h:nn AMPM", "h:nn:ss AMPM", false},
    {"en_CA", "en", ',', '.', "$", 0, 1, 2, '/', ':', "dd/MM/yyyy", "MMMM d, yyyy", "h:nn AMPM",
     "h:nn:ss AMPM", false},
    {"en_IE", "en", ',', '.', "€", 0, 1, 2, '/', ':', "dd/MM/yyyy", "d MMMM yyyy", "HH:nn",
     "HH:nn:ss", false},
    {"de_DE", "de", '.', ',', "€", 3, 8, 2, '.', ':', "dd.MM.yyyy", "dddd, d. MMMM yyyy",
     "HH:nn", "HH:nn:ss", false},
    {"de_AT", "de", '.', ',', "€", 2, 9, 2, '.', ':', "dd.MM.yyyy", "dddd, d. MMMM yyyy",
     "HH:nn", "HH:nn:ss", false},
    {"de_CH", "de", '\'', '.', "CHF", 2, 12, 2, '.', ':', "dd.MM.yyyy", "dddd, d. MMMM yyyy",
     "HH:nn", "HH:nn:ss", false},
    {"fr_FR", "fr", kNbsp, ',', "€", 3, 8, 2, '/', ':', "dd/MM/yyyy", "dddd d MMMM yyyy",
     "HH:nn", "HH:nn:ss", false},
    {"fr_BE", "fr", '.', ',', "€", 3, 8, 2, '/', ':', "dd/MM/yyyy", "dddd d MMMM yyyy", "HH:nn",
     "HH:nn:ss", false},
    {"fr_CA", "fr", kNbsp, ',', "$", 3, 15, 2, '-', ':', "yyyy-MM-dd", "d MMMM yyyy", "HH:nn",
     "HH:nn:ss", false},
    {"fr_CH", "fr", '\'', '.', "CHF", 2, 12, 2, '.', ':', "dd.MM.yyyy", "dddd, d MMMM yyyy",
     "HH:nn", "HH:nn:ss", false},
    {"it_IT", "it", '.', ',', "€", 2, 9, 2, '/', ':', "dd/MM/yyyy", "dddd d MMMM yyyy", "HH:nn",
     "HH:nn:ss", false},
    {"it_CH", "it", '\'', '.', "CHF", 2, 12, 2, '.', ':', "dd.MM.yyyy", "dddd, d MMMM yyyy",
     "HH:nn", "HH:nn:ss", false},
    {"es_ES", "es", '.', ',', "€", 3, 8, 2, '/', ':', "dd/MM/yyyy",
     "dddd, d' de 'MMMM' de 'yyyy", "H:nn", "H:nn:ss", false},
    {"es_MX", "es", ',', '.', "$", 0, 1, 2, '/', ':', "dd/MM/yyyy",
     "dddd, d' de 'MMMM' de 'yyyy", "hh:nn AMPM", "hh:nn:ss AMPM", false},
    {"nl_NL", "nl", '.', ',', "€", 2, 12, 2, '-', ':', "d-M-yyyy", "dddd d MMMM yyyy", "HH:nn",
     "HH:nn:ss", false},
    {"nl_BE", "nl", '.', ',', "€", 2, 12, 2, '/', ':', "d/MM/yyyy", "dddd d MMMM yyyy", "H:nn",
     "H:nn:ss", false},
    {"pt_PT", "pt", kNbsp, ',', "€", 3, 8, 2, '/', ':', "dd/MM/yyyy",
     "dddd, d' de 'MMMM' de 'yyyy", "HH:nn", "HH:nn:ss", false},
    {"pt_BR", "pt", '.', ',', "R$", 2, 9, 2, '/', ':', "dd/MM/yyyy",
     "dddd, d' de 'MMMM' de 'yyyy", "HH:nn", "HH:nn:ss", false},
    {"sv_SE", "sv", kNbsp, ',', "kr", 3, 8, 2, '-', ':', "yyyy-MM-dd", "'den 'd MMMM yyyy",
     "HH:nn", "HH:nn:ss", false},
    {"da_DK", "da", '.', ',', "kr.", 2, 12, 2, '-', ':', "dd-MM-yyyy", "d. MMMM yyyy", "HH:nn",
     "HH:nn:ss", false},
    {"nb_NO", "nb", kNbsp, ',', "kr", 2, 12, 2, '.', ':', "dd.MM.yyyy", "d. MMMM yyyy", "HH:nn",
     "HH:nn:ss", false},
    {"fi_FI", "fi", kNbsp, ',', "€", 3, 8, 2, '.', ':', "d.M.yyyy", "d. MMMM yyyy", "H:nn",
     "H:nn:ss", false},
    {"pl_PL", "pl", kNbsp, ',', "zl", 3, 8, 2, '.', ':', "dd.MM.yyyy", "d MMMM yyyy", "HH:nn",
     "HH:nn:ss", false},
    {"cs_CZ", "cs", kNbsp, ',', "Kc", 3, 8, 2, '.', ':', "dd.MM.yyyy", "d. MMMM yyyy", "H:nn",
     "H:nn:ss", false},
    {"ja_JP", "en", ',', '.', "¥", 0, 1, 0, '/', ':', "yyyy/MM/dd", "yyyy/MM/dd", "H:nn",
     "H:nn:ss", true},
    {"zh_CN", "en", ',', '.', "¥", 0, 2, 2, '/', ':', "yyyy/M/d", "yyyy/M/d", "H:nn", "H:nn:ss",
     true},
    {"zh_TW", "en", ',', '.', "NT$", 0, 1, 2, '/', ':', "yyyy/M/d", "yyyy/M/d", "H:nn",
     "H:nn:ss", true},
    {"ko_KR", "en", ',', '.', "W", 0, 1, 0, '-', ':', "yyyy-MM-dd", "yyyy-MM-dd", "H:nn",
     "H:nn:ss", true},
};

// Languages known under a second code.
std::string_view CanonicalLanguage(std::string_view lang) {
  if (lang == "no" || lang == "nn") return "nb";
  return lang;
}

const LocaleData& FindLocale(const std::string& posixLocale) {
  // language[_TERRITORY][.codeset][@modifier]; "-" is accepted in place of "_".
  std::string_view s = posixLocale;
  const size_t cut = s.find_first_of(".@");
  if (cut != std::string_view::npos) s = s.substr(0, cut);
  std::string lang, territory;
  const size_t sep = s.find_first_of("_-");
  for (char c : s.substr(0, sep)) lang += (c >= 'A' && c <= 'Z') ? char(c + 32) : c;
  if (sep != std::string_view::npos)
    for (char c : s.substr(sep + 1)) territory += (c >= 'a' && c <= 'z') ? char(c - 32) : c;
  const std::string_view canon = CanonicalLanguage(lang);
  const std::string key = std::string(canon) + "_" + territory;
  for (const LocaleData& l : kLocales)
    if (key == l.name) return l;
  for (const LocaleData& l : kLocales)
    if (std::string_view(l.name).substr(0, 2) == canon && canon.size() == 2) return l;
  return kLocales[0];  // C, POSIX and unknown languages
}

const LanguageNames& FindLanguage(const char* language) {
  for (const LanguageNames& n : kLanguages)
    if (std::string_view(n.language) == language) return n;
  return kLanguages[0];
}

std::string Text(const char* utf8) { return Utf8ToWin1252(utf8); }

void ApplyNumeric(const LocaleData& l) {
  ThousandSeparator = l.thousand;
  DecimalSeparator = l.decimal;
}

void ApplyMonetary(const LocaleData& l) {
  CurrencyString = Text(l.currency);
  CurrencyFormat = l.currFormat;
  NegCurrFormat = l.negCurrFormat;
  CurrencyDecimals = l.currDecimals;
}

void ApplyTime(const LocaleData& l) {
  DateSeparator = l.dateSep;
  TimeSeparator = l.timeSep;
  ShortDateFormat = l.shortDate;
  LongDateFormat = l.longDate;
  ShortTimeFormat = l.shortTime;
  LongTimeFormat = l.longTime;
  TimeAMString = "AM";
  TimePMString = "PM";
  const LanguageNames& n = FindLanguage(l.language);
  for (int i = 0; i < 12; ++i) {
    ShortMonthNames[i] = Text(n.shortMonths[i]);
    LongMonthNames[i] = Text(n.longMonths[i]);
  }
  for (int i = 0; i < 7; ++i) {
    ShortDayNames[i] = Text(n.shortDays[i]);
    LongDayNames[i] = Text(n.longDays[i]);
  }
}

void ApplyCharacters(const LocaleData& l) {
  SysLocale.FarEast = l.farEast;
  SysLocale.MiddleEast = false;
}

// The locale name that applies to one category: LC_ALL, then the category's own variable, then
// LANG, as POSIX orders them. Empty variables count as unset.
std::string CategoryLocale(const char* category) {
  for (const char* var : {"LC_ALL", category, "LANG"}) {
    const char* v = std::getenv(var);
    if (v && *v) return v;
  }
  return "C";
}

struct StartupLocale {
  StartupLocale() { InitLocaleFromEnvironment(); }
};
__attribute__((init_priority(201))) StartupLocale startupLocale;

}  // namespace

void SetLocaleSettings(const std::string& posixLocale) {
  const LocaleData& l = FindLocale(posixLocale);
  ApplyNumeric(l);
  ApplyMonetary(l);
  ApplyTime(l);
  ApplyCharacters(l);
}

void InitLocaleFromEnvironment() {
  ApplyNumeric(FindLocale(CategoryLocale("LC_NUMERIC")));
  ApplyMonetary(FindLocale(CategoryLocale("LC_MONETARY")));
  ApplyTime(FindLocale(CategoryLocale("LC_TIME")));
  ApplyCharacters(FindLocale(CategoryLocale("LC_CTYPE")));
}
