#include "setup/game_menu.h"

#include "context/sound_effects.h"

namespace setup {

namespace {

void StopWindowTimers(context::Controls& c) {
  for (shell::Timer* t :
       {c.Timer1, c.Timer2, c.Timer4, c.Timer5, c.Timer6, c.Timer7, c.Timer8, c.Timer12, c.Timer100,
        c.demoTimer, c.puzzleGoalTimer, c.delayedLoadTimer, c.missionReturnTimer, c.cancelledLoadReturnTimer})
    if (t != nullptr) t->SetEnabled(false);
}

}  // namespace

void OpenGameMenu(context::Game& game) {
  PlaySoundEffect(game, "sound1.wav");
  shell::Widget& menu = *game.controls.gamemenu;
  menu.x = 250;
  menu.y = 210;
  menu.visible = true;
}

void CloseGameMenu(context::Game& game) {
  PlaySoundEffect(game, "sound1.wav");
  game.controls.gamemenu->visible = false;
}

void QuitGame(context::Game& game) {
  PlaySoundEffect(game, "sound1.wav");
  ReturnToFrontEnd(game);
}

void CloseInformationBox(context::Game& game) {
  game.controls.bilgi->visible = false;
}

void EndDemonstrationByBanner(context::Game& game) {
  game.controls.demoTimer->SetEnabled(false);
  ReturnToFrontEnd(game);
}

void ReturnToFrontEnd(context::Game& game) {
  game.platform.MusicCommand("close canyon");
  StopWindowTimers(game.controls);
  game.ui.closeRequested = true;
}

}  // namespace setup
