// The hints' words: a mission's goal in figures with the time left, and what a proven run builds.
#include "render/hint_texts.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace render {
namespace {

using missions::GoalMeasure;

// Figures are joined by "; " and each value is rounded down, so -300.5 becomes -301. A non-zero
// judgedInYear adds the time left, computed as (judgedInYear - year) * 12 - month. For example,
// 1715 January judged in 1717 gives 24 - 1 = 23, and 1718 October judged in 1719 gives 12 - 10 =
// 2. A result of 0 reads as judged at the end of this month.
TEST(GoalFiguresText, FiguresAndTheTimeLeft) {
  struct Case {
    const char* what;
    std::vector<missions::GoalFigure> figures;
    int judgedInYear;
    int year, month;
    std::string text;
  };
  const Case cases[] = {
      {"one figure, no deadline", {{GoalMeasure::population, 34, 60}}, 0, 1715, 4, "Population 34 of 60"},
      {"two figures and the months left",
       {{GoalMeasure::population, 34, 500}, {GoalMeasure::food, 120, 1500}},
       1717,
       1715,
       1,
       "Population 34 of 500; Food 120 of 1500; 23 months left"},
      // The month end that brings the judging year's January judges: December's.
      {"two months before",
       {{GoalMeasure::gold, 987, 2500}},
       1719,
       1718,
       10,
       "Gold 987 of 2500; 2 months left"},
      {"a month before", {{GoalMeasure::gold, 987, 2500}}, 1719, 1718, 11, "Gold 987 of 2500; 1 month left"},
      {"the judging month",
       {{GoalMeasure::gold, 987, 2500}},
       1719,
       1718,
       12,
       "Gold 987 of 2500; judged at the end of this month"},
      {"a year and a month before", {}, 1716, 1714, 11, "13 months left"},
      // Rounded down, as the top bar shows them: 499.9 people are not 500.
      {"fractions",
       {{GoalMeasure::population, 499.9, 500}, {GoalMeasure::gold, -300.5, 1600}},
       0,
       1715,
       1,
       "Population 499 of 500; Gold -301 of 1600"},
      {"the ratings",
       {{GoalMeasure::religionRating, 66.6, 75}, {GoalMeasure::lowestRating, 35, 90}},
       0,
       1715,
       1,
       "Religion rating 66 of 75; Lowest rating 35 of 90"},
      {"tent homes", {{GoalMeasure::homes, 3, 22}}, 0, 1715, 1, "Tent homes 3 of 22"},
      {"homes below apartments",
       {{GoalMeasure::homesBelowApartments, 5, 0}},
       0,
       1715,
       1,
       "5 homes still below apartments"},
      {"one home below apartments",
       {{GoalMeasure::homesBelowApartments, 1, 0}},
       0,
       1715,
       1,
       "1 home still below apartments"},
      {"none below apartments",
       {{GoalMeasure::homesBelowApartments, 0, 0}},
       0,
       1715,
       1,
       "0 homes still below apartments"},
      {"no goal", {}, 0, 1715, 1, ""},
  };
  // homesBelowApartments ignores its target and uses "home" only for exactly 1; an empty goal
  // gives an empty string.
  for (const Case& c : cases) {
    missions::GoalsNow goals;
    goals.figures = c.figures;
    goals.judgedInYear = c.judgedInYear;
    EXPECT_EQ(GoalFiguresText(goals, c.year, c.month), c.text) << c.what;
  }
}

// Each figure gets a line of its own, then "judged 1 / year". The months left follow only when
// more than zero remain, and a zero judgedInYear adds no date at all.
TEST(GoalProgressText, AFigureALineThenTheDateItIsJudgedOn) {
  struct Case {
    const char* what;
    std::vector<missions::GoalFigure> figures;
    int judgedInYear;
    int year, month;
    std::string text;
  };
  const Case cases[] = {
      {"a campaign mission's start",
       {{GoalMeasure::population, 345, 500}, {GoalMeasure::food, 1177.6, 1500}},
       1717,
       1715,
       1,
       "Population 345 of 500\nFood 1177 of 1500\njudged 1 / 1717; 23 months left"},
      {"the judging month says no months left",
       {{GoalMeasure::gold, 987, 2500}},
       1719,
       1718,
       12,
       "Gold 987 of 2500\njudged 1 / 1719"},
      {"met the moment it is reached: no date",
       {{GoalMeasure::population, 40, 60}},
       0,
       1715,
       3,
       "Population 40 of 60"},
      {"no goal", {}, 0, 1715, 1, ""},
  };
  for (const Case& c : cases) {
    missions::GoalsNow goals;
    goals.figures = c.figures;
    goals.judgedInYear = c.judgedInYear;
    EXPECT_EQ(GoalProgressText(goals, c.year, c.month), c.text) << c.what;
  }
}

// Kinds appear in a fixed order (residence, market, school, tavern, church, doctor, farm, road),
// whatever the input order. Counts of 0 and Kind::empty are left out, a count of 1 takes the
// singular, and the tax rate prints as given, so 12.5 keeps its fraction.
TEST(RunBuildsText, KindsInTheirOrderWithoutTheOnesNotBuilt) {
  using core::Kind;
  struct Case {
    const char* what;
    std::vector<std::pair<Kind, int>> buildings;
    double taxRate;
    std::string text;
  };
  const Case cases[] = {
      {"every kind, residences first and road tiles last",
       {{Kind::road, 40},
        {Kind::farm, 3},
        {Kind::doctor, 2},
        {Kind::church, 2},
        {Kind::tavern, 2},
        {Kind::school, 2},
        {Kind::market, 2},
        {Kind::residence, 8}},
       15,
       "The proven run builds 8 residences, 2 markets, 2 schools, 2 taverns, 2 churches, 2 doctors, 3 farms, "
       "40 road tiles, and its tax rate is 15 at the end."},
      {"one of each",
       {{Kind::residence, 1},
        {Kind::market, 1},
        {Kind::school, 1},
        {Kind::tavern, 1},
        {Kind::church, 1},
        {Kind::doctor, 1},
        {Kind::farm, 1},
        {Kind::road, 1}},
       10,
       "The proven run builds 1 residence, 1 market, 1 school, 1 tavern, 1 church, 1 doctor, 1 farm, 1 road "
       "tile, and its tax rate is 10 at the end."},
      {"the kinds not built left out",
       {{Kind::residence, 22}, {Kind::school, 0}, {Kind::road, 12}},
       12.5,
       "The proven run builds 22 residences, 12 road tiles, and its tax rate is 12.5 at the end."},
      {"empty land is no building",
       {{Kind::empty, 900}, {Kind::market, 1}},
       0,
       "The proven run builds 1 market, and its tax rate is 0 at the end."},
  };
  for (const Case& c : cases) {
    // Counts are indexed by the Kind value; kinds not listed stay 0.
    std::array<int, core::kindCount> buildings{};
    for (const auto& [kind, n] : c.buildings) buildings[static_cast<std::size_t>(kind)] = n;
    EXPECT_EQ(RunBuildsText(buildings, c.taxRate), c.text) << c.what;
  }
}

}  // namespace
}  // namespace render
