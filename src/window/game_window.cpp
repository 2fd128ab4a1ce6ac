/*
 * Builds the game window in a fixed order: the map surface and layout, then the timers, then the
 * handlers, and last a wrapper around each handler already set. The wrapper has to come last
 * because it wraps only handlers that exist when it runs; after it, each wrapped handler shows
 * what the rules reported and lets the open menus and boxes decide the game's time. The timers are
 * stored in game.controls so that the code owning each one can start or stop it. Every handler
 * captures game by reference, so game must outlive the window's widgets and timers.
 */
#include "window/game_window.h"

#include <functional>
#include <utility>

#include "construction/road_access.h"
#include "missions/mission_end.h"
#include "missions/puzzle_goals.h"
#include "options/options_panel.h"
#include "render/cursor_outline.h"
#include "render/goals_box.h"
#include "render/key_help.h"
#include "render/message_bar.h"
#include "render/passes.h"
#include "render/preferences_panel.h"
#include "render/report.h"
#include "render/scrolling.h"
#include "render/status_report_panel.h"
#include "render/texts.h"
#include "render/tool_box.h"
#include "render/tool_tip.h"
#include "render/top_bar.h"
#include "render/view_mode_box.h"
#include "render/walkers.h"
#include "render/window_layout.h"
#include "setup/demonstration_playback.h"
#include "setup/game_menu.h"
#include "setup/hints.h"
#include "setup/load_dialog.h"
#include "setup/save_dialog.h"
#include "simulation/crops.h"
#include "simulation/events.h"
#include "simulation/game_settings.h"
#include "simulation/monthly_tick.h"
#include "simulation/pause.h"
#include "simulation/status_report.h"
#include "window/game_options.h"
#include "window/keys.h"
#include "window/map_press.h"
#include "window/menu_hold.h"
#include "window/music.h"

namespace window {

using render::Text;
using render::TextId;

namespace {

// Each timer says whose time it keeps where it is made: the pause holds the game-time ones by that mark
// (shell::HoldGameTime), so a new timer needs nothing more than the right kind.
void CreateTimers(context::Game& game) {
  // Only Timer1, Timer5 and Timer2 pass true as the last argument; these are the ticks said to run
  // from creation, and the rest wait to be started.
  shell::TimerSet& t = game.timers;
  context::Controls& c = game.controls;
  c.Timer1 = &t.Add(
      "Timer1", shell::TimeKind::interface, 200, [&game] { render::TopBarTick(game); }, true);
  c.Timer5 = &t.Add(
      "Timer5", shell::TimeKind::interface, 25, [&game] { render::PointerTick(game); }, true);
  c.Timer4 = &t.Add("Timer4", shell::TimeKind::interface, 250, [&game] { render::MessageTick(game); });
  // The simulation ticks from the start. The rest (walkers, road check, earthquake, music, demonstration,
  // goal checks, delayed loads and returns) are started by the code that owns them.
  c.Timer2 = &t.Add(
      "Timer2", shell::TimeKind::game, 1000, [&game] { simulation::MonthlyTick(game); }, true);
  // Game-kind timers stop while the pause holds game time, so a held game spawns, moves and
  // removes nothing.
  c.Timer7 = &t.Add("Timer7", shell::TimeKind::game, 3000, [&game] { render::SpawnerTick(game); });
  c.Timer6 = &t.Add("Timer6", shell::TimeKind::game, 150, [&game] { render::MoverTick(game); });
  c.Timer8 = &t.Add("Timer8", shell::TimeKind::game, 7500,
                    [&game] { construction::RemoveUnconnectedBuildings(game); });
  c.Timer12 = &t.Add("Timer12", shell::TimeKind::game, 30, [&game] { simulation::EarthquakeStep(game); });
  c.demoTimer = &t.Add("demoTimer", shell::TimeKind::game, 1000, [&game] { setup::DemonstrationTick(game); });
  c.puzzleGoalTimer =
      &t.Add("puzzleGoalTimer", shell::TimeKind::game, 1000, [&game] { missions::CheckPuzzleGoals(game); });
  // Interface time, so a delayed load still fires while the loading notice may be holding game
  // time.
  c.delayedLoadTimer =
      &t.Add("delayedLoadTimer", shell::TimeKind::interface, 500, [&game] { setup::DelayedLoad(game); });
  c.missionReturnTimer = &t.Add("missionReturnTimer", shell::TimeKind::interface, 1000,
                                [&game] { missions::ReturnAfterResult(game); });
  c.cancelledLoadReturnTimer = &t.Add("cancelledLoadReturnTimer", shell::TimeKind::interface, 500,
                                      [&game] { setup::ReturnAfterCancelledLoad(game); });
  c.Timer100 = &t.Add("Timer100", shell::TimeKind::interface, 1000, [&game] { window::MusicTick(game); });
  c.toolTipTimer = &t.Add("toolTipTimer", shell::TimeKind::interface, render::kToolTipDelayMs,
                          [&game] { render::ToolTipWaitOver(game); });
}

void ConnectHandlers(context::Game& game) {
  context::Controls& c = game.controls;
  // i is captured by value, so each tool button keeps its own index; captured by reference, every
  // button would see the loop's final value.
  for (int i = 0; i < static_cast<int>(c.build.command1.size()); ++i)
    c.build.command1[static_cast<std::size_t>(i)]->onClick = [&game, i] { render::ChooseTool(game, i); };
  for (int i = 0; i < static_cast<int>(c.side.seer.size()); ++i)
    c.side.seer[static_cast<std::size_t>(i)]->onClick = [&game, i] { render::ChooseViewMode(game, i); };
  c.build.building->onClick = [&game] { render::ChooseBuildMode(game); };
  c.build.inform->onClick = [&game] { render::ChooseInfoMode(game); };
  c.side.Command5->onClick = [&game] { render::OpenPreferences(game); };
  c.prefs.Combo1->onChange = [&game] { window::ChooseMusic(game); };
  // Go by the function called rather than the control's name: scrollspeedminus switches sound
  // effects and zoomminus switches the farm animation.
  c.prefs.scrollspeedminus->onClick = [&game] { render::SwitchSoundEffects(game); };
  c.prefs.gamespeedminus->onClick = [&game] { simulation::SlowDownGame(game); };
  c.prefs.gamespeedplus->onClick = [&game] { simulation::SpeedUpGame(game); };
  c.prefs.zoomminus->onClick = [&game] { simulation::SwitchFarmAnimation(game); };
  c.prefs.spriteonoff->onClick = [&game] { simulation::SwitchSprites(game); };
  c.prefs.Command7->onClick = [&game] { render::ClosePreferences(game); };
  c.side.gmmenu->onClick = [&game] { setup::OpenGameMenu(game); };
  c.side.Label3->onClick = [&game] { render::ShowGoals(game); };
  c.side.Statusreport->onClick = [&game] { render::OpenStatusReport(game); };
  c.status.statusclose->onClick = [&game] { render::CloseStatusReport(game); };
  c.status.taxrateminus->onClick = [&game] { simulation::LowerTaxRate(game); };
  c.status.taxrateplus->onClick = [&game] { simulation::RaiseTaxRate(game); };
  c.menu.gmClose->onClick = [&game] { setup::CloseGameMenu(game); };
  c.menu.gmSave->onClick = [&game] { setup::OpenSaveDialog(game); };
  c.menu.gmLoad->onClick = [&game] { setup::OpenLoadDialog(game); };
  c.save.savebutton->onClick = [&game] { setup::SaveGame(game); };
  c.save.savecancel->onClick = [&game] { setup::CancelSave(game); };
  c.load.loadbutton->onClick = [&game] { setup::LoadSelectedGame(game); };
  c.load.loadlist->onClick = [&game] { setup::LoadListClicked(game); };
  c.load.loadcancel->onClick = [&game] { setup::CancelLoad(game); };
  c.menu.gmQuit->onClick = [&game] { setup::QuitGame(game); };
  c.menu.gmSolution->onClick = [&game] { setup::ShowSolution(game); };
  c.result.mscompSolution->onClick = [&game] { setup::ShowSolutionAfterResult(game); };
  c.info.bilgiOk->onClick = [&game] { setup::CloseInformationBox(game); };
  c.info.bilgiHint->onClick = [&game] { setup::HintButtonClicked(game); };
  // Both banner controls end the demonstration the same way.
  c.bars.bannerEnd->onClick = [&game] { setup::EndDemonstrationByBanner(game); };
  c.bars.bannerTitle->onClick = [&game] { setup::EndDemonstrationByBanner(game); };
  c.keys.keyhelpClose->onClick = [&game] { render::CloseKeyHelp(game); };
  options::ConnectOptionsPanel(game.optionsPanel, game.session, game.platform, game.ui);
  // Set after ConnectOptionsPanel, so this click is the one in force whatever the panel connected.
  game.optionsPanel.gameMenuEntry->onClick = [&game] { OpenOptionsFromMenu(game); };

  shell::MapView& map = game.ui.map;
  // The map callbacks receive surface pixel coordinates, not tile coordinates.
  map.onMouseDown = [&game](int x, int y) { window::MapMouseDown(game, x, y); };
  map.onMouseMove = [&game](int x, int y) { render::MapMouseMove(game, x, y); };
  // The map follows the pointer that drags it, like a sheet of paper under the hand.
  map.onDrag = [&game](int dx, int dy) { render::ScrollView(game, -dx, -dy); };
  game.ui.onWheel = [&game](int notches, bool shift) { render::WheelScroll(game, notches, shift); };
  game.ui.onKeyDown = [&game](const std::string& key) { KeyDown(game, key); };
  game.ui.onKeyUp = [&game](const std::string& key) { KeyUp(game, key); };
  game.ui.onFocus = [&game](bool focused) { simulation::WindowFocusChanged(game, focused); };
  // onPress and onMessageBoxClosed are not wrapped below; onMessageBoxClosed already runs
  // FollowMenusAndBoxes itself, so closing a box can let time go again.
  game.ui.onPress = [&game] { render::ToolTipPress(game); };
  game.ui.onMessageBoxClosed = [&game] { FollowMenusAndBoxes(game); };
}

// Every handler of the window shows what its rules reported as soon as it is done, whoever connected it:
// the timers' ticks, clicks, list changes, the map's pointer, the wheel, the keys and the focus. Then the
// game's time follows the menus and boxes the handler left open.
template <typename... Args>
void ShowReportAfter(context::Game& game, std::function<void(Args...)>& handler) {
  // An empty handler stays empty: wrapping it would make a set handler whose inner call throws
  // std::bad_function_call.
  if (!handler) return;
  // The old handler moves into the new closure, which replaces it; wrapping the same handler twice
  // would run the report and the menu check twice, so this must run only once per window.
  handler = [&game, inner = std::move(handler)](Args... args) {
    inner(args...);
    render::ShowReport(game);
    // Runs after the report, since the handler may have opened or closed a menu or box that holds
    // game time.
    FollowMenusAndBoxes(game);
  };
}

void ShowReportsAfterHandlers(context::Game& game) {
  // Wraps every timer made so far, started or not; a timer added after this point gets no wrapper.
  for (shell::Timer& t : game.timers.timers) ShowReportAfter(game, t.handler);
  // Covers each widget's click and change, including those set by ConnectOptionsPanel.
  for (shell::Widget& w : game.ui.widgets) {
    ShowReportAfter(game, w.onClick);
    ShowReportAfter(game, w.onChange);
  }
  shell::MapView& map = game.ui.map;
  ShowReportAfter(game, map.onMouseDown);
  ShowReportAfter(game, map.onMouseMove);
  ShowReportAfter(game, map.onDrag);
  // The wheel, keys and focus belong to the window rather than the map, but are wrapped the same
  // way.
  ShowReportAfter(game, game.ui.onWheel);
  ShowReportAfter(game, game.ui.onKeyDown);
  ShowReportAfter(game, game.ui.onKeyUp);
  ShowReportAfter(game, game.ui.onFocus);
}

}  // namespace

void CreateGameWindow(context::Game& game) {
  game.ui.title = Text(TextId::gameName);
  game.ui.okCaption = Text(TextId::ok);
  // An existing surface is reused; only a zero-width one is made afresh at the map's size.
  if (game.picScroll.width == 0)
    game.picScroll = shell::MakeSurface(render::kMapWidth, render::kMapHeight, 0);
  // The map view points at game.picScroll, so it draws whatever the render passes paint there.
  game.ui.map.surface = &game.picScroll;
  game.ui.map.left = render::kMapLeft;
  game.ui.map.top = render::kMapTop;
  // Layout comes first, so the widgets that ConnectHandlers and the wrapper reach through
  // game.controls exist by then.
  render::LayOutGameWindow(game);
  CreateTimers(game);
  ConnectHandlers(game);
  // Must stay last: handlers connected after this call would show no report.
  ShowReportsAfterHandlers(game);
}

}  // namespace window
