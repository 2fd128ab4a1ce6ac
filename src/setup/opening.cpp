#include "setup/opening.h"

namespace setup {

// The map surface alone, placed where the window's opening puts it; the panels, timers and the new-game
// setup are built on top of this.
void OpenGameWindow(Game& game) {
  game.picScroll = render::MakeSurface(1984, 1056, 0);
  game.ui.map.surface = &game.picScroll;
  game.ui.map.left = -592;
  game.ui.map.top = -228;
}

}  // namespace setup
