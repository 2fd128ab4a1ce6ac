#include "render/scrolling.h"

#include <algorithm>
#include <cmath>

#include "core/catalogue.h"
#include "render/cursor_outline.h"
#include "render/panel_hover.h"
#include "render/passes.h"
#include "render/tool_tip.h"

namespace render {

namespace {

bool AnyArrowHeld(const context::HeldArrows& a) {
  return a.left || a.right || a.up || a.down;
}

// The pointer this close to a window edge scrolls the map towards it.
bool AtLeftEdge(double x) {
  return x < 10;
}
bool AtRightEdge(double x) {
  return x > 795;
}
bool AtTopEdge(double y) {
  return y < 10;
}
bool AtBottomEdge(double y) {
  return y > 595;
}

}  // namespace

void ReadPointer(context::Game& game) {
  int x = 0, y = 0;
  const bool ok = game.platform.QueryPointer(x, y);
  game.state.scratchValue = ok ? 1 : 0;
  if (!ok) return;
  game.state.pointerX = x;
  game.state.pointerY = y;
}

void ScrollView(context::Game& game, int dx, int dy) {
  core::GameState& s = game.state;
  shell::MapView& map = game.ui.map;
  const int left = std::clamp(map.left - dx, kMapLeftMin, kMapLeftMax);
  const int top = std::clamp(map.top - dy, kMapTopMin, kMapTopMax);
  if (left == map.left && top == map.top) return;
  s.scrollOffsetX -= left - map.left;
  s.scrollOffsetY -= top - map.top;
  map.left = left;
  map.top = top;
  FollowScrolledMap(game);
}

void CentreViewOnTown(context::Game& game) {
  const core::GameState& s = game.state;
  double sumX = 0, sumY = 0;
  int built = 0;
  for (int x = 0; x <= 30; ++x)
    for (int y = 0; y <= 30; ++y)
      if (core::KindOf(s.tileCode(x, y)) != core::Kind::empty) {
        sumX += x;
        sumY += y;
        ++built;
      }
  // The tile nearest the town's middle goes where tile (15, 15) is when the window opens, at (kMapLeft,
  // kMapTop): the view moves by that tile's offset from (15, 15) on the map surface.
  const int tx = built > 0 ? static_cast<int>(std::lround(sumX / built)) : 15;
  const int ty = built > 0 ? static_cast<int>(std::lround(sumY / built)) : 15;
  const TileLayer& l = kTallLayer;
  const int left = kMapLeft - (TileLeft(l.w, l.n, tx, ty) - TileLeft(l.w, l.n, 15, 15));
  const int top = kMapTop - (TileTop(l.h, l.o, tx, ty) - TileTop(l.h, l.o, 15, 15));
  ScrollView(game, game.ui.map.left - left, game.ui.map.top - top);
}

void EdgeScroll(context::Game& game) {
  if (!game.session.options.edgeScrolling) return;
  const core::GameState& s = game.state;
  int dx = 0, dy = 0;
  if (AtLeftEdge(s.pointerX)) dx -= kScrollStepX;
  if (AtRightEdge(s.pointerX)) dx += kScrollStepX;
  if (AtTopEdge(s.pointerY)) dy -= kScrollStepY;
  if (AtBottomEdge(s.pointerY)) dy += kScrollStepY;
  if (dx != 0 || dy != 0) ScrollView(game, dx, dy);
}

void ArrowScroll(context::Game& game) {
  const context::HeldArrows& a = game.arrowsHeld;
  // Under the message box the map stands still; a key still held when it goes scrolls on.
  if (game.ui.messageBox.visible) return;
  const int dx = (a.right ? kScrollStepX : 0) - (a.left ? kScrollStepX : 0);
  const int dy = (a.down ? kScrollStepY : 0) - (a.up ? kScrollStepY : 0);
  if (dx != 0 || dy != 0) ScrollView(game, dx, dy);
}

void WheelScroll(context::Game& game, int notches, bool shift) {
  if (shift) {
    ScrollView(game, -notches * kScrollStepX, 0);
  } else {
    ScrollView(game, 0, -notches * kScrollStepY);
  }
}

void PointerTick(context::Game& game) {
  core::GameState& s = game.state;
  const int x = s.pointerX, y = s.pointerY;
  ReadPointer(game);
  UpdatePanelHover(game);
  FollowPointerForToolTip(game);
  EdgeScroll(game);
  ArrowScroll(game);
  UpdateCursorOutline(game);
  // A pointer at rest away from the edges, with no arrow key held, gives the next tick nothing to do: the
  // window may sleep until the player moves, clicks or types, or another timer wakes it.
  const bool atEdge =
      game.session.options.edgeScrolling && (AtLeftEdge(s.pointerX) || AtRightEdge(s.pointerX) ||
                                             AtTopEdge(s.pointerY) || AtBottomEdge(s.pointerY));
  game.controls.Timer5->waitsForInput =
      s.pointerX == x && s.pointerY == y && !atEdge && !AnyArrowHeld(game.arrowsHeld);
}

}  // namespace render
