#pragma once
// Creating the game window: its widgets, its timers with their handlers, and the map view.
#include "context/game.h"

namespace window {

// Builds every control and timer of the game window into `game` and connects the handlers that exist.
// The top-bar and pointer ticks run from here on; the other timers wait for whoever starts them.
void CreateGameWindow(context::Game& game);

}  // namespace window
