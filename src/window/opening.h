#pragma once
// Opening the game window for the mode the session hands over.
#include "context/game.h"

namespace window {

// Creates the window's controls and timers, then runs, in order: the tile geometry, the map placement,
// the continuation load, the new-game setup, the load dialog and the mission overlays.
void OpenGameWindow(context::Game& game);

// The city of the previous campaign mission, for a continuing mission started from its briefing.
void LoadMissionContinuation(context::Game& game);
// The load dialog, for a window opened to load a saved game.
void ShowLoadDialogOnOpen(context::Game& game);

}  // namespace window
