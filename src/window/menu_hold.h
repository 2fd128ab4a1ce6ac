#pragma once
// The game's time held behind the game window's menus and boxes, while the player's options ask for it:
// the window says what is open in front of the game, the pause's rules say whether that holds it.
#include "context/game.h"

namespace window {

// Whether the game menu, the save dialog, the load dialog (or its "Loading game.." that follows), the
// information box or a message box is open.
bool MenuOrBoxOpen(const context::Game& game);

// Holds the game's time or lets it go as what is open now asks (simulation::MenusShown), and shows it.
// The window runs it after every handler, when the message box closes and when a game opens.
void FollowMenusAndBoxes(context::Game& game);

}  // namespace window
