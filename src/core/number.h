#pragma once
// A game value that is either a real number or unset. Unset behaves as 0 everywhere; it only shows in
// saved games, where it is written as an empty field.

namespace core {

struct Number {
  double value = 0;
  bool isSet = false;

  constexpr Number() = default;
  constexpr Number(double v) : value(v), isSet(true) {}
  constexpr operator double() const { return value; }

  constexpr Number& operator+=(double d) { return *this = value + d; }
  constexpr Number& operator-=(double d) { return *this = value - d; }
  constexpr Number& operator*=(double d) { return *this = value * d; }
  constexpr Number& operator/=(double d) { return *this = value / d; }
  constexpr Number& operator++() { return *this += 1; }
  constexpr Number& operator--() { return *this -= 1; }
};

}  // namespace core
