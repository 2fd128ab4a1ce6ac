#include "window/map_press.h"

#include <gtest/gtest.h>

#include "core/int_math.h"
#include "support/game_window_fixture.h"

namespace {

// Surface pixel of the centre of tile (a, b).
std::pair<int, int> TileCentre(int a, int b) {
  return {32 * (a - b) + 992, 16 * (a + b) + 48};
}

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

}  // namespace
