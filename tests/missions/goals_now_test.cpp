// A mission's goal in figures (what the hints show): each figure the goal judges, read from the town now,
// and the year whose judging the time left counts to. The targets are tied to the goal checks themselves:
// a town just at every target wins, and one short of any target does not.
#include "missions/goals_now.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "missions/campaign.h"
#include "missions/goal_check.h"
#include "missions/mission_fixture.h"
#include "missions/puzzle_goals.h"
#include "render/hint_texts.h"

namespace {

using mission_test::MakeMission;
using mission_test::Mission;
using missions::GoalMeasure;

// ---- The figures, read from a small town

// A town whose every figure differs from the others: the lowest rating is education's, and of its six
// residences three are tents, two houses and one an apartment.
void SmallTown(Mission& t) {
  core::GameState& s = t.s;
  s.population = 321;
  s.foodStored = 654;
  s.gold = 987;
  s.marketRating = 70;
  s.religionRating = 66;
  s.educationRating = 35;
  s.healthRating = 61;
  s.recreationRating = 80;
  for (int x : {0, 2, 4}) t.PutResidence(core::ResidenceLevel::tent, x, 0);
  for (int x : {0, 2}) t.PutResidence(core::ResidenceLevel::house, x, 4);
  t.PutResidence(core::ResidenceLevel::apartment, 6, 4);
}

struct Figure {
  GoalMeasure measure;
  double now, target;
};

std::string Describe(const std::vector<Figure>& figures) {
  std::ostringstream text;
  for (const Figure& f : figures)
    text << "{" << static_cast<int>(f.measure) << ", " << f.now << ", " << f.target << "} ";
  return text.str();
}

std::vector<Figure> Figures(const missions::GoalsNow& goals) {
  std::vector<Figure> figures;
  for (const missions::GoalFigure& f : goals.figures) figures.push_back({f.measure, f.now, f.target});
  return figures;
}

TEST(GoalsNow, EachMissionsFiguresInTheSmallTown) {
  struct Case {
    int gameMode;
    std::vector<Figure> figures;
    int judgedInYear;
  };
  const Case cases[] = {
      {1, {{GoalMeasure::population, 321, 500}, {GoalMeasure::food, 654, 1500}}, 1717},
      {2,
       {{GoalMeasure::population, 321, 1000},
        {GoalMeasure::gold, 987, 2500},
        {GoalMeasure::religionRating, 66, 75}},
       1719},
      // Apartments only: the two houses and the three tents are the homes still below them.
      {7,
       {{GoalMeasure::population, 321, 1000},
        {GoalMeasure::lowestRating, 35, 90},
        {GoalMeasure::homesBelowApartments, 5, 0}},
       1727},
      // The last mission ends the moment its population is reached: no deadline.
      {10, {{GoalMeasure::population, 321, 1250}}, 0},
      {20, {{GoalMeasure::population, 321, 60}}, 0},
      // Only the tents count towards a residence puzzle.
      {21, {{GoalMeasure::homes, 3, 22}}, 0},
      {22, {{GoalMeasure::gold, 987, 1600}}, 1716},
      {29, {{GoalMeasure::gold, 987, 2000}}, 1716},
      // No goal: open play, the demonstration, the finished campaign, a mode past the last puzzle.
      {core::kOpenPlayMode, {}, 0},
      {core::kDemonstrationMode, {}, 0},
      {core::kCampaignFinishedMode, {}, 0},
      {core::kLastPuzzleMode + 1, {}, 0},
  };
  const auto dir = test_support::Folder();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "game mode " << c.gameMode);
    auto t = MakeMission(c.gameMode, 1715, dir);
    SmallTown(*t);
    const missions::GoalsNow goals = missions::MissionGoalsNow(t->s, t->session);
    const std::vector<Figure> figures = Figures(goals);
    ASSERT_EQ(figures.size(), c.figures.size()) << Describe(figures);
    for (std::size_t i = 0; i < figures.size(); ++i) {
      EXPECT_EQ(figures[i].measure, c.figures[i].measure) << i;
      EXPECT_DOUBLE_EQ(figures[i].now, c.figures[i].now) << i;
      EXPECT_DOUBLE_EQ(figures[i].target, c.figures[i].target) << i;
    }
    EXPECT_EQ(goals.judgedInYear, c.judgedInYear);
  }
}

// ---- The targets are what the goal checks judge

// Every campaign mission and every puzzle.
std::vector<int> MissionModes() {
  std::vector<int> modes;
  for (int mode = 1; mode <= core::kLastPuzzleMode; ++mode)
    if (core::IsMissionMode(mode)) modes.push_back(mode);
  return modes;
}

// A town that meets nothing: nobody, no food, in debt, every rating 0, no residence.
std::unique_ptr<Mission> BareTown(int gameMode, const std::filesystem::path& dir) {
  auto t = MakeMission(gameMode, 1715, dir);
  core::GameState& s = t->s;
  s.population = 0;
  s.housingCapacity = 0;
  s.foodStored = 0;
  s.gold = -300;
  for (core::Number* r :
       {&s.marketRating, &s.religionRating, &s.educationRating, &s.healthRating, &s.recreationRating})
    *r = 0;
  return t;
}

void SetPopulation(Mission& t, double people) {
  t.s.population = people;
  t.s.housingCapacity = people;  // the tick that judges the last mission grows nobody
}

// Tents side by side in rows from the top left of the map; the first of them is tent 0.
void PutTents(Mission& t, int count) {
  for (int i = 0; i < count; ++i) t.PutResidence(core::ResidenceLevel::tent, 2 * (i % 15), 2 * (i / 15));
}
void RemoveTent(Mission& t, int i) {
  for (int dx = 0; dx < 2; ++dx)
    for (int dy = 0; dy < 2; ++dy) t.s.tilePicture(2 * (i % 15) + dx, 2 * (i / 15) + dy) = 0;
}

// Sets the town's value of `f` just at its target.
void AtTarget(Mission& t, const missions::GoalFigure& f) {
  core::GameState& s = t.s;
  switch (f.measure) {
    case GoalMeasure::population:
      SetPopulation(t, f.target);
      break;
    case GoalMeasure::food:
      s.foodStored = f.target;
      break;
    case GoalMeasure::gold:
      s.gold = f.target;
      break;
    case GoalMeasure::religionRating:
      s.religionRating = f.target;
      break;
    case GoalMeasure::lowestRating:
      for (core::Number* r :
           {&s.marketRating, &s.religionRating, &s.educationRating, &s.healthRating, &s.recreationRating})
        *r = f.target;
      break;
    case GoalMeasure::homesBelowApartments:
      // None below: the town's one residence is an apartment.
      t.PutResidence(core::ResidenceLevel::apartment, 24, 24);
      break;
    case GoalMeasure::homes:
      PutTents(t, static_cast<int>(f.target));
      break;
  }
}

// A way to fall short of one figure's target, and the figure it leaves the town at.
struct Short {
  std::string what;
  std::function<void(Mission&)> apply;
  double now;
};

std::vector<Short> ShortOf(const missions::GoalFigure& f) {
  const double less = f.target - 1;
  switch (f.measure) {
    case GoalMeasure::population:
      return {{"population", [less](Mission& t) { SetPopulation(t, less); }, less}};
    case GoalMeasure::food:
      return {{"food", [less](Mission& t) { t.s.foodStored = less; }, less}};
    case GoalMeasure::gold:
      return {{"gold", [less](Mission& t) { t.s.gold = less; }, less}};
    case GoalMeasure::religionRating:
      return {{"religion rating", [less](Mission& t) { t.s.religionRating = less; }, less}};
    case GoalMeasure::lowestRating: {
      // Any one of the five ratings short is the lowest.
      std::vector<Short> each;
      const std::pair<const char*, core::Number core::GameState::*> ratings[] = {
          {"market rating", &core::GameState::marketRating},
          {"religion rating", &core::GameState::religionRating},
          {"education rating", &core::GameState::educationRating},
          {"health rating", &core::GameState::healthRating},
          {"recreation rating", &core::GameState::recreationRating},
      };
      for (const auto& r : ratings) {
        core::Number core::GameState::*rating = r.second;
        each.push_back({r.first, [less, rating](Mission& t) { t.s.*rating = less; }, less});
      }
      return each;
    }
    case GoalMeasure::homesBelowApartments:
      // A tent shows its picture on all four tiles, a house only on its first.
      return {{"a tent", [](Mission& t) { t.PutResidence(core::ResidenceLevel::tent, 20, 20); }, 1},
              {"a house", [](Mission& t) { t.PutResidence(core::ResidenceLevel::house, 20, 20); }, 1},
              {"two houses and a tent",
               [](Mission& t) {
                 t.PutResidence(core::ResidenceLevel::house, 20, 20);
                 t.PutResidence(core::ResidenceLevel::house, 20, 22);
                 t.PutResidence(core::ResidenceLevel::tent, 22, 20);
               },
               3}};
    case GoalMeasure::homes:
      return {{"a tent", [less](Mission& t) { RemoveTent(t, static_cast<int>(less)); }, less}};
  }
  return {};
}

// Judges the town as the game does: a deadline mission or a gold puzzle in the year it is judged, the
// last mission by the tick, every other puzzle at the check the window runs every second.
void Judge(Mission& t, const missions::GoalsNow& goals) {
  const int mode = t.session.gameMode;
  if (goals.judgedInYear > 0) t.session.currentYear = goals.judgedInYear;
  if (mode == missions::kLastMission) {
    t.Tick();
  } else if (mode < core::kFirstPuzzleMode) {
    missions::CheckMissionGoals(t.world);
    t.Keep();
  } else {
    missions::CheckPuzzleGoals(t.world);
    t.Keep();
  }
}

// Where each figure is `now`, one by one.
void ExpectFigure(const Mission& t, GoalMeasure measure, double now) {
  const missions::GoalsNow goals = missions::MissionGoalsNow(t.s, t.session);
  bool found = false;
  for (const missions::GoalFigure& f : goals.figures) {
    if (f.measure != measure) continue;
    found = true;
    EXPECT_DOUBLE_EQ(f.now, now) << "measure " << static_cast<int>(measure);
  }
  EXPECT_TRUE(found) << "measure " << static_cast<int>(measure);
}

TEST(GoalsNow, ATownJustAtEveryTargetWins) {
  const auto dir = test_support::Folder();
  for (int mode : MissionModes()) {
    SCOPED_TRACE(testing::Message() << "game mode " << mode);
    auto t = BareTown(mode, dir / std::to_string(mode));
    const missions::GoalsNow goals = missions::MissionGoalsNow(t->s, t->session);
    ASSERT_FALSE(goals.figures.empty());
    for (const missions::GoalFigure& f : goals.figures) AtTarget(*t, f);
    for (const missions::GoalFigure& f : goals.figures) ExpectFigure(*t, f.measure, f.target);
    Judge(*t, goals);
    EXPECT_EQ(t->Result(), "MISSION COMPLETED");
  }
}

TEST(GoalsNow, ATownShortOfAnyOneTargetDoesNotWin) {
  const auto dir = test_support::Folder();
  for (int mode : MissionModes()) {
    const auto bare = BareTown(mode, dir / "bare");
    const missions::GoalsNow goals = missions::MissionGoalsNow(bare->s, bare->session);
    for (const missions::GoalFigure& shortFigure : goals.figures) {
      for (const Short& way : ShortOf(shortFigure)) {
        SCOPED_TRACE(testing::Message() << "game mode " << mode << ", short of " << way.what);
        auto t = BareTown(mode, dir / (std::to_string(mode) + way.what));
        for (const missions::GoalFigure& f : goals.figures) AtTarget(*t, f);
        way.apply(*t);
        ExpectFigure(*t, shortFigure.measure, way.now);
        Judge(*t, goals);
        EXPECT_NE(t->Result(), "MISSION COMPLETED");
      }
    }
  }
}

// ---- The time left, against the month end that judges

// The time the figures tell month by month from the mission's start, up to the month in which the
// mission is judged; the game runs as the window runs it (the month's ticks, and for a puzzle the check
// of every second after each).
std::vector<std::string> TimeLeftUpToTheResult(Mission& t) {
  std::vector<std::string> told;
  for (int month = 0; month < 60 && !t.ResultShown(); ++month) {
    missions::GoalsNow goals = missions::MissionGoalsNow(t.s, t.session);
    goals.figures.clear();  // the time alone
    told.push_back(render::GoalFiguresText(goals, t.session.currentYear, static_cast<int>(t.s.currentMonth)));
    t.ToMonthEnd();
    if (t.session.gameMode >= core::kFirstPuzzleMode) {
      missions::CheckPuzzleGoals(t.world);
      t.Keep();
    }
  }
  return told;
}

TEST(GoalsNow, TheTimeLeftCountsDownToTheMonthWhoseEndJudges) {
  struct Case {
    int gameMode;
    std::size_t months;  // from January 1715 up to the result
  };
  const auto dir = test_support::Folder();
  for (const Case c : {Case{1, 24}, Case{22, 12}}) {
    SCOPED_TRACE(testing::Message() << "game mode " << c.gameMode);
    auto t = MakeMission(c.gameMode, 1715, dir / std::to_string(c.gameMode));
    t->s.currentMonth = 1;
    // Far short of the goal, and kept fed: a famine's notices do not matter here.
    t->s.population = 10;
    t->s.housingCapacity = 10;
    t->s.foodStored = 100000;
    const std::vector<std::string> told = TimeLeftUpToTheResult(*t);
    EXPECT_EQ(t->Result(), "MISSION FAILED");
    // "N months left" counts the months after this one; the last month is the one whose end judges.
    std::vector<std::string> expected;
    for (std::size_t left = c.months - 1; left >= 2; --left)
      expected.push_back(std::to_string(left) + " months left");
    expected.push_back("1 month left");
    expected.push_back("judged at the end of this month");
    EXPECT_EQ(told, expected);
  }
}

}  // namespace
