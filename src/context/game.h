#pragma once
// Everything a game window's handlers act on: the state record, the process-wide values, the window's
// widgets and timers, the map surface `picScroll`, the pictures, the platform services and the random
// source, and the window's named controls. Procedures of every subsystem take a Game&.
#include <string>

#include "context/controls.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/session.h"
#include "shell/platform.h"
#include "shell/toolkit/pictures.h"
#include "shell/toolkit/surface.h"
#include "shell/toolkit/timers.h"
#include "shell/toolkit/ui.h"

namespace context {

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
};

}  // namespace context
