#pragma once
// The game window's sound effects follow the player's "Sound effects" choice.
#include <string>

#include "context/game.h"

namespace render {

// Plays an effect ("sound1.wav" .. "sound4.wav") while sound effects are on; otherwise nothing.
inline void PlaySoundEffect(context::Game& game, const std::string& file) {
  if (game.session.soundEffectsOn == 1) game.platform.PlayEffect(file);
}

}  // namespace render
