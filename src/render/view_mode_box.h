#pragma once
// The VIEW MODE box of the side panel: its caption, the legend of the access views and the player's
// choice of a view.
#include "context/game.h"

namespace render {

// Writes the caption of view `view` (0 normal, 1..5 the access view of service k) into `currentview`.
void ShowViewCaption(context::Game& game, int view);

// Shows the legend `Frame13` at (100, 520), as an access view does unless the status report covers it.
void ShowViewLegend(context::Game& game);

// The player's click on the view letter `seer`(i), i = 0..5: the view, the legend and the puzzle goal bar.
void ChooseViewMode(context::Game& game, int i);

}  // namespace render
