#pragma once
// A game window whose record starts as a new game does, on an empty board, for the rules of the monthly
// tick and the town's events. Each test sets only the few values its rule reads.
#include <memory>
#include <vector>

#include "core/catalogue.h"
#include "setup/new_game.h"
#include "simulation/monthly_tick.h"
#include "support/game_window_fixture.h"
#include "support/report.h"

namespace tick_test {

struct Settlement : test_support::GameWindow {
  core::GameState& s = game.state;

  explicit Settlement(int gameMode = core::kOpenPlayMode) {
    setup::ResetGameRecord(s);
    session.gameMode = gameMode;
    session.currentYear = 1715;
    session.landFertility = 1;
    session.soundEffectsOn = 1;
    s.gold = 1000;
    s.tallTileWidth = 64, s.tallTileHeight = 64, s.tallOffsetY = 16, s.boardSize = 31;
    // The tests call the tick themselves, one second at a time.
    game.controls.Timer2->SetEnabled(false);
  }

  void Ticks(int n) {
    for (int i = 0; i < n; ++i) Tick();
  }
  // One tick, and what it reported shown as the window shows it, and kept in `reported`.
  void Tick() {
    simulation::MonthlyTick(game);
    Show();
  }
  // What the rules reported shown as the window shows it after a handler, and kept in `reported`.
  void Show() { test_support::ShowAndKeep(game, reported); }
  context::Report reported;
  // Runs ticks until the next month end has happened (the tick that starts the new month included).
  void ToMonthEnd() {
    const double month = s.currentMonth;
    for (int i = 0; i < 100 && s.currentMonth == month; ++i) Tick();
  }
  // The next tick closes the month.
  void AtMonthEnd() { s.monthTick = s.ticksPerMonth; }

  // The last notice and information text the rules reported.
  std::string Notice() const { return test_support::LastReported(reported, context::EventKind::notice); }
  std::string Information() const {
    return test_support::LastReported(reported, context::EventKind::information);
  }
  bool InformationShown() const { return !Information().empty(); }
  // The values of the events of one kind (population, date's month, tax rate ...), in the order reported.
  std::vector<double> Reported(context::EventKind kind) const {
    std::vector<double> values;
    for (const context::Event& e : reported)
      if (e.kind == kind) values.push_back(e.value);
    return values;
  }
};

inline std::unique_ptr<Settlement> MakeSettlement(int gameMode = core::kOpenPlayMode) {
  return std::make_unique<Settlement>(gameMode);
}

// A building written straight into the grids: `code` at its origin and the catalogue's codes on its
// other tiles, all with one id.
inline void PutBuilding(core::GameState& s, core::Kind kind, int x, int y, std::uint32_t id) {
  const int side = core::Footprint(kind);
  for (int dx = 0; dx < side; ++dx)
    for (int dy = 0; dy < side; ++dy) {
      s.tileCode(x + dx, y + dy) = core::CodeOf(kind, dx, dy);
      s.buildingId(x + dx, y + dy) = id;
      s.tilePicture(x + dx, y + dy) = core::PlacementLook(kind, dx, dy).picture;
      s.drawOnTop(x + dx, y + dy) = core::PlacementLook(kind, dx, dy).drawOnTop;
    }
}

}  // namespace tick_test
