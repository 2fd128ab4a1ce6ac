#include "setup/game_menu.h"

#include "render/layout_widgets.h"
#include "render/return_to_front_end.h"
#include "render/sound_effects.h"

namespace setup {

namespace {

// The menu's height, and with SHOW SOLUTION below its other entries.
constexpr int kMenuH = 229, kMenuWithSolutionH = 273;

// SHOW SOLUTION shows while a campaign mission or a puzzle runs, the menu grown to hold it.
void FitGameMenu(context::Game& game) {
  const bool solution = core::IsMissionMode(game.session.gameMode);
  render::SetDialogHeight(game.ui, *game.controls.menu.gamemenu, solution ? kMenuWithSolutionH : kMenuH);
  game.controls.menu.gmSolution->visible = solution;
}

}  // namespace

void OpenGameMenu(context::Game& game) {
  render::PlaySoundEffect(game, "sound1.wav");
  FitGameMenu(game);
  shell::Widget& menu = *game.controls.menu.gamemenu;
  menu.x = 250;
  menu.y = 210;
  menu.visible = true;
}

void CloseGameMenu(context::Game& game) {
  render::PlaySoundEffect(game, "sound1.wav");
  game.controls.menu.gamemenu->visible = false;
}

void QuitGame(context::Game& game) {
  render::PlaySoundEffect(game, "sound1.wav");
  render::ReturnToFrontEnd(game);
}

void ShowSolution(context::Game& game) {
  render::PlaySoundEffect(game, "sound1.wav");
  game.session.solutionPending = game.session.gameMode;
  render::ReturnToFrontEnd(game);
}

void ShowSolutionAfterResult(context::Game& game) {
  render::PlaySoundEffect(game, "sound1.wav");
  // The result's return to the front end comes in its own time; the solution opens instead.
  game.session.solutionPending = game.session.gameMode;
  game.controls.result.mscompSolution->enabled = false;
}

void CloseInformationBox(context::Game& game) {
  game.controls.info.bilgi->visible = false;
}

void EndDemonstrationByBanner(context::Game& game) {
  game.controls.demoTimer->SetEnabled(false);
  render::ReturnToFrontEnd(game);
}

}  // namespace setup
