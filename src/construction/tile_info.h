#pragma once
// What the information tool says about a clicked tile.
#include "context/report.h"
#include "core/game_state.h"

namespace construction {

// What stands at (x, y), and for a residence its level, housing, the five services' access, how many
// effect areas reach it and the first need of the level above its own: what the tile information panel
// shows. Changes nothing but `housingSum`, which keeps the housing of the last house or apartment looked
// at.
context::TileDescription DescribeTile(core::GameState& s, int x, int y);

}  // namespace construction
