// Basic value types shared by every layer.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>

using Integer = int32_t;
using Cardinal = uint32_t;
using Word = uint16_t;
using Byte = uint8_t;
using SmallInt = int16_t;
using ShortInt = int8_t;
using Int64 = int64_t;
using UInt64 = uint64_t;
using Single = float;
using Double = double;
using Extended = long double;  // 80-bit on x86-64

// Single-byte text in the system code page (Windows-1252). See Win1252.h for the edges.
using AnsiString = std::string;
using AnsiChar = char;

// Days since 30 December 1899; the time of day is the fraction.
using TDateTime = double;
// Same representation as TDateTime; published properties give them their own type information.
using TDate = double;
using TTime = double;

// A 256-bit set of single-byte characters (Pascal-style `set of Char`).
class TCharSet {
 public:
  constexpr TCharSet() = default;
  constexpr TCharSet(std::initializer_list<unsigned char> chars) {
    for (unsigned char c : chars) Include(c);
  }
  static constexpr TCharSet Range(unsigned char lo, unsigned char hi) {
    TCharSet s;
    for (unsigned c = lo; c <= hi; ++c) s.Include(static_cast<unsigned char>(c));
    return s;
  }
  constexpr bool Contains(unsigned char c) const { return (bits_[c >> 6] >> (c & 63)) & 1u; }
  constexpr bool Contains(char c) const { return Contains(static_cast<unsigned char>(c)); }
  constexpr void Include(unsigned char c) { bits_[c >> 6] |= uint64_t(1) << (c & 63); }
  constexpr void Exclude(unsigned char c) { bits_[c >> 6] &= ~(uint64_t(1) << (c & 63)); }
  constexpr bool Empty() const { return !(bits_[0] | bits_[1] | bits_[2] | bits_[3]); }
  constexpr TCharSet operator+(const TCharSet& o) const {
    TCharSet r;
    for (int i = 0; i < 4; ++i) r.bits_[i] = bits_[i] | o.bits_[i];
    return r;
  }
  constexpr TCharSet operator-(const TCharSet& o) const {
    TCharSet r;
    for (int i = 0; i < 4; ++i) r.bits_[i] = bits_[i] & ~o.bits_[i];
    return r;
  }
  constexpr bool operator==(const TCharSet&) const = default;

 private:
  uint64_t bits_[4] = {0, 0, 0, 0};
};
