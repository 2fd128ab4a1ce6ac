#include "construction/tile_info.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "core/catalogue.h"
#include "core/int_math.h"

namespace construction {

namespace {

// The level a residence tile shows. In an access view its picture is a colour, not a level; the panel
// then names the level the normal view will give it back, which follows the weakest of its four tiles.
core::ResidenceLevel LevelAt(const core::GameState& s, int x, int y) {
  if (auto level = core::LevelOfPicture(s.tilePicture(x, y))) return *level;
  const int offset = static_cast<int>(s.tileCode(x, y)) - 11;  // 0 origin, 1 +x, 2 +y, 3 +x+y
  const int ox = x - offset % 2, oy = y - offset / 2;
  double weakest = s.tileHousing(ox, oy);
  for (auto [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}})
    weakest = std::fmin(weakest, s.tileHousing(ox + dx, oy + dy));
  if (weakest > 9) return core::ResidenceLevel::apartment;
  if (weakest > 4) return core::ResidenceLevel::house;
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

context::TileDescription DescribeTile(core::GameState& s, int x, int y) {
  const double code = s.tileCode(x, y);
  context::TileDescription d;
  d.code = code;
  if (core::KindOf(code) != core::Kind::residence) {
    d.access.fill(context::Access::none);
    return d;
  }
  // A tent shows its own tile; a house or apartment the sum over its four tiles.
  const core::ResidenceLevel level = LevelAt(s, x, y);
  d.residenceLevel = static_cast<int>(level);
  d.housing = core::Int(level == core::ResidenceLevel::tent ? double{s.tileHousing(x, y)}
                                                            : HousingOfBuilding(s, x, y));
  // Access in the service order k = 1 market, 2 school, 3 tavern, 4 church, 5 doctor.
  d.areas = 0;
  for (int k = 1; k <= core::serviceCount; ++k) {
    d.access[k - 1] = s.serviceAccess[k](x, y) == 1 ? context::Access::yes : context::Access::no;
    d.areas += core::EffectArea(s, k)(x, y) == 1 ? 1 : 0;
  }
  return d;
}

}  // namespace construction
