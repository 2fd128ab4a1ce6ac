#include "window/menu_hold.h"

#include "render/report.h"
#include "simulation/pause.h"

namespace window {

bool MenuOrBoxOpen(const context::Game& game) {
  const context::Controls& c = game.controls;
  if (game.ui.messageBox.visible) return true;
  // The loading notice belongs to the load dialog: the game it replaces stands still until the load.
  for (const shell::Widget* w :
       {c.menu.gamemenu, c.save.framesave, c.load.frameload, c.load.Frametoload, c.info.bilgi})
    if (shell::IsShown(*w)) return true;
  return false;
}

void FollowMenusAndBoxes(context::Game& game) {
  simulation::MenusShown(game, MenuOrBoxOpen(game));
  render::ShowReport(game);
}

}  // namespace window
