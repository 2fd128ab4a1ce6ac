#include "simulation/status_report.h"

#include "context/report.h"
#include "simulation/coverage.h"
#include "simulation/history.h"

namespace simulation {

namespace {

// The housing of every residence follows the new rate at once; the map shows it only in the normal view,
// an access view keeps its colours until it is applied again.
void TaxRateChanged(context::Game& game) {
  context::ReportTaxRate(game);
  RecomputeHousingAndLevels(game.state);
  if (game.state.viewMode == 0) context::ReportRedraw(game, context::TallPass::kPlain, 30);
}

}  // namespace

void BringStatusUpToDate(context::Game& game) {
  context::ReportSound(game, "sound1.wav");
  WriteHistoryColumn(game);
  ComputeRatings(game.state);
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
