#pragma once
// The key help panel `keyhelp`: every key and mouse comfort of the game window in one list, shown and
// hidden by F1 or its close button.
#include "context/game.h"
#include "shell/toolkit/ui.h"

namespace render {

// Adds the hidden panel, over the map and clear of the side panel, and fills its pointers in `c`. It is
// added after every other panel, so it draws over them.
void LayOutKeyHelp(shell::Ui& ui, context::Controls& c);

// F1: shows the panel with the click sound (when effects are on), or hides it when it is shown.
void ToggleKeyHelp(context::Game& game);
// "X" of the panel: hides it, without a sound.
void CloseKeyHelp(context::Game& game);

}  // namespace render
