#pragma once
// Whole-number helpers the rules use: Int() rounds towards minus infinity; grid indexes of fractional
// coordinates round to the nearest integer, ties to even.
#include <cmath>

namespace core {

inline double Int(double v) {
  return std::floor(v);
}
inline int TileIndex(double v) {
  return static_cast<int>(std::nearbyint(v));
}

}  // namespace core
