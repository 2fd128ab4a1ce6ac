#pragma once
// The panels a mission shows over the map: the result panel at its end and the puzzle goal bar.
#include "context/game.h"

namespace render {

// The result panel `mscompfrm` at (200, 200) with the words of `result`.
void ShowResultPanel(context::Game& game, context::Result result);

// The puzzle goal bar `Frame21` at (100, 560), or hidden; its caption `goalCaption`: puzzle `puzzle`'s
// goal with its current figure.
void ShowGoalBar(context::Game& game, bool shown);
void ShowGoalProgress(context::Game& game, int puzzle, double current);

}  // namespace render
