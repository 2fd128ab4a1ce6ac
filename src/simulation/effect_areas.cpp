#include <algorithm>

#include "simulation/coverage_steps.h"

namespace simulation {

namespace {

using Area = core::TileGrid<core::Byte>;

// Marks the square of side 2r + 1 around (x, y). A building near the edge of the scanned band (a code
// written at 31..35 by a damaged file) would reach past the allocated grid; those marks are dropped.
void MarkSquare(Area& area, int x, int y, int r) {
  const int x0 = std::max(x - r, Area::lo), x1 = std::min(x + r, Area::hi);
  const int y0 = std::max(y - r, Area::lo), y1 = std::min(y + r, Area::hi);
  for (int ax = x0; ax <= x1; ++ax) std::fill_n(&area(ax, y0), y1 - y0 + 1, core::Byte{1});
}

}  // namespace

void ComputeEffectAreas(core::GameState& s, const TileCodes& codes) {
  constexpr int lo = TileCodes::lo, hi = TileCodes::hi;
  for (int k = 1; k <= 5; ++k) {
    Area& area = core::EffectArea(s, k);
    for (int x = lo; x <= hi; ++x) std::fill_n(&area(x, lo), hi - lo + 1, core::Byte{0});
  }
  for (int x = lo; x <= hi; ++x) {
    for (int y = lo; y <= hi; ++y) {
      s.tileHousing(x, y) = 0;
      s.tileServiceCount(x, y) = 0;
    }
  }
  s.housingCapacity = 0;

  for (int x = lo; x <= hi; ++x) {
    for (int y = lo; y <= hi; ++y) {
      const int k = ServiceOfCode(codes.At(x, y));
      if (k != 0) MarkSquare(core::EffectArea(s, k), x, y, ServiceRadius(k));
    }
  }
}

void ComputeEffectAreas(core::GameState& s) {
  TileCodes codes;
  ReadTileCodes(s, codes);
  ComputeEffectAreas(s, codes);
}

}  // namespace simulation
