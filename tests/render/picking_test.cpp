#include "render/picking.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/int_math.h"
#include "support/game_window_fixture.h"

namespace {

constexpr double kUnpicked = -99;  // a value no band produces

// The tile under a surface pixel in closed form; kUnpicked where the floor leaves 0..31.
double ClosedFormX(double x, double y) {
  double k = std::floor((y + x / 2 - 525) / 32);
  return k >= 0 && k <= 31 ? k : kUnpicked;
}
double ClosedFormY(double x, double y) {
  double k = std::floor((525 - y + x / 2) / 32);
  return k >= 0 && k <= 31 ? 30 - k : kUnpicked;
}

TEST(PickTile, MatchesTheClosedFormOnEverySurfacePixel) {
  auto w = test_support::MakeGameWindow();
  core::GameState& s = w->game.state;
  int mismatches = 0;
  for (int y = 0; y < 1056; ++y) {
    for (int x = 0; x < 1984; ++x) {
      s.cursorTileX = kUnpicked;
      s.cursorTileY = kUnpicked;
      render::PickTile(s, x, y);
      if (s.cursorTileX != ClosedFormX(x, y) || s.cursorTileY != ClosedFormY(x, y)) {
        if (++mismatches <= 5)
          ADD_FAILURE() << "pixel (" << x << ", " << y << ") picked (" << s.cursorTileX << ", "
                        << s.cursorTileY << ")";
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
}

// The centre of every drawn flat diamond picks its own tile: picking inverts the drawing geometry.
TEST(PickTile, CentreOfEachDrawnDiamondPicksItsTile) {
  auto w = test_support::MakeGameWindow();
  core::GameState& s = w->game.state;
  for (int a = 0; a <= 30; ++a) {
    for (int b = 0; b <= 30; ++b) {
      const int left = 32 * (a - b) + 960, top = 16 * (a + b) + 32;  // flat-pass position of tile (a, b)
      render::PickTile(s, left + 32, top + 16);
      EXPECT_EQ(s.cursorTileX, a) << "tile " << a << "," << b;
      EXPECT_EQ(s.cursorTileY, b) << "tile " << a << "," << b;
    }
  }
}

TEST(PickTile, BandEdgesBelongToOneSideOnly) {
  auto w = test_support::MakeGameWindow();
  core::GameState& s = w->game.state;
  // On the first axis the lower edge of a band is inside: y + x/2 = 525 + 32k starts band k.
  render::PickTile(s, 0, 525 + 32 * 4);
  EXPECT_EQ(s.cursorTileX, 4);
  render::PickTile(s, 0, 525 + 32 * 4 - 1);
  EXPECT_EQ(s.cursorTileX, 3);
  // On the second axis the upper edge is inside: y - x/2 = 525 - 32k still belongs to k.
  render::PickTile(s, 0, 525 - 32 * 4);
  EXPECT_EQ(s.cursorTileY, 30 - 4);
  render::PickTile(s, 0, 525 - 32 * 4 + 1);
  EXPECT_EQ(s.cursorTileY, 30 - 3);
}

struct ClampCase {
  int mapSize;
  int footprint;
  double pickedX, pickedY;
  double wantX, wantY;
  int wantIndexX, wantIndexY;  // the grid index the tile stands for
};

TEST(ClampToPlayableSquare, KeepsTheWholeFootprintInside) {
  const ClampCase cases[] = {
      // mapSize 28: lo 1, hi 29.
      {28, 1, 0, 31, 1, 29, 1, 29},
      {28, 2, 31, 0, 28, 1, 28, 1},
      {28, 3, 31, 31, 27, 27, 27, 27},
      {28, 3, 14, 15, 14, 15, 14, 15},  // inside: unchanged
      // mapSize 16: lo 7, hi 23.
      {16, 3, 2, 2, 7, 7, 7, 7},
      {16, 3, 30, 30, 21, 21, 21, 21},
      // Odd mapSize 23: lo 3.5, hi 26.5; the grid index rounds ties to even.
      {23, 1, 0, 31, 3.5, 26.5, 4, 26},
      {23, 2, 31, 0, 25.5, 3.5, 26, 4},
      {23, 3, 31, 31, 24.5, 24.5, 24, 24},
      {23, 1, 10, 20, 10, 20, 10, 20},
  };
  for (const ClampCase& c : cases) {
    auto w = test_support::MakeGameWindow();
    core::GameState& s = w->game.state;
    s.toolFootprint = c.footprint;
    s.cursorTileX = c.pickedX;
    s.cursorTileY = c.pickedY;
    render::ClampToPlayableSquare(s, c.mapSize);
    SCOPED_TRACE(testing::Message() << "mapSize " << c.mapSize << " footprint " << c.footprint);
    EXPECT_EQ(s.cursorTileX, c.wantX);
    EXPECT_EQ(s.cursorTileY, c.wantY);
    EXPECT_EQ(core::TileIndex(s.cursorTileX), c.wantIndexX);
    EXPECT_EQ(core::TileIndex(s.cursorTileY), c.wantIndexY);
  }
}

}  // namespace
