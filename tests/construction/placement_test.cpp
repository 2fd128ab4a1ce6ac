#include "construction/placement.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "construction/apply_tool.h"
#include "town.h"
#include "window/map_press.h"

namespace {

using construction_test::Bytes;
using construction_test::MakeTown;
using construction_test::SameState;
using construction_test::SetDiamondPicture;
using construction_test::Tile;
using construction_test::TileCentre;
using construction_test::Town;

struct KindCase {
  const char* name;
  int tool;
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
    t->platform.effects.clear();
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
        EXPECT_EQ(t->s.buildingId(10 + dx, 10 + dy), 2u);
      }
    EXPECT_EQ(t->s.tileCode(10 + c.side, 10), 0);  // nothing beyond the footprint
    EXPECT_EQ(t->s.nextBuildingId, 3);
    EXPECT_EQ(t->s.gold, 500 - c.price);
    EXPECT_EQ(t->s.monthlyConstruction, c.price);
    EXPECT_EQ(t->s.farmCount, c.tool == 9 ? 1 : 0);
    EXPECT_EQ(t->platform.effects, std::vector<std::string>{"sound3.wav"});
  }
}

// The one check of the ground under a footprint, asked by placement and by the outline's colour.
TEST(FootprintOccupied, AnyCodeOnTheFootprintCountsAndNothingBesideIt) {
  struct Case {
    const char* name;
    int x, y, side;
    std::vector<std::pair<Tile, int>> codes;  // tiles given a code; every other tile is free
    bool occupied;
  };
  // The map's grid reaches a few tiles beyond the board; nothing can be built past its edge.
  constexpr int lo = core::TileGrid<core::Number>::lo, hi = core::TileGrid<core::Number>::hi;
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
    auto s = std::make_unique<core::GameState>();
    for (const auto& [tile, code] : c.codes) s->tileCode(tile.first, tile.second) = code;
    EXPECT_EQ(construction::FootprintOccupied(*s, c.x, c.y, c.side), c.occupied);
  }
}

TEST(Placement, OneGoldIsEnoughForAnythingAndTheTreasuryGoesNegative) {
  auto t = MakeTown();
  t->Click(8, 9, 10);
  t->s.gold = 1;
  t->Click(3, 10, 10);
  EXPECT_EQ(t->s.tileCode(10, 10), 31);
  EXPECT_EQ(t->s.gold, -74);
}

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
    t->Click(8, c.road);
    t->Click(c.tool, 10, 10);
    EXPECT_EQ(t->s.tileCode(10, 10) != 0, c.placed);
    EXPECT_EQ(t->Notice(), c.placed ? "" : "Must be close to a road!");
  }
}

TEST(Placement, AFarmNeedsNoRoad) {
  auto t = MakeTown();
  t->Click(9, 20, 20);
  EXPECT_EQ(t->s.tileCode(20, 20), 81);
  EXPECT_EQ(t->s.tileCode(22, 22), 89);
  EXPECT_EQ(t->s.farmCount, 1);
}

TEST(Placement, AResidenceOverAWallTileIsFlat) {
  auto t = MakeTown();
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
  t->Roads({{9, 10}, {9, 11}});
  t->Click(2, 10, 10);
  EXPECT_EQ(t->s.buildingId(9, 10), 1u);
  EXPECT_EQ(t->s.buildingId(9, 11), 2u);
  EXPECT_EQ(t->s.buildingId(11, 11), 3u);
  t->Click(7, 11, 11);
  EXPECT_EQ(t->s.tileCode(10, 10), 0);
  EXPECT_EQ(t->s.buildingId(10, 10), 3u);
  EXPECT_EQ(t->s.buildingId(11, 11), 3u);
  t->Click(1, 10, 10);
  EXPECT_EQ(t->s.buildingId(10, 10), 4u);
  EXPECT_EQ(t->s.nextBuildingId, 5);
}

// Ids are wide: the 300th building still has an id of its own.
TEST(Placement, IdsStayUniquePastAByte) {
  auto t = MakeTown();
  for (int i = 0; i < 300; ++i) t->Click(8, i % 31, i / 31);
  EXPECT_EQ(t->s.buildingId(20, 9), 300u);
  EXPECT_EQ(t->s.buildingId(0, 0), 1u);
  EXPECT_EQ(t->s.buildingId(13, 8), 262u);
}

struct RefusalCase {
  const char* situation;
  std::vector<std::pair<int, Tile>> before;  // tool and tile, clicked first
  int tool;
  Tile target;
  double gold, viewMode;
  const char* notice;
};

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
    t->platform.effects.clear();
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
    const auto before = Bytes(t->s);
    const std::vector<std::uint32_t> pixels = t->game.picScroll.pixels;
    construction::MapClick(t->game);
    t->Show();
    EXPECT_TRUE(SameState(before, t->s));
    EXPECT_EQ(t->game.picScroll.pixels, pixels);
    EXPECT_TRUE(t->platform.effects.empty());
    // The refusal is all that is reported.
    ASSERT_EQ(t->reported.size(), 1u);
    EXPECT_EQ(t->Notice(), c.notice);
  }
}

TEST(Placement, DemolitionNeedsNoMoney) {
  auto t = MakeTown();
  t->Click(8, 10, 10);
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
    const std::vector<std::string> expected =
        on == 1 ? std::vector<std::string>{"sound3.wav", "sound4.wav"} : std::vector<std::string>{};
    EXPECT_EQ(t->platform.effects, expected) << "soundEffectsOn " << on;
  }
}

// The repaint after a change: flat pictures of the flagged tiles, then the tall layer; flags cleared.
struct RedrawTown {
  std::unique_ptr<Town> t = MakeTown();
  static constexpr std::uint32_t kGreen = 0x00AA00, kRoad = 0x555555, kTent = 0xCC2222, kField = 0xCCCC22,
                                 kDoctor = 0x2222CC;
  RedrawTown() {
    SetDiamondPicture(t->pictures, 28, kGreen);
    SetDiamondPicture(t->pictures, 1, kRoad);
    SetDiamondPicture(t->pictures, 2, kRoad);
    SetDiamondPicture(t->pictures, 4, kTent);
    SetDiamondPicture(t->pictures, 13, kField);
    testing_support::SetSolidPicture(t->pictures, 12, 64, 64, kDoctor);
    for (int x = 0; x <= 30; ++x)
      for (int y = 0; y <= 30; ++y) t->s.tilePicture(x, y) = 28;
  }
  std::uint32_t At(int x, int y) const {
    auto [px, py] = TileCentre(x, y);
    return t->game.picScroll.At(px, py);
  }
};

TEST(PlacementRedraw, TheChangedTilesArePaintedAndTheFlagsCleared) {
  struct Case {
    const char* name;
    int tool;
    std::vector<Tile> painted;  // what shows afterwards, besides the road at (9, 10)
    std::vector<std::uint32_t> colours;
    std::vector<Tile> untouched;
  };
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
       {RedrawTown::kDoctor, RedrawTown::kGreen, RedrawTown::kGreen, RedrawTown::kGreen},
       {{12, 10}}},
      // A road flags only what its rules chose: the new tile here.
      {"road: only itself", 8, {{10, 10}}, {RedrawTown::kRoad}, {{11, 10}, {10, 11}, {11, 11}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RedrawTown r;
    r.t->Click(8, 9, 10);
    r.t->s.reserved1 = 7, r.t->s.reserved2 = 7;
    r.t->Click(c.tool, 10, 10);
    for (std::size_t i = 0; i < c.painted.size(); ++i) {
      auto [x, y] = c.painted[i];
      EXPECT_EQ(r.At(x, y), c.colours[i]) << "tile " << x << "," << y;
    }
    for (auto [x, y] : c.untouched) EXPECT_EQ(r.At(x, y), 0u) << "tile " << x << "," << y;
    for (int x = 0; x <= 30; ++x)
      for (int y = 0; y <= 30; ++y) ASSERT_EQ(r.t->s.redrawFlag(x, y), 0) << x << "," << y;
    EXPECT_EQ(r.t->s.reserved1, 0);
    EXPECT_EQ(r.t->s.reserved2, 0);
  }
}

TEST(ApplyTool, TheDemonstrationBuildsWithoutMoneyAndInAViewMode) {
  auto t = MakeTown();
  t->Click(8, 9, 10);
  t->s.gold = 0;
  t->s.viewMode = 3;
  t->s.demoTool = 1;
  t->s.cursorTileX = 10, t->s.cursorTileY = 10;
  construction::ApplyTool(t->game);
  t->Show();
  EXPECT_EQ(t->s.tileCode(10, 10), 11);
  EXPECT_EQ(t->s.gold, -10);
  EXPECT_EQ(t->platform.effects.back(), "sound3.wav");
}

TEST(ApplyTool, RefusesWithTheSameMessages) {
  auto t = MakeTown();
  t->s.demoTool = 2;
  t->s.cursorTileX = 10, t->s.cursorTileY = 10;
  construction::ApplyTool(t->game);
  t->Show();
  EXPECT_EQ(t->Notice(), "Must be close to a road!");
  EXPECT_EQ(t->s.tileCode(10, 10), 0);
}

TEST(ApplyTool, AToolOutsideTheBuildToolsOnlyRepaints) {
  for (double tool : {0.0, 10.0, 11.0}) {
    SCOPED_TRACE(tool);
    RedrawTown r;
    core::GameState& s = r.t->s;
    s.tilePicture(4, 4) = 4;  // changed without a repaint; the 2 x 2 block of the target is repainted
    s.tilePicture(6, 6) = 4;  // outside the block: stays unpainted
    s.reserved1 = 3;
    s.demoTool = tool;
    s.cursorTileX = 3, s.cursorTileY = 3;
    const double gold = s.gold, next = s.nextBuildingId;
    construction::ApplyTool(r.t->game);
    r.t->Show();
    EXPECT_EQ(r.At(4, 4), RedrawTown::kTent);
    EXPECT_EQ(r.At(3, 3), RedrawTown::kGreen);
    EXPECT_EQ(r.At(6, 6), 0u);
    EXPECT_EQ(s.reserved1, 0);
    EXPECT_EQ(s.gold, gold);
    EXPECT_EQ(s.nextBuildingId, next);
    EXPECT_TRUE(r.t->platform.effects.empty());
  }
}

// The press on the map picks the tile, keeps the footprint on the playable square, then builds there.
TEST(MapPress, BuildsOnThePickedAndClampedTile) {
  auto t = MakeTown();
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
  auto t = MakeTown();
  t->session.mapSize = 23;  // playable from 3.5: a press beside the board clamps to 3.5, used as 4
  t->s.currentTool = 8;
  auto [x, y] = TileCentre(0, 10);
  window::MapMouseDown(t->game, x, y);
  EXPECT_EQ(t->s.cursorTileX, 3.5);
  EXPECT_EQ(t->s.tileCode(4, 10), 7);
}

}  // namespace
