#pragma once
// Opening the game window for the mode the session hands over.
#include "setup/game.h"

namespace setup {

// Creates the window's controls and timers, then runs, in order: the tile geometry, the map placement,
// the continuation load, the new-game setup, the load dialog and the mission overlays.
void OpenGameWindow(Game& game);

// The city of the previous campaign mission, for a continuing mission started from its briefing.
void LoadMissionContinuation(Game& game);
// The load dialog, for a window opened to load a saved game.
void ShowLoadDialogOnOpen(Game& game);

}  // namespace setup
