#include "setup/opening.h"

#include "setup/game_window.h"

namespace setup {

// The window's widgets, timers and map surface; the new-game setup, the continuation load and the
// mission overlays join here as they are written.
void OpenGameWindow(Game& game) {
  CreateGameWindow(game);
}

}  // namespace setup
