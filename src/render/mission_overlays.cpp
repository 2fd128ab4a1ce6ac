#include "render/mission_overlays.h"

#include <array>

#include "render/raster.h"

namespace render {

namespace {

// The copy areas are a few pixels larger than the pictures; only the pictures' own pixels are read.
constexpr std::array<MissionOverlay, 10> kOverlays{{
    {1, 3, shell::Sheet::kMask, 48, 73, 29, 1804, 504},   // a range of hills
    {4, 6, shell::Sheet::kTile, 48, 983, 67, 1004, 464},  // hills along a river
    {4, 6, shell::Sheet::kMask, 22, 455, 202, 290, 146},  // sea with a wooden pier
    {4, 6, shell::Sheet::kTile, 53, 821, 19, 290, 146},   // sea with a corner of shore
    {4, 6, shell::Sheet::kMask, 53, 699, 80, 290, 146},   // sea with a strip of shore, down the coast
    {4, 6, shell::Sheet::kMask, 53, 577, 141, 290, 146},
    {4, 6, shell::Sheet::kMask, 53, 333, 263, 290, 146},
    {4, 6, shell::Sheet::kMask, 53, 211, 324, 290, 146},
    {4, 6, shell::Sheet::kMask, 53, 89, 385, 290, 146},
    {9, 10, shell::Sheet::kTile, 62, 508, 254, 965, 293},  // the castle wall with its towers
}};

bool Shows(const MissionOverlay& o, int gameMode) {
  return gameMode >= o.firstMode && gameMode <= o.lastMode;
}

}  // namespace

std::span<const MissionOverlay> MissionOverlays() {
  return kOverlays;
}

void PaintMissionOverlays(context::Game& game) {
  const int mode = game.session.gameMode;
  for (const MissionOverlay& o : kOverlays) {
    if (!Shows(o, mode)) continue;
    render::OrCopy(game.picScroll, o.left, o.top, o.width, o.height,
                   shell::PictureOf(game.pictures, o.sheet, o.picture));
  }
}

}  // namespace render
