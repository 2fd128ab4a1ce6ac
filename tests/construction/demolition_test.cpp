#include "construction/demolition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "town.h"

namespace {

using construction_test::MakeTown;
using construction_test::Tile;

TEST(Demolition, AnyTileOfAFarmRemovesAllNine) {
  for (int dx = 0; dx <= 2; ++dx)
    for (int dy = 0; dy <= 2; ++dy) {
      SCOPED_TRACE(testing::Message() << "clicked offset " << dx << "," << dy);
      auto t = MakeTown();
      t->Click(9, 10, 10);
      t->Click(9, 13, 10);  // a second farm alongside stays
      ASSERT_EQ(t->s.farmCount, 2);
      t->Click(7, 10 + dx, 10 + dy);
      for (int x = 10; x <= 12; ++x)
        for (int y = 10; y <= 12; ++y) {
          EXPECT_EQ(t->s.tileCode(x, y), 0);
          EXPECT_EQ(t->s.tilePicture(x, y), 0);
        }
      EXPECT_EQ(t->s.tileCode(13, 10), 81);
      EXPECT_EQ(t->s.farmCount, 1);
    }
}

TEST(Demolition, OnlyTheClickedBuildingGoesAndEveryKindLeavesNothing) {
  for (int tool : {1, 2, 3, 4, 5, 6}) {
    SCOPED_TRACE(tool);
    auto t = MakeTown();
    t->Roads({{9, 10}, {9, 11}, {9, 12}, {9, 13}});
    t->Click(tool, 10, 10);
    t->Click(1, 10, 12);  // a neighbour within three tiles, with an id of its own
    t->Click(7, 10, 10);
    for (Tile tile : {Tile{10, 10}, Tile{11, 10}, Tile{10, 11}, Tile{11, 11}}) {
      EXPECT_EQ(t->Code(tile), 0);
      EXPECT_EQ(t->Picture(tile), 0);
      EXPECT_EQ(t->s.drawOnTop(tile.first, tile.second), 0);
    }
    EXPECT_EQ(t->s.tileCode(10, 12), 11);
    EXPECT_EQ(t->s.tileCode(9, 10), 7);
    EXPECT_EQ(t->s.farmCount, 0);
  }
}

// The per-service grids a building fed are cleared before the recomputation rebuilds them; flags on
// tiles that the recomputation never sets show what was cleared.
TEST(Demolition, ClearsTheServiceLayersOfItsKind) {
  struct Case {
    const char* name;
    int tool;
    std::vector<int> cleared;  // service k
  };
  const Case cases[] = {
      {"market", 2, {1}}, {"school", 3, {2}},           {"tavern", 4, {3}},   {"church", 5, {4}},
      {"doctor", 6, {5}}, {"road", 8, {1, 2, 3, 4, 5}}, {"residence", 1, {}}, {"farm", 9, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto t = MakeTown();
    t->Click(8, 9, 10);
    t->Click(c.tool, 10, 10);
    for (int k = 1; k <= 5; ++k) {
      t->s.roadReach[k](25, 25) = 1;
      t->s.serviceAccess[k](0, 30) = 1;
    }
    t->Click(7, 10, 10);
    for (int k = 1; k <= 5; ++k) {
      const bool cleared = std::find(c.cleared.begin(), c.cleared.end(), k) != c.cleared.end();
      EXPECT_EQ(t->s.roadReach[k](25, 25), cleared ? 0 : 1) << "k " << k;
      EXPECT_EQ(t->s.serviceAccess[k](0, 30), cleared ? 0 : 1) << "k " << k;
    }
  }
}

// Every walker leaves the map with the demolition: the tables are emptied at once, and the report tells the
// screen where each one stood, so that it can erase it.
TEST(Demolition, RemovesEveryWalker) {
  auto t = MakeTown();
  t->Roads({{3, 5}, {20, 20}});
  t->Click(6, 3, 6);
  core::GameState& s = t->s;
  test_support::WalkersOnTheRoads(s);
  t->reported.clear();

  t->Click(7, 20, 20);

  const auto removed =
      std::ranges::find(t->reported, context::EventKind::walkersRemoved, &context::Event::kind);
  ASSERT_NE(removed, t->reported.end());
  ASSERT_EQ(removed->walkers.size(), 2u) << "the free slot 9 had nothing to erase";
  const context::WalkerSpot& along = removed->walkers[0];
  EXPECT_EQ(std::vector({along.startX, along.startY, along.direction, along.offsetX, along.offsetY}),
            std::vector<double>({3, 5, 1, 10, -5}));
  const context::WalkerSpot& across = removed->walkers[1];
  EXPECT_EQ(std::vector({across.startX, across.startY, across.direction, across.offsetX, across.offsetY}),
            std::vector<double>({20, 20, 3, 0, 0}));
  for (const core::WalkerTable* table :
       {&s.walkerActive, &s.walkerStartX, &s.walkerStartY, &s.walkerDirection, &s.walkerFrame,
        &s.walkerOffsetX, &s.walkerOffsetY, &s.walkerStepsX, &s.walkerStepsY, &s.walkerEnding})
    for (int i = 1; i <= 10; ++i) EXPECT_EQ((*table)[i], 0) << "slot " << i;
}

TEST(Demolition, OnlyARoadRunsTheRoadAccessCheck) {
  // A market whose only road is the tile at (9, 10); a second road (20, 20) and a farm are demolished
  // first while the market is fine, then the market's road. The road flag is back at 0 each time.
  auto t = MakeTown();
  t->Roads({{9, 10}, {20, 20}});
  t->Click(2, 10, 10);
  t->s.tileCode(9, 10) = 0;  // the market has lost its road some other way: only a road demolition notices
  t->Click(9, 15, 15);
  t->Click(7, 15, 15);
  EXPECT_EQ(t->Notice(), "");
  EXPECT_FALSE(t->Started(context::GameTimer::roadDeadline));
  t->Click(7, 20, 20);
  EXPECT_EQ(t->Notice(), "Some buildings lost their road access");
  EXPECT_TRUE(t->Started(context::GameTimer::roadDeadline));
  EXPECT_EQ(t->s.roadDemolished, 0);
}

}  // namespace
