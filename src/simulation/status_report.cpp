#include "simulation/status_report.h"

#include "context/report.h"
#include "simulation/coverage.h"
#include "simulation/history.h"

namespace simulation {

namespace {

// The housing of every residence follows the new rate at once; the map shows it only in the normal view,
// an access view keeps its colours until it is applied again.
void TaxRateChanged(context::World& world) {
  context::ReportTaxRate(world);
  RecomputeHousingAndLevels(world.state);
  if (world.state.viewMode == 0) context::ReportRedraw(world, context::TallPass::kPlain, 30);
}

}  // namespace

void BringStatusUpToDate(context::World& world) {
  context::ReportSound(world, "sound1.wav");
  WriteHistoryColumn(world);
  ComputeRatings(world.state);
}

void LowerTaxRate(context::World& world) {
  core::GameState& s = world.state;
  s.taxRate -= 5;
  if (s.taxRate <= -5) s.taxRate = 0;
  TaxRateChanged(world);
}

void RaiseTaxRate(context::World& world) {
  core::GameState& s = world.state;
  s.taxRate += 5;
  if (s.taxRate >= 35) s.taxRate = 30;
  TaxRateChanged(world);
}

}  // namespace simulation
