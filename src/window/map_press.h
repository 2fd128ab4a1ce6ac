#pragma once
// A press on the map surface.
#include "context/game.h"

namespace window {

// Mouse down at surface pixel (x, y): picks the tile and keeps the current tool's whole footprint inside
// the playable square, so a press beside the board acts on the nearest allowed tile; then applies the
// current tool there (or describes the tile in INFO mode).
void MapMouseDown(context::Game& game, int x, int y);

}  // namespace window
