/*
 * Tests the cursor outline drawn over the isometric map through a test game window. The pointer is
 * placed, the window runs, and the eight lines in ui.outline are checked. The first four lines
 * trace the footprint's diamond, and the rest are inner lines for footprints of 2 and 3 tiles.
 * Other tests call render::MapMouseMove directly with surface pixels and check the outlineBlocked,
 * outlineFree and outlineHidden flags it sets. A later run then turns those flags into the line
 * colour or hides the lines, clearing outlineBlocked.
 */
#include "render/cursor_outline.h"

#include <gtest/gtest.h>

#include <array>

#include "support/game_window_fixture.h"

namespace {

// Expected state of one outline line; its coordinates matter only when it is visible.
struct Line {
  bool visible;
  int x1, y1, x2, y2;
};

// Coordinates of lines expected hidden are not compared, so any leftover values there pass.
void ExpectLines(const shell::Ui& ui, const std::array<Line, 8>& want) {
  for (std::size_t i = 0; i < 8; ++i) {
    SCOPED_TRACE(testing::Message() << "line " << i);
    const shell::OutlineLine& l = ui.outline[i];
    EXPECT_EQ(l.visible, want[i].visible);
    if (!want[i].visible) continue;
    EXPECT_EQ(l.x1, want[i].x1);
    EXPECT_EQ(l.y1, want[i].y1);
    EXPECT_EQ(l.x2, want[i].x2);
    EXPECT_EQ(l.y2, want[i].y2);
  }
}

// Fills the slots a smaller footprint leaves unused.
constexpr Line kHidden{false, 0, 0, 0, 0};

// Window pixel (300, 300) lies on tile (14, 17), whose drawn diamond has its top vertex at surface pixel
// (896, 528) with the map centred.
TEST(CursorOutline, LinesForEachFootprint) {
  struct Case {
    int footprint;
    std::array<Line, 8> lines;
  };
  // Worked example: footprint 1 has a half-width of 30 and a half-height of 15, giving the
  // vertices top (896,528), right (926,543), bottom (896,558) and left (866,543). Footprints 2 and
  // 3 scale these to 60/30 and 90/45. Their inner lines join points a third or a half of the way
  // along the edges.
  const Case cases[] = {
      {1,
       {{{true, 896, 528, 926, 543},
         {true, 896, 528, 866, 543},
         {true, 896, 558, 926, 543},
         {true, 896, 558, 866, 543},
         kHidden,
         kHidden,
         kHidden,
         kHidden}}},
      {2,
       {{{true, 896, 528, 956, 558},
         {true, 896, 528, 836, 558},
         {true, 896, 588, 956, 558},
         {true, 896, 588, 836, 558},
         {true, 926, 543, 866, 573},
         {true, 926, 573, 866, 543},
         kHidden,
         kHidden}}},
      {3,
       {{{true, 896, 528, 986, 573},
         {true, 896, 528, 806, 573},
         {true, 896, 618, 986, 573},
         {true, 896, 618, 806, 573},
         {true, 956, 558, 866, 603},
         {true, 956, 588, 866, 543},
         {true, 926, 543, 836, 588},
         {true, 926, 603, 836, 558}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "footprint " << c.footprint);
    auto w = test_support::MakeGameWindow();
    w->game.state.toolFootprint = c.footprint;
    // Run(25) lets the window's tick place the lines for the pointer.
    w->PointerAt(300, 300);
    w->Run(25);
    ExpectLines(w->ui, c.lines);
    // The recorded position is 302,300 for every footprint, so it does not depend on the footprint
    // size.
    EXPECT_EQ(w->game.state.lastOutlineX, 302);
    EXPECT_EQ(w->game.state.lastOutlineY, 300);
  }
}

TEST(CursorOutline, FollowsTheScrolledSurface) {
  auto w = test_support::MakeGameWindow();
  w->game.state.toolFootprint = 1;
  // One step to the right: the surface moves 64 pixels right, the same window pixel is 64 surface pixels
  // further left.
  w->PointerAt(0, 300);
  w->Run(25);
  w->PointerAt(300, 300);
  w->Run(25);
  // One scroll step moves the surface by 64 pixels. The diamond's top shifts by that amount in x
  // only.
  EXPECT_EQ(w->game.state.scrollOffsetX, -64);
  EXPECT_EQ(w->ui.outline[0].x1, 896 - 64);
  EXPECT_EQ(w->ui.outline[0].y1, 528);
}

TEST(CursorOutline, HiddenOverTheSidePanelAndTheTopBar) {
  struct Case {
    int x, y;
    bool visible;
  };
  // The outline shows up to x 622 and from y 50 down. Pointers at x 623 or more, or y 49 or less,
  // hide it.
  const Case cases[] = {
      {622, 300, true},  {623, 300, false}, {650, 300, false}, {700, 300, false}, {701, 300, false},
      {750, 300, false}, {300, 50, true},   {300, 49, false},  {300, 29, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pointer " << c.x << "," << c.y);
    auto w = test_support::MakeGameWindow();
    w->PointerAt(300, 300);
    w->Run(25);
    // The outline must be shown first, so that hiding it is a real change.
    ASSERT_TRUE(w->ui.outline[0].visible);
    w->PointerAt(c.x, c.y);
    w->Run(25);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(w->ui.outline[static_cast<std::size_t>(i)].visible, c.visible);
  }
}

TEST(CursorOutline, MovingWithinOneDiamondKeepsTheLines) {
  auto w = test_support::MakeGameWindow();
  w->PointerAt(300, 300);
  w->Run(25);
  w->ui.outline[0].x1 = 12345;  // a mark the tick would overwrite if it placed the lines again
  w->PointerAt(302, 301);
  w->Run(25);
  // Moving two pixels inside the same diamond does not place the lines again, so the mark
  // survives.
  EXPECT_EQ(w->ui.outline[0].x1, 12345);
  w->PointerAt(300 + 64, 300);  // the next diamond along the row
  w->Run(25);
  // The next diamond along moves the top vertex 64 pixels right.
  EXPECT_EQ(w->ui.outline[0].x1, 896 + 64);
}

TEST(CursorOutline, LeftAloneWithTheInformationToolAndInTheDemonstration) {
  // Run once with gameMode 16 and once with currentTool 10; in neither case is the outline shown.
  for (bool demo : {false, true}) {
    auto w = test_support::MakeGameWindow();
    if (demo)
      w->session.gameMode = 16;
    else
      w->game.state.currentTool = 10;
    w->PointerAt(300, 300);
    w->Run(25);
    EXPECT_FALSE(w->ui.outline[0].visible) << "demo " << demo;
  }
}

// Surface pixel of the centre of tile (a, b).
std::pair<int, int> TileCentre(int a, int b) {
  // Worked example: tile (14,17) gives (32*(-3)+992, 16*31+48) = (896,544), which lies inside the
  // diamond topped at (896,528).
  return {32 * (a - b) + 992, 16 * (a + b) + 48};
}

TEST(MapMouseMove, AsksForRedOverBuiltGroundAndGreenOverFreeGround) {
  auto w = test_support::MakeGameWindow();
  core::GameState& s = w->game.state;
  s.currentTool = 1;
  s.toolFootprint = 2;
  s.tileCode(15, 18) = 7;  // one tile of the 2 x 2 footprint at (14, 17)
  w->PointerAt(300, 300);
  auto [x, y] = TileCentre(14, 17);
  // A tile with code 7 anywhere under the 2 x 2 footprint sets outlineBlocked rather than
  // outlineFree.
  render::MapMouseMove(w->game, x, y);
  EXPECT_EQ(s.outlineBlocked, 1);
  EXPECT_EQ(s.outlineFree, 0);
  w->Run(25);
  for (const shell::OutlineLine& l : w->ui.outline) EXPECT_EQ(l.colour, render::kOutlineRed);
  EXPECT_EQ(s.outlineBlocked, 0);

  // Tile (5,17) is left at its starting code, so the move asks for green instead.
  auto [fx, fy] = TileCentre(5, 17);
  render::MapMouseMove(w->game, fx, fy);
  EXPECT_EQ(s.outlineFree, 1);
  w->Run(25);
  for (const shell::OutlineLine& l : w->ui.outline) EXPECT_EQ(l.colour, render::kOutlineGreen);

  // Already green: no new request.
  render::MapMouseMove(w->game, fx, fy);
  EXPECT_EQ(s.outlineFree, 0);
}

TEST(MapMouseMove, DemolishKeepsTheColourAndInfoDoesNothing) {
  auto w = test_support::MakeGameWindow();
  core::GameState& s = w->game.state;
  s.tileCode(14, 17) = 7;
  auto [x, y] = TileCentre(14, 17);
  // With currentTool 7 the move still records cursorTileX 14, but sets neither outlineBlocked nor
  // outlineHidden, even over code 7. With tool 10 the move leaves cursorTileX as it was.
  s.currentTool = 7;
  render::MapMouseMove(w->game, x, y);
  EXPECT_EQ(s.outlineBlocked, 0);
  EXPECT_EQ(s.outlineHidden, 0);
  EXPECT_EQ(s.cursorTileX, 14);

  s.currentTool = 10;
  s.cursorTileX = 3;
  render::MapMouseMove(w->game, x, y);
  EXPECT_EQ(s.cursorTileX, 3);
}

TEST(MapMouseMove, OutsideThePlayableSquareHidesTheOutline) {
  auto w = test_support::MakeGameWindow();
  core::GameState& s = w->game.state;
  w->session.mapSize = 16;  // lo 7, hi 23
  s.currentTool = 9;
  s.toolFootprint = 3;
  struct Case {
    int a, b;
    bool hidden;
  };
  // A 3-tile footprint at (a,b) covers a..a+2 and b..b+2. It shows only if all of those lie in
  // 7..23, so (21,21) shows while (22,10) and (6,10) hide.
  for (Case c :
       {Case{7, 7, false}, {6, 10, true}, {10, 6, true}, {21, 21, false}, {22, 10, true}, {10, 22, true}}) {
    auto [x, y] = TileCentre(c.a, c.b);
    render::MapMouseMove(w->game, x, y);
    EXPECT_EQ(s.outlineHidden, c.hidden ? 1 : 0) << c.a << "," << c.b;
  }
  // The tick then hides the lines.
  w->PointerAt(300, 300);
  w->Run(25);
  EXPECT_FALSE(w->ui.outline[0].visible);
}

}  // namespace
