#pragma once
// Placing a building or a road tile with its origin at (x, y).
#include "context/world.h"
#include "core/catalogue.h"

namespace construction {

// Whether anything stands on the side x side footprint with its origin at (x, y): a tile with any code.
// Ground beyond the map's grid counts as occupied, as nothing can be built there.
bool FootprintOccupied(const core::GameState& s, int x, int y, int side);

// Places a building of `kind` (residence, market, school, tavern, church, doctor, road or farm) with its
// origin at (x, y): refused with "Area is not empty" when a footprint tile holds anything, and with
// "Must be close to a road!" when the kind needs a road and none shares a side with it. On success
// writes codes, pictures, top-layer flags and a new building id, takes the price from `gold` (which may
// go negative), and for a road chooses the road pieces. Returns whether it placed; the caller finishes
// with the recomputation and redraw.
bool PlaceBuilding(context::World& world, core::Kind kind, int x, int y);

}  // namespace construction
