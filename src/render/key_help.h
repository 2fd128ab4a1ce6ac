#pragma once
// The key help panel `keyhelp`: every key and mouse comfort of the game window in one list, with the keys
// the player's options bind, shown and hidden by F1 (or the key bound in its place) or its close button.
#include "context/game.h"
#include "core/key_bindings.h"
#include "shell/toolkit/ui.h"

namespace render {

// Adds the hidden panel, over the map and clear of the side panel, listing the keys in force, and fills
// its pointers in `panel`. It is added after every other panel, so it draws over them.
void LayOutKeyHelp(shell::Ui& ui, context::KeyHelp& panel, const core::KeyBindings& keys);

// F1: shows the panel with the click sound (when effects are on), or hides it when it is shown.
void ToggleKeyHelp(context::Game& game);
// "X" of the panel: hides it, without a sound.
void CloseKeyHelp(context::Game& game);

}  // namespace render
