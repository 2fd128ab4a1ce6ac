#include "render/picking.h"

namespace render {

void PickTile(core::GameState& s, double x, double y) {
  const double h = x / 2;
  // The bands of the two axes, each 32 pixels high and slanted along the diamond edges. The first axis
  // includes its lower edge, the second its upper edge.
  for (int k = 0; k <= 31; ++k)
    if (525 + 32 * k - h <= y && y < 557 + 32 * k - h) s.cursorTileX = k;
  for (int k = 0; k <= 31; ++k)
    if (493 - 32 * k + h < y && y <= 525 - 32 * k + h) s.cursorTileY = 30 - k;
}

void ClampToPlayableSquare(core::GameState& s, int mapSize) {
  const double lo = PlayableLo(mapSize);
  const double hi = PlayableHi(mapSize);
  const double maxOrigin = hi - s.toolFootprint + 1;
  if (s.cursorTileX < lo) s.cursorTileX = lo;
  if (s.cursorTileY < lo) s.cursorTileY = lo;
  if (s.cursorTileX > maxOrigin) s.cursorTileX = maxOrigin;
  if (s.cursorTileY > maxOrigin) s.cursorTileY = maxOrigin;
}

}  // namespace render
