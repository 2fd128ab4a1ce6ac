#pragma once
// What the status report asks of the rules: the current month's statistics, and the tax rate the player
// sets there.
#include "context/game.h"

namespace simulation {

// "STATUS" in the side panel: a click, the current month's column of `history` written from the state
// and the ratings recomputed, so that the report shows the month as it stands.
void BringStatusUpToDate(context::Game& game);

// "<" and ">" of the report: the tax rate in steps of 5 within 0..30; the housing follows at once.
void LowerTaxRate(context::Game& game);
void RaiseTaxRate(context::Game& game);

}  // namespace simulation
