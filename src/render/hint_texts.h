#pragma once
// The hints' words: a mission's goals in figures against the town now, and what a proven run builds.
#include <array>
#include <string>

#include "core/catalogue.h"
#include "core/mission_outcome.h"
#include "missions/goals_now.h"

namespace render {

// "Population 34 of 60; Food 120 of 1500; 3 months left": each figure the goal judges, and the months
// left after this one up to the month whose end judges it, or in that month that its end judges
// (`year` and `month` are the game's date now).
std::string GoalFiguresText(const missions::GoalsNow& goals, int year, int month);

// The GOALS box's figures, a line each: every figure the goal judges ("Population 345 of 500") and, where
// it is judged on a date, that date (the January the judging month end brings) with the months left as
// GoalFiguresText counts them ("judged 1 / 1717; 3 months left").
std::string GoalProgressText(const missions::GoalsNow& goals, int year, int month);

// The front end's summary of a mission's end: "Campaign mission 1: MISSION FAILED", and "Judged 1 / 1717:
// Population 345 of 500; Food 1177 of 1500".
struct SummaryTexts {
  std::string title, figures;
};
SummaryTexts MissionSummaryTexts(const core::MissionOutcome& outcome);

// "The proven run builds 8 residences, 1 market, 3 farms, 40 road tiles, and its tax rate is 15 at the
// end.": the kinds built (core::CountBuildings), road tiles last, and the tax rate.
std::string RunBuildsText(const std::array<int, core::kindCount>& buildings, double taxRate);

}  // namespace render
