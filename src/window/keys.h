#pragma once
// The game window's keys: the arrows scroll the map while held, the letters choose build tools, Escape
// closes the top panel, F1 lists the keys, F12 saves a screenshot, P or Pause pauses the game, + and -
// change its speed and O shows the options. These are the defaults: the player's options may bind each to
// another key (core/key_bindings.h). Return is the window's own.
#include <string>

#include "context/game.h"

namespace window {

// A key pressed or released in the game window, by SDL key name, as the keys in force bind it; letters
// count in either case. The
// window's input dispatch calls these with what the message box and a focused text box leave over.
void KeyDown(context::Game& game, const std::string& key);
void KeyUp(context::Game& game, const std::string& key);

}  // namespace window
