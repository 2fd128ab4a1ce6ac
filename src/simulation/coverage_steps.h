#pragma once
// The steps of the coverage chain on tile codes read once by the caller, so that a whole recomputation
// converts the real-valued code grid only once.
#include "core/game_state.h"
#include "simulation/coverage.h"
#include "simulation/tile_codes.h"

namespace simulation {

void ComputeEffectAreas(core::GameState& s, const TileCodes& codes);
void UpdateServiceAccessQuick(core::GameState& s);
void UpdateServiceAccessFull(core::GameState& s, const TileCodes& codes);
void ComputeHousing(core::GameState& s, const TileCodes& codes);
void UpdateResidenceLevels(core::GameState& s, const TileCodes& codes);

}  // namespace simulation
