#pragma once
// Turning map-surface pixels into tiles, and keeping a press inside the playable square. This is the only
// place where pixel positions become tile coordinates.
#include "core/game_state.h"

namespace render {

// The playable square runs from PlayableLo to PlayableLo + mapSize; with an odd map size it starts
// half-way through a tile.
inline double PlayableLo(int mapSize) {
  return (30 - mapSize) / 2.0;
}
inline double PlayableHi(int mapSize) {
  return PlayableLo(mapSize) + mapSize;
}

// Sets cursorTileX/cursorTileY to the tile under surface pixel (x, y): the tile whose flat diamond holds
// the point three pixels lower. A coordinate that falls on no tile band keeps its previous value.
void PickTile(core::GameState& s, double x, double y);

// Moves (cursorTileX, cursorTileY) to the nearest origin whose whole toolFootprint square lies in the
// playable square, even when the press was outside the board.
void ClampToPlayableSquare(core::GameState& s, int mapSize);

}  // namespace render
