#pragma once
// What a game read from a file needs before it can be played: the state the file does not hold (the
// landscape, the pictures, the walkers, the tool) and the window's panels and timers.
#include <cstdint>

#include "context/game.h"
#include "core/game_state.h"

namespace setup {

// Runs after a saved game or a continuation file was read: the landscape from the file's own seed
// (GroundSeed), the roads' pieces and the buildings' pictures back from `tileCode`, the whole map drawn in
// the normal view, the top bar, the panels shown, the walkers gone, the information tool chosen, the
// unlocked build buttons shown; a paused game runs again.
void RebuildAfterLoad(context::Game& game);

// The picture of a road tile from its road neighbours (`tileCode` 7): straight along y, straight along x,
// one of the four corners, or a junction for three or four.
std::int16_t RoadPictureFromNeighbours(const core::GameState& s, int x, int y);

}  // namespace setup
