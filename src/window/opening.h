#pragma once
// Opening the game window for the mode the session hands over.
#include "context/game.h"

namespace window {

// Creates the window's controls and timers, then runs, in order: the tile geometry, the map placement,
// the continuation load, the new-game setup, the load dialog and the mission overlays.
void OpenGameWindow(context::Game& game);

}  // namespace window
