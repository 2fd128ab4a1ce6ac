/*
 * Finds where a walker's sprite sits on the map surface and erases a list of walkers by copying a
 * plain road patch over each, then repaints the tall layer once for all of them.
 */
#include "render/walker_removal.h"

#include <cmath>

#include "render/passes.h"

namespace render {

namespace {

constexpr int kSpriteWidth = 12, kSpriteHeight = 17;
constexpr int kPatchAlongY = 56, kPatchAlongX = 57;

bool MovesAlongY(double direction) {
  // Directions 0 and 1 run along y; 2 and 3 run along x and take the other base and patch.
  return direction == 0 || direction == 1;
}

// Offsets are whole pixels in play; anything a damaged file holds lands somewhere the copy clips.
int Pixel(double v) {
  if (!std::isfinite(v) || std::fabs(v) > 1e6) return -100000;
  return static_cast<int>(std::lround(v));
}

}  // namespace

SpritePosition WalkerSpritePosition(const context::WalkerSpot& w) {
  const bool alongY = MovesAlongY(w.direction);
  // Example: start tile (3, 1) moving along y gives x 32 * 2 + 980 = 1044 and y 16 * 4 + 38 = 102
  // before the offsets.
  const double baseX = 32 * (w.startX - w.startY) + (alongY ? 980 : 984);
  const double baseY = 16 * (w.startX + w.startY) + (alongY ? 38 : 34);
  return {Pixel(baseX + w.offsetX), Pixel(baseY + w.offsetY)};
}

SpritePosition WalkerSpritePosition(const core::GameState& s, int slot) {
  return WalkerSpritePosition({s.walkerStartX[slot], s.walkerStartY[slot], s.walkerDirection[slot],
                               s.walkerOffsetX[slot], s.walkerOffsetY[slot]});
}

void EraseWalkers(context::Game& game, const std::vector<context::WalkerSpot>& walkers) {
  for (const context::WalkerSpot& w : walkers) {
    const SpritePosition at = WalkerSpritePosition(w);
    MaskedCopy(game, at.left, at.top, kSpriteWidth, kSpriteHeight,
               MovesAlongY(w.direction) ? kPatchAlongY : kPatchAlongX);
  }
  // Called once after every patch is down, so each tall tile is repainted a single time however
  // many walkers went.
  RepaintTallTiles(game, 0, 0);
}

}  // namespace render
