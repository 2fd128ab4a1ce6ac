/*
 * Checks the tile drawing of the map surface: the geometry helpers that place a tile, the flat
 * pass DrawTiles32 that copies flagged flat tiles, the tall pass DrawTiles2 (and DrawTiles3) that
 * repaints every tile marked to draw on top and then the mode's overlays, and the full pass
 * DrawTiles that sizes the surface and paints every tile. It also covers repainting one tall tile
 * or the tall tiles from a corner, clearing redraw flags, and RedrawFlaggedTiles, which runs flat
 * then tall and then clears the flags. Board sets up clear ground, solid pictures and a black 1984
 * x 1056 surface; Place sets one tile's picture, layer and flag; ShowsOnly demands one coloured
 * rectangle and black elsewhere; blitCount counts the copies.
 */
#include "render/passes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/test_game.h"

namespace {

using shell::Rect;
using shell::Surface;
using testing_support::MakeTestGame;
using testing_support::SetClearPicture;
using testing_support::SetSolidPicture;
using testing_support::TestGame;

// kClear is given a clear picture, so copying it changes nothing; the others are solid, 64 x 32
// for the flat one and 64 x 64 for the three tall ones.
constexpr int kClear = 0, kFlat = 1, kTall = 3, kTall2 = 8, kTall3 = 9;
constexpr std::uint32_t kFlatColour = 0x11AA11, kTallColour = 0xAA1111, kTall2Colour = 0x1111AA,
                        kTall3Colour = 0xAAAA11;

// A board of clear ground (copies change nothing) with real-size solid pictures to place on it, and a map
// surface of the real size, black.
std::unique_ptr<TestGame> Board(int gameMode = 15) {
  // The default mode 15 paints no overlay, so only tile copies reach the surface.
  auto t = MakeTestGame();
  t->session.gameMode = gameMode;
  SetClearPicture(t->pictures, kClear, 64, 32);
  SetSolidPicture(t->pictures, kFlat, 64, 32, kFlatColour);
  SetSolidPicture(t->pictures, kTall, 64, 64, kTallColour);
  SetSolidPicture(t->pictures, kTall2, 64, 64, kTall2Colour);
  SetSolidPicture(t->pictures, kTall3, 64, 64, kTall3Colour);
  t->game.picScroll = shell::MakeSurface(1984, 1056);
  core::GameState& s = t->game.state;
  // The tall-layer values the single-tile repaints read from the state; the passes take the same
  // numbers as arguments.
  s.tallTileWidth = 64, s.tallTileHeight = 64, s.tallOffsetY = 16, s.boardSize = 31;
  return t;
}

// Writes all three per-tile values, so a test states each tile's layer and flag outright.
void Place(TestGame& t, int x, int y, int picture, bool onTop, bool flagged) {
  t.game.state.tilePicture(x, y) = static_cast<std::int16_t>(picture);
  t.game.state.drawOnTop(x, y) = onTop ? 1 : 0;
  t.game.state.redrawFlag(x, y) = flagged ? 1 : 0;
}

// The surface shows `colour` exactly on the rectangle (empty: nowhere) and black elsewhere.
::testing::AssertionResult ShowsOnly(const Surface& s, std::uint32_t colour, Rect r) {
  // The rectangle is half-open; one with zero width or height contains no pixel, so the whole
  // surface must be black.
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x) {
      const bool inside = x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
      const std::uint32_t want = inside ? colour : 0u;
      if (s.At(x, y) != want)
        return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is " << std::hex << s.At(x, y);
    }
  return ::testing::AssertionSuccess();
}

// The last six cases use 1 x 3 tiles so the positions fall on halves and the rounding can be seen;
// each row checks all three helpers for one tile.
TEST(TileGeometry, GenericFormsRoundToNearestTiesToEven) {
  struct Case {
    int w, h, o, n, x, y, left, top, flatTop;
  };
  const std::vector<Case> cases = {
      {64, 64, 16, 31, 0, 0, 960, 0, 32},
      {64, 64, 16, 31, 30, 0, 1920, 480, 992},
      {64, 64, 16, 31, 0, 30, 0, 480, 992},
      {64, 32, 8, 31, 30, 30, 960, 480, 992},
      {32, 16, 4, 11, 2, 1, 176, 12, 56},
      // Halves round to the nearest even pixel: left = (x - y + 1) / 2, top = (x + y) / 2.
      {1, 3, 1, 2, 1, 1, 0, 1, 34},  // left 0.5 -> 0
      {1, 3, 1, 2, 2, 0, 2, 1, 34},  // left 1.5 -> 2
      {1, 3, 1, 2, 4, 0, 2, 2, 36},  // left 2.5 -> 2
      {1, 3, 1, 2, 0, 1, 0, 0, 33},  // top 0.5 -> 0
      {1, 3, 1, 2, 2, 1, 1, 2, 35},  // top 1.5 -> 2
      {1, 3, 1, 2, 4, 1, 2, 2, 37},  // top 2.5 -> 2
  };
  for (const Case& c : cases) {
    const std::string at = std::to_string(c.w) + "," + std::to_string(c.x) + "," + std::to_string(c.y);
    EXPECT_EQ(render::TileLeft(c.w, c.n, c.x, c.y), c.left) << at;
    EXPECT_EQ(render::TileTop(c.h, c.o, c.x, c.y), c.top) << at;
    EXPECT_EQ(render::FlatTileTop(c.h, c.o, c.x, c.y), c.flatTop) << at;
  }
}

// The flat pass puts tile (x, y) at left 32 * (x - y) + 960 and top 16 * (x + y) + 32: for (7, 3)
// that is 32 * 4 + 960 = 1088 and 16 * 10 + 32 = 192.
TEST(FlatPass, PaintsAFlaggedFlatTileOnItsDiamondRectangle) {
  struct Case {
    int x, y;
    Rect where;
  };
  const std::vector<Case> cases = {
      {0, 0, {960, 32, 64, 32}},   {30, 0, {1920, 512, 64, 32}}, {0, 30, {0, 512, 64, 32}},
      {7, 3, {1088, 192, 64, 32}}, {30, 30, {960, 992, 64, 32}},  // the bottom diamond ends at row 1024,
                                                                  // inside the surface
  };
  for (const Case& c : cases) {
    auto t = Board();
    Place(*t, c.x, c.y, kFlat, false, true);
    // The flat pass is given 64 x 32 tiles with offset 8 on a 31-tile board.
    render::DrawTiles32(t->game, 64, 32, 8, 31);
    EXPECT_TRUE(ShowsOnly(t->game.picScroll, kFlatColour, c.where)) << c.x << "," << c.y;
  }
}

// Only (12, 20) may show: left 32 * (12 - 20) + 960 = 704, top 16 * 32 + 32 = 544.
TEST(FlatPass, SkipsUnflaggedTilesAndTallTiles) {
  auto t = Board();
  Place(*t, 4, 4, kFlat, false, false);  // not flagged
  Place(*t, 9, 2, kTall, true, true);    // flagged, but belongs to the tall layer
  Place(*t, 12, 20, kFlat, false, true);
  t->game.state.blitCount = 5;
  render::DrawTiles32(t->game, 64, 32, 8, 31);
  EXPECT_TRUE(ShowsOnly(t->game.picScroll, kFlatColour, {32 * (12 - 20) + 960, 16 * 32 + 32, 64, 32}));
  // Only the flagged flat tiles were copied, each copy in two halves.
  EXPECT_EQ(t->game.state.blitCount, 5 + 2);
  // The pass only paints; clearing flags is left to ClearRedrawFlags.
  EXPECT_EQ(t->game.state.redrawFlag(12, 20), 1) << "the caller clears the flags";
}

// The tall pass puts a 64 x 64 copy at left 32 * (x - y) + 960 and top 16 * (x + y): (5, 9) starts
// at (832, 224). Two tall tiles at two copies each add 4 to blitCount; the flagged flat tile adds
// nothing.
TEST(TallPass, RepaintsEveryTallTileWhateverItsFlag) {
  auto t = Board();
  Place(*t, 5, 9, kTall, true, false);
  Place(*t, 20, 2, kTall, true, true);
  Place(*t, 14, 14, kFlat, false, true);  // flat: left to the flat pass
  t->game.state.blitCount = 1;
  render::DrawTiles2(t->game, 64, 64, 16, 31);
  const Surface& s = t->game.picScroll;
  EXPECT_EQ(s.At(32 * (5 - 9) + 960, 16 * 14), kTallColour);
  EXPECT_EQ(s.At(32 * (5 - 9) + 960 + 63, 16 * 14 + 63), kTallColour);
  EXPECT_EQ(s.At(32 * (20 - 2) + 960, 16 * 22), kTallColour);
  // (970, 488) lies inside tile (14, 14)'s area, so it must still be black after the tall pass.
  EXPECT_EQ(s.At(32 * 0 + 960 + 10, 16 * 28 + 40), 0u) << "a flat tile was painted by the tall pass";
  EXPECT_EQ(t->game.state.blitCount, 1 + 4);
}

// The corner tile (30, 30) sits at 16 * 60 = 960 down, its full 64 rows inside the 1056-row
// surface.
TEST(TallPass, PaintsATallTileAtTheTallTopOverTheTileBehind) {
  auto t = Board();
  Place(*t, 30, 30, kTall, true, false);
  render::DrawTiles2(t->game, 64, 64, 16, 31);
  EXPECT_TRUE(ShowsOnly(t->game.picScroll, kTallColour, {960, 960, 64, 64}));
}

// Both sheets of the tall picture are emptied and marked late; over two passes each is asked for
// exactly once, tile before mask.
TEST(TallPass, APictureLeftOutAtStartUpIsDecodedBeforeItsFirstCopy) {
  auto t = Board();
  t->pictures.tile[kTall] = Surface{};
  t->pictures.mask[kTall] = Surface{};
  t->pictures.tileLate[kTall] = t->pictures.maskLate[kTall] = true;
  std::vector<std::pair<shell::Sheet, int>> asked;
  t->pictures.decodeLate = [&](shell::Sheet sheet, int n, Surface& into) {
    asked.emplace_back(sheet, n);
    into = shell::MakeSurface(64, 64, kTallColour);
  };
  Place(*t, 30, 30, kTall, true, false);
  render::DrawTiles2(t->game, 64, 64, 16, 31);
  render::DrawTiles2(t->game, 64, 64, 16, 31);
  const std::vector<std::pair<shell::Sheet, int>> want = {{shell::Sheet::kTile, kTall},
                                                          {shell::Sheet::kMask, kTall}};
  EXPECT_EQ(asked, want);
  EXPECT_TRUE(ShowsOnly(t->game.picScroll, kTallColour, {960, 960, 64, 64}));
}

// (5, 5) covers 960..1023 x 160..223, (6, 5) covers 992..1055 x 176..239 and (5, 6) covers
// 928..991 x 176..239, so (1000, 180) is shared with (6, 5), (970, 180) with (5, 6), and (1000,
// 165) belongs to (5, 5) alone.
TEST(TallPass, LaterTilesInScanOrderCoverEarlierOnes) {
  auto t = Board();
  Place(*t, 5, 5, kTall, true, false);
  Place(*t, 6, 5, kTall2, true, false);  // +x: 32 right, 16 down
  Place(*t, 5, 6, kTall3, true, false);  // +y: 32 left, 16 down, painted in the next row
  render::DrawTiles2(t->game, 64, 64, 16, 31);
  const Surface& s = t->game.picScroll;
  const int left = 960, top = 160;                     // tile (5, 5)
  EXPECT_EQ(s.At(left + 40, top + 20), kTall2Colour);  // shared by (5,5) and (6,5)
  EXPECT_EQ(s.At(left + 10, top + 20), kTall3Colour);  // shared by (5,5) and (5,6)
  EXPECT_EQ(s.At(left + 40, top + 5), kTallColour);    // (5,5) alone
}

// Two tall tiles give 4 copies; modes 1 to 3 add one more for their overlay, while the coast and
// castle modes paint overlays that blitCount does not count.
TEST(TallPass, RepaintsTheLandscapeOverlaysOfTheMode) {
  struct Case {
    int mode;
    bool overlay;  // something is ORed onto the map
    int overlayBlits;
  };
  const std::vector<Case> cases = {{1, true, 1},   {3, true, 1},   {4, true, 0},  {6, true, 0},
                                   {9, true, 0},   {10, true, 0},  {2, true, 1},  {7, false, 0},
                                   {15, false, 0}, {16, false, 0}, {20, false, 0}};
  for (const Case& c : cases) {
    auto t = Board(c.mode);
    // Every overlay picture: solid, so each shows where it lands.
    for (int n : {22, 48, 53, 62}) {
      // Overlay pictures are 16 x 16 in one colour no tile uses, so any pixel of that colour comes
      // from an overlay.
      SetSolidPicture(t->pictures, n, 16, 16, 0x000040);
    }
    Place(*t, 0, 0, kTall, true, false);
    Place(*t, 3, 1, kTall, true, false);
    render::DrawTiles2(t->game, 64, 64, 16, 31);
    bool anyOverlay = false;
    for (std::uint32_t p : t->game.picScroll.pixels) anyOverlay |= (p == 0x000040);
    EXPECT_EQ(anyOverlay, c.overlay) << "mode " << c.mode;
    EXPECT_EQ(t->game.state.blitCount, 4 + c.overlayBlits) << "mode " << c.mode;
  }
}

// Tile (0, 0) covers 960..1023 x 0..63 and the hills cover 73..1872 x 29..528; (990, 40) lies in
// both and must show the tile, (900, 40) only in the hills.
TEST(TallPass, TilesCoverTheOverlays) {
  auto t = Board(1);
  t->pictures.mask[48] = shell::MakeSurface(1800, 500, 0x404040);  // the hills of missions 1..3
  Place(*t, 0, 0, kTall, true, false);  // (960, 0) .. (1024, 64): over the hills from row 29
  render::DrawTiles2(t->game, 64, 64, 16, 31);
  EXPECT_EQ(t->game.picScroll.At(990, 40), kTallColour);
  EXPECT_EQ(t->game.picScroll.At(900, 40), 0x404040u);
}

// DrawTiles3 sets both reserved values to 0 and DrawTiles2 leaves 7 and 8; in both cases reserved1
// must still count as set.
TEST(TallPass, OnlyTheConstructionFormClearsTheReservedValues) {
  for (bool construction : {false, true}) {
    auto t = Board();
    t->game.state.reserved1 = 7;
    t->game.state.reserved2 = 8;
    if (construction) {
      render::DrawTiles3(t->game, 64, 64, 16, 31);
    } else {
      render::DrawTiles2(t->game, 64, 64, 16, 31);
    }
    EXPECT_EQ(t->game.state.reserved1, construction ? 0 : 7);
    EXPECT_EQ(t->game.state.reserved2, construction ? 0 : 8);
    EXPECT_TRUE(t->game.state.reserved1.isSet);
  }
}

// The map position moves by the scroll offsets before they are zeroed: left -656 + 64 = -592, top
// -196 - 32 = -228. Every one of the 31 x 31 tiles is copied twice, adding 1922 copies.
TEST(FullPass, SizesAndRecentresTheSurface) {
  auto t = MakeTestGame();
  t->ui.map.left = -656;  // scrolled one step
  t->ui.map.top = -196;
  t->game.state.scrollOffsetX = 64;
  t->game.state.scrollOffsetY = -32;
  t->game.state.blitCount = 3;
  render::DrawTiles(t->game, 64, 64, 16, 31);
  EXPECT_EQ(t->game.picScroll.width, 1984);
  EXPECT_EQ(t->game.picScroll.height, 1056);
  EXPECT_EQ(t->ui.map.left, -592);
  EXPECT_EQ(t->ui.map.top, -228);
  EXPECT_EQ(t->game.state.scrollOffsetX, 0);
  EXPECT_EQ(t->game.state.scrollOffsetY, 0);
  EXPECT_TRUE(t->game.state.scrollOffsetX.isSet);
  EXPECT_EQ(t->game.state.blitCount, 3 + 2 * 31 * 31);
}

// Every tile is placed at the tall top with a 64 x 64 copy, whatever its layer flag.
TEST(FullPass, PaintsEveryTileAsA64By64CopyAtTheTallTop) {
  struct Case {
    int x, y, picture;
    bool onTop;
    Rect where;
  };
  const std::vector<Case> cases = {
      {0, 0, kTall, true, {960, 0, 64, 64}},
      {30, 30, kTall, false, {960, 960, 64, 64}},  // the full pass ignores the layer flag
      // A flat picture lands one row of tiles too high; its missing lower half leaves the map alone.
      {12, 5, kFlat, false, {32 * 7 + 960, 16 * 17, 64, 32}},
      {0, 30, kFlat, false, {0, 480, 64, 32}},
  };
  for (const Case& c : cases) {
    auto t = Board();
    Place(*t, c.x, c.y, c.picture, c.onTop, false);
    render::DrawTiles(t->game, 64, 64, 16, 31);
    const std::uint32_t colour = c.picture == kTall ? kTallColour : kFlatColour;
    EXPECT_TRUE(ShowsOnly(t->game.picScroll, colour, c.where)) << c.x << "," << c.y;
  }
}

// (10, 10) is outside every tile's area, so the full pass must keep what another painter left
// there.
TEST(FullPass, KeepsWhatTheSurfaceShowsOutsideTheTiles) {
  auto t = Board();
  t->game.picScroll.At(10, 10) = 0x123456;  // the black corner, where overlays go
  render::DrawTiles(t->game, 64, 64, 16, 31);
  EXPECT_EQ(t->game.picScroll.At(10, 10), 0x123456u);
}

// (8, 3) is drawn with Board's 64, 64 and 16: left 32 * 5 + 960 = 1120, top 16 * 11 = 176; its off
// layer flag does not stop the repaint. Off-grid coordinates add no copies.
TEST(TallTileRepaint, UsesTheWindowsTallLayerValues) {
  auto t = Board();
  Place(*t, 8, 3, kTall, false, false);
  render::RepaintTallTile(t->game, 8, 3);
  EXPECT_TRUE(ShowsOnly(t->game.picScroll, kTallColour, {32 * 5 + 960, 16 * 11, 64, 64}));
  EXPECT_EQ(t->game.state.blitCount, 2);
  render::RepaintTallTile(t->game, -1, 3);
  render::RepaintTallTile(t->game, 3, 36);
  EXPECT_EQ(t->game.state.blitCount, 2) << "tiles off the grid are not copied";
}

// Only tall tiles with x at least 5 and y at least 7 are repainted: (5, 7) and (30, 30), two
// copies each, for a blitCount of 4.
TEST(TallTileRepaint, RepaintsOnlyTheTallTilesFromTheGivenCorner) {
  auto t = Board();
  Place(*t, 4, 10, kTall, true, false);    // x before the range
  Place(*t, 9, 6, kTall, true, false);     // y before the range
  Place(*t, 5, 7, kTall2, true, false);    // inside
  Place(*t, 30, 30, kTall3, true, false);  // inside
  Place(*t, 6, 8, kFlat, false, true);     // flat: not repainted
  render::RepaintTallTiles(t->game, 5, 7);
  const Surface& s = t->game.picScroll;
  EXPECT_EQ(s.At(32 * (4 - 10) + 960 + 32, 16 * 14 + 32), 0u);
  EXPECT_EQ(s.At(32 * (9 - 6) + 960 + 32, 16 * 15 + 32), 0u);
  EXPECT_EQ(s.At(32 * (5 - 7) + 960 + 32, 16 * 12 + 8), kTall2Colour);
  EXPECT_EQ(s.At(960 + 32, 960 + 32), kTall3Colour);
  EXPECT_EQ(t->game.state.blitCount, 4);
}

// Flags are cleared where both coordinates are at most last; the grid also has rows and columns 31
// and 32, which must survive when last is 30.
TEST(RedrawProtocol, ClearsTheFlagsUpToTheGivenTile) {
  for (int last : {30, 31}) {
    auto t = MakeTestGame();
    core::GameState& s = t->game.state;
    for (int i : {0, 17, 30, 31, 32}) {
      s.redrawFlag(i, i) = 1;
      s.redrawFlag(0, i) = 1;
    }
    core::ClearRedrawFlags(s, last);
    for (int i : {0, 17, 30, 31, 32}) {
      EXPECT_EQ(s.redrawFlag(i, i), i <= last ? 0 : 1) << last << " " << i;
      EXPECT_EQ(s.redrawFlag(0, i), i <= last ? 0 : 1) << last << " " << i;
    }
  }
}

// (10, 10) covers 960..1023 x 320..383 and the flat (11, 10) covers 992..1055 x 368..399; (1010,
// 375) lies in both and must stay the building's colour, so the tall pass runs after the flat one.
// Two flat tiles and one tall tile make 6 copies.
TEST(RedrawProtocol, TheWholeRedrawPaintsFlatThenTallAndClearsTheFlags) {
  for (context::TallPass pass : {context::TallPass::kPlain, context::TallPass::kAfterConstruction}) {
    auto t = Board();
    core::GameState& s = t->game.state;
    Place(*t, 10, 10, kTall, true, false);
    Place(*t, 11, 10, kFlat, false, true);  // in front of the building: its repaint covers the lower right
    Place(*t, 4, 20, kFlat, false, true);
    s.redrawFlag(31, 31) = 1;
    s.reserved1 = 3;
    render::RedrawFlaggedTiles(t->game, pass, 30);
    const Surface& p = t->game.picScroll;
    EXPECT_EQ(p.At(960 + 50, 320 + 55), kTallColour) << "the building stays in front";
    EXPECT_EQ(p.At(960 + 32 + 50, 16 * 21 + 32 + 16), kFlatColour);
    EXPECT_EQ(p.At(32 * (4 - 20) + 960 + 32, 16 * 24 + 32 + 16), kFlatColour);
    EXPECT_EQ(s.blitCount, 2 + 2 + 2);
    EXPECT_EQ(s.redrawFlag(11, 10), 0);
    EXPECT_EQ(s.redrawFlag(4, 20), 0);
    EXPECT_EQ(s.redrawFlag(31, 31), 1) << "cleared only up to the given tile";
    EXPECT_EQ(s.reserved1, pass == context::TallPass::kAfterConstruction ? 0 : 3);
  }
}

}  // namespace
