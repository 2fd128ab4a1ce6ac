#pragma once
// Whole-number helpers the rules use: Int() rounds towards minus infinity; grid indexes of fractional
// coordinates round to the nearest integer, ties to even.
#include <cmath>

namespace core {

inline double Int(double v) {
  return std::floor(v);
}
// Int() of a month's sum of per-tick shares. Twenty-five shares of 2.8 add up to 69.99999999999999 in
// binary fractions, and Int() of that would show 69 gold of maintenance where the month cost 70: a sum
// that falls short of a whole number by no more than the rounding of its parts counts as that number.
inline double IntOfSum(double v) {
  const double whole = std::floor(v);
  const double next = whole + 1;
  return next - v <= 1e-9 * std::fmax(1.0, std::fabs(v)) ? next : whole;
}
inline int TileIndex(double v) {
  return static_cast<int>(std::nearbyint(v));
}

}  // namespace core
