#include "simulation/game_settings.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "context/report.h"

namespace simulation {

namespace {

// The speeds in order, from the shortest month to the longest.
constexpr double kSpeeds[] = {kFastSpeed, kNormalSpeed, kSlowSpeed};

// The speed one step along `kSpeeds` (+1 slower, -1 faster), stopping at the ends; a speed not among
// them stays. Reports the speed.
void StepSpeed(context::World& world, int step) {
  core::Number& speed = world.state.gameSpeed;
  const auto at = std::ranges::find(kSpeeds, double{speed});
  if (at != std::end(kSpeeds)) {
    const auto next = at - std::begin(kSpeeds) + step;
    if (next >= 0 && next < static_cast<std::ptrdiff_t>(std::size(kSpeeds))) speed = kSpeeds[next];
  }
  context::ReportSwitched(world, context::EventKind::gameSpeedChanged, speed);
}

}  // namespace

void MakeSpeedOffered(core::GameState& s) {
  if (std::ranges::find(kSpeeds, double{s.gameSpeed}) == std::end(kSpeeds)) s.gameSpeed = kNormalSpeed;
}

void SlowDownGame(context::World& world) {
  StepSpeed(world, 1);
}

void SpeedUpGame(context::World& world) {
  StepSpeed(world, -1);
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
