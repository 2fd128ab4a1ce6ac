#pragma once
// Demolishing a building or road tile, and taking a building off the map by its id.
#include "context/world.h"
#include "core/game_state.h"

namespace construction {

// Empties every tile within three tiles of (x, y) that carries the building id of (x, y) (picture 0,
// code 0, no top layer) and flags all 49 tiles of that block for redraw. Ids stay on the tiles.
void ClearBuilding(core::GameState& s, int x, int y);

// The demolish tool at (x, y), any tile of a building: refused on empty land with "Area is already
// clear". Otherwise removes every walker, clears the service layers the building fed, removes it,
// repairs the road junctions beside it and, for a road, runs the road-access check. Returns whether it
// demolished; the caller finishes with the recomputation and redraw.
bool Demolish(context::World& world, int x, int y);

}  // namespace construction
