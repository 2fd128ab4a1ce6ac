#pragma once
// What the status report asks of the rules: the current month's statistics, and the tax rate the player
// sets there.
#include "context/world.h"

namespace simulation {

// "STATUS" in the side panel: a click, the current month's column of `history` written from the state
// and the ratings recomputed, so that the report shows the month as it stands.
void BringStatusUpToDate(context::World& world);

// "<" and ">" of the report: the tax rate in steps of 5 within 0..30; the housing follows at once.
void LowerTaxRate(context::World& world);
void RaiseTaxRate(context::World& world);

}  // namespace simulation
