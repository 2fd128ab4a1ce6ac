/*
 * Tests when and how the campaign's month-end check judges a mission, using the mission fixture to
 * build a town at a chosen mission and year. Each test sets game-state values, runs
 * CheckMissionGoals or the month-end path, and then checks the result caption, whether gameMode
 * moved on and which files were written. A table gives each of missions 1 to 9 its judging year
 * and its thresholds. TownAtTheBounds builds a town that meets exactly those thresholds, and the
 * tests then lower one value by one or move the year. Missions 7 and 8 also fail when a tent or
 * house picture appears anywhere on the map.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "missions/goal_check.h"
#include "missions/mission_fixture.h"

namespace {

using mission_test::MakeMission;

// ---- The deadline

TEST(CampaignDeadline, MissionOneIsJudgedAtTheMonthEndThatBringsJanuary1717) {
  // Puts the town at the end of December 1716; a single tick then rolls the calendar into January
  // 1717, when mission 1 is judged.
  auto t = MakeMission(1, 1716, test_support::Folder());
  t->s.currentMonth = 12;
  t->s.population = 499;
  t->s.housingCapacity = 499;
  // Plenty of food shows that the population shortfall alone is enough to fail the mission.
  t->s.foodStored = 10000;
  t->AtMonthEnd();
  t->Ticks(1);
  EXPECT_EQ(t->session.currentYear, 1717);
  EXPECT_EQ(t->s.currentMonth, 1);
  EXPECT_EQ(t->Result(), "MISSION FAILED") << "499 people are not 500, whatever the food";
  // A failure keeps gameMode at the same mission and writes neither the next mission's file nor
  // config.dat.
  EXPECT_EQ(t->session.gameMode, 1);
  EXPECT_FALSE(t->Exists("mission2.dat"));
  EXPECT_FALSE(t->Exists("config.dat"));
}

TEST(CampaignDeadline, MissionOneWonAtThatMonthEnd) {
  auto t = MakeMission(1, 1716, test_support::Folder());
  t->s.currentMonth = 12;
  t->s.population = 500;
  t->s.housingCapacity = 500;
  t->s.foodStored = 1625;  // 500 people eat 125 at the month end: 1500 are left
  t->AtMonthEnd();
  t->Ticks(1);
  EXPECT_EQ(t->s.foodStored, 1500);
  EXPECT_EQ(t->Result(), "MISSION COMPLETED");
  // A win moves gameMode on to the next mission.
  EXPECT_EQ(t->session.gameMode, 2);
}

TEST(CampaignDeadline, TheMonthsBeforeJudgeNothing) {
  // Every month end from the start up to the one that opens December 1716, with a town far off its goal.
  auto t = MakeMission(1, 1715, test_support::Folder());
  t->s.population = 10;
  t->s.housingCapacity = 10;
  // Steps month end by month end from 1715, stopping at the first result shown too early; the loop
  // ends at the month end that opens December 1716.
  while (!(t->session.currentYear == 1716 && t->s.currentMonth == 12)) {
    t->ToMonthEnd();
    ASSERT_FALSE(t->ResultShown()) << t->s.currentMonth << " / " << t->session.currentYear;
    ASSERT_LE(t->session.currentYear, 1716);
  }
  t->ToMonthEnd();
  EXPECT_EQ(t->Result(), "MISSION FAILED");
}

TEST(CampaignDeadline, OpenPlayThePuzzlesAndTheDemonstrationHaveNoDeadline) {
  const auto dir = test_support::Folder();
  // The years span before, at and after the campaign deadlines, so no year may trigger a judgement
  // in these modes.
  for (int mode : {15, 16, 20, 22, 29}) {
    for (int year : {1715, 1716, 1717, 1720, 1730}) {
      auto t = MakeMission(mode, year, dir);
      missions::CheckMissionGoals(t->world);
      t->Keep();
      EXPECT_FALSE(t->ResultShown()) << "mode " << mode << " year " << year;
    }
  }
}

// ---- The goals of every mission, at their bounds

enum class Value { population, food, gold, religion, market, education, health, recreation };

// One value a mission asks for, and the lowest figure that still passes.
struct Threshold {
  Value value;
  double atLeast;
};

// The deadline is the year in which the check judges the mission; mission 1's 1717 matches the
// deadline tests above.
struct Row {
  int mission;
  int deadline;
  std::vector<Threshold> thresholds;
};

// Writes a value into the game-state field it names, so a table row can drive any field.
void Set(core::GameState& s, Value v, double x) {
  switch (v) {
    case Value::population:
      s.population = x;
      break;
    case Value::food:
      s.foodStored = x;
      break;
    case Value::gold:
      s.gold = x;
      break;
    case Value::religion:
      s.religionRating = x;
      break;
    case Value::market:
      s.marketRating = x;
      break;
    case Value::education:
      s.educationRating = x;
      break;
    case Value::health:
      s.healthRating = x;
      break;
    case Value::recreation:
      s.recreationRating = x;
      break;
  }
}

// The five service ratings, all at the same level, as missions 7 and 8 require.
std::vector<Threshold> EveryRating(double atLeast) {
  return {{Value::market, atLeast},
          {Value::religion, atLeast},
          {Value::education, atLeast},
          {Value::health, atLeast},
          {Value::recreation, atLeast}};
}

// Takes a by value and returns it with b appended, leaving the caller's vector unchanged.
std::vector<Threshold> With(std::vector<Threshold> a, const std::vector<Threshold>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Built once on the first call and shared by every test; mission 10 has no row because it has no
// deadline.
const std::vector<Row>& Rows() {
  static const std::vector<Row> rows{
      {1, 1717, {{Value::population, 500}, {Value::food, 1500}}},
      {2, 1719, {{Value::population, 1000}, {Value::gold, 2500}, {Value::religion, 75}}},
      {3, 1720, {{Value::population, 1000}, {Value::food, 2000}, {Value::gold, 2000}}},
      {4, 1721, {{Value::population, 1000}}},
      {5, 1723, {{Value::population, 1500}, {Value::gold, 6000}}},
      {6, 1725, {{Value::population, 1750}, {Value::food, 1000}, {Value::gold, 1000}}},
      {7, 1727, With({{Value::population, 1000}}, EveryRating(90))},
      {8, 1729, With({{Value::population, 1250}}, EveryRating(100))},
      {9, 1730, {{Value::population, 750}}},
  };
  return rows;
}

// A town that meets exactly the row's thresholds and nothing more: what the row does not ask for is
// nothing, and the treasury is in debt.
std::unique_ptr<mission_test::Mission> TownAtTheBounds(const Row& row, int year,
                                                       const std::filesystem::path& dir) {
  auto t = MakeMission(row.mission, year, dir);
  // Debt, no food and zero ratings show that anything a row does not ask for is ignored.
  t->s.gold = -300;
  t->s.foodStored = 0;
  for (Value v : {Value::religion, Value::market, Value::education, Value::health, Value::recreation})
    Set(t->s, v, 0);
  // The thresholds are applied last, so they override the zeros; mission 2, for example, ends with
  // population 1000, gold 2500, religion 75 and no food.
  for (const Threshold& th : row.thresholds) Set(t->s, th.value, th.atLeast);
  return t;
}

TEST(CampaignGoals, EachMissionIsWonAtItsThresholds) {
  const auto dir = test_support::Folder();
  for (const Row& row : Rows()) {
    SCOPED_TRACE(testing::Message() << "mission " << row.mission);
    // Each mission works in a subfolder of its own, so the file checks see only that mission's
    // files.
    auto t = TownAtTheBounds(row, row.deadline, dir / std::to_string(row.mission));
    missions::CheckMissionGoals(t->world);
    t->Keep();
    EXPECT_EQ(t->Result(), "MISSION COMPLETED");
    EXPECT_EQ(t->session.gameMode, row.mission + 1);
  }
}

TEST(CampaignGoals, OneBelowAnyThresholdFails) {
  const auto dir = test_support::Folder();
  for (const Row& row : Rows()) {
    for (const Threshold& below : row.thresholds) {
      SCOPED_TRACE(testing::Message() << "mission " << row.mission << ", value "
                                      << static_cast<int>(below.value) << " at " << below.atLeast - 1);
      auto t = TownAtTheBounds(row, row.deadline, dir / std::to_string(row.mission));
      // Only one value drops, by one: mission 1 with 499 people fails even though it has 1500
      // food.
      Set(t->s, below.value, below.atLeast - 1);
      missions::CheckMissionGoals(t->world);
      t->Keep();
      EXPECT_EQ(t->Result(), "MISSION FAILED");
      EXPECT_EQ(t->session.gameMode, row.mission);
      EXPECT_FALSE(t->Exists("mission" + std::to_string(row.mission + 1) + ".dat"));
      EXPECT_FALSE(t->Exists("config.dat"));
    }
  }
}

TEST(CampaignGoals, AWinningTownIsNotJudgedInTheYearsAroundItsDeadline) {
  const auto dir = test_support::Folder();
  for (const Row& row : Rows()) {
    // The year before and the year after the deadline, for a town that wins at the deadline in the
    // test above.
    for (int year : {row.deadline - 1, row.deadline + 1}) {
      auto t = TownAtTheBounds(row, year, dir / std::to_string(row.mission));
      missions::CheckMissionGoals(t->world);
      t->Keep();
      EXPECT_FALSE(t->ResultShown()) << "mission " << row.mission << " in " << year;
      EXPECT_EQ(t->session.gameMode, row.mission);
    }
  }
}

TEST(CampaignGoals, MissionTenHasNoDeadline) {
  const auto dir = test_support::Folder();
  for (int year : {1730, 1731, 1740}) {
    auto t = MakeMission(10, year, dir);
    // 5000 people is above every row's population threshold, yet no result may appear in any year.
    t->s.population = 5000;
    missions::CheckMissionGoals(t->world);
    t->Keep();
    EXPECT_FALSE(t->ResultShown()) << year << ": the tick ends mission 10, not the month end";
  }
}

// ---- Missions 7 and 8: apartments only

TEST(CampaignGoals, ATentOrHouseAnywhereOnTheMapFailsTheNobleCity) {
  struct Case {
    int x, y;
    std::int16_t picture;
    const char* result;
  };
  const Case cases[] = {
      {0, 0, 4, "MISSION FAILED"},        // tent
      {30, 30, 4, "MISSION FAILED"},      // the far corner of the map
      {17, 3, 19, "MISSION FAILED"},      // the origin of a house
      {0, 30, 19, "MISSION FAILED"},      //
      {12, 12, 3, "MISSION COMPLETED"},   // the origin of an apartment
      {12, 12, 35, "MISSION COMPLETED"},  // a house's other tiles: its origin tells the level
      {31, 5, 4, "MISSION COMPLETED"},    // off the map
      {5, 31, 19, "MISSION COMPLETED"},   //
  };
  const auto dir = test_support::Folder();
  for (const Row& row : Rows()) {
    if (row.mission != 7 && row.mission != 8) continue;
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message()
                   << "mission " << row.mission << ", picture " << c.picture << " at " << c.x << ", " << c.y);
      auto t = TownAtTheBounds(row, row.deadline, dir / std::to_string(row.mission));
      // Each case starts from a town that holds an apartment at 20, 20, then overwrites the
      // picture of one tile.
      t->PutResidence(core::ResidenceLevel::apartment, 20, 20);
      t->s.tilePicture(c.x, c.y) = c.picture;
      missions::CheckMissionGoals(t->world);
      t->Keep();
      EXPECT_EQ(t->Result(), c.result);
    }
  }
}

TEST(CampaignGoals, OnlyTheNobleCityAsksForApartments) {
  const auto dir = test_support::Folder();
  for (const Row& row : Rows()) {
    if (row.mission == 7 || row.mission == 8) continue;
    auto t = TownAtTheBounds(row, row.deadline, dir / std::to_string(row.mission));
    // A tent and a house on the map must not stop a win in any mission other than 7 and 8.
    t->PutResidence(core::ResidenceLevel::tent, 10, 10);
    t->PutResidence(core::ResidenceLevel::house, 14, 10);
    missions::CheckMissionGoals(t->world);
    t->Keep();
    EXPECT_EQ(t->Result(), "MISSION COMPLETED") << "mission " << row.mission;
  }
}

}  // namespace
