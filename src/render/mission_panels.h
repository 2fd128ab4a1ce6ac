#pragma once
// The panels a mission shows over the map: the result panel at its end and the puzzle goal bar.
#include <string>

#include "context/game.h"

namespace render {

// The result panel `mscompfrm` at (200, 200) with `text`.
void ShowResultPanel(context::Game& game, const std::string& text);

// The puzzle goal bar `Frame21` at (100, 560), or hidden; its caption `goalCaption`.
void ShowGoalBar(context::Game& game, bool shown);
void ShowGoalProgress(context::Game& game, const std::string& caption);

}  // namespace render
