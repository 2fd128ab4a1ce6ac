#include "missions/mission_end.h"

#include "context/report.h"
#include "missions/puzzles.h"

namespace missions {

bool ResultShown(const context::World& world) {
  return world.result != context::Result::none;
}

void ShowMissionResult(context::World& world, context::Result result) {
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
