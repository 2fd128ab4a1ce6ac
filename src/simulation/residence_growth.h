#pragma once
// What a residence needs to reach a level. The level rule (UpdateResidenceLevels) paints a residence as
// the highest level none of whose needs is unmet, and the information tool names the first unmet need of
// the level above the one shown: both ask GrowthNeedFor.
#include "core/catalogue.h"
#include "core/game_state.h"

namespace simulation {

// The first need that keeps the residence with origin (originX, originY) from `level`, none when it has
// all it needs (a tent needs nothing). Every one of its four tiles must house more than the level's bar,
// 4 for a house and 9 for an apartment; the first tile, in the order origin, +x, +y, +x+y, that does not
// names what holds it down:
// - too few services at this tax rate: the first service it lacks, in the order of the information
//   tool's lines, or with all five the housing itself, which only a lower tax rate lifts;
// - else a famine's cap: food;
// - else (a housing value that its services do not explain) the housing itself.
core::GrowthNeed GrowthNeedFor(const core::GameState& s, int originX, int originY,
                               core::ResidenceLevel level);

}  // namespace simulation
