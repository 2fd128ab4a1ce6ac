#pragma once
// Everything a game window's handlers act on: the state record, the process-wide values, the window's
// widgets and timers, the map surface `picScroll`, the pictures, the platform services and the random
// source, the window's named controls and its options panel, the arrow keys held, the mission's result, the
// local time and the rules' report not yet shown. Procedures of every subsystem take a Game&.
#include <ctime>
#include <functional>
#include <string>

#include "context/controls.h"
#include "context/options_controls.h"
#include "context/report.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/session.h"
#include "shell/platform.h"
#include "shell/toolkit/pictures.h"
#include "shell/toolkit/surface.h"
#include "shell/toolkit/timers.h"
#include "shell/toolkit/ui.h"

namespace context {

// The arrow keys the player holds down: each scrolls the map on every pointer tick until it is released.
struct HeldArrows {
  bool left = false, right = false, up = false, down = false;
};

// The window is away (it lost the focus or was minimised) and the player's options pause the game then:
// the music is held, and the game's time too where the game can be paused (simulation::WindowFocusChanged).
struct Away {
  bool held = false;
  bool gameTime = false;
};

// The local date and time from the machine's clock.
inline std::tm LocalTimeNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

struct Game {
  core::GameState state;
  core::Session& session;
  shell::Ui& ui;
  shell::TimerSet& timers;
  shell::Pictures& pictures;  // left-out pictures are decoded into it on first use
  shell::Platform& platform;
  core::Random& random;
  shell::Surface picScroll;  // the map surface
  Controls controls{};       // the window's named widgets and timers
  std::string dataFolder{};  // the program folder: progress, saved games, continuation files
  // The player has stopped the game's time (simulation::TogglePause). Not saved: every window and every
  // loaded game starts running.
  bool paused = false;
  HeldArrows arrowsHeld{};
  Away away{};
  // The result this window's mission has come to ("MISSION COMPLETED" or "MISSION FAILED"), empty while
  // it goes on; nothing is judged after it.
  std::string result{};
  OptionsPanel optionsPanel{};                        // the player's options, over the map
  std::function<std::tm()> localTime = LocalTimeNow;  // names screenshots; tests set a time of their own
  // What the rules did that the window has not shown yet (render::ShowReport empties it).
  Report report{};
};

}  // namespace context
