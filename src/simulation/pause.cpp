/*
 * Keeps three separate holds on the game's time: the player's pause, the window being away, and
 * menus in front. Each change sets only its own flag, and HoldOrReleaseGameTime then reports all
 * of them combined, so lifting one hold leaves time stopped while another remains.
 */
#include "simulation/pause.h"

#include "context/report.h"
#include "missions/mission_end.h"

namespace simulation {

namespace {

bool CanPause(const context::World& world) {
  return world.session.gameMode != core::kDemonstrationMode && world.session.loadPending != 1 &&
         !missions::ResultShown(world);
}

// The game's time stands still while the player has paused it, the window is away or a menu is open.
void HoldOrReleaseGameTime(context::World& world) {
  context::ReportGameTimeHeld(
      world, world.paused || (world.away.held && world.away.gameTime) || world.heldBehindMenus);
}

}  // namespace

void TogglePause(context::World& world) {
  if (world.paused) {
    EndPause(world);
    return;
  }
  if (!CanPause(world)) return;
  world.paused = true;
  HoldOrReleaseGameTime(world);
  context::ReportPaused(world, true);
}

void EndPause(context::World& world) {
  if (!world.paused) return;
  world.paused = false;
  HoldOrReleaseGameTime(world);
  context::ReportPaused(world, false);
}

void WindowFocusChanged(context::World& world, bool focused) {
  context::Away& away = world.away;
  // Returns when nothing changes: the focus is back with no hold, or the focus is lost while
  // already held.
  if (focused == !away.held) return;
  if (!focused && !world.session.options.pauseWhenAway) return;
  // held follows the focus for the music, while gameTime is set only where pausing is allowed.
  away = {!focused, !focused && CanPause(world)};
  HoldOrReleaseGameTime(world);
  context::ReportMusicHeld(world, away.held);
}

void MenusShown(context::World& world, bool shown) {
  const bool hold = shown && world.session.options.pauseBehindMenus && CanPause(world);
  if (hold == world.heldBehindMenus) return;
  world.heldBehindMenus = hold;
  HoldOrReleaseGameTime(world);
}

}  // namespace simulation
