// The end of a mission in the game window: the result stops the game's timers, and one second later the
// window closes for the front end (the next briefing, or the puzzle list), the top bar showing the
// population of a win; a new puzzle's goal bar appears with the goal check's first second.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "missions/goal_check.h"
#include "missions/puzzle_goals.h"
#include "support/settlement_window.h"
#include "support/temp_files.h"
#include "support/test_game.h"
#include "window/opening.h"

namespace {

using test_support::MakeMissionWindow;
using test_support::MissionWindow;

// A town that wins mission `n` when judged in its deadline year.
std::unique_ptr<MissionWindow> WinningTown(int n, int deadline, const std::filesystem::path& dir) {
  auto t = MakeMissionWindow(n, deadline, dir);
  test_support::WinningFigures(t->s);
  return t;
}

// Puzzle mission N is game mode N + 19, its goal checked by its own timer; every puzzle starts in 1715.
std::unique_ptr<MissionWindow> Puzzle(int n, const std::filesystem::path& dir, int year = 1715) {
  auto t = MakeMissionWindow(n + 19, year, dir);
  t->game.controls.puzzleGoalTimer->SetEnabled(true);
  return t;
}

TEST(MissionReturn, AWinReturnsToTheNextBriefingAfterOneSecond) {
  auto t = WinningTown(5, 1723, test_support::Folder());
  t->s.population = 1600;
  missions::CheckMissionGoals(t->game);
  t->Show();
  // The top bar is to show the population of the win.
  const auto population =
      std::ranges::find(t->reported, context::EventKind::population, &context::Event::kind);
  ASSERT_NE(population, t->reported.end());
  EXPECT_EQ(population->value, 1600);
  EXPECT_EQ(test_support::Reported(t->reported, context::EventKind::result),
            std::vector<std::string>{"MISSION COMPLETED"});
  EXPECT_EQ(t->session.returnToCampaign, 0) << "not before the delay";

  t->s.population = 1700;  // the second that follows still changes the town
  t->Run(999);
  EXPECT_FALSE(t->ui.closeRequested);
  EXPECT_EQ(t->session.returnToCampaign, 0);
  t->Run(1);
  EXPECT_TRUE(t->ui.closeRequested);
  EXPECT_EQ(t->session.returnToCampaign, 1);
  EXPECT_EQ(t->game.controls.top.pop1->caption, "Population:1700");
  EXPECT_FALSE(t->game.controls.missionReturnTimer->Enabled()) << "once only";
  EXPECT_EQ(t->platform.musicCommands.back(), "close canyon");
}

TEST(MissionReturn, ALossReturnsToTheFrontEndAfterOneSecondAndNothingElse) {
  auto t = MakeMissionWindow(4, 1721, test_support::Folder());
  t->s.population = 999;
  missions::CheckMissionGoals(t->game);
  t->Show();
  EXPECT_EQ(test_support::Reported(t->reported, context::EventKind::result),
            std::vector<std::string>{"MISSION FAILED"});
  const std::string population = t->game.controls.top.pop1->caption;
  t->s.population = 1700;
  t->Run(999);
  EXPECT_FALSE(t->ui.closeRequested);
  t->Run(1);
  EXPECT_TRUE(t->ui.closeRequested);
  EXPECT_EQ(t->session.returnToCampaign, 0);
  EXPECT_EQ(t->game.controls.top.pop1->caption, population);
  EXPECT_FALSE(t->Exists("config.dat"));
  EXPECT_FALSE(t->Exists("mission5.dat"));
}

TEST(MissionResult, PausesTheTickSoNothingIsJudgedTwice) {
  for (bool win : {true, false}) {
    SCOPED_TRACE(win ? "won" : "lost");
    auto t = WinningTown(1, 1716, test_support::Folder());
    if (!win) {
      t->s.population = 10;
      t->s.housingCapacity = 10;
    }
    t->s.currentMonth = 12;
    t->AtMonthEnd();
    context::Controls& c = t->game.controls;
    c.Timer2->SetEnabled(true);
    c.puzzleGoalTimer->SetEnabled(true);
    t->Run(1000);  // the month end, judged
    ASSERT_EQ(t->Result(), win ? "MISSION COMPLETED" : "MISSION FAILED");
    EXPECT_FALSE(c.Timer2->Enabled());
    EXPECT_FALSE(c.puzzleGoalTimer->Enabled());
    const double tick = t->s.monthTick;
    const std::string progress = win ? t->Progress() : "";

    // Whatever happens before the window closes is not judged again.
    t->s.population = win ? 10 : 2000;
    missions::CheckMissionGoals(t->game);
    t->Show();
    EXPECT_EQ(t->Result(), win ? "MISSION COMPLETED" : "MISSION FAILED");
    EXPECT_EQ(t->session.gameMode, win ? 2 : 1);
    t->Run(999);
    EXPECT_EQ(t->s.monthTick, tick) << "the tick is paused";
    if (win) {
      EXPECT_EQ(t->Progress(), progress);
    } else {
      EXPECT_FALSE(t->Exists("config.dat"));
    }
    t->Run(1);
    EXPECT_TRUE(t->ui.closeRequested);
  }
}

TEST(PuzzleReturn, BackToThePuzzleListOneSecondAfterTheResult) {
  struct Case {
    int gold;
    const char* result;
  };
  const auto dir = test_support::Folder();
  for (Case c : {Case{1600, "MISSION COMPLETED"}, {1599, "MISSION FAILED"}}) {
    SCOPED_TRACE(c.result);
    auto t = Puzzle(3, dir / c.result, 1716);
    t->s.gold = c.gold;
    t->s.population = 40;
    t->Run(1000);  // the goal check's own timer
    ASSERT_EQ(t->Result(), c.result);
    EXPECT_EQ(t->game.controls.top.pop1->caption, "Population:40");
    EXPECT_FALSE(t->game.controls.puzzleGoalTimer->Enabled());
    t->Run(999);
    EXPECT_FALSE(t->ui.closeRequested);
    t->Run(1);
    EXPECT_TRUE(t->ui.closeRequested);
    EXPECT_EQ(t->session.returnToPuzzleList, 1);
    EXPECT_EQ(t->session.returnToCampaign, 0);
  }
}

TEST(PuzzleGoalBar, ANewPuzzleShowsItsGoalAfterOneSecond) {
  auto t = testing_support::MakeTestGame();
  t->game.dataFolder = test_support::Folder().string();
  t->session.gameMode = 21;
  t->session.currentYear = 1715;
  t->session.mapSize = 10;
  t->session.newMapPending = 1;
  window::OpenGameWindow(t->game);
  context::Controls& c = t->game.controls;
  EXPECT_TRUE(c.puzzleGoalTimer->Enabled());
  EXPECT_FALSE(shell::IsShown(*c.bars.Frame21));
  shell::AdvanceTo(t->timers, t->timers.now + 1000);
  EXPECT_TRUE(shell::IsShown(*c.bars.Frame21));
  EXPECT_EQ(c.bars.goalCaption->caption, "Goal: Place 22 residences on the map (current:0)");
}

}  // namespace
