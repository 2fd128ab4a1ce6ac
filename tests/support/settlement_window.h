#pragma once
// A new game's record on an empty board in a real game window, for what the window makes of the tick's
// and the missions' rules: the timers that run them, the top bar, the way back to the front end. The
// simulation tick is left to the test: it runs it itself, or starts its timer.
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "render/texts.h"
#include "simulation/monthly_tick.h"
#include "support/game_window_fixture.h"
#include "support/starting_state.h"
#include "support/temp_files.h"
#include "support/test_world.h"

namespace test_support {

struct SettlementWindow : GameWindow {
  core::GameState& s = game.state;

  explicit SettlementWindow(int gameMode = core::kOpenPlayMode) {
    NewGameRecord(session, s, gameMode);
    game.controls.Timer2->SetEnabled(false);
  }

  // One tick, and what it reported shown as the window shows it, and kept in `reported`.
  void Tick() {
    simulation::MonthlyTick(game);
    Show();
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) Tick();
  }
  // The next tick closes the month.
  void AtMonthEnd() { s.monthTick = s.ticksPerMonth; }
  void Show() { ShowAndKeep(game, reported); }
  context::Report reported;
};

// A campaign mission or puzzle in the window, whose program folder is a test folder of its own.
struct MissionWindow : SettlementWindow {
  std::filesystem::path folder;

  MissionWindow(int gameMode, int year, std::filesystem::path dataFolder)
      : SettlementWindow(gameMode), folder(std::move(dataFolder)) {
    session.currentYear = year;
    std::filesystem::create_directories(folder);
    game.dataFolder = folder.string();
  }

  // The words of the result the mission has come to, or "" while it goes on.
  std::string Result() const { return std::string(render::ResultText(game.result)); }
  bool Exists(const std::string& name) const { return std::filesystem::exists(folder / name); }
  std::string Progress() const { return Slurp(folder / "config.dat"); }
};

inline std::unique_ptr<MissionWindow> MakeMissionWindow(int gameMode, int year,
                                                        std::filesystem::path folder) {
  return std::make_unique<MissionWindow>(gameMode, year, std::move(folder));
}

}  // namespace test_support
