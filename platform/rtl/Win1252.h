// Windows-1252 <-> UTF-8 at the edges (keyboard text, fonts, clipboard, database text, files).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// The character that stands for a code point with no Windows-1252 form: '?' (0x3F).
inline constexpr char kWin1252Replacement = '?';

// Unicode code point of one Windows-1252 byte. The five undefined bytes (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) map to the C1 control of the same value, so that every byte survives a round trip.
char32_t Win1252ToCodePoint(unsigned char c);
// The Windows-1252 byte for a code point, or -1 when it has none.
int CodePointToWin1252(char32_t cp);

std::string Win1252ToUtf8(std::string_view s);
// Invalid UTF-8 sequences and code points outside the code page become kWin1252Replacement.
// When `lossless` is given, it is set false if any replacement was made.
std::string Utf8ToWin1252(std::string_view s, bool* lossless = nullptr);
// The same into `out`, reusing its storage (a text that is all ASCII is copied as it is).
void Utf8ToWin1252(std::string_view s, std::string& out);

// Decodes one UTF-8 sequence at s[pos]; advances pos. Invalid input yields U+FFFD and advances 1.
char32_t DecodeUtf8(std::string_view s, size_t& pos);
void AppendUtf8(std::string& out, char32_t cp);
