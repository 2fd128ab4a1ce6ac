#pragma once
// The tick of one second (Timer2): unlocks, growth, farm crops, the month end, taxes and maintenance,
// the history, the status report, the ratings, and at a year's end the autosave.
#include <optional>

#include "context/world.h"
#include "core/catalogue.h"
#include "core/game_state.h"

namespace simulation {

// Timer2, every 1000 ms.
void MonthlyTick(context::World& world);

// One step of the population towards housingCapacity: a fifth of the gap, at least one person while the
// gap is small, never above the capacity; a fall of the capacity takes effect at once.
void GrowPopulation(core::GameState& s);

// This tick's share of the month's maintenance and taxes, booked to the month's sums and the treasury.
void BookTickEconomy(core::GameState& s);

// The population at which the town unlocks `tool` (church, school, doctor, tavern): none for a tool that
// is never locked, and in the demonstration, where nothing unlocks.
std::optional<double> UnlockPopulation(const core::Session& session, core::Tool tool);

// Monthly maintenance of every building on the map, each counted once at its origin tile.
double MaintenanceBill(const core::GameState& s);

}  // namespace simulation
