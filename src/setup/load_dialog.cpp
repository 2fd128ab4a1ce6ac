#include "setup/load_dialog.h"

#include <filesystem>
#include <memory>
#include <string>

#include "core/catalogue.h"
#include "missions/puzzles.h"
#include "persistence/game_file.h"
#include "render/cursor_outline.h"
#include "render/passes.h"
#include "render/return_to_front_end.h"
#include "render/scrolling.h"
#include "render/sound_effects.h"
#include "render/texts.h"
#include "setup/game_menu.h"
#include "setup/rebuild_after_load.h"
#include "setup/save_dialog.h"

namespace setup {

namespace {

void PlaceCentred(shell::Widget& w, int areaWidth, int areaHeight) {
  w.x = (areaWidth - w.w) / 2;
  w.y = (areaHeight - w.h) / 2;
}

// The panels a load hides while the map is empty.
void HideGamePanels(context::Controls& c) {
  c.top.topbar->visible = false;
  c.load.frameload->visible = false;
  c.side.sidePanel->visible = false;
  c.tile.tileinfo->visible = false;
  c.side.Command5->visible = false;
}

// The whole map painted again from the pictures the running game holds.
void RedrawWholeMap(context::Game& game) {
  core::GameState& s = game.state;
  for (int x = 0; x <= 31; ++x)
    for (int y = 0; y <= 31; ++y) s.redrawFlag(x, y) = 1;
  render::DrawTiles(game, render::kTallLayer.w, render::kTallLayer.h, render::kTallLayer.o,
                    render::kTallLayer.n);
  render::RedrawFlaggedTiles(game, context::TallPass::kPlain, 31);
}

// After a load that did not read: the window as it was before " Load " hid it, with the dialog open for
// another choice. A window opened for loading was empty and still; a game in play shows its panels, its
// map and runs its pointer, walker and goal timers again.
void ShowGameAgain(context::Game& game) {
  context::Controls& c = game.controls;
  const core::GameState& s = game.state;
  c.load.Frametoload->visible = false;
  if (game.session.loadPending != 1) {
    c.top.topbar->visible = true;
    c.side.sidePanel->visible = game.session.gameMode != core::kDemonstrationMode;
    c.side.Command5->visible = true;
    c.tile.tileinfo->visible = s.currentTool == static_cast<int>(core::Tool::info);
    RedrawWholeMap(game);
    c.Timer5->SetEnabled(true);
    c.Timer7->SetEnabled(s.spritesOn == 1);
    c.Timer6->SetEnabled(s.spritesOn == 1);
    // The goal check shows its bar again at its next tick.
    if (missions::PuzzleOfMode(game.session.gameMode)) c.puzzleGoalTimer->SetEnabled(true);
  }
  c.load.frameload->visible = true;
}

}  // namespace

void OpenLoadDialog(context::Game& game) {
  context::Controls& c = game.controls;
  render::PlaySoundEffect(game, "sound1.wav");
  c.menu.gamemenu->visible = false;
  RefreshSavedGameList(game, *c.load.loadlist, *c.load.loadempty);
  PlaceCentred(*c.load.frameload, 700, 700);
  c.load.frameload->visible = true;
}

void ShowLoadDialogOnOpen(context::Game& game) {
  if (game.session.loadPending != 1) return;
  context::Controls& c = game.controls;
  HideGamePanels(c);
  render::HideOutline(game.ui);
  c.Timer5->SetEnabled(false);
  c.Timer6->SetEnabled(false);
  RedrawWholeMap(game);
  shell::Clear(game.picScroll);
  RefreshSavedGameList(game, *c.load.loadlist, *c.load.loadempty);
  PlaceCentred(*c.load.frameload, render::kWindowWidth, render::kWindowHeight);
  c.load.frameload->visible = true;
  c.Timer2->SetEnabled(false);
  c.Timer7->SetEnabled(false);
  c.Timer6->SetEnabled(false);
}

void LoadSelectedGame(context::Game& game) {
  context::Controls& c = game.controls;
  core::GameState& s = game.state;
  render::PlaySoundEffect(game, "sound1.wav");
  if (c.load.loadlist->selected < 0) {
    shell::ShowMessageBox(game.ui, std::string(render::Text(render::TextId::selectGameToLoad)),
                          std::string(render::Text(render::TextId::errorLoadingTitle)));
    return;
  }
  if (shell::IsShown(*c.bars.Frame21)) {
    c.bars.Frame21->visible = false;
    c.puzzleGoalTimer->SetEnabled(false);
  }
  shell::Clear(game.picScroll);
  if (game.session.loadPending == 1) {
    s.musicTicks = 0;
    s.musicTrack = 0;
    // The list of a window opened for loading is still empty: "Auto play" starts the music.
    shell::SelectItem(*c.prefs.Combo1, 0);
  }
  c.delayedLoadTimer->SetEnabled(true);

  HideGamePanels(c);
  PlaceCentred(*c.load.Frametoload, render::kWindowWidth, render::kWindowHeight);
  c.load.Frametoload->visible = true;
  render::HideOutline(game.ui);
  c.Timer5->SetEnabled(false);
  game.ui.map.left = render::kMapLeft;
  game.ui.map.top = render::kMapTop;
  s.scrollOffsetX = 0;
  s.scrollOffsetY = 0;
  c.Timer6->SetEnabled(false);
}

void LoadListClicked(context::Game& game) {
  const shell::Widget& list = *game.controls.load.loadlist;
  // The entry under the pointer; a click below the last entry is on none.
  const int row = shell::ListRowAt(list, game.ui.pointerY);
  const bool onEntry = row >= 0 && row == list.selected;
  context::Game::ListClick& last = game.lastLoadClick;
  const std::int64_t now = game.timers.now;
  if (onEntry && last.row == row && now - last.at <= kDoubleClickMs) {
    last = {};
    LoadSelectedGame(game);
    return;
  }
  last = {onEntry ? row : -1, now};
}

void DelayedLoad(context::Game& game) {
  context::Controls& c = game.controls;
  c.delayedLoadTimer->SetEnabled(false);
  render::HideOutline(game.ui);

  // Read into copies: a file that does not read leaves the running game exactly as it was.
  const std::string file = shell::SelectedItem(*c.load.loadlist);
  auto state = std::make_unique<core::GameState>(game.state);
  core::Session session = game.session;
  const persistence::FileResult read =
      persistence::ReadGameFile(*state, session, std::filesystem::path(game.dataFolder) / file);
  if (!read.ok()) {
    ShowGameAgain(game);
    shell::ShowMessageBox(game.ui, render::Format(render::TextId::couldNotLoad, {file, read.error}),
                          std::string(render::Text(render::TextId::errorLoadingTitle)));
    return;
  }
  game.state = std::move(*state);
  game.session = session;
  // The hints start over for the loaded game, as they do in a window opened for it.
  game.hintGrade = 0;

  RebuildAfterLoad(game);
  game.session.loadPending = 0;
  game.keptTown = TownPrint(game);

  c.Timer2->SetEnabled(true);
  if (game.state.spritesOn == 1) {
    c.Timer6->SetEnabled(true);
    c.Timer7->SetEnabled(true);
  }
  if (missions::PuzzleOfMode(game.session.gameMode)) {
    c.puzzleGoalTimer->SetEnabled(true);
    c.bars.goalCaption->caption =
        std::string(render::PuzzleGoalText(game.session.gameMode - missions::kFirstPuzzleMode + 1));
  }
}

void CancelLoad(context::Game& game) {
  context::Controls& c = game.controls;
  render::PlaySoundEffect(game, "sound1.wav");
  c.load.frameload->visible = false;
  if (game.session.loadPending == 1) {
    c.cancelledLoadReturnTimer->SetEnabled(true);
  } else {
    ShowGameMenuAgain(game);
  }
}

void ReturnAfterCancelledLoad(context::Game& game) {
  // The message box is the window's own: closing the window would take it away unread.
  if (game.ui.messageBox.visible) return;
  game.controls.cancelledLoadReturnTimer->SetEnabled(false);
  shell::Clear(game.picScroll);
  render::ReturnToFrontEnd(game);
}

}  // namespace setup
