#include "construction/tile_info.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "core/catalogue.h"
#include "core/int_math.h"
#include "core/number_format.h"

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

std::string_view Verdict(int areas) {
  constexpr std::array<std::string_view, 6> verdicts{"Total:Very bad", "Total:Bad",       "Total:Neutral",
                                                     "Total:Good",     "Total:Very good", "Total:Perfect"};
  return verdicts[static_cast<std::size_t>(areas)];
}

}  // namespace

context::TileDescription DescribeTile(core::GameState& s, int x, int y) {
  const double code = s.tileCode(x, y);
  const core::Kind kind = core::KindOf(code);
  const bool residence = kind == core::Kind::residence;

  context::TileDescription d;
  d.housing = "Max. housing:-";
  const core::ResidenceLevel level = residence ? LevelAt(s, x, y) : core::ResidenceLevel::tent;
  d.name = residence ? std::string(core::LevelName(level)) : std::string(core::InfoOf(kind).name);
  d.maintenance = std::string(core::MaintenanceLabel(kind));
  d.effectArea = std::string(core::EffectAreaLabel(kind));

  // Access lines in the service order k = 1 market, 2 school, 3 tavern, 4 church, 5 doctor.
  constexpr std::array<std::string_view, core::serviceCount> titles{
      "Market access:", "School access:", "Tavern access:", "Church access:", "Doctor access:"};
  if (residence) {
    // A tent shows its own tile; a house or apartment the sum over its four tiles.
    const double housing =
        level == core::ResidenceLevel::tent ? double{s.tileHousing(x, y)} : HousingOfBuilding(s, x, y);
    d.housing = "Max. housing:" + core::FormatNumber(core::Int(housing));
    for (int k = 1; k <= core::serviceCount; ++k)
      d.access[k - 1] = std::string(titles[k - 1]) + (s.serviceAccess[k](x, y) == 1 ? "Yes" : "No");
    int areas = 0;
    for (int k = 1; k <= core::serviceCount; ++k) areas += core::EffectArea(s, k)(x, y) == 1 ? 1 : 0;
    d.verdict = std::string(Verdict(areas));
  } else {
    for (int k = 1; k <= core::serviceCount; ++k) d.access[k - 1] = std::string(titles[k - 1]) + "-";
    d.verdict = "Total:-";
  }
  return d;
}

}  // namespace construction
