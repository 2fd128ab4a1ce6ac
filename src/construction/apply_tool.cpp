#include "construction/apply_tool.h"

#include <optional>

#include "construction/demolition.h"
#include "construction/placement.h"
#include "construction/tile_info.h"
#include "context/report.h"
#include "core/catalogue.h"
#include "core/int_math.h"
#include "simulation/coverage.h"

namespace construction {

namespace {

struct Target {
  int x = 0, y = 0;
  bool onBoard = false;
};

// The target tile. With an odd map size the clamped press lies half-way through a tile and is used
// rounded; a value no press or script produces (a damaged saved game) acts on nothing.
Target TargetTile(const core::GameState& s) {
  const double cx = s.cursorTileX, cy = s.cursorTileY;
  if (!(cx >= -1 && cx <= 31 && cy >= -1 && cy <= 31)) return {};
  const int x = core::TileIndex(cx), y = core::TileIndex(cy);
  return {x, y, x >= 0 && x <= 30 && y >= 0 && y <= 30};
}

// After every change: the coverage chain, then the flat and tall repaint of the flagged tiles. Roads
// flag their own tiles; everything else flags the 2 x 2 block at the target, and a farm its nine tiles.
void Finish(context::World& world, double tool, int x, int y, simulation::AccessMode mode) {
  core::GameState& s = world.state;
  simulation::RecomputeCoverage(s, mode);
  if (tool != 8) {
    const int side = tool == 9 ? 3 : 2;
    for (int dx = 0; dx < side; ++dx)
      for (int dy = 0; dy < side; ++dy) s.redrawFlag(x + dx, y + dy) = 1;
  }
  context::ReportRedraw(world, context::TallPass::kAfterConstruction, 30);
}

void Apply(context::World& world, double toolCode, const Target& at, bool byMapClick) {
  if (!at.onBoard) return;
  const std::optional<core::Tool> tool = core::ToolFromCode(toolCode);
  bool changed = true;  // a code that names no build tool changes nothing but is still finished
  if (tool && *tool == core::Tool::demolish) {
    changed = Demolish(world, at.x, at.y);
  } else if (tool && *tool != core::Tool::info) {
    changed = PlaceBuilding(world, core::KindOfTool(*tool), at.x, at.y);
  }
  if (!changed) return;
  // Only a residence placed by a press has the quick access update: it looks at the new footprint only.
  const bool quick = byMapClick && tool == core::Tool::residence;
  Finish(world, toolCode, at.x, at.y, quick ? simulation::AccessMode::Quick : simulation::AccessMode::Full);
}

}  // namespace

void MapClick(context::World& world) {
  core::GameState& s = world.state;
  const Target at = TargetTile(s);
  if (s.currentTool == 10) {
    if (at.onBoard) context::ReportTileDescribed(world, DescribeTile(world, at.x, at.y));
    return;
  }
  if (s.viewMode != 0) {
    context::ReportNotice(world, context::Message::switchToNormalView);
    return;
  }
  if (s.gold < 1 && s.currentTool != 7) {
    context::ReportNotice(world, context::Message::notEnoughMoney);
    return;
  }
  Apply(world, s.currentTool, at, true);
}

void ApplyTool(context::World& world) {
  Apply(world, world.state.demoTool, TargetTile(world.state), false);
}

}  // namespace construction
