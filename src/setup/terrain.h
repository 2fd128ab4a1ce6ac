#pragma once
// The ground of a new map: a random patchwork of three grass shades, grass bands framing the playable
// square, black outside it, and the castle wall of campaign missions 9 and 10. Runs for every new game and
// again after every load, since the tile pictures are not saved; a loaded game's patchwork follows from
// its file, so that the same saved game always comes back on the same ground.
#include <cstdint>

#include "context/game.h"
#include "core/game_state.h"

namespace setup {

using PictureGrid = decltype(core::GameState::tilePicture);

// Picture numbers of the landscape.
inline constexpr int kOliveGrass = 0, kGreenGrass = 28, kDarkGrass = 29, kOutside = 20;
inline constexpr int kWallAlongX = 59, kWallAlongY = 60, kWallTower = 61;

// Fills `tilePicture` 0..30 (31..35 keep what they hold) and, in missions 9 and 10, the wall's `drawOnTop`.
// Leaves `tmpCount` at 0 and never touches `tileCode`. The patchwork takes one draw a tile of 0..30 from
// the game's random source.
void readmap(context::Game& game);
// The same ground for a game read from a file, its patchwork drawn from a source of its own seeded with
// `patternSeed` (GroundSeed). The game's random source still gives its draw for each tile, so that the
// rules draw after a load exactly the numbers they drew when the ground came from that source.
void readmap(context::Game& game, std::uint64_t patternSeed);

// The steps of readmap, each scanning y outer, x inner and changing the grid in place, so that each
// sees what it has already changed.
// Green tiles (1..29) with six or more green neighbours turn to the second shade.
void DeepenDenseGreen(PictureGrid& pictures);
// Every second-shade tile (1..29) turns its eight neighbours green: no two of them touch afterwards.
void ThinDarkGrass(PictureGrid& pictures);
// Edge shade, inner green band and black outside the playable square of the given side.
void PaintFrame(PictureGrid& pictures, int mapSize);
// The L-shaped wall with three towers beyond the far edges of the 12-tile square, drawn on top.
void BuildCastleWall(core::GameState& state);

}  // namespace setup
