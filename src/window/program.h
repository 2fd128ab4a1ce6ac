#pragma once
// The program's two windows taking turns: the front end, and a game window opened from it. One of them
// is open at a time; when it asks to close, the other opens, until the player leaves the program.
#include <memory>
#include <optional>
#include <string>

#include "context/game.h"
#include "core/random.h"
#include "core/session.h"
#include "frontend/front_end.h"
#include "setup/hand_over.h"
#include "shell/platform.h"
#include "shell/toolkit/pictures.h"
#include "shell/toolkit/timers.h"
#include "shell/toolkit/ui.h"
#include "window/replay.h"

namespace window {

struct Program {
  core::Session& session;
  shell::Pictures& pictures;
  shell::Platform& platform;
  core::Random& random;
  std::string dataFolder;

  // The open window's widgets and timers, and what it is: a front end or a game.
  std::unique_ptr<shell::Ui> ui;
  std::unique_ptr<shell::TimerSet> timers;
  std::unique_ptr<frontend::FrontEnd> frontEnd;
  std::unique_ptr<context::Game> game;

  // The proven winning runs SHOW SOLUTION plays, with the continuation files they start from.
  std::string solutionsFolder{};
  // A replay playing into the windows, and the world of a solution being watched; none while the
  // player plays.
  std::unique_ptr<Replaying> replaying{};
  std::unique_ptr<Watch> watch{};
};

// Opens the first window: the front end, or with a choice made on the command line the game window as
// the front end would open it for that choice. A replay given (`replaying`) plays into it.
void OpenFirstWindow(Program& program, const std::optional<setup::NewGameChoice>& newGame);

// Once the open window has asked to close: opens the other one (a game hands back to the front end, the
// front end hands over to a game) and returns true; returns false when the program ends instead (EXIT
// GAME, or the window closed by the desktop). SHOW SOLUTION's choice opens the mission's proven winning
// run instead, played from the mission's first moment in a world of its own (see window/replay.h).
bool OpenNextWindow(Program& program);

// Alt+Enter switched the display: the player's choice is remembered as a choice on the options panel
// would be, and the open window's panel shows it.
void DisplaySwitched(Program& program, bool fullScreen);

}  // namespace window
