#pragma once
// The named controls of the options panel: the same panel in the front end and in the game window, each
// window with its own. Kept apart from the game window's controls, as the front end keeps its own.
#include <functional>
#include <string>
#include <vector>

#include "shell/toolkit/widget.h"

namespace context {

struct OptionsPanel {
  shell::Widget* frame = nullptr;      // "OPTIONS", hidden until opened
  shell::Widget* display = nullptr;    // drop-down: "Full screen", "Window"
  shell::Widget* scale = nullptr;      // drop-down: the window's size, or "Largest that fits"
  shell::Widget* musicDown = nullptr;  // "<" music volume ">"
  shell::Widget* music = nullptr;
  shell::Widget* musicUp = nullptr;
  shell::Widget* effectsDown = nullptr;  // "<" effects volume ">"
  shell::Widget* effects = nullptr;
  shell::Widget* effectsUp = nullptr;
  shell::Widget* edgeScrolling = nullptr;  // "On" / "Off"
  shell::Widget* pauseWhenAway = nullptr;
  shell::Widget* autosave = nullptr;
  // The pause behind menus and boxes: below the language row, once that is laid out.
  shell::Widget* pauseBehindMenus = nullptr;
  shell::Widget* language = nullptr;       // drop-down: "System", "English", the installed languages
  shell::Widget* keys = nullptr;           // which key lists the keys, and where they are set
  shell::Widget* close = nullptr;          // "X"
  shell::Widget* gameMenuEntry = nullptr;  // OPTIONS in the game window's game menu

  // The front end's buttons click, whatever the game's sound effects are; in the game window the panel's
  // buttons are silent, as the preferences' are.
  bool clicksAlways = false;
  // The largest window size the screen holds (N of 800N x 600N): the size list offers none larger.
  std::function<int()> largestScale;
  // The option's value of each entry of `language`, in order.
  std::vector<std::string> languageOptions;
  // Lays out and connects the language row; the panel's first opening calls it (see OpenOptions).
  std::function<void()> layOutLanguage;
  // After "X" has hidden the panel: the front end shows its main menu again.
  std::function<void()> closed;
};

}  // namespace context
