#pragma once
// The monthly statistics the status report shows: one column of `history` per month.
#include "context/world.h"

namespace simulation {

// Writes rows 1..14 of column `historyColumn` from the state as it stands: population, net immigration,
// taxes, maintenance, construction, net income, food production, consumption and store, the five ratings.
void WriteHistoryColumn(context::World& world);

}  // namespace simulation
