#include "setup/game_menu.h"

#include "render/return_to_front_end.h"
#include "render/sound_effects.h"

namespace setup {

void OpenGameMenu(context::Game& game) {
  render::PlaySoundEffect(game, "sound1.wav");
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

void CloseInformationBox(context::Game& game) {
  game.controls.info.bilgi->visible = false;
}

void EndDemonstrationByBanner(context::Game& game) {
  game.controls.demoTimer->SetEnabled(false);
  render::ReturnToFrontEnd(game);
}

}  // namespace setup
