/*
 * Runs the coverage steps on a single read of the tile codes, in the order each step needs: effect
 * areas, then access (full chain only), housing from those flags, then levels from housing. Effect
 * areas clear housing only outside 0..31 because ComputeHousing rewrites that span.
 */
#include "simulation/coverage.h"

#include "simulation/coverage_steps.h"

namespace simulation {

void RecomputeCoverage(core::GameState& s, AccessMode mode) {
  TileCodes codes;
  ReadTileCodes(s, codes);
  ComputeEffectAreas(s, codes, HousingClear::OutsideHousingLoops);
  if (mode == AccessMode::Quick) {
    UpdateServiceAccessQuick(s);
  } else {
    UpdateServiceAccessFull(s, codes);
  }
  ComputeHousing(s, codes);
  UpdateResidenceLevels(s, codes);
}

void RecomputeHousingAndLevels(core::GameState& s) {
  TileCodes codes;
  ReadTileCodes(s, codes);
  ComputeEffectAreas(s, codes, HousingClear::OutsideHousingLoops);
  ComputeHousing(s, codes);
  UpdateResidenceLevels(s, codes);
}

void RecomputeHousing(core::GameState& s) {
  TileCodes codes;
  ReadTileCodes(s, codes);
  ComputeEffectAreas(s, codes, HousingClear::OutsideHousingLoops);
  ComputeHousing(s, codes);
}

}  // namespace simulation
