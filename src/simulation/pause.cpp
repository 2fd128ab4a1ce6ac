#include "simulation/pause.h"

#include "context/report.h"
#include "missions/mission_end.h"

namespace simulation {

namespace {

bool CanPause(const context::Game& game) {
  return game.session.gameMode != core::kDemonstrationMode && game.session.loadPending != 1 &&
         !missions::ResultShown(game);
}

}  // namespace

void TogglePause(context::Game& game) {
  if (game.paused) {
    EndPause(game);
    return;
  }
  if (!CanPause(game)) return;
  game.paused = true;
  // Held rather than stopped, so that the code that owns each game-time timer can still start or stop it
  // during the pause without starting it early.
  shell::HoldGameTime(game.timers, true);
  context::ReportPaused(game, true);
}

void EndPause(context::Game& game) {
  if (!game.paused) return;
  game.paused = false;
  shell::HoldGameTime(game.timers, false);
  context::ReportPaused(game, false);
}

}  // namespace simulation
