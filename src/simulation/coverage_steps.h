#pragma once
// The steps of the coverage chain on tile codes read once by the caller, so that a whole recomputation
// converts the real-valued code grid only once.
#include "core/game_state.h"
#include "simulation/coverage.h"
#include "simulation/tile_codes.h"

namespace simulation {

// Which part of tileHousing and tileServiceCount the effect-area step clears: all of -5..35, or only
// what lies outside 0..31 when ComputeHousing follows and writes every tile of 0..31 anyway.
enum class HousingClear { Whole, OutsideHousingLoops };

void ComputeEffectAreas(core::GameState& s, const TileCodes& codes, HousingClear clear);
void UpdateServiceAccessQuick(core::GameState& s);
void UpdateServiceAccessFull(core::GameState& s, const TileCodes& codes);
void ComputeHousing(core::GameState& s, const TileCodes& codes);
void UpdateResidenceLevels(core::GameState& s, const TileCodes& codes);

}  // namespace simulation
