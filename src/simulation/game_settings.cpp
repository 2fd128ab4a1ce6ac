#include "simulation/game_settings.h"

#include "context/report.h"

namespace simulation {

void MakeSpeedOffered(core::GameState& s) {
  if (s.gameSpeed != kFastSpeed && s.gameSpeed != kNormalSpeed && s.gameSpeed != kSlowSpeed)
    s.gameSpeed = kNormalSpeed;
}

void SlowDownGame(context::World& world) {
  core::Number& speed = world.state.gameSpeed;
  if (speed == kFastSpeed) {
    speed = kNormalSpeed;
  } else if (speed == kNormalSpeed) {
    speed = kSlowSpeed;
  }
  context::ReportSwitched(world, context::EventKind::gameSpeedChanged, speed);
}

void SpeedUpGame(context::World& world) {
  core::Number& speed = world.state.gameSpeed;
  if (speed == kSlowSpeed) {
    speed = kNormalSpeed;
  } else if (speed == kNormalSpeed) {
    speed = kFastSpeed;
  }
  context::ReportSwitched(world, context::EventKind::gameSpeedChanged, speed);
}

void SwitchSprites(context::World& world) {
  core::GameState& s = world.state;
  if (s.spritesOn == 1) {
    s.spritesOn = 0;
    context::ReportSwitched(world, context::EventKind::spritesSwitched, 0);
    context::ReportTimer(world, context::GameTimer::walkerSpawn, false);
    context::ReportTimer(world, context::GameTimer::walkerMove, false);
    context::ReportWalkersRemoved(world);
  } else if (s.spritesOn == 0) {
    s.spritesOn = 1;
    context::ReportSwitched(world, context::EventKind::spritesSwitched, 1);
    context::ReportTimer(world, context::GameTimer::walkerMove, true);
    context::ReportTimer(world, context::GameTimer::walkerSpawn, true);
  }
}

}  // namespace simulation
