#pragma once
// The rules' own world: everything the rules (construction, simulation, missions) act on and nothing of
// the window. The game state record, the process-wide values, the random source, the data folder, the
// player's pause, the window's being away, the hold behind its menus and boxes, the mission's result, and
// the report of what happened that the window has not shown yet. The game window (context::Game) is a
// World with its widgets, timers, pictures and platform besides; the rules take a World, so they cannot
// reach those.
#include <string>

#include "context/report.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/session.h"

namespace context {

// The window is away (it lost the focus or was minimised) and the player's options pause the game then:
// the music is held, and the game's time too where the game can be paused (simulation::WindowFocusChanged).
struct Away {
  bool held = false;
  bool gameTime = false;
};

struct World {
  World(core::Session& session, core::Random& random) : session(session), random(random) {}

  core::GameState state{};
  core::Session& session;
  core::Random& random;
  std::string dataFolder{};  // the program folder: progress, saved games, continuation files
  // The player has stopped the game's time (simulation::TogglePause). Not saved: every window and every
  // loaded game starts running.
  bool paused = false;
  Away away{};
  // The game's time held behind a menu, dialog or box the window shows, as the player's options ask
  // (simulation::MenusShown). Not saved, as the pause is not.
  bool heldBehindMenus = false;
  // The result this window's mission has come to, none while it goes on; nothing is judged after it.
  Result result = Result::none;
  // What the rules did that the window has not shown yet (render::ShowReport empties it).
  Report report{};
};

}  // namespace context
