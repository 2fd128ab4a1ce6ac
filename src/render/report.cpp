/*
 * Shows the events the rules put in `game.report`, one at a time, by passing each to the render
 * function or widget that displays it. TimerOf turns the rules' timer names into the window's
 * timer controls. ShowReport swaps the list out before the loop and then walks it in order.
 * Afterwards it gives the emptied buffer back, so later reports can reuse its room.
 */
#include "render/report.h"

#include "render/message_bar.h"
#include "render/mission_panels.h"
#include "render/passes.h"
#include "render/preferences_panel.h"
#include "render/return_to_front_end.h"
#include "render/status_report_panel.h"
#include "render/texts.h"
#include "render/tile_info_panel.h"
#include "render/top_bar.h"
#include "render/view_mode_box.h"
#include "render/walker_removal.h"

namespace render {

namespace {

// Every branch dereferences a control pointer, so each one must already be set. missionReturn, and
// any value not listed here, falls through to the last return.
shell::Timer& TimerOf(const context::Controls& c, context::GameTimer timer) {
  switch (timer) {
    case context::GameTimer::monthTick:
      return *c.Timer2;
    case context::GameTimer::roadDeadline:
      return *c.Timer8;
    case context::GameTimer::earthquake:
      return *c.Timer12;
    case context::GameTimer::puzzleGoals:
      return *c.puzzleGoalTimer;
    case context::GameTimer::walkerMove:
      return *c.Timer6;
    case context::GameTimer::walkerSpawn:
      return *c.Timer7;
    case context::GameTimer::missionReturn:
      break;
  }
  return *c.missionReturnTimer;
}

}  // namespace

void ShowReport(context::Game& game) {
  if (game.report.empty()) return;
  // Taken out first: showing an event never reports one, but the list must not change under the loop.
  context::Report events;
  // After the swap, `game.report` is empty and `events` holds everything that was reported.
  events.swap(game.report);
  for (const context::Event& e : events) {
    switch (e.kind) {
      case context::EventKind::notice:
        PostNotice(game, MessageText(e.message, e.value, e.text));
        break;
      case context::EventKind::information:
        ShowInformation(game, MessageText(e.message, e.value));
        break;
      case context::EventKind::pausedShown:
        ShowPausedNotice(game);
        break;
      case context::EventKind::pausedHidden:
        HidePausedNotice(game);
        break;
      case context::EventKind::redraw:
        RedrawReportedTiles(game, e.pass, e.tiles);
        break;
      case context::EventKind::walkersRemoved:
        EraseWalkers(game, e.walkers);
        break;
      case context::EventKind::population:
        ShowPopulation(game, e.value);
        break;
      case context::EventKind::date:
        ShowDate(game, e.value, e.year);
        break;
      case context::EventKind::sound:
        game.platform.PlayEffect(e.text);
        break;
      case context::EventKind::timer:
        TimerOf(game.controls, e.timer).SetEnabled(e.running);
        break;
      case context::EventKind::toolUnlocked:
        // `e.value` counts tools from 1: a value of 1 shows `command1[0]`.
        game.controls.build.command1[static_cast<std::size_t>(e.value) - 1]->visible = true;
        break;
      case context::EventKind::mapShaken:
        // Shifts the map surface sideways by `e.value` pixels, truncated toward zero; the vertical
        // position is not changed.
        game.ui.map.left += static_cast<int>(e.value);
        break;
      case context::EventKind::gameTimeHeld:
        shell::HoldGameTime(game.timers, e.running);
        break;
      case context::EventKind::musicHeld:
        // The music schedule waits with the tune, so the next one does not start over a held one.
        game.controls.Timer100->SetHeld(e.running);
        // The music command follows the same flag: `running` true pauses the tune and false
        // resumes it.
        game.platform.MusicCommand(e.running ? "pause canyon" : "resume canyon");
        break;
      case context::EventKind::viewChanged:
        ShowViewCaption(game, static_cast<int>(e.value));
        break;
      case context::EventKind::taxRate:
        ShowTaxRate(game, e.value);
        break;
      case context::EventKind::historyWritten:
        // The status columns are refilled only while the status frame is shown; otherwise the
        // event has no effect.
        if (game.controls.status.statusframe->visible) FillStatusColumns(game);
        break;
      case context::EventKind::tileDescribed:
        ShowTileDescription(game, e.tile);
        break;
      case context::EventKind::result:
        ShowResultPanel(game, e.result);
        break;
      case context::EventKind::goalBarShown:
      case context::EventKind::goalBarHidden:
        // Both kinds share one call; the flag is true only for goalBarShown.
        ShowGoalBar(game, e.kind == context::EventKind::goalBarShown);
        break;
      case context::EventKind::goalProgress:
        ShowGoalProgress(game, e.puzzle, e.value);
        break;
      case context::EventKind::returnToFrontEnd:
        ReturnToFrontEnd(game);
        break;
      case context::EventKind::gameSpeedChanged:
      case context::EventKind::farmAnimationSwitched:
      case context::EventKind::spritesSwitched:
        ShowPreference(game, e.kind, e.value);
        break;
    }
  }
  // The list goes back empty with its room, so that the next handler's events need no new allocation.
  events.clear();
  // The buffer goes back only if no event was reported during the loop. If one was, the new list
  // is kept and this buffer is freed when `events` goes out of scope.
  if (game.report.empty()) game.report.swap(events);
}

}  // namespace render
