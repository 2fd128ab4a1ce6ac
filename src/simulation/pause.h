#pragma once
// Pausing the game: the player stops the game's time and starts it again. While paused, the simulation
// tick (and with it the month ends and the campaign goal checks), the walkers, the removal of buildings
// cut off from the roads, an earthquake's shaking and the puzzle goal check stand still; the pointer,
// scrolling, building and demolishing, the panels and dialogs, saving and loading and the music go on.
// Whether the game is paused is `world.paused`.
#include "context/world.h"

namespace simulation {

// Pauses a running game, with "PAUSED" on the message bar until it resumes, or resumes a paused one. The
// demonstration, a game showing its mission result and a window still waiting for a game to load are
// never paused.
void TogglePause(context::World& world);

// The window lost the focus or was minimised (`focused` false), or has the focus back. While the
// player's options pause the game when it is away, losing the focus holds the music where it is and the
// game's time as the pause does (where the game can be paused; no "PAUSED" on the bar: no one looks);
// the focus back lets both go on, the game's time staying still if the player had paused it.
void WindowFocusChanged(context::World& world, bool focused);

// The window shows a menu, dialog or box in front of the game (`shown`: the game menu, the save or load
// dialog, the information box, a message box), or none any more. While the player's options pause the
// game behind them, the game's time stands still as under P where the game can be paused, and goes on
// when the last of them closes, the game's time staying still if the player had paused it. Nothing else
// waits: the music plays on, and no "PAUSED" shows on the bar, as none shows for the window away: the
// hold is the menu's, not the player's. Asked after every handler, so the option switched while a box is
// open takes effect at once.
void MenusShown(context::World& world, bool shown);

// Resumes a paused game; a running one is left as it is. Everything that was running before the pause
// goes on where it stood, and whatever was started or stopped during the pause (the walkers switched on or
// off, a demolished road's deadline) takes effect now.
void EndPause(context::World& world);

}  // namespace simulation
