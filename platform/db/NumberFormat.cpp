#include "platform/db/NumberFormat.h"

#include <cmath>
#include <vector>

#include "platform/rtl/Locale.h"
#include "platform/rtl/Numbers.h"

namespace {

// Splits |v| rounded half away from zero to `decimals` places into integer and fraction digits.
void SplitRounded(long double v, int decimals, std::string& intPart, std::string& fracPart) {
  if (decimals > 18) decimals = 18;
  std::string s = FloatToStrF(fabsl(v), decimals);
  size_t dot = s.find(DecimalSeparator);
  if (dot == std::string::npos) {
    intPart = s;
    fracPart.clear();
  } else {
    intPart = s.substr(0, dot);
    fracPart = s.substr(dot + 1);
  }
}

// The sections of a mask, split at ';' outside quotes.
std::vector<std::string> SplitSections(std::string_view mask) {
  std::vector<std::string> sections(1);
  char quote = 0;
  for (char c : mask) {
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == ';') {
      sections.emplace_back();
      continue;
    }
    sections.back() += c;
  }
  return sections;
}

struct MaskInfo {
  int intPlaceholders = 0;   // '0' and '#' before the decimal point
  int intMin = 0;            // placeholders from the first '0' before the decimal point
  int decMin = 0;            // '0' after the decimal point
  int decMax = 0;            // '0' and '#' after the decimal point
  bool thousands = false;
  bool hasDecimal = false;
  bool scientific = false;
  bool expAlwaysSign = false;  // E+ rather than E-
  int expDigits = 0;
  bool anyPlaceholder = false;
};

MaskInfo Analyse(const std::string& sec) {
  MaskInfo m;
  char quote = 0;
  bool afterDot = false;
  int firstZero = -1;
  for (size_t i = 0; i < sec.size(); ++i) {
    char c = sec[i];
    if (quote) {
      if (c == quote) quote = 0;
      continue;
    }
    if (c == '"' || c == '\'') {
      quote = c;
    } else if (m.scientific) {
      if (c == '0') ++m.expDigits;
    } else if (c == '0' || c == '#') {
      m.anyPlaceholder = true;
      if (afterDot) {
        ++m.decMax;
        if (c == '0') m.decMin = m.decMax;
      } else {
        if (c == '0' && firstZero < 0) firstZero = m.intPlaceholders;
        ++m.intPlaceholders;
      }
    } else if (c == '.' && !afterDot) {
      afterDot = true;
      m.hasDecimal = true;
    } else if (c == ',' && !afterDot) {
      m.thousands = true;
    } else if ((c == 'E' || c == 'e') && i + 1 < sec.size() && (sec[i + 1] == '+' || sec[i + 1] == '-')) {
      m.scientific = true;
      m.expAlwaysSign = sec[i + 1] == '+';
      ++i;
    }
  }
  if (firstZero >= 0) m.intMin = m.intPlaceholders - firstZero;
  return m;
}

std::string ApplySection(const std::string& sec, long double v, bool writeSign) {
  MaskInfo m = Analyse(sec);
  bool negative = v < 0;
  long double a = fabsl(v);
  int exponent = 0;
  if (m.scientific) {
    int lead = m.intPlaceholders > 0 ? m.intPlaceholders : 1;
    if (a != 0) {
      exponent = int(floorl(log10l(a))) - (lead - 1);
      long double mant = a / powl(10.0L, exponent);
      long double limit = powl(10.0L, lead);
      long double rounded = roundl(mant * powl(10.0L, m.decMax)) / powl(10.0L, m.decMax);
      if (rounded >= limit) {
        ++exponent;
        mant = a / powl(10.0L, exponent);
      }
      a = mant;
    }
  }
  std::string intDigits, frac;
  SplitRounded(a, m.decMax, intDigits, frac);
  if (intDigits == "0" && m.intMin == 0) intDigits.clear();
  while (int(intDigits.size()) < m.intMin) intDigits.insert(intDigits.begin(), '0');
  while (int(frac.size()) > m.decMin && !frac.empty() && frac.back() == '0') frac.pop_back();
  bool allZero = intDigits.find_first_not_of('0') == std::string::npos &&
                 frac.find_first_not_of('0') == std::string::npos;
  if (allZero) negative = false;  // no "-0"

  std::string out;
  char quote = 0;
  bool afterDot = false;
  int intIndex = 0;  // placeholders of the integer part seen so far
  int decIndex = 0;
  int extra = int(intDigits.size()) - m.intPlaceholders;  // digits with no placeholder of their own
  auto emitDigit = [&](int k) {
    out += intDigits[k];
    int rest = int(intDigits.size()) - 1 - k;
    if (m.thousands && rest > 0 && rest % 3 == 0 && ThousandSeparator != 0) out += ThousandSeparator;
  };
  for (size_t i = 0; i < sec.size(); ++i) {
    char c = sec[i];
    if (quote) {
      if (c == quote) quote = 0; else out += c;
      continue;
    }
    if (c == '"' || c == '\'') {
      quote = c;
    } else if ((c == '0' || c == '#') && !afterDot) {
      if (intIndex == 0)
        for (int k = 0; k < extra; ++k) emitDigit(k);
      int k = intIndex + extra;
      if (k >= 0 && k < int(intDigits.size())) emitDigit(k);
      ++intIndex;
    } else if (c == '.' && !afterDot) {
      afterDot = true;
      if (m.intPlaceholders == 0)
        for (int k = 0; k < int(intDigits.size()); ++k) emitDigit(k);
      if (!frac.empty()) out += DecimalSeparator;
    } else if ((c == '0' || c == '#') && afterDot) {
      if (decIndex < int(frac.size())) out += frac[decIndex];
      ++decIndex;
    } else if (c == ',' && !afterDot) {
      // thousands flag only
    } else if ((c == 'E' || c == 'e') && i + 1 < sec.size() && (sec[i + 1] == '+' || sec[i + 1] == '-')) {
      out += c;
      if (exponent < 0) out += '-'; else if (m.expAlwaysSign) out += '+';
      std::string e = std::to_string(exponent < 0 ? -exponent : exponent);
      while (int(e.size()) < m.expDigits) e.insert(e.begin(), '0');
      out += e;
      ++i;
      while (i + 1 < sec.size() && sec[i + 1] == '0') ++i;
    } else {
      out += c;
    }
  }
  // The sign leads the whole text, literals included ("$"0.00 gives -$2.50).
  if (negative && writeSign && m.anyPlaceholder) out.insert(out.begin(), '-');
  return out;
}

}  // namespace

std::string FormatNumberMask(std::string_view mask, long double v) {
  // No mask can place the digits of infinity or NaN: every mask shows INF, -INF or NAN.
  if (mask.empty() || !std::isfinite(v)) return FloatToStrF(v, ffGeneral, 15, 0);
  std::vector<std::string> sec = SplitSections(mask);
  if (v == 0 && sec.size() >= 3 && !sec[2].empty()) return ApplySection(sec[2], v, false);
  if (v < 0 && sec.size() >= 2 && !sec[1].empty()) return ApplySection(sec[1], -v, false);
  return ApplySection(sec[0], v, true);
}
