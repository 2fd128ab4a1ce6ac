#include "construction/demolition.h"

#include <cstdint>

#include "construction/road_access.h"
#include "construction/road_pieces.h"
#include "construction/tile_writes.h"
#include "context/report.h"
#include "core/catalogue.h"

namespace construction {

namespace {

// Service grids fed by a building: its own kind, or all five for a road, which may have carried any
// kind's reach. Residences and farms feed none.
void ClearServiceLayers(core::GameState& s, core::Kind kind) {
  const int only = core::ServiceOf(kind);
  if (kind != core::Kind::road && only == 0) return;
  for (int k = 1; k <= core::serviceCount; ++k) {
    if (kind != core::Kind::road && k != only) continue;
    for (int x = 0; x <= 30; ++x)
      for (int y = 0; y <= 30; ++y) {
        s.roadReach[k](x, y) = 0;
        s.serviceAccess[k](x, y) = 0;
      }
  }
}

}  // namespace

void ClearBuilding(core::GameState& s, int x, int y) {
  const std::uint32_t id = s.buildingId(x, y);
  for (int dx = -3; dx <= 3; ++dx)
    for (int dy = -3; dy <= 3; ++dy) {
      const int tx = x + dx, ty = y + dy;
      // Id 0 means "never built on"; only a damaged file puts a building there, and then only the tile
      // itself belongs to it.
      const bool same = id != 0 ? s.buildingId(tx, ty) == id : dx == 0 && dy == 0;
      if (same) {
        SetPicture(s, tx, ty, 0);
        s.tileCode(tx, ty) = 0;
        s.drawOnTop(tx, ty) = 0;
      }
      s.redrawFlag(tx, ty) = 1;
    }
}

bool Demolish(context::World& world, int x, int y) {
  core::GameState& s = world.state;
  const double code = s.tileCode(x, y);
  if (code == 0) {
    context::ReportNotice(world, context::Message::areaAlreadyClear);
    return false;
  }
  const core::Kind kind = core::KindOf(code);
  if (code == 7) s.roadDemolished = 1;
  if (code > 80 && code < 90) s.farmCount -= 1;
  context::ReportSound(world, "sound4.wav");
  context::ReportWalkersRemoved(world);
  ClearServiceLayers(s, kind);
  ClearBuilding(s, x, y);
  RepairRoadPieces(s, x, y);
  if (s.roadDemolished == 1) {
    CheckRoadAccess(world);
    s.roadDemolished = 0;
  }
  return true;
}

}  // namespace construction
