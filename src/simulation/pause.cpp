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

}  // namespace

void TogglePause(context::Game& game) {
  if (game.paused) {
    EndPause(game);
    return;
  }
  if (!CanPause(game)) return;
  game.paused = true;
  for (shell::Timer* t : GameTimeTimers(game.controls)) t->SetHeld(true);
  render::ShowPausedNotice(game);
}

void EndPause(context::Game& game) {
  if (!game.paused) return;
  game.paused = false;
  for (shell::Timer* t : GameTimeTimers(game.controls)) t->SetHeld(false);
  render::HidePausedNotice(game);
}

}  // namespace simulation
