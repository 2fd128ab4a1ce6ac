#pragma once
// The status report: the last four months of the history table, and the tax rate the player sets there.
#include "context/game.h"

namespace simulation {

// Fills the report's columns from `history`: the current month in the rightmost filled column, up to three
// months before it on its left. Columns the history does not reach yet keep what they showed.
void FillStatusColumns(context::Game& game);

// "STATUS" in the side panel: brings the current month's column up to date and shows the report.
void OpenStatusReport(context::Game& game);
// "X" of the report: hides it, and gives an access view its legend back.
void CloseStatusReport(context::Game& game);

// "<" and ">" of the report: the tax rate in steps of 5 within 0..30; the housing follows at once.
void LowerTaxRate(context::Game& game);
void RaiseTaxRate(context::Game& game);

}  // namespace simulation
