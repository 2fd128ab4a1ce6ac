#include "missions/mission_end.h"

#include <string>

#include "context/report.h"
#include "context/return_to_front_end.h"
#include "missions/puzzles.h"

namespace missions {

namespace {

constexpr int kResultLeft = 200;
constexpr int kResultTop = 200;

}  // namespace

bool ResultShown(const context::Game& game) {
  return game.controls.mscompfrm->visible;
}

void ShowMissionResult(context::Game& game, std::string_view text) {
  context::Controls& c = game.controls;
  context::ReportTimer(game, context::GameTimer::monthTick, false);
  context::ReportTimer(game, context::GameTimer::puzzleGoals, false);
  c.mscompCaption->caption = std::string(text);
  c.mscompfrm->x = kResultLeft;
  c.mscompfrm->y = kResultTop;
  c.mscompfrm->visible = true;
  context::ReportTimer(game, context::GameTimer::missionReturn, true);
}

void ReturnAfterResult(context::Game& game) {
  context::ReportTimer(game, context::GameTimer::missionReturn, false);
  // The panel is the record of the result: a win refreshes the population, and a campaign win (the mode
  // has already moved on to the next mission) opens the front end on its briefing.
  if (game.controls.mscompCaption->caption == kMissionCompleted) {
    context::ReportPopulation(game);
    if (!PuzzleOfMode(game.session.gameMode)) game.session.returnToCampaign = 1;
  }
  context::ReturnToFrontEnd(game);
}

}  // namespace missions
