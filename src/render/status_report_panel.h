#pragma once
// The status report panel `statusframe`: the last four months of the history table and the tax rate.
#include "context/game.h"

namespace render {

// Fills the report's columns from `history`: the current month in the rightmost filled column, up to three
// months before it on its left. Columns the history does not reach yet keep what they showed.
void FillStatusColumns(context::Game& game);

// The tax rate as the report shows it.
void ShowTaxRate(context::Game& game, double rate);

// "STATUS" in the side panel: brings the current month's column up to date and shows the report at
// (75, 85) over the legend.
void OpenStatusReport(context::Game& game);
// "X" of the report: hides it, and gives an access view its legend back.
void CloseStatusReport(context::Game& game);

}  // namespace render
