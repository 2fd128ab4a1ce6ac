#include "simulation/pause.h"

#include "context/report.h"
#include "missions/mission_end.h"

namespace simulation {

namespace {

bool CanPause(const context::Game& game) {
  return game.session.gameMode != core::kDemonstrationMode && game.session.loadPending != 1 &&
         !missions::ResultShown(game);
}

// The game's time stands still while the player has paused it or the window is away.
void HoldOrReleaseGameTime(context::Game& game) {
  context::ReportGameTimeHeld(game, game.paused || (game.away.held && game.away.gameTime));
}

}  // namespace

void TogglePause(context::Game& game) {
  if (game.paused) {
    EndPause(game);
    return;
  }
  if (!CanPause(game)) return;
  game.paused = true;
  HoldOrReleaseGameTime(game);
  context::ReportPaused(game, true);
}

void EndPause(context::Game& game) {
  if (!game.paused) return;
  game.paused = false;
  HoldOrReleaseGameTime(game);
  context::ReportPaused(game, false);
}

void WindowFocusChanged(context::Game& game, bool focused) {
  context::Away& away = game.away;
  if (focused == !away.held) return;
  if (!focused && !game.session.options.pauseWhenAway) return;
  away = {!focused, !focused && CanPause(game)};
  HoldOrReleaseGameTime(game);
  context::ReportMusicHeld(game, away.held);
}

}  // namespace simulation
