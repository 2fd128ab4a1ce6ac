#pragma once
// What happens to a town besides its steady economy: the king's deliveries, low food and famine, the
// earthquake and its casualty report, the theft. Most are tied to one campaign mission.
#include "context/world.h"

namespace simulation {

// Month end, after the harvest: food (and in the later missions gold) from the king.
void DeliverKingsGifts(context::World& world);

// Month end, after the people have eaten: the low-food warning, and the famine that caps every
// residence at a tent while the store is empty (and lifts the cap again once there is food).
void SwitchFamine(context::World& world);

// Month end: in the earthquake mission, every March shakes the map and then pulls buildings down.
void StartEarthquake(context::World& world);

// Timer12, every 30 ms while the earth shakes: moves the map left and back; after 60 steps the
// destruction, the recomputation of the town and its repaint.
void EarthquakeStep(context::World& world);

// The tick after an earthquake: how many people died, once the growth step has cut the population.
void ReportQuakeCasualties(context::World& world);

// Month end: in the theft mission, a quarter of the treasury goes in February 1718.
void StealFromTreasury(context::World& world);

}  // namespace simulation
