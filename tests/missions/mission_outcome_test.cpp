// How a mission's end is kept for the front end's summary: which mission, won or not, the date it was
// judged, and each figure its goal judged then.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "missions/goal_check.h"
#include "missions/mission_fixture.h"
#include "missions/puzzle_goals.h"

namespace {

using core::GoalMeasure;

struct Figures {
  double population = 0, food = 0, gold = 0;
};

TEST(MissionOutcome, KeptAtTheResultForTheMissionPlayed) {
  struct Case {
    const char* what;
    int gameMode, year, month;
    Figures town;
    bool puzzle;
    bool won;
    int playedMode;
    std::vector<core::GoalFigure> figures;
  };
  const Case cases[] = {
      {"a failed campaign mission",
       1,
       1717,
       1,
       {345, 1177.5, 80},
       false,
       false,
       1,
       {{GoalMeasure::population, 345, 500}, {GoalMeasure::food, 1177.5, 1500}}},
      // A win moves the mode on to the next mission; the outcome is the one played.
      {"a won campaign mission",
       3,
       1720,
       1,
       {1200, 2500, 2100},
       false,
       true,
       3,
       {{GoalMeasure::population, 1200, 1000},
        {GoalMeasure::food, 2500, 2000},
        {GoalMeasure::gold, 2100, 2000}}},
      // The last mission has moved the mode on to the finished campaign before its check.
      {"the last mission",
       core::kCampaignFinishedMode,
       1733,
       4,
       {1300, 0, 0},
       false,
       true,
       10,
       {{GoalMeasure::population, 1300, 1250}}},
      {"a won puzzle", 20, 1715, 6, {61, 0, 0}, true, true, 20, {{GoalMeasure::population, 61, 60}}},
      {"a failed puzzle", 22, 1716, 1, {0, 0, 1599}, true, false, 22, {{GoalMeasure::gold, 1599, 1600}}},
  };
  const auto dir = test_support::Folder();
  int k = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto t = mission_test::MakeMission(c.gameMode, c.year, dir / std::to_string(k++));
    t->s.population = c.town.population;
    t->s.foodStored = c.town.food;
    t->s.gold = c.town.gold;
    t->s.currentMonth = c.month;
    if (c.puzzle) {
      missions::CheckPuzzleGoals(t->world);
    } else {
      missions::CheckMissionGoals(t->world);
    }
    ASSERT_TRUE(t->ResultShown());
    const core::MissionOutcome& o = t->session.lastOutcome;
    EXPECT_EQ(o.mode, c.playedMode);
    EXPECT_EQ(o.won, c.won);
    EXPECT_EQ(o.year, c.year);
    EXPECT_EQ(o.month, c.month);
    ASSERT_EQ(o.figures.size(), c.figures.size());
    for (std::size_t i = 0; i < c.figures.size(); ++i) {
      EXPECT_EQ(o.figures[i].measure, c.figures[i].measure) << i;
      EXPECT_DOUBLE_EQ(o.figures[i].now, c.figures[i].now) << i;
      EXPECT_DOUBLE_EQ(o.figures[i].target, c.figures[i].target) << i;
    }
  }
}

TEST(MissionOutcome, NoneWhileTheMissionGoesOn) {
  // Mission 1 before its deadline, and a puzzle short of its goal.
  for (auto [mode, year] : {std::pair{1, 1716}, std::pair{20, 1715}}) {
    auto t = mission_test::MakeMission(mode, year, test_support::Folder());
    t->s.population = 10;
    missions::CheckMissionGoals(t->world);
    missions::CheckPuzzleGoals(t->world);
    EXPECT_FALSE(t->ResultShown()) << mode;
    EXPECT_EQ(t->session.lastOutcome.mode, 0) << mode;
  }
}

}  // namespace
