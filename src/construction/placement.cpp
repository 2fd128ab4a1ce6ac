/*
 * Places a building or a road tile after two checks, each refusal reporting its own notice: the
 * footprint must be free and inside the map, and a kind that needs a road must touch one. On
 * success it plays a sound, takes a fresh id and writes every footprint tile from the catalogue's
 * look and code. The price goes into both `gold` and the month's construction spending. A road
 * takes its own path, which flags its tile for redraw and then chooses its pieces and its
 * neighbours' pieces.
 */
#include "construction/placement.h"

#include <algorithm>
#include <cstdint>

#include "construction/road_access.h"
#include "construction/road_pieces.h"
#include "construction/tile_writes.h"
#include "context/report.h"

namespace construction {

namespace {

// One id per building, also per road tile; ids only grow, so a removed building's id never comes back.
std::uint32_t TakeBuildingId(core::GameState& s) {
  const double next = s.nextBuildingId;
  // The counter must be a whole number in [1, 4e9). For example, 0 or 2.5 fails, and so does any
  // value that does not survive a round trip through uint32.
  if (!(next >= 1 && next < 4e9) || next != static_cast<double>(static_cast<std::uint32_t>(next))) {
    // Only a damaged saved game gets here; carrying on above every id on the map keeps ids unique.
    std::uint32_t highest = 0;
    for (std::uint32_t id : s.buildingId.cells) highest = id > highest ? id : highest;
    // Capped at 4e9 - 1 so the value passes the check above; a map with no ids gives 1.
    s.nextBuildingId = std::min(static_cast<double>(highest) + 1, 4e9 - 1);
  }
  const auto id = static_cast<std::uint32_t>(static_cast<double>(s.nextBuildingId));
  s.nextBuildingId += 1;
  return id;
}

// The same price is both spent and counted, so the month's construction total follows every
// payment.
void Pay(core::GameState& s, core::Kind kind) {
  s.gold -= core::Price(kind);
  s.monthlyConstruction += core::Price(kind);
}

void WriteTile(core::GameState& s, core::Kind kind, int x, int y, int dx, int dy, std::uint32_t id) {
  const core::TileLook look = core::PlacementLook(kind, dx, dy);
  SetPicture(s, x + dx, y + dy, look.picture);
  s.drawOnTop(x + dx, y + dy) = look.drawOnTop;
  s.buildingId(x + dx, y + dy) = id;
  s.tileCode(x + dx, y + dy) = core::CodeOf(kind, dx, dy);
}

void PlaceRoad(core::GameState& s, int x, int y) {
  SetPicture(s, x, y, 1);
  Pay(s, core::Kind::road);
  s.tileCode(x, y) = 7;
  s.drawOnTop(x, y) = 0;
  s.redrawFlag(x, y) = 1;
  s.buildingId(x, y) = TakeBuildingId(s);
  // Called last, once the tile is code 7 with straight piece 1; a road with no road beside it
  // keeps that piece.
  ChooseRoadPieces(s, x, y);
}

}  // namespace

// Any non-zero code blocks the tile. With side 2 at (30, 30), tiles up to (31, 31) are tested, and
// one outside the grid refuses the whole footprint.
bool FootprintOccupied(const core::GameState& s, int x, int y, int side) {
  for (int dx = 0; dx < side; ++dx)
    for (int dy = 0; dy < side; ++dy)
      if (!core::TileGrid<core::Number>::Contains(x + dx, y + dy) || s.tileCode(x + dx, y + dy) != 0)
        return true;
  return false;
}

bool PlaceBuilding(context::World& world, core::Kind kind, int x, int y) {
  core::GameState& s = world.state;
  // The empty kind is refused with no notice.
  if (kind == core::Kind::empty) return false;
  const int side = core::Footprint(kind);
  if (FootprintOccupied(s, x, y, side)) {
    context::ReportNotice(world, context::Message::areaNotEmpty);
    return false;
  }
  if (!HasRoadContact(s, kind, x, y)) {
    context::ReportNotice(world, context::Message::mustBeNearRoad);
    return false;
  }
  context::ReportSound(world, "sound3.wav");
  if (kind == core::Kind::road) {
    PlaceRoad(s, x, y);
    return true;
  }
  const std::uint32_t id = TakeBuildingId(s);
  for (int dx = 0; dx < side; ++dx)
    for (int dy = 0; dy < side; ++dy) WriteTile(s, kind, x, y, dx, dy, id);
  Pay(s, kind);
  if (kind == core::Kind::farm) s.farmCount += 1;
  return true;
}

}  // namespace construction
