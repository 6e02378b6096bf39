// Windows-1252 string utilities: trimming, case mapping and comparison.
#pragma once
#include <string>
#include <string_view>

// Remove characters 0..32 from both ends / the left / the right.
std::string Trim(std::string_view s);
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);
// Case mapping over the whole Windows-1252 code page (a-z, à-þ except ÷, š/Š, œ/Œ, ž/Ž, ÿ/Ÿ).
// ß and µ have no single-byte capital and stay as they are.
std::string AnsiUpperCase(std::string_view s);
std::string AnsiLowerCase(std::string_view s);
char AnsiUpperChar(char c);
char AnsiLowerChar(char c);
// ASCII-only case mapping and comparison.
std::string UpperCase(std::string_view s);
std::string LowerCase(std::string_view s);
int CompareStr(std::string_view a, std::string_view b);       // case-sensitive, byte order
int AnsiCompareStr(std::string_view a, std::string_view b);   // the same for Windows-1252 text
int CompareText(std::string_view a, std::string_view b);      // ASCII case-insensitive, <0 0 >0
bool SameText(std::string_view a, std::string_view b);
// Code-page case-insensitive: compares the lower-case forms byte by byte (no collation).
int AnsiCompareText(std::string_view a, std::string_view b);
bool AnsiSameText(std::string_view a, std::string_view b);
std::string StringOfChar(char c, int count);
// 1-based position of sub in s, 0 when absent (as the Pascal Pos). An empty sub gives 0.
int Pos(std::string_view sub, std::string_view s);
std::string QuotedStr(std::string_view s);  // 'it''s'
