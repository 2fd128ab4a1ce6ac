#pragma once
// Taking every walker off the map at once, as demolition and the "Sprites" switch do.
#include <vector>

#include "context/game.h"

namespace render {

struct SpritePosition {
  int left = 0, top = 0;
};

// Top-left corner on the map surface of the 12 x 17 sprite of a walker (of walker slot i, 1..10): near
// the middle of its start tile's flat diamond, moved by its pixel offset.
SpritePosition WalkerSpritePosition(const context::WalkerSpot& walker);
SpritePosition WalkerSpritePosition(const core::GameState& s, int slot);

// Erases the walkers a rule took off the map (context::ReportWalkersRemoved) with the plain road patch of
// each one's direction, and repaints the whole tall layer so that no building keeps a hole where a patch
// went. The walker tables, timers and `spritesOn` are left as they are.
void EraseWalkers(context::Game& game, const std::vector<context::WalkerSpot>& walkers);

}  // namespace render
