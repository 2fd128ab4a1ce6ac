#pragma once
// The load dialog "LOAD GAME", reached from the game menu or, for a window opened by the front end's
// "LOAD GAME", straight away; and the half-second delayed load behind the "Loading game.." panel.
#include "context/game.h"

namespace setup {

// "LOAD GAME" in the game menu: hides the menu and shows the dialog with the list refreshed.
void OpenLoadDialog(context::Game& game);
// For a window opened to load a game (`loadPending` 1): an empty, still window with only the load dialog,
// centred on the screen.
void ShowLoadDialogOnOpen(context::Game& game);
// " Load ": with an entry selected, hides the game behind the loading panel and starts the delayed load.
void LoadSelectedGame(context::Game& game);
// The delayed-load timer: reads the selected game into a fresh record and, when it reads, puts it in
// place of the running one and rebuilds. A game that cannot be read is reported in a message box; the
// running game stays as it was and the window shows it and the dialog again.
void DelayedLoad(context::Game& game);
// A click on the load list, after it has selected the entry under the pointer: a second click on the
// same entry within kDoubleClickMs of the window's clock loads it, as " Load " does.
inline constexpr int kDoubleClickMs = 500;
void LoadListClicked(context::Game& game);
// "Cancel": back to the game menu, or, for a window opened to load, back to the front end after 500 ms.
void CancelLoad(context::Game& game);
// The cancelled-load return timer: clears the map surface and returns to the front end, once the player
// has read any message box the window shows.
void ReturnAfterCancelledLoad(context::Game& game);

}  // namespace setup
