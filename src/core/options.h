#pragma once
// The player's own options, set once and kept between runs in the options file: the display, the
// volumes, edge scrolling, the pauses while the window is away and behind its menus and boxes, the
// new-year autosave and the keys. The game's own settings (music choice, sound effects, game speed, farm
// animation, walkers) are not among them: they belong to each game.
#include <string>

#include "core/key_bindings.h"

namespace core {

// The window's scale that means the largest one the screen holds.
inline constexpr int kFitScale = 0;
// The scales the options offer besides that one: a window of 800N x 600N, N = 1..kMostOptionScale.
inline constexpr int kMostOptionScale = 4;
// The language option that follows the environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
inline constexpr const char* kSystemLanguage = "system";

// Volumes run from 0 to 100 % in steps of this.
inline constexpr int kVolumeStep = 10;

struct Display {
  bool fullScreen = true;  // desktop full screen, or a window
  int scale = 1;           // the window's: 800N x 600N, or kFitScale
  bool operator==(const Display&) const = default;
};

struct Options {
  Display display;
  int musicVolume = 100;  // %
  int effectsVolume = 100;
  bool edgeScrolling = true;
  bool pauseWhenAway = false;  // pause while the window has lost the focus or is minimised
  // Pause while the game menu, the save or load dialog, the information box or a message box is open.
  bool pauseBehindMenus = false;
  bool autosave = true;
  // The language of the game's texts: kSystemLanguage (what the environment asks for), "en", or a
  // language of an installed catalogue ("de").
  std::string language = kSystemLanguage;
  KeyBindings keys = DefaultKeyBindings();
  bool operator==(const Options&) const = default;
};

}  // namespace core
