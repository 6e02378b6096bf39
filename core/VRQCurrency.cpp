#include "core/VRQCurrency.h"

#include <cmath>

#include "core/VRQNumText.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Locale.h"
#include "platform/rtl/SysUtils.h"

using N = VRQNumText;

void GetCurrencySettings(std::string& currencyStr, TCurrencyFormatType& currencyFormat,
                         TNegativeFormatType& negativeFormat) {
  currencyStr = CurrencyString;
  currencyFormat = TCurrencyFormatType(CurrencyFormat & 3);
  negativeFormat = TNegativeFormatType(NegCurrFormat & 15);
}

// Places the number text `num` (no sign) and the currency string by the layouts. `$` in the
// patterns stands for the currency string, `1` for the number.
static const char* const kPositiveLayouts[4] = {"$1", "1$", "$ 1", "1 $"};
static const char* const kNegativeLayouts[16] = {"($1)", "-$1", "$-1", "$1-",  "(1$)", "-1$",
                                                 "1-$",  "1$-", "-1 $", "-$ 1", "1 $-", "$ 1-",
                                                 "$ -1", "1- $", "($ 1)", "(1 $)"};

static std::string Layout(const char* pattern, const std::string& num,
                          const std::string& symbol) {
  std::string out;
  out.reserve(num.size() + symbol.size() + 4);
  for (const char* p = pattern; *p; ++p) {
    if (*p == '$')
      out += symbol;
    else if (*p == '1')
      out += num;
    else
      out += *p;
  }
  return out;
}

// raw: the amount in units of 10^-scale.
static std::string FormatAmount(int64_t raw, int scale, int decimals, bool grouped,
                                const TVRQCurrencyOptions& o) {
  if (decimals < 0) decimals = 0;
  if (decimals > 18) decimals = 18;
  const bool neg = raw < 0;
  uint64_t u = neg ? 0 - uint64_t(raw) : uint64_t(raw);
  size_t zeros = 0;
  if (decimals < scale) {
    const int r = scale - decimals;
    u = u / N::kPow10U[r] + (u % N::kPow10U[r] >= 5 * N::kPow10U[r - 1] ? 1 : 0);
  } else {
    zeros = size_t(decimals - scale);
  }
  if (u == 0 && o.BlankWhenZero) return {};
  char buf[24];
  char* end = buf + sizeof buf;
  char* p = N::WriteDigitsBackward(end, u);
  std::string num;
  N::AppendFixedDigits(num, std::string_view(p, size_t(end - p)), zeros, size_t(decimals), grouped,
                       ThousandSeparator, DecimalSeparator);
  if (!o.UseSymbol) return (neg && u != 0) ? "-" + num : num;
  const std::string& symbol =
      o.CurrencyString.empty() && !o.OwnCurrencyString ? CurrencyString : o.CurrencyString;
  if (neg && u != 0) return Layout(kNegativeLayouts[o.NegativeLayout & 15], num, symbol);
  return Layout(kPositiveLayouts[o.Placement & 3], num, symbol);
}

// Decimals that show a Currency exactly: at least the locale's, at most four.
static int ExactDecimals(Currency amount) {
  int64_t r = amount.Raw() % Currency::kScale;
  int needed = 4;
  while (needed > 0 && r % 10 == 0) {
    r /= 10;
    --needed;
  }
  const int least = CurrencyDecimals > 4 ? 4 : CurrencyDecimals;
  return needed > least ? needed : least;
}

std::string Currency2EStr(TVRQCurrency amount) { return Currency2EStr(amount, 2); }
std::string Currency2EStr(TVRQCurrency amount, int decimals) {
  return Currency2EStr(amount, decimals, TVRQCurrencyOptions::Current());
}
std::string Currency2EStr(TVRQCurrency amount, int decimals, const TVRQCurrencyOptions& options) {
  return FormatAmount(static_cast<int32_t>(amount), 2, decimals, false, options);
}
std::string Currency2EStr(Currency amount) { return Currency2EStr(amount, ExactDecimals(amount)); }
std::string Currency2EStr(Currency amount, int decimals) {
  return Currency2EStr(amount, decimals, TVRQCurrencyOptions::Current());
}
std::string Currency2EStr(Currency amount, int decimals, const TVRQCurrencyOptions& options) {
  return FormatAmount(amount.Raw(), 4, decimals, false, options);
}
std::string Currency2CEStr(TVRQCurrency amount) { return Currency2CEStr(amount, 2); }
std::string Currency2CEStr(TVRQCurrency amount, int decimals) {
  return Currency2CEStr(amount, decimals, TVRQCurrencyOptions::Current());
}
std::string Currency2CEStr(TVRQCurrency amount, int decimals, const TVRQCurrencyOptions& options) {
  return FormatAmount(static_cast<int32_t>(amount), 2, decimals, true, options);
}
std::string Currency2CEStr(Currency amount) {
  return Currency2CEStr(amount, ExactDecimals(amount));
}
std::string Currency2CEStr(Currency amount, int decimals) {
  return Currency2CEStr(amount, decimals, TVRQCurrencyOptions::Current());
}
std::string Currency2CEStr(Currency amount, int decimals, const TVRQCurrencyOptions& options) {
  return FormatAmount(amount.Raw(), 4, decimals, true, options);
}

[[noreturn]] static void BadAmount(std::string_view text) {
  throw EConvertError("'" + std::string(text) + "' is not a valid currency value");
}

static bool StartsWithText(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && AnsiSameText(s.substr(0, prefix.size()), prefix);
}

static bool EndsWithText(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && AnsiSameText(s.substr(s.size() - suffix.size()), suffix);
}

// Reads an amount in units of 10^-scale, with |amount| <= limit (limit + 1 for negatives).
static int64_t ParseAmount(std::string_view text, int scale, uint64_t limit,
                           const std::string& symbol) {
  std::string_view s = N::TrimBlanks(text);
  const std::string_view cs = N::TrimBlanks(symbol);
  bool neg = false, paren = false, sign = false, curr = false;
  for (bool changed = true; changed;) {
    changed = false;
    s = N::TrimBlanks(s);
    if (s.empty()) break;
    if (!paren && !sign && s.front() == '(') {
      s.remove_prefix(1);
      if (!s.empty() && s.back() == ')') s.remove_suffix(1);
      neg = paren = changed = true;
    } else if (!curr && !cs.empty() && StartsWithText(s, cs)) {
      s.remove_prefix(cs.size());
      curr = changed = true;
    } else if (!curr && !cs.empty() && EndsWithText(s, cs)) {
      s.remove_suffix(cs.size());
      curr = changed = true;
    } else if (!paren && !sign && (s.front() == '-' || s.front() == '+')) {
      neg = s.front() == '-';
      s.remove_prefix(1);
      sign = changed = true;
    } else if (!paren && !sign && (s.back() == '-' || s.back() == '+')) {
      neg = s.back() == '-';
      s.remove_suffix(1);
      sign = changed = true;
    }
  }
  const char thousand = ThousandSeparator;
  const char decimal = DecimalSeparator;
  const uint64_t max = neg ? limit + 1 : limit;
  uint64_t v = 0;
  bool anyDigit = false;
  size_t i = 0;
  auto add = [&](unsigned d) {
    if (v > (max - d) / 10) BadAmount(text);
    v = v * 10 + d;
  };
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (N::IsDigit(c)) {
      add(unsigned(c - '0'));
      anyDigit = true;
    } else if (N::IsThousand(c, thousand) && anyDigit && thousand != decimal) {
      continue;
    } else {
      break;
    }
  }
  int fraction = 0;
  bool roundUp = false;
  if (i < s.size() && s[i] == decimal) {
    for (++i; i < s.size() && N::IsDigit(s[i]); ++i) {
      if (fraction < scale)
        add(unsigned(s[i] - '0'));
      else if (fraction == scale)
        roundUp = s[i] >= '5';
      ++fraction;
    }
  }
  if (i != s.size()) BadAmount(text);
  for (; fraction < scale; ++fraction) add(0);
  if (roundUp) {
    if (v >= max) BadAmount(text);
    ++v;
  }
  return neg ? int64_t(0 - v) : int64_t(v);
}

TVRQCurrency Str2VRQCurrency(std::string_view text) { return Str2VRQCurrency(text, {}); }
TVRQCurrency Str2VRQCurrency(std::string_view text, const TVRQCurrencyOptions& options) {
  const std::string& symbol =
      options.CurrencyString.empty() ? CurrencyString : options.CurrencyString;
  return TVRQCurrency{int32_t(ParseAmount(text, 2, uint64_t(INT32_MAX), symbol))};
}

Currency Str2Currency(std::string_view text) { return Str2Currency(text, {}); }
Currency Str2Currency(std::string_view text, const TVRQCurrencyOptions& options) {
  const std::string& symbol =
      options.CurrencyString.empty() ? CurrencyString : options.CurrencyString;
  return Currency::FromRaw(ParseAmount(text, 4, uint64_t(INT64_MAX), symbol));
}

TVRQCurrency Float2VRQCurrency(Extended value) {
  if (std::isnan(value) || std::isinf(value))
    throw EOverflow("Floating point value out of the range of TVRQCurrency");
  const N::Fixed f = N::RoundFixed(std::fabs(value), 2);
  const uint64_t limit = value < 0 ? uint64_t(INT32_MAX) + 1 : uint64_t(INT32_MAX);
  if (f.zeros > 0 || f.n > limit)
    throw EOverflow("Floating point value out of the range of TVRQCurrency");
  return TVRQCurrency{value < 0 ? int32_t(-int64_t(f.n)) : int32_t(f.n)};
}

Extended Currency2Float(TVRQCurrency amount) {
  return Extended(static_cast<int32_t>(amount)) / 100;
}

Extended Currency2Float(Currency amount) { return Extended(amount.Raw()) / Currency::kScale; }
