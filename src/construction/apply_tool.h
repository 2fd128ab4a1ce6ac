#pragma once
// Applying a tool to the map: the player's press on the map and the demonstration's build steps.
#include "context/world.h"

namespace construction {

// What a press on the map does once the tile is picked and clamped into (cursorTileX, cursorTileY):
// the information tool describes the tile; otherwise the press is refused in a view mode ("Switch to
// normal view first") and with less than 1 gold for anything but demolition ("You don't have enough
// money"), and then the current tool is applied.
void MapClick(context::World& world);

// The demonstration's step: applies `demoTool` at (cursorTileX, cursorTileY) with neither refusal of
// the press. A tool code outside 1..9 changes nothing but still recomputes and redraws.
void ApplyTool(context::World& world);

}  // namespace construction
