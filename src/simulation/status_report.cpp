#include "simulation/status_report.h"

#include <algorithm>
#include <string>

#include "context/report.h"
#include "core/number_format.h"
#include "simulation/coverage.h"
#include "simulation/history.h"
#include "simulation/view_modes.h"

namespace simulation {

namespace {

// "3/1716"; a month before January belongs to the year before ("12/1715" for month 0).
std::string MonthLabel(int month, int year) {
  if (month <= 0) {
    month += 12;
    year -= 1;
  }
  return std::to_string(month) + "/" + std::to_string(year);
}

void ShowTaxRate(context::Game& game) {
  game.controls.showtaxrate->caption = core::FormatNumber(game.state.taxRate);
}

// The housing of every residence follows the new rate at once; the map shows it only in the normal view,
// an access view keeps its colours until it is applied again.
void TaxRateChanged(context::Game& game) {
  ShowTaxRate(game);
  RecomputeHousingAndLevels(game.state);
  if (game.state.viewMode == 0) context::ReportRedraw(game, context::TallPass::kPlain, 30);
}

}  // namespace

void FillStatusColumns(context::Game& game) {
  const core::GameState& s = game.state;
  context::Controls& c = game.controls;
  const int current = static_cast<int>(s.historyColumn);
  const int month = static_cast<int>(s.currentMonth);
  const int year = game.session.currentYear;
  // Until the fourth month the report fills from the left and leaves the columns on the right alone.
  const int filled = std::clamp(current, 0, 4);
  for (int col = 1; col <= filled; ++col) {
    const int back = filled - col;  // months before the current one
    const auto i = static_cast<std::size_t>(col - 1);
    c.monlbl[i]->caption = MonthLabel(month - back, year);
    for (int row = 1; row <= 14; ++row)
      c.stlbl[i][static_cast<std::size_t>(row - 1)]->caption =
          core::FormatNumber(s.history(current - back, row));
  }
}

void OpenStatusReport(context::Game& game) {
  context::ReportSound(game, "sound1.wav");
  ShowTaxRate(game);
  WriteHistoryColumn(game);
  FillStatusColumns(game);
  ComputeRatings(game.state);
  shell::Widget& report = *game.controls.statusframe;
  report.x = 75;
  report.y = 85;
  report.visible = true;
  game.controls.Frame13->visible = false;
}

void CloseStatusReport(context::Game& game) {
  game.controls.statusframe->visible = false;
  if (game.state.viewMode != 0) ShowViewLegend(game);
}

void LowerTaxRate(context::Game& game) {
  core::GameState& s = game.state;
  s.taxRate -= 5;
  if (s.taxRate <= -5) s.taxRate = 0;
  TaxRateChanged(game);
}

void RaiseTaxRate(context::Game& game) {
  core::GameState& s = game.state;
  s.taxRate += 5;
  if (s.taxRate >= 35) s.taxRate = 30;
  TaxRateChanged(game);
}

}  // namespace simulation
