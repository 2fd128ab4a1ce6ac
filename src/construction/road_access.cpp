#include "construction/road_access.h"

#include <array>
#include <utility>

#include "construction/demolition.h"
#include "construction/tile_writes.h"
#include "context/report.h"
#include "simulation/coverage.h"

namespace construction {

namespace {

using Offset = std::pair<int, int>;

// The tiles that share a side with a 2 x 2 footprint, and with a single tile.
constexpr std::array<Offset, 8> kSidesOf2x2{
    {{-1, 0}, {-1, 1}, {0, -1}, {1, -1}, {0, 2}, {1, 2}, {2, 0}, {2, 1}}};
constexpr std::array<Offset, 4> kSidesOf1x1{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

template <std::size_t n>
bool AnyRoad(const core::GameState& s, int x, int y, const std::array<Offset, n>& sides) {
  for (auto [dx, dy] : sides)
    if (IsRoad(s, x + dx, y + dy)) return true;
  return false;
}

// The buildings the check looks at are found by their origin codes; a building that needs a road and
// has none is what both the warning and the removal act on.
bool IsCutOff(const core::GameState& s, int x, int y) {
  const double code = s.tileCode(x, y);
  const core::Kind kind = core::KindOf(code);
  if (!core::NeedsRoad(kind) || code != core::OriginCode(kind)) return false;
  return !HasRoadContact(s, kind, x, y);
}

}  // namespace

bool HasRoadContact(const core::GameState& s, core::Kind kind, int x, int y) {
  if (!core::NeedsRoad(kind)) return true;
  if (core::Footprint(kind) == 2) return AnyRoad(s, x, y, kSidesOf2x2);
  return AnyRoad(s, x, y, kSidesOf1x1);
}

void CheckRoadAccess(context::World& world) {
  for (int x = 0; x <= 30; ++x)
    for (int y = 0; y <= 30; ++y) {
      if (!IsCutOff(world.state, x, y)) continue;
      context::ReportNotice(world, context::Message::roadAccessLost);
      // A warning while the removal is already pending keeps the running wait.
      context::ReportTimer(world, context::GameTimer::roadDeadline, true);
    }
}

void RemoveUnconnectedBuildings(context::World& world) {
  core::GameState& s = world.state;
  for (int x = 0; x <= 30; ++x)
    for (int y = 0; y <= 30; ++y)
      if (IsCutOff(s, x, y)) ClearBuilding(s, x, y);
  simulation::RecomputeHousing(s);
  // In a view mode the map shows access colours; the flagged tiles are repainted by the next redraw.
  if (s.viewMode == 0) context::ReportRedraw(world, context::TallPass::kPlain, 30);
  context::ReportTimer(world, context::GameTimer::roadDeadline, false);
}

}  // namespace construction
