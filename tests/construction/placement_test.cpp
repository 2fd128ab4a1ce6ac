/*
 * Drives placement through the test town: MakeTown gives a fresh town, Click applies a tool number
 * at a tile, and the tests read the GameState grids, the treasury, the building ids and the events
 * the town reported. Tool 8 lays road, 7 demolishes, 9 builds a farm and 1 to 6 the kinds the case
 * names give. The refusal cases set the tool and cursor by hand, call construction::MapClick
 * directly and compare a byte snapshot of the whole state. The ApplyTool cases set demoTool
 * instead. After each direct call, Keep runs before anything reported is read.
 */
#include "construction/placement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "construction/apply_tool.h"
#include "town.h"

namespace {

using construction_test::Bytes;
using construction_test::MakeTown;
using construction_test::SameState;
using construction_test::Tile;
using construction_test::Town;

// One row per buildable kind. The expected lists follow the loop below: dx is the outer loop and i
// counts up in the inner one, so the index is dx * side + dy. For side 2 the entries are (0,0),
// (0,1), (1,0), (1,1); a residence therefore has 13 at (10, 11) and 12 at (11, 10).
struct KindCase {
  const char* name;
  int tool;
  // Edge of the square footprint in tiles: 1 for the doctor, 3 for the farm, 2 for the rest.
  int side;
  std::vector<int> codes, pictures, onTop;  // by (dx, dy), dx outer
  int price;
};

TEST(Placement, EachKindWritesItsTilesIdAndPrice) {
  const KindCase cases[] = {
      {"residence", 1, 2, {11, 13, 12, 14}, {4, 4, 4, 4}, {0, 0, 0, 0}, 10},
      {"market", 2, 2, {21, 23, 22, 24}, {8, 10, 9, 11}, {1, 1, 1, 0}, 40},
      {"school", 3, 2, {31, 33, 32, 34}, {25, 26, 31, 30}, {1, 1, 1, 0}, 75},
      {"tavern", 4, 2, {41, 43, 42, 44}, {44, 45, 46, 47}, {1, 1, 1, 0}, 50},
      {"church", 5, 2, {51, 53, 52, 54}, {14, 18, 32, 15}, {1, 1, 1, 0}, 60},
      {"doctor", 6, 1, {6}, {12}, {1}, 40},
      {"farm",
       9,
       3,
       {81, 82, 83, 84, 85, 86, 87, 88, 89},
       std::vector<int>(9, 13),
       std::vector<int>(9, 0),
       30},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto t = MakeTown();
    t->Click(8, 9, 10);  // road to the left of the origin: id 1, 5 gold
    // Dropped so that Sounds sees only what the building itself plays, not the road's sound.
    t->reported.clear();
    // A fixed treasury makes the price check exact. For a market, 500 − 40 leaves 460, and the
    // month's construction total is 40.
    t->s.gold = 500;
    t->s.monthlyConstruction = 0;
    t->Click(c.tool, 10, 10);
    int i = 0;
    for (int dx = 0; dx < c.side; ++dx)
      for (int dy = 0; dy < c.side; ++dy, ++i) {
        SCOPED_TRACE(testing::Message() << "offset " << dx << "," << dy);
        EXPECT_EQ(t->s.tileCode(10 + dx, 10 + dy), c.codes[i]);
        EXPECT_EQ(t->s.tilePicture(10 + dx, 10 + dy), c.pictures[i]);
        EXPECT_EQ(t->s.drawOnTop(10 + dx, 10 + dy), c.onTop[i]);
        // The road took id 1, so every tile of the new footprint shares id 2.
        EXPECT_EQ(t->s.buildingId(10 + dx, 10 + dy), 2u);
      }
    EXPECT_EQ(t->s.tileCode(10 + c.side, 10), 0);  // nothing beyond the footprint
    EXPECT_EQ(t->s.nextBuildingId, 3);
    EXPECT_EQ(t->s.gold, 500 - c.price);
    EXPECT_EQ(t->s.monthlyConstruction, c.price);
    // Only the farm tool moves the farm counter.
    EXPECT_EQ(t->s.farmCount, c.tool == 9 ? 1 : 0);
    EXPECT_EQ(t->Sounds(), std::vector<std::string>{"sound3.wav"});
  }
}

// The one check of the ground under a footprint, asked by placement and by the outline's colour.
TEST(FootprintOccupied, AnyCodeOnTheFootprintCountsAndNothingBesideIt) {
  // codes lists the tiles written into an empty GameState; occupied is what FootprintOccupied must
  // answer for the square of the given side at (x, y).
  struct Case {
    const char* name;
    int x, y, side;
    std::vector<std::pair<Tile, int>> codes;  // tiles given a code; every other tile is free
    bool occupied;
  };
  // The map's grid reaches a few tiles beyond the board; nothing can be built past its edge.
  constexpr int lo = core::TileGrid<core::Number>::lo, hi = core::TileGrid<core::Number>::hi;
  // The last four cases test the grid's edges. A footprint is occupied as soon as any of its tiles
  // lies outside lo..hi: side 2 at hi reaches hi + 1, and side 3 at hi − 1 reaches hi + 1 as well.
  const Case cases[] = {
      {"free ground, one tile", 10, 10, 1, {}, false},
      {"free ground, a farm's square", 10, 10, 3, {}, false},
      {"a road on the origin", 10, 10, 1, {{{10, 10}, 7}}, true},
      {"the far corner of a farm's square", 10, 10, 3, {{{12, 12}, 7}}, true},
      {"the last column of a residence", 10, 10, 2, {{{11, 10}, 13}}, true},
      {"the middle of a farm under one tile", 10, 10, 1, {{{10, 10}, 85}}, true},
      {"right of the footprint", 10, 10, 2, {{{12, 10}, 7}, {{12, 11}, 7}}, false},
      {"below the footprint", 10, 10, 2, {{{10, 12}, 7}, {{11, 12}, 7}}, false},
      {"before the origin", 10, 10, 2, {{{9, 10}, 7}, {{10, 9}, 7}, {{9, 9}, 7}}, false},
      {"the grid's first corner", lo, lo, 3, {}, false},
      {"the grid's last tile", hi, hi, 1, {}, false},
      {"hanging over the grid's last column", hi, 10, 2, {}, true},
      {"hanging over the grid's last row", 10, hi - 1, 3, {}, true},
      {"beyond the grid's first row", 10, lo - 1, 1, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A bare state rather than a town, so the only codes on the ground are the ones the case
    // writes.
    auto s = std::make_unique<core::GameState>();
    for (const auto& [tile, code] : c.codes) s->tileCode(tile.first, tile.second) = code;
    EXPECT_EQ(construction::FootprintOccupied(*s, c.x, c.y, c.side), c.occupied);
  }
}

// The money check asks only for at least 1 gold; 0.99 is refused further down. The school's 75 is
// taken in full, and 1 − 75 leaves −74.
TEST(Placement, OneGoldIsEnoughForAnythingAndTheTreasuryGoesNegative) {
  auto t = MakeTown();
  t->Click(8, 9, 10);
  t->s.gold = 1;
  t->Click(3, 10, 10);
  EXPECT_EQ(t->s.tileCode(10, 10), 31);
  EXPECT_EQ(t->s.gold, -74);
}

// A building touches a road only through a tile that shares an edge with its footprint. For the 2
// x 2 residence at (10, 10) that is the eight tiles around it, but not the four diagonal corners.
// For the 1 x 1 doctor it is the four neighbours, and its diagonals are refused.
TEST(Placement, AnyOfTheSideTilesIsRoadEnoughButACornerIsNot) {
  struct Case {
    int tool;
    Tile road;
    bool placed;
  };
  const Case cases[] = {
      {1, {9, 10}, true},  {1, {9, 11}, true},   {1, {10, 9}, true},  {1, {11, 9}, true},
      {1, {10, 12}, true}, {1, {11, 12}, true},  {1, {12, 10}, true}, {1, {12, 11}, true},
      {1, {9, 9}, false},  {1, {12, 9}, false},  {1, {9, 12}, false}, {1, {12, 12}, false},
      {6, {9, 10}, true},  {6, {11, 10}, true},  {6, {10, 9}, true},  {6, {10, 11}, true},
      {6, {9, 9}, false},  {6, {11, 11}, false}, {6, {11, 9}, false}, {6, {9, 11}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "tool " << c.tool << " road " << c.road.first << "," << c.road.second);
    auto t = MakeTown();
    // This overload takes the tile as a pair.
    t->Click(8, c.road);
    t->Click(c.tool, 10, 10);
    EXPECT_EQ(t->s.tileCode(10, 10) != 0, c.placed);
    // A refused placement leaves tileCode 0 at the origin and reports the road notice.
    EXPECT_EQ(t->Notice(), c.placed ? "" : "Must be close to a road!");
  }
}

TEST(Placement, AFarmNeedsNoRoad) {
  auto t = MakeTown();
  t->Click(9, 20, 20);
  EXPECT_EQ(t->s.tileCode(20, 20), 81);
  // The farm's last tile, (22, 22), carries the last of its nine codes, 89.
  EXPECT_EQ(t->s.tileCode(22, 22), 89);
  EXPECT_EQ(t->s.farmCount, 1);
}

TEST(Placement, AResidenceOverAWallTileIsFlat) {
  auto t = MakeTown();
  // Two tiles of the footprint start with a tall picture flagged to draw on top. Placement must
  // clear the flag and put the flat tent on all four tiles, including the two that had no flag.
  t->s.tilePicture(10, 10) = 59, t->s.drawOnTop(10, 10) = 1;
  t->s.tilePicture(11, 11) = 61, t->s.drawOnTop(11, 11) = 1;
  t->Click(8, 9, 10);
  t->Click(1, 10, 10);
  for (Tile tile : {Tile{10, 10}, Tile{11, 10}, Tile{10, 11}, Tile{11, 11}}) {
    EXPECT_EQ(t->s.drawOnTop(tile.first, tile.second), 0);
    EXPECT_EQ(t->Picture(tile), 4);
  }
}

TEST(Placement, IdsGrowByOneAndSurviveDemolition) {
  auto t = MakeTown();
  // The two roads take ids 1 and 2, so the market gets 3.
  t->Roads({{9, 10}, {9, 11}});
  t->Click(2, 10, 10);
  EXPECT_EQ(t->s.buildingId(9, 10), 1u);
  EXPECT_EQ(t->s.buildingId(9, 11), 2u);
  EXPECT_EQ(t->s.buildingId(11, 11), 3u);
  // Demolishing any tile of the market clears all of its tiles, but their buildingId is left at 3.
  t->Click(7, 11, 11);
  EXPECT_EQ(t->s.tileCode(10, 10), 0);
  EXPECT_EQ(t->s.buildingId(10, 10), 3u);
  EXPECT_EQ(t->s.buildingId(11, 11), 3u);
  t->Click(1, 10, 10);
  // Ids are never reused: the next building gets 4, and the counter moves on to 5.
  EXPECT_EQ(t->s.buildingId(10, 10), 4u);
  EXPECT_EQ(t->s.nextBuildingId, 5);
}

// Ids are wide: the 300th building still has an id of its own.
TEST(Placement, IdsStayUniquePastAByte) {
  auto t = MakeTown();
  // Roads are laid row by row, 31 to a row. Road i lands at (i % 31, i / 31) with id i + 1. The
  // 300th road (i = 299) sits at (20, 9), and (13, 8) is i = 8 · 31 + 13 = 261, with id 262.
  for (int i = 0; i < 300; ++i) t->Click(8, i % 31, i / 31);
  EXPECT_EQ(t->s.buildingId(20, 9), 300u);
  EXPECT_EQ(t->s.buildingId(0, 0), 1u);
  EXPECT_EQ(t->s.buildingId(13, 8), 262u);
}

// before lists the clicks made first. gold and viewMode are written just before the refused click.
// A negative gold in a case means the treasury is left as a default Number.
struct RefusalCase {
  const char* situation;
  std::vector<std::pair<int, Tile>> before;  // tool and tile, clicked first
  int tool;
  Tile target;
  double gold, viewMode;
  const char* notice;
};

// The case order shows the order of the checks. The view mode is refused before the money, and an
// occupied area before the road rule: the market overlapping the farm at (11, 11) gets "Area is
// not empty" even though it also has no road.
TEST(Placement, RefusedActionsChangeNothingAndPlayNothing) {
  const RefusalCase cases[] = {
      {"road on a road", {{8, {10, 10}}}, 8, {10, 10}, 100, 0, "Area is not empty"},
      {"residence over a road", {{8, {9, 10}}, {8, {10, 11}}}, 1, {10, 10}, 100, 0, "Area is not empty"},
      {"occupied area before road contact", {{9, {11, 11}}}, 2, {10, 10}, 100, 0, "Area is not empty"},
      {"farm over one corner tile", {{8, {12, 12}}}, 9, {10, 10}, 100, 0, "Area is not empty"},
      {"doctor on a farm", {{9, {10, 10}}, {8, {9, 10}}}, 6, {10, 10}, 100, 0, "Area is not empty"},
      {"residence with only a diagonal road", {{8, {9, 9}}}, 1, {10, 10}, 100, 0, "Must be close to a road!"},
      {"market with no road", {}, 2, {10, 10}, 100, 0, "Must be close to a road!"},
      {"doctor with only a diagonal road", {{8, {11, 11}}}, 6, {10, 10}, 100, 0, "Must be close to a road!"},
      {"demolishing empty land", {}, 7, {10, 10}, 100, 0, "Area is already clear"},
      {"less than 1 gold", {}, 8, {10, 10}, 0.99, 0, "You don't have enough money"},
      {"unset treasury", {}, 9, {10, 10}, -1, 0, "You don't have enough money"},
      {"a view mode", {}, 8, {10, 10}, 100, 2, "Switch to normal view first"},
      {"a view mode before the money", {{8, {10, 10}}}, 7, {10, 10}, 0, 5, "Switch to normal view first"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.situation);
    auto t = MakeTown();
    for (auto [tool, tile] : c.before) t->Click(tool, tile);
    t->reported.clear();
    if (c.gold >= 0) {
      t->s.gold = c.gold;
    } else {
      t->s.gold = core::Number{};
    }
    t->s.viewMode = c.viewMode;
    t->s.currentTool = c.tool;
    t->s.cursorTileX = c.target.first;
    t->s.cursorTileY = c.target.second;
    // A snapshot of the state's bytes, taken after every setting the case makes, so that any write
    // during the refused call shows up.
    const auto before = Bytes(t->s);
    // Called directly, because Click would apply its own tool and tile.
    construction::MapClick(t->world);
    t->Keep();
    EXPECT_TRUE(SameState(before, t->s));
    EXPECT_EQ(t->Count(context::EventKind::redraw), 0) << "the map is not repainted";
    EXPECT_TRUE(t->Sounds().empty());
    // The refusal is all that is reported.
    ASSERT_EQ(t->reported.size(), 1u);
    EXPECT_EQ(t->Notice(), c.notice);
  }
}

TEST(Placement, DemolitionNeedsNoMoney) {
  auto t = MakeTown();
  t->Click(8, 10, 10);
  // Demolition is allowed at 0 gold, which the road tool refuses, and it costs nothing.
  t->s.gold = 0;
  t->Click(7, 10, 10);
  EXPECT_EQ(t->s.tileCode(10, 10), 0);
  EXPECT_EQ(t->s.gold, 0);
}

TEST(Placement, SoundsFollowTheSoundEffectsSwitch) {
  for (double on : {1.0, 0.0}) {
    auto t = MakeTown();
    t->session.soundEffectsOn = on;
    t->Click(8, 10, 10);
    t->Click(7, 10, 10);
    // Building plays sound3.wav and demolition sound4.wav, but only while soundEffectsOn is 1.
    const std::vector<std::string> expected =
        on == 1 ? std::vector<std::string>{"sound3.wav", "sound4.wav"} : std::vector<std::string>{};
    EXPECT_EQ(t->Sounds(), expected) << "soundEffectsOn " << on;
  }
}

// The repaint after a change: the flagged tiles, flat pictures then the tall layer of the construction's
// pass; the flags are cleared at once. Every tile starts as green grass.
struct RedrawTown {
  // Every tile in 0..30 starts as grass. A repainted tile of the block that nothing was built on
  // then still reads kGrass, so it can be told apart from the new pictures.
  std::unique_ptr<Town> t = MakeTown();
  static constexpr int kGrass = 28, kTent = 4, kField = 13, kDoctor = 12, kRoadAlongX = 2;
  RedrawTown() {
    for (int x = 0; x <= 30; ++x)
      for (int y = 0; y <= 30; ++y) t->s.tilePicture(x, y) = kGrass;
  }
};

TEST(PlacementRedraw, TheChangedTilesArePaintedAndTheFlagsCleared) {
  struct Case {
    const char* name;
    int tool;
    std::vector<Tile> painted;  // what is repainted, besides the road at (9, 10)
    std::vector<int> pictures;  // what those tiles show then
    std::vector<Tile> untouched;
  };
  // The repaint always covers the flagged tiles of the building. The doctor's case shows that the
  // 2 x 2 block at the target is flagged even for a one-tile building, while a road flags only the
  // tiles its rules chose.
  const Case cases[] = {
      {"residence: its four tiles",
       1,
       {{10, 10}, {11, 10}, {10, 11}, {11, 11}},
       {RedrawTown::kTent, RedrawTown::kTent, RedrawTown::kTent, RedrawTown::kTent},
       {{12, 10}, {10, 12}}},
      {"farm: all nine",
       9,
       {{10, 10}, {12, 10}, {10, 12}, {12, 12}, {11, 11}},
       {RedrawTown::kField, RedrawTown::kField, RedrawTown::kField, RedrawTown::kField, RedrawTown::kField},
       {{13, 10}, {10, 13}}},
      // A doctor is one tall tile; the 2 x 2 block at the target is repainted all the same.
      {"doctor: the tall tile and the 2 x 2 block",
       6,
       {{10, 10}, {11, 10}, {10, 11}, {11, 11}},
       {RedrawTown::kDoctor, RedrawTown::kGrass, RedrawTown::kGrass, RedrawTown::kGrass},
       {{12, 10}}},
      // A road flags only what its rules chose: the new tile here.
      {"road: only itself", 8, {{10, 10}}, {RedrawTown::kRoadAlongX}, {{11, 10}, {10, 11}, {11, 11}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RedrawTown r;
    r.t->Click(8, 9, 10);
    // Both reserved fields are set beforehand, so the test sees the repaint zero them.
    r.t->s.reserved1 = 7, r.t->s.reserved2 = 7;
    r.t->reported.clear();
    r.t->Click(c.tool, 10, 10);
    // One redraw per placement, drawn with the tall layer of the construction pass.
    ASSERT_EQ(r.t->Count(context::EventKind::redraw), 1);
    const auto redraw = std::ranges::find(r.t->reported, context::EventKind::redraw, &context::Event::kind);
    EXPECT_EQ(redraw->pass, context::TallPass::kAfterConstruction);
    for (std::size_t i = 0; i < c.painted.size(); ++i) {
      const Tile tile = c.painted[i];
      EXPECT_TRUE(r.t->Repainted(tile)) << "tile " << tile.first << "," << tile.second;
      EXPECT_EQ(r.t->Picture(tile), c.pictures[i]) << "tile " << tile.first << "," << tile.second;
    }
    for (Tile tile : c.untouched)
      EXPECT_FALSE(r.t->Repainted(tile)) << "tile " << tile.first << "," << tile.second;
    // After the repaint no redraw flag is left anywhere on the board.
    for (int x = 0; x <= 30; ++x)
      for (int y = 0; y <= 30; ++y) ASSERT_EQ(r.t->s.redrawFlag(x, y), 0) << x << "," << y;
    EXPECT_EQ(r.t->s.reserved1, 0);
    EXPECT_EQ(r.t->s.reserved2, 0);
  }
}

// ApplyTool skips two checks that MapClick makes: the money check and the view-mode check. With 0
// gold the residence's price of 10 leaves −10.
TEST(ApplyTool, TheDemonstrationBuildsWithoutMoneyAndInAViewMode) {
  auto t = MakeTown();
  t->Click(8, 9, 10);
  t->s.gold = 0;
  t->s.viewMode = 3;
  t->s.demoTool = 1;
  t->s.cursorTileX = 10, t->s.cursorTileY = 10;
  construction::ApplyTool(t->world);
  t->Keep();
  EXPECT_EQ(t->s.tileCode(10, 10), 11);
  EXPECT_EQ(t->s.gold, -10);
  EXPECT_EQ(t->Sounds().back(), "sound3.wav");
}

TEST(ApplyTool, RefusesWithTheSameMessages) {
  auto t = MakeTown();
  t->s.demoTool = 2;
  t->s.cursorTileX = 10, t->s.cursorTileY = 10;
  construction::ApplyTool(t->world);
  t->Keep();
  // ApplyTool still refuses on the road rule, with the same notice that MapClick gives.
  EXPECT_EQ(t->Notice(), "Must be close to a road!");
  EXPECT_EQ(t->s.tileCode(10, 10), 0);
}

TEST(ApplyTool, AToolOutsideTheBuildToolsOnlyRepaints) {
  // Tools 0, 10 and 11 are outside the build tools. They only repaint the 2 x 2 block at the
  // cursor, (3, 3) to (4, 4), and zero reserved1. Gold, ids and sounds stay as they were.
  for (double tool : {0.0, 10.0, 11.0}) {
    SCOPED_TRACE(tool);
    RedrawTown r;
    core::GameState& s = r.t->s;
    // Two pictures changed without a repaint: (4, 4) in the 2 x 2 block of the target, which is repainted,
    // and (6, 6) outside it, which stays unpainted.
    s.tilePicture(4, 4) = RedrawTown::kTent;
    s.tilePicture(6, 6) = RedrawTown::kTent;
    s.reserved1 = 3;
    s.demoTool = tool;
    s.cursorTileX = 3, s.cursorTileY = 3;
    const double gold = s.gold, next = s.nextBuildingId;
    construction::ApplyTool(r.t->world);
    r.t->Keep();
    EXPECT_TRUE(r.t->Repainted(4, 4));
    EXPECT_TRUE(r.t->Repainted(3, 3));
    EXPECT_FALSE(r.t->Repainted(6, 6));
    EXPECT_EQ(s.reserved1, 0);
    EXPECT_EQ(s.gold, gold);
    EXPECT_EQ(s.nextBuildingId, next);
    EXPECT_TRUE(r.t->Sounds().empty());
  }
}

}  // namespace
