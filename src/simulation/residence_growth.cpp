#include "simulation/residence_growth.h"

#include <initializer_list>
#include <iterator>
#include <utility>

#include "simulation/housing_rule.h"

namespace simulation {

namespace {

// The housing every tile of a residence must pass for a house or an apartment.
double LevelBar(core::ResidenceLevel level) {
  return level == core::ResidenceLevel::apartment ? 9 : 4;
}

// The services in the order of the information tool's lines, with the need each one meets.
struct ServiceNeed {
  int service;
  core::GrowthNeed need;
};
constexpr ServiceNeed kServiceNeeds[] = {{core::serviceMarket, core::GrowthNeed::market},
                                         {core::serviceChurch, core::GrowthNeed::church},
                                         {core::serviceSchool, core::GrowthNeed::school},
                                         {core::serviceDoctor, core::GrowthNeed::doctor},
                                         {core::serviceTavern, core::GrowthNeed::tavern}};
static_assert(std::size(kServiceNeeds) == core::serviceCount, "a need for every service");

// What holds the tile at (x, y) at or below `bar`, read from what the housing step made its housing of.
core::GrowthNeed TileNeed(const core::GameState& s, int x, int y, double bar) {
  if (s.tileHousing(x, y) > bar) return core::GrowthNeed::none;
  if (HousingOfServices(s.tileServiceCount(x, y), TaxFactor(s)) > bar)
    return Famine(s) ? core::GrowthNeed::food : core::GrowthNeed::housing;
  for (const ServiceNeed& n : kServiceNeeds)
    if (s.serviceAccess[n.service](x, y) == 0) return n.need;
  return core::GrowthNeed::housing;
}

}  // namespace

core::GrowthNeed GrowthNeedFor(const core::GameState& s, int originX, int originY,
                               core::ResidenceLevel level) {
  if (level == core::ResidenceLevel::tent) return core::GrowthNeed::none;
  const double bar = LevelBar(level);
  for (const auto& [dx, dy] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}}) {
    const core::GrowthNeed need = TileNeed(s, originX + dx, originY + dy, bar);
    if (need != core::GrowthNeed::none) return need;
  }
  return core::GrowthNeed::none;
}

}  // namespace simulation
