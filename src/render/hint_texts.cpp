/*
 * Turns a mission's goal figures and a finished run into the player's words through the
 * catalogue's Text, Format and Count. FigureText renders one figure, and Joined and FiguresList
 * string figures together. MonthsLeft counts the months up to the judging month's end.
 * GoalFiguresText keeps everything on one line, while GoalProgressText gives each figure and the
 * judging date a line of its own.
 */
#include "render/hint_texts.h"

#include <cmath>
#include <vector>

#include "core/number_format.h"
#include "core/session.h"
#include "render/texts.h"

namespace render {

namespace {

// Figures as the top bar shows them: whole numbers, rounded down.
std::string Whole(double v) {
  return std::to_string(static_cast<long long>(std::floor(v)));
}

// Every measure but homesBelowApartments shows now against target. That one shows only its present
// count, floored and held at zero so the cast to unsigned long cannot wrap, and the count picks
// the plural form.
std::string FigureText(const missions::GoalFigure& f) {
  switch (f.measure) {
    case missions::GoalMeasure::population:
      return Format(TextId::goalPopulation, {Whole(f.now), Whole(f.target)});
    case missions::GoalMeasure::food:
      return Format(TextId::goalFood, {Whole(f.now), Whole(f.target)});
    case missions::GoalMeasure::gold:
      return Format(TextId::goalGold, {Whole(f.now), Whole(f.target)});
    case missions::GoalMeasure::religionRating:
      return Format(TextId::goalReligion, {Whole(f.now), Whole(f.target)});
    case missions::GoalMeasure::lowestRating:
      return Format(TextId::goalLowestRating, {Whole(f.now), Whole(f.target)});
    case missions::GoalMeasure::homesBelowApartments: {
      const auto n = static_cast<unsigned long>(std::max(0.0, std::floor(f.now)));
      return Count(TextId::goalHomesBelowApartments, n, {std::to_string(n)});
    }
    case missions::GoalMeasure::homes:
      return Format(TextId::goalHomes, {Whole(f.now), Whole(f.target)});
  }
  // Reached only for a measure value no case names; such a figure adds an empty piece to the
  // lists.
  return {};
}

std::string FiguresList(const std::vector<missions::GoalFigure>& figures) {
  std::string text;
  for (const missions::GoalFigure& f : figures) text += (text.empty() ? "" : "; ") + FigureText(f);
  return text;
}

// Judged at the month end that brings January of that year: the end of the December before it. The
// months left are the ones after this month up to that December.
int MonthsLeft(const missions::GoalsNow& goals, int year, int month) {
  // With judgedInYear 1717, year 1716 and month 9 this gives 12 - 9 = 3. In December 1716 it gives
  // 0, the judging month itself.
  return (goals.judgedInYear - year) * 12 - month;
}

// `a` is taken by value so it can be appended in place; an empty `a` yields `b` with no separator
// in front.
std::string Joined(std::string a, const std::string& b, const char* between = "; ") {
  return a.empty() ? b : a.append(between).append(b);
}

}  // namespace

std::string GoalFiguresText(const missions::GoalsNow& goals, int year, int month) {
  std::string text = FiguresList(goals.figures);
  // A judgedInYear of zero or below means the goal has no judging date, so no month count follows.
  if (goals.judgedInYear <= 0) return text;
  const int left = MonthsLeft(goals, year, month);
  return Joined(
      text, left >= 1 ? Count(TextId::monthsLeft, static_cast<unsigned long>(left), {std::to_string(left)})
                      : Text(TextId::judgedThisMonth));
}

std::string GoalProgressText(const missions::GoalsNow& goals, int year, int month) {
  std::string text;
  for (const missions::GoalFigure& f : goals.figures) text = Joined(text, FigureText(f), "\n");
  if (goals.judgedInYear <= 0) return text;
  text = Joined(text, Format(TextId::goalsJudgedOn, {"1", std::to_string(goals.judgedInYear)}), "\n");
  const int left = MonthsLeft(goals, year, month);
  // Joined with the default "; ", so the count shares the date's line; at zero months left nothing
  // is added.
  if (left >= 1)
    text = Joined(text, Count(TextId::monthsLeft, static_cast<unsigned long>(left), {std::to_string(left)}));
  return text;
}

SummaryTexts MissionSummaryTexts(const core::MissionOutcome& outcome) {
  const std::string result = Text(outcome.won ? TextId::missionCompleted : TextId::missionFailed);
  const bool puzzle = outcome.mode >= core::kFirstPuzzleMode;
  // Puzzle modes count from kFirstPuzzleMode, so that mode itself is puzzle 1; a campaign mode is
  // its own number.
  const int number = puzzle ? outcome.mode - core::kFirstPuzzleMode + 1 : outcome.mode;
  SummaryTexts texts;
  texts.title =
      Format(puzzle ? TextId::summaryPuzzle : TextId::summaryCampaign, {std::to_string(number), result});
  texts.figures = Format(TextId::summaryJudged, {std::to_string(outcome.month), std::to_string(outcome.year),
                                                 FiguresList(outcome.figures)});
  return texts;
}

std::string RunBuildsText(const std::array<int, core::kindCount>& buildings, double taxRate) {
  struct Named {
    core::Kind kind;
    TextId words;
  };
  constexpr Named kNamed[] = {
      {core::Kind::residence, TextId::residencesCount}, {core::Kind::market, TextId::marketsCount},
      {core::Kind::school, TextId::schoolsCount},       {core::Kind::tavern, TextId::tavernsCount},
      {core::Kind::church, TextId::churchesCount},      {core::Kind::doctor, TextId::doctorsCount},
      {core::Kind::farm, TextId::farmsCount},           {core::Kind::road, TextId::roadTilesCount},
  };
  std::string list;
  for (const Named& n : kNamed) {
    const int count = buildings[static_cast<std::size_t>(n.kind)];
    // Kinds with no buildings are left out; the rest keep the table's order, with road tiles last.
    if (count <= 0) continue;
    list += (list.empty() ? "" : ", ") +
            Count(n.words, static_cast<unsigned long>(count), {std::to_string(count)});
  }
  return Format(TextId::hintRunBuilds, {list, core::FormatNumber(taxRate)});
}

}  // namespace render
