#pragma once
// Buildings that need a road beside them: the rule itself, the warning after a road was demolished, and
// the delayed removal of what is still cut off when `Timer8` fires.
#include "context/world.h"
#include "core/catalogue.h"
#include "core/game_state.h"

namespace construction {

// Whether a building of `kind` with its origin at (x, y) has a road tile sharing one of its sides.
// Diagonal contact does not count, and there is no notion of a connected network. Kinds that need no
// road (farm, road) always pass.
bool HasRoadContact(const core::GameState& s, core::Kind kind, int x, int y);

// After a road was demolished: warns once per building left without a road and starts the removal timer.
// Changes nothing on the map.
void CheckRoadAccess(context::World& world);

// Handler of `Timer8`: removes every building that still has no road, recomputes areas and housing, and
// repaints the map unless a view mode is shown. Stops the timer.
void RemoveUnconnectedBuildings(context::World& world);

}  // namespace construction
