#include "simulation/game_settings.h"

#include "context/report.h"

namespace simulation {

void MakeSpeedOffered(core::GameState& s) {
  if (s.gameSpeed != kFastSpeed && s.gameSpeed != kNormalSpeed && s.gameSpeed != kSlowSpeed)
    s.gameSpeed = kNormalSpeed;
}

void SlowDownGame(context::Game& game) {
  core::Number& speed = game.state.gameSpeed;
  if (speed == kFastSpeed) {
    speed = kNormalSpeed;
  } else if (speed == kNormalSpeed) {
    speed = kSlowSpeed;
  }
  context::ReportSwitched(game, context::EventKind::gameSpeedChanged, speed);
}

void SpeedUpGame(context::Game& game) {
  core::Number& speed = game.state.gameSpeed;
  if (speed == kSlowSpeed) {
    speed = kNormalSpeed;
  } else if (speed == kNormalSpeed) {
    speed = kFastSpeed;
  }
  context::ReportSwitched(game, context::EventKind::gameSpeedChanged, speed);
}

void SwitchSprites(context::Game& game) {
  core::GameState& s = game.state;
  if (s.spritesOn == 1) {
    s.spritesOn = 0;
    context::ReportSwitched(game, context::EventKind::spritesSwitched, 0);
    context::ReportTimer(game, context::GameTimer::walkerSpawn, false);
    context::ReportTimer(game, context::GameTimer::walkerMove, false);
    context::ReportWalkersRemoved(game);
  } else if (s.spritesOn == 0) {
    s.spritesOn = 1;
    context::ReportSwitched(game, context::EventKind::spritesSwitched, 1);
    context::ReportTimer(game, context::GameTimer::walkerMove, true);
    context::ReportTimer(game, context::GameTimer::walkerSpawn, true);
  }
}

}  // namespace simulation
