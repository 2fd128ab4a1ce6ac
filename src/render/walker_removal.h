#pragma once
// Taking every walker off the map at once, as demolition and the "Sprites" switch do.
#include "context/game.h"

namespace render {

struct SpritePosition {
  int left = 0, top = 0;
};

// Top-left corner on the map surface of the 12 x 17 sprite of walker slot i (1..10): near the middle of
// its start tile's flat diamond, moved by its pixel offset.
SpritePosition WalkerSpritePosition(const core::GameState& s, int slot);

// Erases every active walker with the plain road patch of its direction, empties all ten walker tables in
// every slot, and repaints the whole tall layer so that no building keeps a hole where a patch went.
// The walker timers and `spritesOn` are left as they are.
void RemoveAllWalkers(context::Game& game);

}  // namespace render
