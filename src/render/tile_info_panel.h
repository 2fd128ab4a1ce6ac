#pragma once
// The tile information panel: what the information tool found on the tile the player clicked.
#include "context/game.h"
#include "context/report.h"

namespace render {

// Writes the name into `namlbl` and the lines of `tileinfo`: effect area, maintenance, housing, the five
// access lines and the verdict; and beside them what a home lacks for the next level, when it lacks
// anything, or for empty land its fertility and what a farm brings in there in a year.
void ShowTileDescription(context::Game& game, const context::TileDescription& tile);

}  // namespace render
