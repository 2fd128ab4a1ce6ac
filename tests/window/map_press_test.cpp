#include "window/map_press.h"

#include <gtest/gtest.h>

#include "core/int_math.h"
#include "support/game_window_fixture.h"
#include "support/town_window.h"

namespace {

using test_support::TileCentre;

TEST(MapClick, PicksAndKeepsTheFootprintOnTheBoard) {
  struct Case {
    int mapSize, footprint, a, b;
    double wantX, wantY;
  };
  const Case cases[] = {
      {28, 3, 30, 30, 27, 27},  // bottom corner of the board: the largest origin
      {28, 1, 30, 30, 29, 29},
      {16, 2, 2, 2, 7, 7},        // on the black band outside the square: nearest allowed tile
      {24, 2, 10, 20, 10, 20},    // inside: the picked tile
      {23, 1, 0, 30, 3.5, 26.5},  // odd size: half-tile values, used as tiles 4 and 26
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mapSize " << c.mapSize << " tile " << c.a << "," << c.b);
    auto w = test_support::MakeGameWindow();
    w->session.mapSize = static_cast<std::int16_t>(c.mapSize);
    w->game.state.toolFootprint = c.footprint;
    w->game.state.cursorTileX = 400;  // outline scratch left by the pointer tick
    auto [x, y] = TileCentre(c.a, c.b);
    window::MapMouseDown(w->game, x, y);
    EXPECT_EQ(w->game.state.cursorTileX, c.wantX);
    EXPECT_EQ(w->game.state.cursorTileY, c.wantY);
  }
}

TEST(MapClick, ReachesTheMapThroughTheWindow) {
  auto w = test_support::MakeGameWindow();
  w->session.mapSize = 24;
  // Window pixel (300, 300) is surface pixel (892, 528) on the centred map: tile (14, 17).
  shell::MouseDown(w->ui, 300, 300);
  EXPECT_EQ(w->game.state.cursorTileX, 14);
  EXPECT_EQ(w->game.state.cursorTileY, 17);
}

TEST(MapClick, InformationToolPicksWithFootprintOne) {
  auto w = test_support::MakeGameWindow();
  w->session.mapSize = 28;
  w->game.state.currentTool = 10;
  w->game.state.toolFootprint = 1;
  auto [x, y] = TileCentre(29, 29);
  window::MapMouseDown(w->game, x, y);
  EXPECT_EQ(w->game.state.cursorTileX, 29);
  EXPECT_EQ(w->game.state.cursorTileY, 29);
}

// The press on the map picks the tile, keeps the footprint on the playable square, then builds there.
TEST(MapPress, BuildsOnThePickedAndClampedTile) {
  auto t = test_support::MakeTownWindow();
  t->session.mapSize = 24;  // playable 3..27
  t->s.currentTool = 8;
  auto [x, y] = TileCentre(12, 14);
  window::MapMouseDown(t->game, x, y);
  EXPECT_EQ(t->s.tileCode(12, 14), 7);
  // A farm pressed at the bottom corner of the board goes to the last origin that keeps it inside.
  t->s.currentTool = 9;
  t->s.toolFootprint = 3;
  auto [fx, fy] = TileCentre(30, 30);
  window::MapMouseDown(t->game, fx, fy);
  EXPECT_EQ(t->s.tileCode(25, 25), 81);
  EXPECT_EQ(t->s.tileCode(27, 27), 89);
}

TEST(MapPress, AnOddMapSizeActsOnTheRoundedTile) {
  auto t = test_support::MakeTownWindow();
  t->session.mapSize = 23;  // playable from 3.5: a press beside the board clamps to 3.5, used as 4
  t->s.currentTool = 8;
  auto [x, y] = TileCentre(0, 10);
  window::MapMouseDown(t->game, x, y);
  EXPECT_EQ(t->s.cursorTileX, 3.5);
  EXPECT_EQ(t->s.tileCode(4, 10), 7);
}

// The information tool picks with footprint 1 even after the farm was chosen, up to the last row.
TEST(TileInfo, APressInInfoModeDescribesExactlyThePressedTile) {
  auto t = test_support::MakeTownWindow();
  t->session.mapSize = 28;  // playable 1..29
  t->s.tileCode(29, 29) = 7;
  t->s.tilePicture(29, 29) = 1;
  t->s.currentTool = 10;
  t->s.toolFootprint = 1;
  auto [x, y] = TileCentre(29, 29);
  window::MapMouseDown(t->game, x, y);
  EXPECT_EQ(t->game.controls.build.namlbl->caption, "ROAD");
}

}  // namespace
