// The new-year autosave: the month end that turns December into January writes the game to the next
// autosave file; no other month end does, nor the demonstration or a mission judged at that month end.
// A failed write is told on the message bar and the game goes on.
#include "simulation/autosave.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "missions/mission_end.h"
#include "persistence/autosave_files.h"
#include "persistence/game_file.h"
#include "support/temp_files.h"
#include "tick_fixture.h"

namespace {

namespace fs = std::filesystem;
using tick_test::MakeSettlement;
using tick_test::Settlement;

// A settlement with a data folder of its own, one tick before the month end that closes `month`.
std::unique_ptr<Settlement> BeforeMonthEnd(int month, int gameMode = core::kOpenPlayMode) {
  auto t = MakeSettlement(gameMode);
  t->world.dataFolder = test_support::Folder().string();
  t->s.currentMonth = month;
  t->s.gameSpeed = 25;
  t->s.ticksPerMonth = 25;
  t->AtMonthEnd();
  return t;
}

int AutosaveFiles(const Settlement& t) {
  int n = 0;
  for (int slot = 1; slot <= persistence::kAutosaveSlots; ++slot)
    n += fs::exists(persistence::AutosavePath(t.world.dataFolder, slot)) ? 1 : 0;
  return n;
}

TEST(NewYearAutosave, OnlyTheMonthEndThatOpensJanuarySaves) {
  for (int month = 1; month <= 12; ++month) {
    SCOPED_TRACE(month);
    auto t = BeforeMonthEnd(month);
    t->Ticks(1);
    ASSERT_EQ(t->s.currentMonth, month % 12 + 1);
    EXPECT_EQ(AutosaveFiles(*t), month == 12 ? 1 : 0);
  }
}

TEST(NewYearAutosave, TheRestOfJanuaryAndItsOwnEndSaveNothingMore) {
  auto t = BeforeMonthEnd(12);
  t->Ticks(1);
  const fs::path first = persistence::AutosavePath(t->world.dataFolder, 1);
  const std::string newYear = test_support::Slurp(first);
  t->ToMonthEnd();
  ASSERT_EQ(t->s.currentMonth, 2);
  EXPECT_EQ(AutosaveFiles(*t), 1);
  EXPECT_EQ(test_support::Slurp(first), newYear);
}

TEST(NewYearAutosave, EveryModeButTheDemonstration) {
  struct Case {
    int gameMode;
    bool saves;
  };
  // Campaign mission 5 (judged in 1723, not now), open play, a puzzle, the demonstration.
  for (Case c : {Case{5, true}, Case{core::kOpenPlayMode, true}, Case{22, true},
                 Case{core::kDemonstrationMode, false}}) {
    SCOPED_TRACE(c.gameMode);
    auto t = BeforeMonthEnd(12, c.gameMode);
    t->Ticks(1);
    EXPECT_EQ(t->session.currentYear, 1716);
    EXPECT_EQ(AutosaveFiles(*t), c.saves ? 1 : 0);
  }
}

// The player's options can turn it off; turned on again, the next new year saves.
TEST(NewYearAutosave, NoneWhileThePlayersOptionsHaveItOff) {
  auto t = BeforeMonthEnd(12);
  t->session.options.autosave = false;
  t->Ticks(1);
  ASSERT_EQ(t->s.currentMonth, 1);
  EXPECT_EQ(AutosaveFiles(*t), 0);
  EXPECT_EQ(t->Notice().rfind("Autosave", 0), std::string::npos) << "nothing to tell";
  t->session.options.autosave = true;
  t->s.currentMonth = 12;
  t->ToMonthEnd();
  ASSERT_EQ(t->s.currentMonth, 1);
  EXPECT_EQ(AutosaveFiles(*t), 1);
}

TEST(NewYearAutosave, NotAMissionJudgedAtThatMonthEnd) {
  auto t = BeforeMonthEnd(12, 1);
  t->session.currentYear = 1716;  // mission 1 is judged in the first month end of 1717
  t->Ticks(1);
  ASSERT_TRUE(missions::ResultShown(t->world));
  EXPECT_EQ(AutosaveFiles(*t), 0);
}

TEST(NewYearAutosave, TheFileLoadsBackToTheGameAsItGoesOn) {
  auto t = BeforeMonthEnd(12);
  tick_test::PutBuilding(t->s, core::Kind::residence, 10, 10, 1);
  t->s.housingCapacity = 40;
  t->s.population = 12.5;
  t->s.foodStored = 333;
  t->s.taxRate = 20;
  t->Ticks(1);
  auto state = std::make_unique<core::GameState>();
  core::Session session;
  ASSERT_TRUE(
      persistence::ReadGameFile(*state, session, persistence::AutosavePath(t->world.dataFolder, 1)).ok());
  EXPECT_EQ(persistence::GameFileText(*state, session), persistence::GameFileText(t->s, t->session));
  EXPECT_EQ(session.currentYear, 1716);
  EXPECT_EQ(state->currentMonth, 1);
}

TEST(NewYearAutosave, AFailureIsToldAndTheGameGoesOn) {
  auto t = BeforeMonthEnd(12);
  const fs::path folder = t->world.dataFolder;
  // A folder stands in the place of the oldest of the three.
  const auto now = fs::file_time_type::clock::now();
  for (int slot : {1, 3}) {
    test_support::Spit(persistence::AutosavePath(folder, slot), "older");
    fs::last_write_time(persistence::AutosavePath(folder, slot), now);
  }
  fs::create_directory(persistence::AutosavePath(folder, 2));
  fs::last_write_time(persistence::AutosavePath(folder, 2), now - std::chrono::hours(1));
  t->Ticks(1);
  EXPECT_EQ(test_support::Reported(t->reported, context::EventKind::notice),
            std::vector<std::string>{"Autosave failed: Is a directory"});
  for (int slot : {1, 3}) EXPECT_EQ(test_support::Slurp(persistence::AutosavePath(folder, slot)), "older");
  // The month goes on.
  const double tick = t->s.monthTick;
  t->Ticks(3);
  EXPECT_EQ(t->s.monthTick, tick + 3);
}

}  // namespace
