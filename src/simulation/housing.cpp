/*
 * Computes each residence tile's housing and the town's housing capacity in two passes. The first
 * pass counts, for every tile, how many service access grids reach it. The second turns that count
 * into housing on residence tiles only, scaled by the tax factor and capped during a famine. The
 * overload without codes reads the tile codes itself.
 */
#include <array>

#include "core/int_math.h"
#include "simulation/coverage_steps.h"
#include "simulation/housing_rule.h"

namespace simulation {

void ComputeHousing(core::GameState& s, const TileCodes& codes) {
  for (int x = 0; x <= 31; ++x) {
    std::array<int, 32> services{};
    for (int k = 1; k <= core::serviceCount; ++k) {
      const core::Byte* access = &s.serviceAccess[k](x, 0);
      for (int y = 0; y <= 31; ++y) services[static_cast<std::size_t>(y)] += access[y];
    }
    for (int y = 0; y <= 31; ++y) {
      s.tileHousing(x, y) = 0;
      s.tileServiceCount(x, y) = services[static_cast<std::size_t>(y)];
    }
  }
  const double taxFactor = TaxFactor(s);
  const bool famine = Famine(s);
  // Summed onto the value ComputeEffectAreas left (0): every calling sequence runs it first.
  double capacity = s.housingCapacity;
  for (int x = 0; x <= 31; ++x) {
    for (int y = 0; y <= 31; ++y) {
      if (!IsResidenceCode(codes.At(x, y))) continue;
      double housing = HousingOfServices(s.tileServiceCount(x, y), taxFactor);
      // Example: 2 services at tax 15 give (2 + 2·2) · 1 = 6, which a famine cuts to 4.
      if (famine && housing >= kFamineHousing) housing = kFamineHousing;
      s.tileHousing(x, y) = housing;
      capacity += housing;
    }
  }
  // Rounded once, after summing, so fractional tiles still add up.
  s.housingCapacity = core::Int(capacity);
}

void ComputeHousing(core::GameState& s) {
  TileCodes codes;
  ReadTileCodes(s, codes);
  ComputeHousing(s, codes);
}

}  // namespace simulation
