/*
 * Checks that PaintMissionOverlays ORs each mode's landscape pictures onto the map surface at
 * fixed places, and that the tall pass DrawTiles2 repaints the same overlays. Every overlay
 * picture is a solid surface holding one distinct colour bit, so Expected can rebuild the wanted
 * map by ORing each placed bit over its rectangle on a kBelow background, and SamePixels compares
 * the two pixel by pixel. Further tests cover pictures decoded on first use (each asked for once,
 * a failed one not asked again), a picture cut to its area, a missing picture, and a map surface
 * that does not exist yet.
 */
#include "render/mission_overlays.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "render/passes.h"
#include "support/test_game.h"

namespace {

using shell::MakeSurface;
using shell::Surface;
using testing_support::MakeTestGame;
using testing_support::TestGame;

// One colour bit per overlay picture, at the size the asset set has, so every pixel tells which pictures
// were ORed onto it.
constexpr std::uint32_t kRiverHills = 0x01, kHills = 0x02, kPier = 0x04, kShoreCorner = 0x08,
                        kShoreStrip = 0x10, kCastle = 0x20;
// Shares no bit with the overlay bits, so a covered pixel reads kBelow | bit and an untouched one
// reads kBelow alone.
constexpr std::uint32_t kBelow = 0x100000;  // what the map showed before

// Fills tile and mask slots 48, 22, 53 and 62 only; tile[22] carries 0x400000, a bit no expected
// case contains, so any mode that painted it would fail its comparison.
void LoadOverlayPictures(shell::Pictures& p) {
  p.tile[48] = MakeSurface(1000, 460, kRiverHills);
  p.mask[48] = MakeSurface(1800, 500, kHills);
  p.tile[22] = MakeSurface(12, 17, 0x400000);  // a walker frame: never an overlay
  p.mask[22] = MakeSurface(288, 144, kPier);
  p.tile[53] = MakeSurface(288, 144, kShoreCorner);
  p.mask[53] = MakeSurface(288, 144, kShoreStrip);
  p.tile[62] = MakeSurface(965, 293, kCastle);
}

// One expected picture: the bit it ORs in and the rectangle, in map pixels, that the bit must
// cover.
struct Placed {
  std::uint32_t bit;
  int left, top, width, height;  // the area the picture's own pixels cover
};

// Starts from the same 1984 x 1056 kBelow surface as MapFor and ORs every rectangle in, so
// overlaps keep both bits: the hills (73..1872, 29..528) and the river hills (983..1982, 67..526)
// meet, and a pixel such as (1000, 100) must read kBelow | kHills | kRiverHills.
Surface Expected(const std::vector<Placed>& placed) {
  Surface s = MakeSurface(1984, 1056, kBelow);
  for (const Placed& p : placed)
    for (int y = p.top; y < p.top + p.height; ++y)
      for (int x = p.left; x < p.left + p.width; ++x) s.At(x, y) |= p.bit;
  return s;
}

// Gives a fresh game for one mode with every overlay picture loaded and the map surface filled
// with kBelow, so each case starts from an unpainted map.
std::unique_ptr<TestGame> MapFor(int mode) {
  auto t = MakeTestGame();
  t->session.gameMode = mode;
  LoadOverlayPictures(t->pictures);
  t->game.picScroll = MakeSurface(1984, 1056, kBelow);
  return t;
}

::testing::AssertionResult SamePixels(const Surface& got, const Surface& want) {
  // Walks the wanted surface's size and stops at the first differing pixel, printing both values
  // in hex.
  for (int y = 0; y < want.height; ++y)
    for (int x = 0; x < want.width; ++x)
      if (got.At(x, y) != want.At(x, y))
        return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is " << std::hex
                                             << got.At(x, y) << ", want " << want.At(x, y);
  return ::testing::AssertionSuccess();
}

// The shore strips step 122 left and 61 down from the corner at (821, 19): 699,80 then 577,141;
// the pier sits on the next step (455, 202), and the run carries on from 333,263.
TEST(MissionOverlays, EachModeGetsItsPicturesAtTheirPlaces) {
  const std::vector<Placed> hills = {{kHills, 73, 29, 1800, 500}};
  const std::vector<Placed> coast = {
      {kRiverHills, 983, 67, 1000, 460}, {kPier, 455, 202, 288, 144},       {kShoreCorner, 821, 19, 288, 144},
      {kShoreStrip, 699, 80, 288, 144},  {kShoreStrip, 577, 141, 288, 144}, {kShoreStrip, 333, 263, 288, 144},
      {kShoreStrip, 211, 324, 288, 144}, {kShoreStrip, 89, 385, 288, 144},
  };
  const std::vector<Placed> castle = {{kCastle, 508, 254, 965, 293}};
  struct Case {
    int mode;
    const std::vector<Placed>* placed;
  };
  // An empty list makes Expected return plain kBelow, so these modes must leave every pixel of the
  // map untouched.
  const std::vector<Placed> none;
  const std::vector<Case> cases = {{1, &hills}, {2, &hills},  {3, &hills},   {4, &coast}, {5, &coast},
                                   {6, &coast}, {9, &castle}, {10, &castle}, {7, &none},  {8, &none},
                                   {11, &none}, {15, &none},  {16, &none},   {20, &none}, {29, &none}};
  // A new game per case keeps one mode's paint from showing in the next.
  for (const Case& c : cases) {
    auto t = MapFor(c.mode);
    render::PaintMissionOverlays(t->game);
    EXPECT_TRUE(SamePixels(t->game.picScroll, Expected(*c.placed))) << "mode " << c.mode;
  }
}

// ---- Overlay pictures left out of the start-up load ------------------------------------------------------

struct Slot {
  shell::Sheet sheet;
  int n;
  friend bool operator==(Slot, Slot) = default;
};
constexpr Slot kMask48{shell::Sheet::kMask, 48}, kTile48{shell::Sheet::kTile, 48},
    kMask22{shell::Sheet::kMask, 22}, kTile53{shell::Sheet::kTile, 53}, kMask53{shell::Sheet::kMask, 53};

TEST(MissionOverlays, AnOverlayIsDecodedWhenAModeFirstPaintsIt) {
  // Pictures are decoded on first use. A game opened in mission 3 (hills) that carries on in mode 4
  // after the win: the coast appears.
  auto t = MapFor(3);
  // The full picture set that the late decoder copies from once the game's own slots are emptied.
  shell::Pictures all;
  LoadOverlayPictures(all);
  // Every slot is marked late and emptied, so no picture can be painted without first passing
  // through decodeLate.
  t->pictures.tileLate.fill(true);
  t->pictures.maskLate.fill(true);
  for (auto* sheet : {&t->pictures.tile, &t->pictures.mask})
    for (Surface& slot : *sheet) slot = Surface{};
  std::vector<Slot> decoded;
  // Records each request in order, so the test sees both which pictures were decoded and when.
  t->pictures.decodeLate = [&](shell::Sheet sheet, int n, Surface& into) {
    decoded.push_back({sheet, n});
    const auto& from = sheet == shell::Sheet::kTile ? all.tile : all.mask;
    into = from[static_cast<std::size_t>(n)];
  };
  render::PaintMissionOverlays(t->game);
  // Mode 3 needs only mask 48; tile[22] and tile[62] are never asked for.
  EXPECT_EQ(decoded, (std::vector<Slot>{kMask48})) << "only the hills of mission 3";
  t->session.gameMode = 4;
  render::PaintMissionOverlays(t->game);
  // The coast adds tile 48, mask 22, tile 53 and mask 53 in that order; mask 48 is not asked for
  // again even though mode 4 does not use it.
  EXPECT_EQ(decoded, (std::vector<Slot>{kMask48, kTile48, kMask22, kTile53, kMask53}));
  render::PaintMissionOverlays(t->game);
  EXPECT_EQ(decoded.size(), 5u) << "each picture is decoded once";
  // The surface is not reset between paints, so the hills from the mode 3 paint stay under the
  // coast.
  Surface want = Expected({{kHills, 73, 29, 1800, 500},
                           {kRiverHills, 983, 67, 1000, 460},
                           {kPier, 455, 202, 288, 144},
                           {kShoreCorner, 821, 19, 288, 144},
                           {kShoreStrip, 699, 80, 288, 144},
                           {kShoreStrip, 577, 141, 288, 144},
                           {kShoreStrip, 333, 263, 288, 144},
                           {kShoreStrip, 211, 324, 288, 144},
                           {kShoreStrip, 89, 385, 288, 144}});
  EXPECT_TRUE(SamePixels(t->game.picScroll, want));
}

// decodeLate here leaves the slot empty, as when a picture's file cannot be read; three passes
// still make one request, and the empty castle paints nothing.
TEST(MissionOverlays, ALeftOutPictureWhoseFileIsMissingIsNotLookedForAgain) {
  auto t = MapFor(9);
  t->pictures.tile[62] = Surface{};
  t->pictures.tileLate[62] = true;
  int asked = 0;
  t->pictures.decodeLate = [&](shell::Sheet, int, Surface&) { ++asked; };
  // The board has no tall tiles, so the only thing the tall pass paints here is the mode 9
  // overlay.
  for (int i = 0; i < 3; ++i) render::DrawTiles2(t->game, 64, 64, 16, 31);
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(SamePixels(t->game.picScroll, Expected({})));
}

// The strip picture, 300 x 150, is painted on 290 x 146 pixels per strip, so its area is 2 wider
// and taller than the 288 x 144 pictures; the 288 x 144 pier and corner keep their own size, and
// tile 48 is emptied so no river hills appear.
TEST(MissionOverlays, APictureLargerThanItsAreaIsCutToTheArea) {
  auto t = MapFor(5);
  t->pictures.mask[53] = MakeSurface(300, 150, kShoreStrip);
  t->pictures.tile[48] = Surface{};  // a missing picture paints nothing
  render::PaintMissionOverlays(t->game);
  std::vector<Placed> want = {{kPier, 455, 202, 288, 144}, {kShoreCorner, 821, 19, 288, 144}};
  for (auto [left, top] :
       std::vector<std::pair<int, int>>{{699, 80}, {577, 141}, {333, 263}, {211, 324}, {89, 385}})
    want.push_back({kShoreStrip, left, top, 290, 146});
  EXPECT_TRUE(SamePixels(t->game.picScroll, Expected(want)));
}

// Without MapFor the map surface is never made; painting must leave it with zero width and no
// pixels rather than create it.
TEST(MissionOverlays, NoMapSurfaceYetPaintsNothing) {
  auto t = MakeTestGame();
  t->session.gameMode = 4;
  LoadOverlayPictures(t->pictures);
  render::PaintMissionOverlays(t->game);
  EXPECT_EQ(t->game.picScroll.width, 0);
  EXPECT_TRUE(t->game.picScroll.pixels.empty());
}

// Mode 15 has no overlays, so there both calls must leave the plain kBelow map alike.
TEST(MissionOverlays, TheTallPassRepaintsTheSameOverlays) {
  for (int mode : {2, 5, 10, 15}) {
    auto painted = MapFor(mode), repainted = MapFor(mode);
    render::PaintMissionOverlays(painted->game);
    render::DrawTiles2(repainted->game, 64, 64, 16, 31);  // no tall tiles on the board
    EXPECT_TRUE(SamePixels(repainted->game.picScroll, painted->game.picScroll)) << "mode " << mode;
  }
}

}  // namespace
