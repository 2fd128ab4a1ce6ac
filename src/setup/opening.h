#pragma once
// Opening the game window: its widgets, timers and map surface, then the new-game setup.
#include "setup/game.h"

namespace setup {

// Builds the game window for the mode the session hands over and runs its opening.
void OpenGameWindow(Game& game);

}  // namespace setup
