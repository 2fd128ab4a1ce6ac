#pragma once
// What the information tool says about a clicked tile.
#include "context/report.h"
#include "core/game_state.h"

namespace construction {

// The name of what stands at (x, y) and the lines of the tile information panel: effect area,
// maintenance, housing, the five access lines and the verdict. Changes nothing but `housingSum`, which
// keeps the housing of the last house or apartment looked at.
context::TileDescription DescribeTile(core::GameState& s, int x, int y);

}  // namespace construction
