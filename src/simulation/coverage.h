#pragma once
// TEMPORARY until the coverage branch lands: only the calls construction makes.
#include "core/game_state.h"

namespace simulation {
enum class AccessMode { Quick, Full };
void RecomputeCoverage(core::GameState& s, AccessMode mode);
void RecomputeHousing(core::GameState& s);
}  // namespace simulation
