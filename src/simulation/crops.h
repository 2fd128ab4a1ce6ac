#pragma once
// The farm fields' crops: sown at the month's first tick, sprouting from a third of the month, ripe from
// two thirds, while the farm animation runs; sown land all month while it is off. The monthly tick grows
// them, the normal view shows them, and the preferences switch the animation.
#include "context/world.h"
#include "core/game_state.h"

namespace simulation {

// A farm brings in this much food a year on land of fertility 1, in one harvest at each month's end.
inline constexpr double kFarmFoodPerYear = 400;
inline constexpr int kHarvestsPerYear = 12;

// The food `farms` farms bring in at a month's end on land of `fertility`.
double MonthsHarvest(double fertility, double farms);
// The food one farm brings in over a year of month ends on land of `fertility`.
double FarmYearsHarvest(double fertility);

// The crop picture a farm field shows at this point of the month (`monthTick`).
int CropPicture(const core::GameState& s);

// The tick's part: at the first tick, at a third and at two thirds of the month every farm tile gets its
// crop's picture, and the map shows it at once in the normal view (an access view keeps its grey until
// it is applied again).
void GrowCrops(context::World& world);

// The "Farm animation" switch: on waits for the next crop stage of the monthly tick; off shows every
// field that has grown as sown land at once. Any other value stays as it is.
void SwitchFarmAnimation(context::World& world);

}  // namespace simulation
