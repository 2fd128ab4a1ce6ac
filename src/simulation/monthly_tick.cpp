/*
 * Runs the once-a-second simulation tick: building unlocks by population, population and crop
 * growth, and the month end once monthTick reaches ticksPerMonth. It then books this tick's taxes
 * and maintenance, rewrites the current history column and recomputes the ratings. EndMonth
 * advances the date, clears the month's sums, and applies harvest, gifts, consumption and events
 * before the mission goals are checked. The month end runs before booking, so the new month's sums
 * start from zero with this tick's share. The new-year autosave comes last.
 */
#include "simulation/monthly_tick.h"

#include <string_view>

#include "context/report.h"
#include "core/catalogue.h"
#include "core/int_math.h"
#include "missions/campaign.h"
#include "missions/goal_check.h"
#include "simulation/autosave.h"
#include "simulation/coverage.h"
#include "simulation/crops.h"
#include "simulation/events.h"
#include "simulation/history.h"

namespace simulation {

namespace {

// The month the history wraps at: month 43 is written to column 4 from its second tick on.
constexpr int kHistoryWrapColumn = 43;
constexpr int kHistoryFirstReusedColumn = 4;

struct Unlock {
  double threshold;
  core::Tool tool;
  int entry;                 // index of `buildingUnlocked` that the saved game keeps it in
  context::Message message;  // what the information box says of it
};

// In this order: when growth crosses two thresholds at once, both unlock and the box shows the later.
constexpr Unlock kUnlocks[] = {
    {100, core::Tool::church, 1, context::Message::churchUnlocked},
    {250, core::Tool::school, 2, context::Message::schoolUnlocked},
    {500, core::Tool::doctor, 3, context::Message::doctorUnlocked},
    {1000, core::Tool::tavern, 4, context::Message::tavernUnlocked},
};

// Only the tools of kUnlocks are asked here, so the default branch stands for the tavern.
bool Unlocked(const core::GameState& s, core::Tool tool) {
  switch (tool) {
    case core::Tool::church:
      return s.churchUnlocked != 0;
    case core::Tool::school:
      return s.schoolUnlocked != 0;
    case core::Tool::doctor:
      return s.doctorUnlocked != 0;
    default:
      return s.tavernUnlocked != 0;
  }
}

void SetUnlocked(core::GameState& s, core::Tool tool) {
  switch (tool) {
    case core::Tool::church:
      s.churchUnlocked = 1;
      break;
    case core::Tool::school:
      s.schoolUnlocked = 1;
      break;
    case core::Tool::doctor:
      s.doctorUnlocked = 1;
      break;
    default:
      s.tavernUnlocked = 1;
      break;
  }
}

void UnlockBuildings(context::World& world) {
  if (world.session.gameMode == core::kDemonstrationMode) return;
  core::GameState& s = world.state;
  for (const Unlock& u : kUnlocks) {
    // Tools already unlocked are skipped, so each message is reported once even though this runs
    // every tick.
    if (Unlocked(s, u.tool) || s.population < u.threshold) continue;
    SetUnlocked(s, u.tool);
    s.buildingUnlocked[u.entry] = 1;
    context::ReportInformation(world, u.message);
    context::ReportToolUnlocked(world, static_cast<int>(u.tool));
  }
}

// Returns whether the month that ended was December, so that a new year begins.
bool EndMonth(context::World& world) {
  core::GameState& s = world.state;
  core::Session& se = world.session;
  // A speed chosen mid-month takes effect only here, so a running month keeps its length.
  if (s.gameSpeed != s.ticksPerMonth) s.ticksPerMonth = s.gameSpeed;
  s.historyColumn += 1;
  s.currentMonth += 1;
  const bool newYear = s.currentMonth == 13;
  if (newYear) {
    se.currentYear += 1;
    s.currentMonth = 1;
  }
  context::ReportDate(world);
  s.monthlyConstruction = 0;
  s.maintenanceThisMonth = 0;
  s.taxesThisMonth = 0;
  s.monthTick = 0;

  // Harvest and gifts are added before the town eats a quarter of its population (100 people eat
  // 25). The store never goes below 0, and SwitchFamine reads the result.
  s.foodStored += MonthsHarvest(se.landFertility, s.farmCount);
  DeliverKingsGifts(world);
  s.foodStored = core::Int(s.foodStored - s.population / 4);
  if (s.foodStored < 0) s.foodStored = 0;
  SwitchFamine(world);
  StartEarthquake(world);
  StealFromTreasury(world);
  if (se.gameMode != core::kOpenPlayMode) missions::CheckMissionGoals(world);
  return newYear;
}

}  // namespace

void GrowPopulation(core::GameState& s) {
  const double h = s.housingCapacity;
  double p = s.population;
  if (p < h) {
    // Example: capacity 100 and population 50 grow by 10 to 60. At 95 the fifth is exactly 1, not
    // above 1, so it grows by one to 96. The gap is rechecked after the first step, so a gap of 6
    // gives 1.2 and then 1 more.
    if ((h - p) / 5 > 1) p += (h - p) / 5;
    if ((h - p) / 5 <= 1) p += 1;
    if (p >= h) p = h;
    p = core::Int(p);
  }
  if (p > h) p = core::Int(h);
  s.population = p;
}

std::optional<double> UnlockPopulation(const core::Session& session, core::Tool tool) {
  if (session.gameMode == core::kDemonstrationMode) return std::nullopt;
  for (const Unlock& u : kUnlocks)
    if (u.tool == tool) return u.threshold;
  return std::nullopt;
}

double MaintenanceBill(const core::GameState& s) {
  double bill = 0;
  for (int x = 0; x <= 31; ++x)
    for (int y = 0; y <= 31; ++y) {
      const double code = s.tileCode(x, y);
      // Codes 0 and 7 never add to the bill. Every other building is charged only at its origin
      // tile, so one covering several tiles pays once.
      if (code == 0 || code == 7) continue;
      const core::Kind kind = core::KindOf(code);
      if (code == core::OriginCode(kind)) bill += core::Maintenance(kind);
    }
  return bill;
}

void BookTickEconomy(core::GameState& s) {
  s.maintenanceBill = MaintenanceBill(s);
  // The bill is spread evenly over the month's ticks: a bill of 50 at 25 ticks costs 2 per tick.
  s.tickMaintenance = s.maintenanceBill / s.ticksPerMonth;
  s.maintenanceThisMonth += s.tickMaintenance;
  // Example: 200 people at rate 15 yield 15 · 1000 / 100 = 150 a month, which is 6 per tick at 25
  // ticks.
  s.tickTaxes = (s.taxRate * (5 * s.population) / 100) / s.ticksPerMonth;
  s.taxesThisMonth += s.tickTaxes;
  s.gold = s.gold - s.tickMaintenance + s.tickTaxes;
}

void MonthlyTick(context::World& world) {
  core::GameState& s = world.state;
  // The column wraps from 43 back to 4 before this tick writes it, so columns below 4 are never
  // overwritten by the wrap.
  if (s.historyColumn == kHistoryWrapColumn) s.historyColumn = kHistoryFirstReusedColumn;
  context::ReportPopulation(world);
  UnlockBuildings(world);
  GrowPopulation(s);
  GrowCrops(world);
  // EndMonth runs only when the month's ticks are used up. It resets monthTick to 0, and the
  // increment below makes the new month's first tick count as 1.
  const bool newYear = s.monthTick >= s.ticksPerMonth && EndMonth(world);
  BookTickEconomy(s);
  WriteHistoryColumn(world);
  context::ReportHistoryWritten(world);
  ComputeRatings(s);
  s.monthTick += 1;
  ReportQuakeCasualties(world);
  // The mode changes before the goal check, so the check sees the finished campaign.
  if (world.session.gameMode == missions::kLastMission && s.population >= missions::kLastMissionPopulation) {
    world.session.gameMode = core::kCampaignFinishedMode;
    missions::CheckMissionGoals(world);
  }
  // The year's end is saved once the whole tick is done: the file holds January as it goes on from here.
  if (newYear) AutosaveAtNewYear(world);
}

}  // namespace simulation
