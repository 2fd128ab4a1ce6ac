#include "simulation/crops.h"

#include <cstdint>

#include "context/report.h"
#include "core/catalogue.h"

namespace simulation {

namespace {

// Every farm tile gets `picture`, flagged for the next redraw; the normal view shows it at once.
void PlantCrops(context::World& world, int picture) {
  core::GameState& s = world.state;
  for (int x = 0; x <= 30; ++x)
    for (int y = 0; y <= 30; ++y)
      if (core::KindOf(s.tileCode(x, y)) == core::Kind::farm) {
        s.tilePicture(x, y) = static_cast<std::int16_t>(picture);
        s.redrawFlag(x, y) = 1;
      }
  if (s.viewMode != 0) return;
  context::ReportRepaintKeepingFlags(world);
}

}  // namespace

double MonthsHarvest(double fertility, double farms) {
  return fertility * (kFarmFoodPerYear * farms) / kHarvestsPerYear;
}

double FarmYearsHarvest(double fertility) {
  return kHarvestsPerYear * MonthsHarvest(fertility, 1);
}

int CropPicture(const core::GameState& s) {
  if (s.farmAnimationOn != 1) return core::farmPictures[0];
  const int third = static_cast<int>(s.ticksPerMonth) / 3;
  int picture = s.monthTick <= third ? core::farmPictures[0] : core::farmPictures[1];
  if (s.monthTick >= 2 * third) picture = core::farmPictures[2];
  return picture;
}

void GrowCrops(context::World& world) {
  const core::GameState& s = world.state;
  if (s.farmAnimationOn != 1) return;
  // The stages begin here; CropPicture tells the stage of the ticks between (the tick counts on after
  // this, so a stage's first tick is shown as that stage).
  const long long third = static_cast<long long>(s.ticksPerMonth) / 3;
  if (s.monthTick == 1) PlantCrops(world, core::farmPictures[0]);
  if (s.monthTick == third) PlantCrops(world, core::farmPictures[1]);
  if (s.monthTick == 2 * third) PlantCrops(world, core::farmPictures[2]);
}

void SwitchFarmAnimation(context::World& world) {
  core::GameState& s = world.state;
  if (s.farmAnimationOn == 0) {
    s.farmAnimationOn = 1;
    context::ReportSwitched(world, context::EventKind::farmAnimationSwitched, 1);
    return;
  }
  if (s.farmAnimationOn != 1) return;
  s.farmAnimationOn = 0;
  context::ReportSwitched(world, context::EventKind::farmAnimationSwitched, 0);
  const int sown = CropPicture(s);
  for (int x = 0; x <= 30; ++x)
    for (int y = 0; y <= 30; ++y) {
      std::int16_t& picture = s.tilePicture(x, y);
      if (picture != core::farmPictures[1] && picture != core::farmPictures[2]) continue;
      picture = static_cast<std::int16_t>(sown);
      s.redrawFlag(x, y) = 1;
    }
  context::ReportRedraw(world, context::TallPass::kPlain, 31);
}

}  // namespace simulation
