#pragma once
// The six views of the VIEW MODE box: N shows the city as it is; M, S, T, C and D paint every residence
// tile blue or red by its access to one service kind and every other building grey, except the buildings
// of that kind. A view changes only pictures and drawing flags of the map, and `viewMode`.
#include "context/game.h"

namespace simulation {

// Repaints the map for the current `viewMode` (0 normal view, 1..5 the access view of service k) and
// writes its caption into `currentview`. Also run after a game has been loaded.
void ApplyViewMode(context::Game& game);

// Shows the legend `Frame13` at (100, 520), as an access view does unless the status report covers it.
void ShowViewLegend(context::Game& game);

// The player's click on the view letter `seer`(i), i = 0..5: the view, the legend and the puzzle goal bar.
void ChooseViewMode(context::Game& game, int i);

}  // namespace simulation
