#include "render/cursor_outline.h"

#include <algorithm>
#include <array>

#include "construction/placement.h"
#include "core/catalogue.h"
#include "core/int_math.h"
#include "render/picking.h"
#include "render/scrolling.h"

namespace render {

namespace {

constexpr int kInfoTool = static_cast<int>(core::Tool::info);
constexpr int kDemolishTool = static_cast<int>(core::Tool::demolish);

struct LineOffsets {
  bool used;
  int x1, y1, x2, y2;  // from the top vertex
};

// Per footprint: lines 0..3 the outer diamond, 2 pixels inside the footprint's own diamond on every side;
// lines 4..7 the division lines between its tiles.
constexpr std::array<std::array<LineOffsets, 8>, 3> kLines{{
    {{{true, 0, 0, 30, 15},
      {true, 0, 0, -30, 15},
      {true, 0, 30, 30, 15},
      {true, 0, 30, -30, 15},
      {false, 0, 0, 0, 0},
      {false, 0, 0, 0, 0},
      {false, 0, 0, 0, 0},
      {false, 0, 0, 0, 0}}},
    {{{true, 0, 0, 60, 30},
      {true, 0, 0, -60, 30},
      {true, 0, 60, 60, 30},
      {true, 0, 60, -60, 30},
      {true, 30, 15, -30, 45},
      {true, 30, 45, -30, 15},
      {false, 0, 0, 0, 0},
      {false, 0, 0, 0, 0}}},
    {{{true, 0, 0, 90, 45},
      {true, 0, 0, -90, 45},
      {true, 0, 90, 90, 45},
      {true, 0, 90, -90, 45},
      {true, 60, 30, -30, 75},
      {true, 60, 60, -30, 15},
      {true, 30, 15, -60, 60},
      {true, 30, 75, -60, 30}}},
}};

int FloorMod(int v, int m) {
  return (v % m + m) % m;
}

// The top vertex of the diamond that holds (rx, ry) inside its 64 x 32 cell at (cx, cy).
void DiamondVertex(double cx, double cy, double rx, double ry, double& vx, double& vy) {
  if (rx <= 32) {
    if (ry < (32 - rx) / 2) {
      vx = cx, vy = cy - 16;
    } else if (ry > rx / 2 + 16) {
      vx = cx, vy = cy + 16;
    } else {
      vx = cx + 32, vy = cy;
    }
  } else {
    if (ry < (rx - 32) / 2) {
      vx = cx + 64, vy = cy - 16;
    } else if (ry > 32 - (rx - 32) / 2) {
      vx = cx + 64, vy = cy + 16;
    } else {
      vx = cx + 32, vy = cy;
    }
  }
}

// The colour the mouse-move handler asked for, each request answered once.
void AnswerColourRequests(core::GameState& s, shell::Ui& ui) {
  if (s.outlineBlocked == 1) {
    PaintOutline(ui, kOutlineRed);
    s.outlineBlocked = 0;
  }
  if (s.outlineFree == 1) {
    PaintOutline(ui, kOutlineGreen);
    s.outlineFree = 0;
  }
}

// Finds the diamond under the pointer (window pixels, with what a drag left over from a whole scrolling
// step added): hoverRawX/Y the pointer shifted into the frame of the diamond cells, hoverCellX/Y its
// 64 x 32 cell, cursorTileX/Y the diamond's top vertex.
void FindPointerDiamond(core::GameState& s, int pointerX, int pointerY) {
  int shiftedX = 0, shiftedY = 0;
  for (int k = 0; k <= 750; ++k) {
    if (k <= pointerX + 48 && pointerX + 48 < k + 64) {
      shiftedX = k;
      break;
    }
  }
  for (int k = 0; k <= 600; ++k) {
    if (k <= pointerY - 9 && pointerY - 9 <= k + 32) {
      shiftedY = k;
      break;
    }
  }
  s.hoverRawX = shiftedX;
  s.hoverRawY = shiftedY;

  const int cellX = 64 * (shiftedX / 64), cellY = 32 * (shiftedY / 32);
  s.hoverCellX = cellX;
  s.hoverCellY = cellY;
  double vx = 0, vy = 0;
  DiamondVertex(cellX, cellY, shiftedX - cellX, shiftedY - cellY, vx, vy);
  s.cursorTileX = vx;
  s.cursorTileY = vy;
}

// Moves the lines onto the diamond's anchor, unless they already stand there.
void FollowAnchor(core::GameState& s, shell::Ui& ui, int restX, int restY) {
  s.outlineAnchorX = s.cursorTileX + 14;
  s.outlineAnchorY = s.cursorTileY + 44;
  if (s.outlineAnchorX == s.lastOutlineX && s.outlineAnchorY == s.lastOutlineY) return;
  const int bx = static_cast<int>(s.scrollOffsetX - restX + 594 + s.outlineAnchorX);
  const int by = static_cast<int>(s.scrollOffsetY - restY + 228 + s.outlineAnchorY);
  PlaceOutline(ui, static_cast<int>(s.toolFootprint), bx, by);
  s.lastOutlineX = s.outlineAnchorX.value;
  s.lastOutlineY = s.outlineAnchorY.value;
}

}  // namespace

void HideOutline(shell::Ui& ui) {
  for (shell::OutlineLine& l : ui.outline) l.visible = false;
}

void PaintOutline(shell::Ui& ui, shell::Colour colour) {
  for (shell::OutlineLine& l : ui.outline) l.colour = colour;
}

void PlaceOutline(shell::Ui& ui, int footprint, int bx, int by) {
  const auto& table = kLines[static_cast<std::size_t>(std::clamp(footprint, 1, 3) - 1)];
  for (std::size_t i = 0; i < ui.outline.size(); ++i) {
    shell::OutlineLine& l = ui.outline[i];
    const LineOffsets& o = table[i];
    l.visible = o.used;
    if (!o.used) continue;
    l.x1 = bx + o.x1;
    l.y1 = by + o.y1;
    l.x2 = bx + o.x2;
    l.y2 = by + o.y2;
  }
}

void UpdateCursorOutline(context::Game& game) {
  core::GameState& s = game.state;
  shell::Ui& ui = game.ui;
  if (s.currentTool == kInfoTool || game.session.gameMode == core::kDemonstrationMode) return;

  // Over the side panel or the top bar.
  if (s.pointerX > 700 || s.pointerY < 30) {
    HideOutline(ui);
    return;
  }
  AnswerColourRequests(s, ui);

  if (s.pointerX == s.lastPointerX && s.pointerY == s.lastPointerY) return;
  s.lastPointerX = s.pointerX;
  s.lastPointerY = s.pointerY;
  // cursorTileX/Y double as scratch here; a press picks its tile again before using them.
  s.cursorTileX = 0;
  s.cursorTileY = 0;
  s.hoverRawX = 0;
  s.hoverRawY = 0;
  s.hoverCellX = 0;
  s.hoverCellY = 0;
  if (s.outlineHidden == 1 || s.pointerX > 622 || s.pointerY < 50) {
    HideOutline(ui);
    return;
  }

  // A map dragged by the middle button need not stand on a whole scrolling step: the pointer is looked up
  // as if the map stood on the last whole step, moved by what is left over.
  const int restX = FloorMod(static_cast<int>(s.scrollOffsetX), 64);
  const int restY = FloorMod(static_cast<int>(s.scrollOffsetY), 32);
  FindPointerDiamond(s, static_cast<int>(s.pointerX) + restX, static_cast<int>(s.pointerY) + restY);
  FollowAnchor(s, ui, restX, restY);
}

void MapMouseMove(context::Game& game, int x, int y) {
  core::GameState& s = game.state;
  if (s.currentTool == kInfoTool) return;
  ReadPointer(game);
  PickTile(s, x, y);

  const double lo = PlayableLo(game.session.mapSize);
  const double maxOrigin = PlayableHi(game.session.mapSize) - s.toolFootprint + 1;
  s.outlineHidden = 0;
  if (s.cursorTileX < lo || s.cursorTileY < lo || s.cursorTileX > maxOrigin || s.cursorTileY > maxOrigin) {
    s.outlineHidden = 1;
    return;
  }
  // The demolish outline keeps whatever colour it has.
  if (s.currentTool == kDemolishTool) return;

  // Only what stands on the ground counts; road contact and money are not shown by the colour.
  const bool occupied = construction::FootprintOccupied(
      s, core::TileIndex(s.cursorTileX), core::TileIndex(s.cursorTileY), static_cast<int>(s.toolFootprint));
  const shell::Colour line1 = game.ui.outline[1].colour;
  if (occupied && line1 != kOutlineRed) s.outlineBlocked = 1;
  if (!occupied && line1 != kOutlineGreen) s.outlineFree = 1;
}

void FollowScrolledMap(context::Game& game) {
  core::GameState& s = game.state;
  shell::Ui& ui = game.ui;
  ReadPointer(game);
  const int x = static_cast<int>(s.pointerX), y = static_cast<int>(s.pointerY);
  if (shell::WidgetAt(ui, x, y) == nullptr) MapMouseMove(game, x - ui.map.left, y - ui.map.top);
  // The pointer has not moved, but the ground under it has: no pointer and no anchor match these, so
  // the lines are placed again.
  s.lastPointerX = -1;
  s.lastPointerY = -1;
  s.lastOutlineX = -1;
  s.lastOutlineY = -1;
  UpdateCursorOutline(game);
}

}  // namespace render
