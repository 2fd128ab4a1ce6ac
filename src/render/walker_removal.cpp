#include "render/walker_removal.h"

#include <cmath>

#include "render/passes.h"

namespace render {

namespace {

constexpr int kSpriteWidth = 12, kSpriteHeight = 17;
constexpr int kPatchAlongY = 56, kPatchAlongX = 57;

bool MovesAlongY(double direction) {
  return direction == 0 || direction == 1;
}

// Offsets are whole pixels in play; anything a damaged file holds lands somewhere the copy clips.
int Pixel(double v) {
  if (!std::isfinite(v) || std::fabs(v) > 1e6) return -100000;
  return static_cast<int>(std::lround(v));
}

}  // namespace

SpritePosition WalkerSpritePosition(const core::GameState& s, int slot) {
  const double f = s.walkerStartX[slot], g = s.walkerStartY[slot];
  const bool alongY = MovesAlongY(s.walkerDirection[slot]);
  const double baseX = 32 * (f - g) + (alongY ? 980 : 984);
  const double baseY = 16 * (f + g) + (alongY ? 38 : 34);
  return {Pixel(baseX + s.walkerOffsetX[slot]), Pixel(baseY + s.walkerOffsetY[slot])};
}

void RemoveAllWalkers(context::Game& game) {
  core::GameState& s = game.state;
  for (int i = 1; i <= 10; ++i) {
    if (s.walkerActive[i] != 1) continue;
    const SpritePosition at = WalkerSpritePosition(s, i);
    MaskedCopy(game, at.left, at.top, kSpriteWidth, kSpriteHeight,
               MovesAlongY(s.walkerDirection[i]) ? kPatchAlongY : kPatchAlongX);
  }
  core::ClearWalkers(s);
  RepaintTallTiles(game, 0, 0);
}

}  // namespace render
