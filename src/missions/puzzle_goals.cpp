/*
 * Judges the running puzzle on each timer call. CheckPuzzleGoals picks the goal by game mode, and
 * Judge measures population, residences counted from tent tiles, or gold. A solved or failed
 * result goes to ShowMissionResult and sends the return to the puzzle list. PuzzleGoalsNow turns
 * the same table into figures for the hints and the goals box.
 */
#include "missions/puzzle_goals.h"

#include <array>
#include <filesystem>
#include <string>

#include "context/report.h"
#include "core/number_format.h"
#include "missions/goals_now.h"
#include "missions/mission_end.h"
#include "missions/puzzles.h"
#include "persistence/progress_file.h"

namespace missions {

namespace {

enum class Measure { population, residences, goldInAYear };

struct PuzzleGoal {
  Measure measure;
  double target;
};

// In the order of the puzzle list: puzzle N is game mode N + 19.
constexpr std::array<PuzzleGoal, 10> kPuzzleGoals{{
    {Measure::population, 60},
    {Measure::residences, 22},
    {Measure::goldInAYear, 1600},
    {Measure::population, 200},
    {Measure::residences, 23},
    {Measure::goldInAYear, 1050},
    {Measure::population, 450},
    {Measure::population, 900},
    {Measure::residences, 24},
    {Measure::goldInAYear, 2000},
}};
static_assert(kPuzzleGoals.size() == kPuzzles.size());

// Any mode at or below this one is not a puzzle: CheckPuzzleGoals hides the bar there and stops
// its own timer.
constexpr int kLastNonPuzzleMode = kFirstPuzzleMode - 1;
constexpr int kGoldYear = 1716;  // one year after every puzzle's start
constexpr int kTentPicture = 4;

enum class Outcome { running, solved, failed };

// Tiles of tents on the map; a residence covers four of them, and only tents count.
int CountTentTiles(const core::GameState& s) {
  int tiles = 0;
  for (int x = 0; x <= 30; ++x)
    for (int y = 0; y <= 30; ++y)
      if (s.tilePicture(x, y) == kTentPicture) ++tiles;
  return tiles;
}

Outcome Judge(context::World& world, const PuzzleGoal& goal) {
  core::GameState& s = world.state;
  switch (goal.measure) {
    case Measure::population:
      return s.population >= goal.target ? Outcome::solved : Outcome::running;
    case Measure::residences: {
      s.tmpCount = CountTentTiles(s);
      // The integer division comes before the conversion, so 9 tent tiles give 2 residences. A
      // part-counted tent adds nothing, unlike the campaign check, which rounds up.
      const double residences = s.tmpCount / 4;
      context::ReportGoalProgress(world, world.session.gameMode - kFirstPuzzleMode + 1, residences);
      return residences >= goal.target ? Outcome::solved : Outcome::running;
    }
    case Measure::goldInAYear:
      // A gold puzzle waits until the year is 1716. Then its first check decides: gold at or above
      // the target solves it, and anything below fails it.
      if (world.session.currentYear != kGoldYear) return Outcome::running;
      return s.gold >= goal.target ? Outcome::solved : Outcome::failed;
  }
  return Outcome::running;
}

void MarkSolved(context::World& world, std::size_t index) {
  core::Session& se = world.session;
  se.puzzleSolved[index] = 1;
  // The campaign progress goes back as stored, the flags as this run knows them. A failed write keeps
  // the old file; the player still gets back to the puzzle list.
  const std::filesystem::path folder = world.dataFolder;
  (void)persistence::WriteProgress(persistence::ReadStoredProgress(folder), se.puzzleSolved, folder);
}

}  // namespace

void CheckPuzzleGoals(context::World& world) {
  // Outside the puzzles this call stops its own timer, so it is not called again.
  if (world.session.gameMode <= kLastNonPuzzleMode) {
    context::ReportGoalBar(world, false);
    context::ReportTimer(world, context::GameTimer::puzzleGoals, false);
    return;
  }
  if (ResultShown(world)) return;
  // Modes past the last puzzle keep the timer and may show the bar, but PuzzleOfMode gives nothing
  // for them, so nothing is judged.
  if (world.state.viewMode == 0) context::ReportGoalBar(world, true);
  if (!PuzzleOfMode(world.session.gameMode)) return;
  const auto index = static_cast<std::size_t>(world.session.gameMode - kFirstPuzzleMode);
  const Outcome outcome = Judge(world, kPuzzleGoals[index]);
  if (outcome == Outcome::running) return;
  if (outcome == Outcome::solved) {
    // The result is shown before the flag is written, so a failed write still leaves the player
    // the result and the return.
    ShowMissionResult(world, context::Result::completed, world.session.gameMode);
    MarkSolved(world, index);
  } else {
    ShowMissionResult(world, context::Result::failed, world.session.gameMode);
  }
  // This is set for both outcomes: the front end reopens on the puzzle list either way.
  world.session.returnToPuzzleList = 1;
  context::ReportPopulation(world);
}

GoalsNow PuzzleGoalsNow(const core::GameState& s, int gameMode) {
  GoalsNow goals;
  if (!PuzzleOfMode(gameMode)) return goals;
  const PuzzleGoal& goal = kPuzzleGoals[static_cast<std::size_t>(gameMode - kFirstPuzzleMode)];
  switch (goal.measure) {
    case Measure::population:
      goals.figures.push_back({GoalMeasure::population, s.population, goal.target});
      break;
    case Measure::residences:
      // This uses the same tent-tile count and integer division as Judge, so the number shown
      // matches the one judged.
      goals.figures.push_back({GoalMeasure::homes, static_cast<double>(CountTentTiles(s) / 4), goal.target});
      break;
    case Measure::goldInAYear:
      goals.figures.push_back({GoalMeasure::gold, s.gold, goal.target});
      goals.judgedInYear = kGoldYear;
      break;
  }
  return goals;
}

}  // namespace missions
