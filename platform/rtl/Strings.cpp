#include "platform/rtl/Strings.h"

#include <array>

namespace {

struct CaseTables {
  std::array<unsigned char, 256> upper{};
  std::array<unsigned char, 256> lower{};
  constexpr CaseTables() {
    for (int i = 0; i < 256; ++i) upper[i] = lower[i] = static_cast<unsigned char>(i);
    const auto pair = [this](int lo, int up) {
      upper[lo] = static_cast<unsigned char>(up);
      lower[up] = static_cast<unsigned char>(lo);
    };
    for (int c = 'a'; c <= 'z'; ++c) pair(c, c - 32);
    for (int c = 0xE0; c <= 0xFE; ++c)
      if (c != 0xF7) pair(c, c - 32);  // 0xF7 is the division sign, 0xD7 the multiplication sign
    pair(0x9A, 0x8A);  // š Š
    pair(0x9C, 0x8C);  // œ Œ
    pair(0x9E, 0x8E);  // ž Ž
    pair(0xFF, 0x9F);  // ÿ Ÿ
  }
};
constexpr CaseTables kCase;

inline bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

template <class Map>
std::string MapChars(std::string_view s, Map map) {
  std::string out(s.size(), '\0');
  for (size_t i = 0; i < s.size(); ++i) out[i] = map(s[i]);
  return out;
}

inline char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 32) : c; }
inline char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? char(c + 32) : c; }

template <class Map>
int CompareMapped(std::string_view a, std::string_view b, Map map) {
  const size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    const int ca = static_cast<unsigned char>(map(a[i]));
    const int cb = static_cast<unsigned char>(map(b[i]));
    if (ca != cb) return ca - cb;
  }
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

}  // namespace

std::string Trim(std::string_view s) { return TrimRight(TrimLeft(s)); }

std::string TrimLeft(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && IsBlank(s[i])) ++i;
  return std::string(s.substr(i));
}

std::string TrimRight(std::string_view s) {
  size_t n = s.size();
  while (n > 0 && IsBlank(s[n - 1])) --n;
  return std::string(s.substr(0, n));
}

char AnsiUpperChar(char c) { return char(kCase.upper[static_cast<unsigned char>(c)]); }
char AnsiLowerChar(char c) { return char(kCase.lower[static_cast<unsigned char>(c)]); }
std::string AnsiUpperCase(std::string_view s) { return MapChars(s, AnsiUpperChar); }
std::string AnsiLowerCase(std::string_view s) { return MapChars(s, AnsiLowerChar); }
std::string UpperCase(std::string_view s) { return MapChars(s, AsciiUpper); }
std::string LowerCase(std::string_view s) { return MapChars(s, AsciiLower); }

int CompareStr(std::string_view a, std::string_view b) {
  return CompareMapped(a, b, [](char c) { return c; });
}
int AnsiCompareStr(std::string_view a, std::string_view b) { return CompareStr(a, b); }
int CompareText(std::string_view a, std::string_view b) { return CompareMapped(a, b, AsciiLower); }
bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CompareText(a, b) == 0;
}
int AnsiCompareText(std::string_view a, std::string_view b) {
  return CompareMapped(a, b, AnsiLowerChar);
}
bool AnsiSameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && AnsiCompareText(a, b) == 0;
}

std::string StringOfChar(char c, int count) {
  return count > 0 ? std::string(size_t(count), c) : std::string();
}

int Pos(std::string_view sub, std::string_view s) {
  if (sub.empty()) return 0;
  const size_t p = s.find(sub);
  return p == std::string_view::npos ? 0 : int(p) + 1;
}

std::string QuotedStr(std::string_view s) {
  std::string out;
  out.reserve(s.size() + 2);
  out += '\'';
  for (char c : s) {
    if (c == '\'') out += '\'';
    out += c;
  }
  out += '\'';
  return out;
}
