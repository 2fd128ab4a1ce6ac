/*
 * Applies the events that change a town besides its steady economy: the king's gifts, famine, the
 * earthquake and the theft. The gifts, earthquake and theft check gameMode (and the month or year)
 * themselves. The earthquake spans several calls: StartEarthquake resets its counters and starts
 * the timer, EarthquakeStep shakes and then destroys and recomputes, and ReportQuakeCasualties
 * reports on a later tick through quakeReportPending and populationBeforeQuake.
 */
#include "simulation/events.h"

#include "context/report.h"
#include "core/catalogue.h"
#include "core/int_math.h"
#include "core/number_format.h"
#include "core/random.h"
#include "simulation/coverage.h"

namespace simulation {

namespace {

constexpr int kTheftMission = 2;
constexpr int kTheftYear = 1718;
constexpr int kTheftMonth = 2;
constexpr int kEarthquakeMission = 3;
constexpr int kEarthquakeMonth = 3;
constexpr int kShakeSteps = 60;
constexpr int kShakePixels = 32;

// recompute lasts for one call only: SwitchFamine sets it when the store empties or refills,
// rebuilds housing and levels, then settles to famine or none.
enum class FamineState { none = 0, recompute = 1, famine = 2 };

// Destroys one tile of a falling building, leaving bare ground to be repainted.
void Flatten(core::GameState& s, int x, int y) {
  s.tileCode(x, y) = 0;
  s.drawOnTop(x, y) = 0;
  s.tilePicture(x, y) = 0;
  s.redrawFlag(x, y) = 1;
}

// Zeroes one service's road reach and access over the 31 x 31 town, so the full recomputation
// after the quake rebuilds them from scratch; UpdateServiceAccess never clears a flag itself.
void ClearServiceAccess(core::GameState& s, int k) {
  for (int x = 0; x <= 30; ++x)
    for (int y = 0; y <= 30; ++y) {
      s.roadReach[k](x, y) = 0;
      s.serviceAccess[k](x, y) = 0;
    }
}

// One pass over the town in scan order; each standing building tile gets its own one-in-ten draw, and a
// tile that falls takes the rest of its building (within the 3 x 3 block around it) along.
void CollapseBuildings(context::World& world) {
  core::GameState& s = world.state;
  for (int y = 0; y <= 30; ++y)
    for (int x = 0; x <= 30; ++x) {
      const double code = s.tileCode(x, y);
      const core::Kind kind = core::KindOf(code);
      if (kind == core::Kind::road || kind == core::Kind::farm) continue;
      const int k = core::ServiceOf(kind);
      // This runs before the empty-tile check and the draw, so a service building's access is
      // dropped whether or not the tile falls.
      if (k != 0) ClearServiceAccess(s, k);
      if (code == 0) continue;
      const int d = static_cast<int>(core::Int(core::Draw(world.random) * 10 + 1));
      if (d != 1) continue;
      // The id limits the 3 x 3 sweep to tiles of the same building; a building reaching past that
      // block keeps its farther tiles unless they draw a fall themselves.
      const std::uint32_t id = s.buildingId(x, y);
      Flatten(s, x, y);
      for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
          if (s.buildingId(x + dx, y + dy) == id) Flatten(s, x + dx, y + dy);
    }
}

}  // namespace

void DeliverKingsGifts(context::World& world) {
  core::GameState& s = world.state;
  const int mode = world.session.gameMode;
  if (mode == 4 || mode == 5) {
    s.foodStored += 100;
    context::ReportNotice(world, context::Message::kingSentFood);
  }
  if (mode == 7 || mode == 8) {
    s.foodStored += 200;
    s.gold += 150;
    context::ReportNotice(world, context::Message::kingSentFoodAndGold);
  }
}

void SwitchFamine(context::World& world) {
  core::GameState& s = world.state;
  // Example: a population of 800 with 50 food gives 50 < 100, so the warning shows; an empty store
  // gives only the famine notice below.
  if (s.foodStored > 0 && s.foodStored < s.population / 8)
    context::ReportNotice(world, context::Message::foodSupplyLow);
  if (s.foodStored <= 0 && s.famineState == static_cast<int>(FamineState::none)) {
    s.famineState = static_cast<int>(FamineState::recompute);
    context::ReportNotice(world, context::Message::famineStarted);
  }
  if (s.foodStored > 0 && s.famineState == static_cast<int>(FamineState::famine))
    s.famineState = static_cast<int>(FamineState::recompute);
  if (s.famineState != static_cast<int>(FamineState::recompute)) return;
  RecomputeHousingAndLevels(s);
  if (s.viewMode == 0) context::ReportRedraw(world, context::TallPass::kPlain, 30);
  s.famineState = static_cast<int>(s.foodStored <= 0 ? FamineState::famine : FamineState::none);
}

void StartEarthquake(context::World& world) {
  core::GameState& s = world.state;
  if (s.currentMonth != kEarthquakeMonth || world.session.gameMode != kEarthquakeMission) return;
  s.quakeShakePhase = 0;
  s.quakeTicks = 0;
  // ReportQuakeCasualties subtracts the population after the growth step from this value.
  s.populationBeforeQuake = s.population;
  context::ReportTimer(world, context::GameTimer::earthquake, true);
  context::ReportNotice(world, context::Message::earthquake);
}

void EarthquakeStep(context::World& world) {
  core::GameState& s = world.state;
  // Phase 0 shifts the map by -32 pixels and phase 1 by +32, so it moves left and back on
  // alternate steps.
  context::ReportMapShaken(world, s.quakeShakePhase == 0 ? -kShakePixels : kShakePixels);
  s.quakeShakePhase += 1;
  s.quakeTicks += 1;
  if (s.quakeShakePhase == 2) s.quakeShakePhase = 0;
  // Steps 1 to 59 only shake; the 60th collapses buildings, rebuilds coverage and stops the timer.
  if (s.quakeTicks < kShakeSteps) return;

  CollapseBuildings(world);
  // Full mode because the collapse cleared access flags across whole services, which the quick
  // path for a single residence would not rebuild.
  RecomputeCoverage(s, AccessMode::Full);
  for (int x = 0; x <= 30; ++x)
    for (int y = 0; y <= 30; ++y) s.redrawFlag(x, y) = 1;
  context::ReportRedraw(world, context::TallPass::kAfterConstruction, 30);
  s.quakeReportPending = 1;
  s.quakeTicks = 0;
  context::ReportTimer(world, context::GameTimer::earthquake, false);
}

void ReportQuakeCasualties(context::World& world) {
  core::GameState& s = world.state;
  if (s.quakeReportPending != 1) return;
  context::ReportInformation(world, context::Message::earthquakeCasualties,
                             s.populationBeforeQuake - s.population);
  s.quakeReportPending = 0;
}

void StealFromTreasury(context::World& world) {
  core::GameState& s = world.state;
  if (world.session.currentYear != kTheftYear || world.session.gameMode != kTheftMission ||
      s.currentMonth != kTheftMonth)
    return;
  // Both the reported quarter and the remaining three quarters are taken from the gold before the
  // theft.
  context::ReportInformation(world, context::Message::theft, core::Int(0.25 * s.gold));
  s.gold = core::Int(0.75 * s.gold);
}

}  // namespace simulation
