#pragma once
// Fixed-bound grids indexed (x, y), x first, with the game's own lower and upper bounds (inclusive).
#include <array>
#include <cstddef>

namespace core {

template <typename T, int Lo, int Hi>
struct Grid {
  static constexpr int lo = Lo;
  static constexpr int hi = Hi;
  static constexpr int side = Hi - Lo + 1;
  std::array<T, static_cast<std::size_t>(side) * side> cells{};

  static constexpr bool Contains(int x, int y) { return x >= Lo && x <= Hi && y >= Lo && y <= Hi; }
  T& operator()(int x, int y) { return cells[Index(x, y)]; }
  const T& operator()(int x, int y) const { return cells[Index(x, y)]; }
  void Fill(const T& v) { cells.fill(v); }

 private:
  static constexpr std::size_t Index(int x, int y) {
    return static_cast<std::size_t>(x - Lo) * side + static_cast<std::size_t>(y - Lo);
  }
};

// A one-dimensional table with inclusive bounds.
template <typename T, int Lo, int Hi>
struct Table {
  std::array<T, static_cast<std::size_t>(Hi - Lo + 1)> cells{};
  T& operator[](int i) { return cells[static_cast<std::size_t>(i - Lo)]; }
  const T& operator[](int i) const { return cells[static_cast<std::size_t>(i - Lo)]; }
  void Fill(const T& v) { cells.fill(v); }
};

}  // namespace core
