#pragma once
// Creating the game window: its widgets, its timers with their handlers, and the map view.
#include "setup/game.h"

namespace setup {

// Builds every control and timer of the game window into `game` and connects the handlers that exist.
// The top-bar and pointer ticks run from here on; the other timers wait for whoever starts them.
void CreateGameWindow(Game& game);

}  // namespace setup
