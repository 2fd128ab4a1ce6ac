#include "missions/mission_end.h"

#include <string>

#include "context/report.h"
#include "missions/puzzles.h"

namespace missions {

bool ResultShown(const context::Game& game) {
  return !game.result.empty();
}

void ShowMissionResult(context::Game& game, std::string_view text) {
  context::ReportTimer(game, context::GameTimer::monthTick, false);
  context::ReportTimer(game, context::GameTimer::puzzleGoals, false);
  game.result = std::string(text);
  context::ReportResult(game, game.result);
  context::ReportTimer(game, context::GameTimer::missionReturn, true);
}

void ReturnAfterResult(context::Game& game) {
  context::ReportTimer(game, context::GameTimer::missionReturn, false);
  // A win refreshes the population, and a campaign win (the mode has already moved on to the next
  // mission) opens the front end on its briefing.
  if (game.result == kMissionCompleted) {
    context::ReportPopulation(game);
    if (!PuzzleOfMode(game.session.gameMode)) game.session.returnToCampaign = 1;
  }
  context::ReportReturnToFrontEnd(game);
}

}  // namespace missions
