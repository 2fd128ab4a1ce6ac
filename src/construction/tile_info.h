#pragma once
// The tile information panel: what the information tool says about a clicked tile.
#include "context/game.h"

namespace construction {

// Writes the name of what stands at (x, y) into `namlbl` and fills the lines of `tileinfo`: effect
// area, maintenance, housing, the five access lines and the verdict. Reads only; changes nothing else.
void ShowTileInfo(context::Game& game, int x, int y);

}  // namespace construction
