#include "construction/tile_info.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/catalogue.h"
#include "core/int_math.h"
#include "simulation/crops.h"
#include "simulation/residence_growth.h"

namespace construction {

namespace {

// The origin of the residence a tile with a residence code belongs to.
struct Origin {
  int x, y;
};
Origin OriginOf(const core::GameState& s, int x, int y) {
  const int offset = static_cast<int>(s.tileCode(x, y)) - core::OriginCode(core::Kind::residence);
  return {x - offset % 2, y - offset / 2};  // offset 0 origin, 1 +x, 2 +y, 3 +x+y
}

// The level a residence tile shows. In an access view its picture is a colour, not a level; the panel
// then names the level the normal view will give it back: the highest whose needs are all met.
core::ResidenceLevel LevelAt(const core::GameState& s, int x, int y, Origin o) {
  if (auto level = core::LevelOfPicture(s.tilePicture(x, y))) return *level;
  for (core::ResidenceLevel level : {core::ResidenceLevel::apartment, core::ResidenceLevel::house})
    if (simulation::GrowthNeedFor(s, o.x, o.y, level) == core::GrowthNeed::none) return level;
  return core::ResidenceLevel::tent;
}

// The housing of a whole house or apartment: every tile nearby that carries the clicked tile's id.
double HousingOfBuilding(core::GameState& s, int x, int y) {
  s.housingSum = 0;
  for (int dx = -2; dx <= 2; ++dx)
    for (int dy = -2; dy <= 2; ++dy)
      if (s.buildingId(x + dx, y + dy) == s.buildingId(x, y)) s.housingSum += s.tileHousing(x + dx, y + dy);
  return s.housingSum;
}

}  // namespace

context::TileDescription DescribeTile(context::World& world, int x, int y) {
  core::GameState& s = world.state;
  const double code = s.tileCode(x, y);
  context::TileDescription d;
  d.code = code;
  if (core::KindOf(code) == core::Kind::empty) {
    // One fertility for the whole map; the farm's year comes from the harvest rule itself.
    const double fertility = world.session.landFertility;
    d.land = context::TileDescription::Land{fertility, simulation::FarmYearsHarvest(fertility)};
  }
  if (core::KindOf(code) != core::Kind::residence) {
    d.access.fill(context::Access::none);
    return d;
  }
  // A tent shows its own tile; a house or apartment the sum over its four tiles.
  const Origin origin = OriginOf(s, x, y);
  const core::ResidenceLevel level = LevelAt(s, x, y, origin);
  d.residenceLevel = static_cast<int>(level);
  d.housing = core::Int(level == core::ResidenceLevel::tent ? double{s.tileHousing(x, y)}
                                                            : HousingOfBuilding(s, x, y));
  // Access in the service order k = 1 market, 2 school, 3 tavern, 4 church, 5 doctor.
  d.areas = 0;
  for (int k = 1; k <= core::serviceCount; ++k) {
    d.access[k - 1] = s.serviceAccess[k](x, y) == 1 ? context::Access::yes : context::Access::no;
    d.areas += core::EffectArea(s, k)(x, y) == 1 ? 1 : 0;
  }
  if (level != core::ResidenceLevel::apartment) {
    const auto next = static_cast<core::ResidenceLevel>(static_cast<int>(level) + 1);
    d.growthNeed = simulation::GrowthNeedFor(s, origin.x, origin.y, next);
  }
  return d;
}

}  // namespace construction
