#pragma once
// The rules' world with a record as a new game starts it, on an empty board, for the rules of the monthly
// tick and the town's events. Each test sets only the few values its rule reads, and runs the tick itself.
#include <memory>

#include "core/catalogue.h"
#include "simulation/monthly_tick.h"
#include "support/starting_state.h"
#include "support/test_world.h"

namespace tick_test {

using test_support::PutBuilding;

struct Settlement : test_support::TestWorld {
  explicit Settlement(int gameMode = core::kOpenPlayMode) {
    test_support::NewGameRecord(session, s, gameMode);
  }

  void Ticks(int n) {
    for (int i = 0; i < n; ++i) Tick();
  }
  // One tick (what the window's month timer runs every second), what it reported kept in `reported`.
  void Tick() {
    simulation::MonthlyTick(world);
    Keep();
  }
  // Runs ticks until the next month end has happened (the tick that starts the new month included).
  void ToMonthEnd() {
    const double month = s.currentMonth;
    for (int i = 0; i < 100 && s.currentMonth == month; ++i) Tick();
  }
  // The next tick closes the month.
  void AtMonthEnd() { s.monthTick = s.ticksPerMonth; }
};

inline std::unique_ptr<Settlement> MakeSettlement(int gameMode = core::kOpenPlayMode) {
  return std::make_unique<Settlement>(gameMode);
}

}  // namespace tick_test
