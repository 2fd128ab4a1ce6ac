#include "window/game_options.h"

#include "context/sound_effects.h"
#include "options/options_panel.h"

namespace window {

void ToggleOptions(context::Game& game) {
  if (game.optionsPanel.frame->visible) {
    CloseOptionsPanel(game);
    return;
  }
  context::PlaySoundEffect(game, "sound1.wav");
  options::OpenOptions(game.optionsPanel, game.session);
}

void OpenOptionsFromMenu(context::Game& game) {
  context::PlaySoundEffect(game, "sound1.wav");
  game.controls.menu.gamemenu->visible = false;
  options::OpenOptions(game.optionsPanel, game.session);
}

void CloseOptionsPanel(context::Game& game) {
  options::CloseOptions(game.optionsPanel);
}

}  // namespace window
