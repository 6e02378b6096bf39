// SetOf<E>: a set of up to 64 values of an enumeration, with the operations form files, the
// published-property information and the controls need.
#pragma once
#include <cstdint>
#include <initializer_list>

template <class E>
class SetOf {
 public:
  constexpr SetOf() = default;
  constexpr SetOf(E e) : bits_(Bit(e)) {}
  constexpr SetOf(std::initializer_list<E> l) {
    for (E e : l) bits_ |= Bit(e);
  }
  static constexpr SetOf FromBits(uint64_t b) { SetOf s; s.bits_ = b; return s; }
  constexpr uint64_t Bits() const { return bits_; }

  constexpr bool Contains(E e) const { return (bits_ & Bit(e)) != 0; }
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr SetOf& Include(E e) { bits_ |= Bit(e); return *this; }
  constexpr SetOf& Exclude(E e) { bits_ &= ~Bit(e); return *this; }

  constexpr SetOf operator+(SetOf o) const { return FromBits(bits_ | o.bits_); }
  constexpr SetOf operator-(SetOf o) const { return FromBits(bits_ & ~o.bits_); }
  constexpr SetOf operator*(SetOf o) const { return FromBits(bits_ & o.bits_); }
  constexpr SetOf& operator+=(SetOf o) { bits_ |= o.bits_; return *this; }
  constexpr SetOf& operator-=(SetOf o) { bits_ &= ~o.bits_; return *this; }
  constexpr SetOf& operator*=(SetOf o) { bits_ &= o.bits_; return *this; }
  constexpr bool operator==(const SetOf&) const = default;

 private:
  static constexpr uint64_t Bit(E e) { return uint64_t(1) << static_cast<unsigned>(e); }
  uint64_t bits_ = 0;
};
