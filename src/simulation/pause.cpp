#include "simulation/pause.h"

#include "context/report.h"
#include "missions/mission_end.h"

namespace simulation {

namespace {

bool CanPause(const context::Game& game) {
  return game.session.gameMode != core::kDemonstrationMode && game.session.loadPending != 1 &&
         !missions::ResultShown(game);
}

// The game's time stands still while the player has paused it or the window is away. Held rather than
// stopped, so that the code that owns each game-time timer can still start or stop it meanwhile without
// starting it early.
void HoldOrReleaseGameTime(context::Game& game) {
  shell::HoldGameTime(game.timers, game.paused || (game.away.held && game.away.gameTime));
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
  // The music schedule waits with the tune, so the next one does not start over a held one.
  game.controls.Timer100->SetHeld(away.held);
  game.platform.MusicCommand(away.held ? "pause canyon" : "resume canyon");
}

}  // namespace simulation
