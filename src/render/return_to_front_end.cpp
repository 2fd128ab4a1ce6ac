#include "render/return_to_front_end.h"

namespace render {

void ReturnToFrontEnd(context::Game& game) {
  game.platform.MusicCommand("close canyon");
  // Nothing of the game may run between now and the window's closing.
  for (shell::Timer& t : game.timers.timers) t.SetEnabled(false);
  game.ui.closeRequested = true;
}

}  // namespace render
