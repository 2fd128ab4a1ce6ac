// Effect areas: every tile within the radius of a tile of a service building, in both x and y.
//
// The squares around each service tile are unions, so they are built per service as column bit masks:
// first widened along y by shifts, then along x by or-ing neighbouring columns, and only then written
// out to the byte grids.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "simulation/coverage_steps.h"

namespace simulation {

namespace {

using Area = core::TileGrid<core::Byte>;
static_assert(Area::side <= 64, "a column of an area grid fits one mask");
static_assert(std::endian::native == std::endian::little, "mask bytes are written in memory order");

constexpr std::uint64_t kColumnBits = (std::uint64_t{1} << Area::side) - 1;

// Eight mask bits spread out to eight bytes of 0 or 1.
constexpr std::array<std::uint64_t, 256> kBytesOfBits = [] {
  std::array<std::uint64_t, 256> t{};
  for (int v = 0; v < 256; ++v) {
    for (int i = 0; i < 8; ++i) {
      if (v & (1 << i)) t[static_cast<std::size_t>(v)] |= std::uint64_t{1} << (8 * i);
    }
  }
  return t;
}();

// Sets to 1 the bytes of one area column whose bit is set in `mask` (bit 0 = the grid's first row).
void MarkColumn(core::Byte* column, std::uint64_t mask) {
  int row = 0;
  for (; row + 8 <= Area::side; row += 8) {
    std::uint64_t bytes;
    std::memcpy(&bytes, column + row, 8);
    bytes |= kBytesOfBits[(mask >> row) & 0xFF];
    std::memcpy(column + row, &bytes, 8);
  }
  for (; row < Area::side; ++row) column[row] |= static_cast<core::Byte>((mask >> row) & 1);
}

void MarkService(Area& area, const std::array<std::uint64_t, TileCodes::side>& sources, int r) {
  std::array<std::uint64_t, Area::side> marks{};
  bool any = false;
  for (int x = TileCodes::lo; x <= TileCodes::hi; ++x) {
    const std::uint64_t m = sources[static_cast<std::size_t>(x - TileCodes::lo)]
                            << (TileCodes::lo - Area::lo);
    if (m == 0) continue;
    std::uint64_t widened = m;
    for (int i = 1; i <= r; ++i) widened |= (m << i) | (m >> i);
    widened &= kColumnBits;  // a square reaching past the grid is cut at its edge
    const int x0 = std::max(x - r, Area::lo), x1 = std::min(x + r, Area::hi);
    for (int ax = x0; ax <= x1; ++ax) marks[static_cast<std::size_t>(ax - Area::lo)] |= widened;
    any = true;
  }
  if (!any) return;
  for (int ax = Area::lo; ax <= Area::hi; ++ax) {
    const std::uint64_t m = marks[static_cast<std::size_t>(ax - Area::lo)];
    if (m != 0) MarkColumn(&area(ax, Area::lo), m);
  }
}

void ClearHousing(core::GameState& s, int x, int y0, int y1) {
  if (y1 < y0) return;
  std::fill_n(&s.tileHousing(x, y0), y1 - y0 + 1, core::Number{0});
  std::fill_n(&s.tileServiceCount(x, y0), y1 - y0 + 1, core::Number{0});
}

}  // namespace

void ComputeEffectAreas(core::GameState& s, const TileCodes& codes, HousingClear clear) {
  constexpr int lo = TileCodes::lo, hi = TileCodes::hi;
  for (int k = 1; k <= core::serviceCount; ++k) {
    Area& area = core::EffectArea(s, k);
    for (int x = lo; x <= hi; ++x) std::fill_n(&area(x, lo), hi - lo + 1, core::Byte{0});
  }
  for (int x = lo; x <= hi; ++x) {
    if (clear == HousingClear::OutsideHousingLoops && x >= 0 && x <= 31) {
      ClearHousing(s, x, lo, -1);
      ClearHousing(s, x, 32, hi);
    } else {
      ClearHousing(s, x, lo, hi);
    }
  }
  s.housingCapacity = 0;

  for (int k = 1; k <= core::serviceCount; ++k) {
    MarkService(core::EffectArea(s, k), codes.serviceColumns[static_cast<std::size_t>(k)], ServiceRadius(k));
  }
}

void ComputeEffectAreas(core::GameState& s) {
  TileCodes codes;
  ReadTileCodes(s, codes);
  ComputeEffectAreas(s, codes, HousingClear::Whole);
}

}  // namespace simulation
