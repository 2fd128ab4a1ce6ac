/*
 * Opens and closes the options panel of the game window: the key toggles it, and the game menu
 * entry hides that menu before opening the panel in its place.
 */
#include "window/game_options.h"

#include "options/options_panel.h"
#include "render/sound_effects.h"

namespace window {

void ToggleOptions(context::Game& game) {
  // Hiding plays no click; only opening does.
  if (game.optionsPanel.frame->visible) {
    CloseOptionsPanel(game);
    return;
  }
  render::PlaySoundEffect(game, "sound1.wav");
  options::OpenOptions(game.optionsPanel, game.session);
}

void OpenOptionsFromMenu(context::Game& game) {
  render::PlaySoundEffect(game, "sound1.wav");
  game.controls.menu.gamemenu->visible = false;
  options::OpenOptions(game.optionsPanel, game.session);
}

void CloseOptionsPanel(context::Game& game) {
  options::CloseOptions(game.optionsPanel);
}

}  // namespace window
