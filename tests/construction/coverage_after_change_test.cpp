// How construction hands over to the coverage recomputation: which access update follows which change,
// and what the delayed removal recomputes.
#include <gtest/gtest.h>

#include "construction/apply_tool.h"
#include "town.h"

namespace {

using construction_test::MakeTown;
using construction_test::Town;

// A market at (10, 10) with a street down its left side, (9, 10) .. (9, 13); the street's market reach is
// then wiped, as if it had never been worked out, so that only a full update finds it again.
std::unique_ptr<Town> MarketStreetWithoutReach() {
  auto t = MakeTown();
  t->Roads({{9, 10}, {9, 11}, {9, 12}, {9, 13}});
  t->Click(2, 10, 10);
  EXPECT_EQ(t->s.roadReach[1](9, 13), 1);
  for (int x = 0; x <= 30; ++x)
    for (int y = 0; y <= 30; ++y) t->s.roadReach[1](x, y) = 0;
  return t;
}

// The press uses the quick update, which only looks for reach already on the roads beside the new
// residence; the demonstration's placement runs the full update, which finds the reach again.
TEST(CoverageAfterChange, AResidencePressedOnTheMapGetsTheQuickUpdate) {
  auto pressed = MarketStreetWithoutReach();
  pressed->Click(1, 7, 12);  // beside (9, 12) and (9, 13), inside the market's area
  EXPECT_EQ(pressed->s.tileCode(7, 12), 11);
  EXPECT_EQ(pressed->s.roadReach[1](9, 12), 0);
  EXPECT_EQ(pressed->s.serviceAccess[1](8, 12), 0);

  auto demo = MarketStreetWithoutReach();
  demo->s.demoTool = 1;
  demo->s.cursorTileX = 7, demo->s.cursorTileY = 12;
  construction::ApplyTool(demo->world);
  EXPECT_EQ(demo->s.tileCode(7, 12), 11);
  EXPECT_EQ(demo->s.roadReach[1](9, 12), 1);
  EXPECT_EQ(demo->s.serviceAccess[1](8, 12), 1);
  EXPECT_EQ(demo->s.serviceAccess[1](7, 13), 1);
}

TEST(CoverageAfterChange, EveryOtherPressGetsTheFullUpdate) {
  for (int tool : {8, 9, 7}) {
    SCOPED_TRACE(tool);
    auto t = MarketStreetWithoutReach();
    if (tool == 7) t->Click(8, 20, 20);
    t->Click(tool, 20, 20);
    EXPECT_EQ(t->s.roadReach[1](9, 13), 1);
  }
}

// The removal recomputes the areas and the housing, not the access flags nor the residence pictures.
TEST(CoverageAfterChange, RemovalRecomputesAreasAndHousingOnly) {
  auto t = MakeTown();
  t->Roads({{9, 10}, {20, 10}});
  t->Click(2, 10, 10);
  t->Click(1, 18, 10);  // a tent beside the second road
  t->Click(7, 9, 10);
  ASSERT_EQ(t->s.marketArea(15, 15), 1);
  t->s.serviceAccess[1](18, 10) = 1;  // left over from earlier: the removal keeps it and counts it
  t->s.tilePicture(18, 10) = 19;      // and does not put the tent's pictures back
  t->s.housingCapacity = 999;
  t->Deadline();
  EXPECT_EQ(t->s.tileCode(10, 10), 0);
  EXPECT_EQ(t->s.marketArea(15, 15), 0);
  EXPECT_EQ(t->s.serviceAccess[1](18, 10), 1);
  EXPECT_EQ(t->s.tileHousing(18, 10), 4);
  EXPECT_EQ(t->s.tileHousing(19, 11), 2);
  EXPECT_EQ(t->s.housingCapacity, 10);
  EXPECT_EQ(t->s.tilePicture(18, 10), 19);
}

}  // namespace
