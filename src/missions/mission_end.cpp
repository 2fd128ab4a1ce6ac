/*
 * Ends a mission or puzzle in two steps. ShowMissionResult keeps the outcome figures, stops the
 * month tick and the puzzle goal timer, and starts the return timer. ReturnAfterResult, run by
 * that timer, stops it and goes back to the front end. Once world.result is no longer none,
 * ResultShown reports it, so later checks judge nothing.
 */
#include "missions/mission_end.h"

#include "context/report.h"
#include "missions/goals_now.h"
#include "missions/puzzles.h"

namespace missions {

bool ResultShown(const context::World& world) {
  return world.result != context::Result::none;
}

namespace {

void KeepOutcome(context::World& world, context::Result result, int playedMode) {
  // The figures come from playedMode, not from the session's mode, because a campaign win has
  // already moved gameMode on to the next mission.
  const GoalsNow goals = PuzzleOfMode(playedMode) ? PuzzleGoalsNow(world.state, playedMode)
                                                  : CampaignGoalsNow(world.state, playedMode);
  world.session.lastOutcome = {.mode = playedMode,
                               .won = result == context::Result::completed,
                               .year = world.session.currentYear,
                               .month = static_cast<int>(world.state.currentMonth),
                               .figures = goals.figures};
}

}  // namespace

void ShowMissionResult(context::World& world, context::Result result, int playedMode) {
  KeepOutcome(world, result, playedMode);
  context::ReportTimer(world, context::GameTimer::monthTick, false);
  context::ReportTimer(world, context::GameTimer::puzzleGoals, false);
  world.result = result;
  context::ReportResult(world, world.result);
  context::ReportTimer(world, context::GameTimer::missionReturn, true);
}

void ReturnAfterResult(context::World& world) {
  context::ReportTimer(world, context::GameTimer::missionReturn, false);
  // A win refreshes the population, and a campaign win (the mode has already moved on to the next
  // mission) opens the front end on its briefing.
  if (world.result == context::Result::completed) {
    context::ReportPopulation(world);
    if (!PuzzleOfMode(world.session.gameMode)) world.session.returnToCampaign = 1;
  }
  context::ReportReturnToFrontEnd(world);
}

}  // namespace missions
