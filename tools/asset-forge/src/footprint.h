#pragma once
// Cutting a building drawn as one scene into the pictures of its tiles. Every pixel goes to exactly one
// tile picture: to the tile whose diamond holds it, or, for what rises above the ground, to the first
// tile diamond straight below it, which must be a tall tile whose 64 x 64 rectangle reaches that high.
// So the pictures put back together in the game's painting order show the scene exactly.
#include <stdexcept>
#include <string>
#include <vector>

#include "canvas.h"

namespace forge {

struct TileSlot {
  int dx, dy;  // offset from the building's origin tile
  bool tall;
};

// `scene` holds the drawing with the origin tile's 64 x 32 rectangle at (left, top).
// Returns one canvas per slot (64 x 64 for tall slots, 64 x 32 for flat ones).
std::vector<Canvas> SliceFootprint(const Canvas& scene, int left, int top, const std::vector<TileSlot>& slots,
                                   const std::string& name);

}  // namespace forge
