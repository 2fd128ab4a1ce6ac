#pragma once
// The options panel in the game window: O shows or hides it, OPTIONS in the game menu opens it, and
// Escape closes it as its "X" does.
#include "context/game.h"

namespace window {

// The O key: shows the panel with the click sound (when effects are on), or hides it when it is shown.
void ToggleOptions(context::Game& game);
// OPTIONS in the game menu: the click sound (when effects are on), the game menu gives way to the panel.
void OpenOptionsFromMenu(context::Game& game);
// Hides the panel, as its "X" does.
void CloseOptionsPanel(context::Game& game);

}  // namespace window
