#include "simulation/pause.h"

#include <array>

#include "missions/mission_end.h"
#include "render/message_bar.h"

namespace simulation {

namespace {

// The timers that move the game's time on. The pause holds them rather than stopping them, so that the
// code that owns each one can still start or stop it during the pause without starting it early. The
// others go on: the top bar, the pointer and scrolling, the message bar, the music, a load the player
// has chosen, the way back after a result, and the demonstration (which is never paused).
std::array<shell::Timer*, 6> GameTimeTimers(const context::Controls& c) {
  return {c.Timer2, c.Timer6, c.Timer7, c.Timer8, c.Timer12, c.puzzleGoalTimer};
}

bool CanPause(const context::Game& game) {
  return game.session.gameMode != core::kDemonstrationMode && game.session.loadPending != 1 &&
         !missions::ResultShown(game);
}

// The game's time stands still while the player has paused it or the window is away.
void HoldGameTime(context::Game& game) {
  const bool held = game.paused || (game.away.held && game.away.gameTime);
  for (shell::Timer* t : GameTimeTimers(game.controls)) t->SetHeld(held);
}

}  // namespace

void TogglePause(context::Game& game) {
  if (game.paused) {
    EndPause(game);
    return;
  }
  if (!CanPause(game)) return;
  game.paused = true;
  HoldGameTime(game);
  render::ShowPausedNotice(game);
}

void EndPause(context::Game& game) {
  if (!game.paused) return;
  game.paused = false;
  HoldGameTime(game);
  render::HidePausedNotice(game);
}

void WindowFocusChanged(context::Game& game, bool focused) {
  context::Away& away = game.away;
  if (focused == !away.held) return;
  if (!focused && !game.session.options.pauseWhenAway) return;
  away = {!focused, !focused && CanPause(game)};
  HoldGameTime(game);
  // The music schedule waits with the tune, so the next one does not start over a held one.
  game.controls.Timer100->SetHeld(away.held);
  game.platform.MusicCommand(away.held ? "pause canyon" : "resume canyon");
}

}  // namespace simulation
