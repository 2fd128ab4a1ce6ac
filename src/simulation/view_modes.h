#pragma once
// The six views of the VIEW MODE box: N shows the city as it is; M, S, T, C and D paint every residence
// tile blue or red by its access to one service kind and every other building grey, except the buildings
// of that kind. A view changes only pictures and drawing flags of the map, and `viewMode`.
#include "context/world.h"

namespace simulation {

// Repaints the map for the current `viewMode` (0 normal view, 1..5 the access view of service k) and
// reports the view. Also run after a game has been loaded.
void ApplyViewMode(context::World& world);

// The player's choice of view i = 0..5: a click, then the map repainted for it.
void ChooseViewMode(context::World& world, int i);

}  // namespace simulation
