#include "render/scrolling.h"

#include "render/cursor_outline.h"
#include "render/panel_hover.h"
#include "render/passes.h"

namespace render {

void ReadPointer(context::Game& game) {
  int x = 0, y = 0;
  const bool ok = game.platform.QueryPointer(x, y);
  game.state.scratchValue = ok ? 1 : 0;
  if (!ok) return;
  game.state.pointerX = x;
  game.state.pointerY = y;
}

// The limits let the surface move 9 steps right, 12 left, 8 down and 7 up from the centred position.
void EdgeScroll(context::Game& game) {
  core::GameState& s = game.state;
  shell::MapView& map = game.ui.map;
  if (s.pointerX < 10 && map.left <= -22) {
    map.left += 64;
    s.scrollOffsetX -= 64;
  }
  if (s.pointerX > 795 && map.left >= 800 - (render::kMapWidth + 160)) {
    map.left -= 64;
    s.scrollOffsetX += 64;
  }
  if (s.pointerY < 10 && map.top <= 20) {
    map.top += 32;
    s.scrollOffsetY -= 32;
  }
  if (s.pointerY > 595 && map.top >= 600 - (render::kMapHeight - 30)) {
    map.top -= 32;
    s.scrollOffsetY += 32;
  }
}

void PointerTick(context::Game& game) {
  core::GameState& s = game.state;
  const int x = s.pointerX, y = s.pointerY;
  ReadPointer(game);
  UpdatePanelHover(game);
  EdgeScroll(game);
  UpdateCursorOutline(game);
  // A pointer at rest away from the edges gives the next tick nothing to do: the window may sleep until
  // the player moves, clicks or types, or another timer wakes it.
  const bool atEdge = s.pointerX < 10 || s.pointerX > 795 || s.pointerY < 10 || s.pointerY > 595;
  game.controls.Timer5->waitsForInput = s.pointerX == x && s.pointerY == y && !atEdge;
}

}  // namespace render
