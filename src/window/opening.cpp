#include "window/opening.h"

#include "render/mission_overlays.h"
#include "render/report.h"
#include "render/scrolling.h"
#include "setup/continuation.h"
#include "setup/load_dialog.h"
#include "setup/new_game.h"
#include "shell/toolkit/ui.h"
#include "simulation/pause.h"
#include "window/game_window.h"

namespace window {

void OpenGameWindow(context::Game& game) {
  CreateGameWindow(game);
  core::GameState& s = game.state;

  // The geometry of the local redraws of the tall layer.
  s.tallTileWidth = 64;
  s.tallTileHeight = 64;
  s.boardSize = 31;
  s.tallOffsetY = 16;

  game.ui.map.left = render::kMapLeft;
  game.ui.map.top = render::kMapTop;
  s.scrollOffsetX = 0;
  s.scrollOffsetY = 0;

  game.controls.puzzleGoalTimer->SetEnabled(false);
  game.controls.bars.Frame21->visible = false;

  // A load brings its own music state: its list stays empty and nothing plays until the player chooses.
  if (game.session.loadPending != 1) {
    s.musicTicks = 0;
    s.musicTrack = 0;
    // Selecting the entry runs the music choice, which starts the music timer: the first tune follows
    // within a second.
    shell::SelectItem(*game.controls.prefs.Combo1, 0);
  }

  setup::LoadMissionContinuation(game);
  setup::SetUpNewGame(game);
  setup::ShowLoadDialogOnOpen(game);
  render::PaintMissionOverlays(game);
  // Setting up runs rules outside any handler; whatever they reported shows with the window.
  render::ShowReport(game);
  // A game that opens while the window is away starts as it would have gone on.
  if (!game.ui.focused) {
    simulation::WindowFocusChanged(game, false);
    render::ShowReport(game);
  }
}

}  // namespace window
