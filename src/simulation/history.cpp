/*
 * Writes one month's column of the history table from the game state. Net immigration is the
 * change from the previous column's population, and the cost rows are stored negated.
 */
#include "simulation/history.h"

#include "core/catalogue.h"
#include "core/int_math.h"

namespace simulation {

void WriteHistoryColumn(context::World& world) {
  core::GameState& s = world.state;
  const int c = static_cast<int>(s.historyColumn);
  core::HistoryTable& h = s.history;
  h(c, 1) = s.population;
  h(c, 2) = s.population - h(c - 1, 1);
  h(c, 3) = core::IntOfSum(s.taxesThisMonth);
  h(c, 4) = 0 - core::IntOfSum(s.maintenanceThisMonth);
  h(c, 5) = 0 - s.monthlyConstruction;
  h(c, 6) = core::IntOfSum(s.taxesThisMonth - s.maintenanceThisMonth - s.monthlyConstruction);
  // Food production is one month's share of the yearly farm yield: fertility times farmFoodPerYear
  // times farms, divided by 12.
  h(c, 7) = core::Int(world.session.landFertility * core::farmFoodPerYear * s.farmCount / 12);
  h(c, 8) = 0 - core::Int(s.population / 4);
  h(c, 9) = core::Int(s.foodStored);
  h(c, 10) = s.marketRating;
  h(c, 11) = s.educationRating;
  h(c, 12) = s.religionRating;
  h(c, 13) = s.healthRating;
  h(c, 14) = s.recreationRating;
}

}  // namespace simulation
