// The quick access update after a residence is placed by a map click: only the new footprint is looked at.
#include "core/int_math.h"
#include "simulation/coverage_steps.h"

namespace simulation {

namespace {

using core::TileGrid;

constexpr bool OnGrid(int x, int y) {
  return TileGrid<core::Byte>::Contains(x, y);
}

bool IsOne(const TileGrid<core::Byte>& g, int x, int y) {
  return OnGrid(x, y) && g(x, y) == 1;
}

// The cursor comes from the pointer or from a saved game; a value far off the map places nothing there.
bool CursorTile(const core::Number& v, int& tile) {
  if (!(v > -1000.0 && v < 1000.0)) return false;
  tile = core::TileIndex(v);
  return true;
}

}  // namespace

void UpdateServiceAccessQuick(core::GameState& s) {
  int cx = 0, cy = 0;
  if (!CursorTile(s.cursorTileX, cx) || !CursorTile(s.cursorTileY, cy)) return;
  const int side[8][2] = {{cx - 1, cy}, {cx - 1, cy + 1}, {cx, cy - 1}, {cx + 1, cy - 1},
                          {cx, cy + 2}, {cx + 1, cy + 2}, {cx + 2, cy}, {cx + 2, cy + 1}};
  const int own[4][2] = {{cx, cy}, {cx + 1, cy}, {cx, cy + 1}, {cx + 1, cy + 1}};
  for (int k = 1; k <= core::serviceCount; ++k) {
    bool touchesReachedRoad = false;
    for (const auto& p : side) touchesReachedRoad = touchesReachedRoad || IsOne(s.roadReach[k], p[0], p[1]);
    bool inArea = false;
    const TileGrid<core::Byte>& area = core::EffectArea(s, k);
    for (const auto& p : own) inArea = inArea || IsOne(area, p[0], p[1]);
    if (!touchesReachedRoad || !inArea) continue;
    for (const auto& p : own) {
      if (OnGrid(p[0], p[1])) s.serviceAccess[k](p[0], p[1]) = 1;
    }
  }
}

}  // namespace simulation
