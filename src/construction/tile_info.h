#pragma once
// What the information tool says about a clicked tile.
#include "context/report.h"
#include "context/world.h"

namespace construction {

// What stands at (x, y): for a residence its level, housing, the five services' access, how many effect
// areas reach it and the first need of the level above its own; for empty land the map's fertility and
// what a farm there brings in a year. What the tile information panel shows. Changes nothing but
// `housingSum`, which keeps the housing of the last house or apartment looked at.
context::TileDescription DescribeTile(context::World& world, int x, int y);

}  // namespace construction
