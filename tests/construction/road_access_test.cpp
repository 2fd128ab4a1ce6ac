/*
 * Checks the road-access rule and its deadline. Demolishing a road makes every building that needs
 * a road and no longer touches one on a side post a warning, and starts the roadDeadline timer.
 * When Deadline fires the timer, any building that is still cut off loses its tiles, with no
 * refund and no sound. Farms need no road and are never touched. HasRoadContact, which answers the
 * side-contact rule, is also called directly at the end.
 */
#include "construction/road_access.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "town.h"

namespace {

using construction_test::MakeTown;
using construction_test::Tile;
using construction_test::Town;

constexpr const char* kWarning = "Some buildings lost their road access";

// Every tile of the side x side square at (x, y) must have code, picture and the draw-on-top flag
// all back at 0.
void ExpectGone(const Town& t, int x, int y, int side) {
  for (int dx = 0; dx < side; ++dx)
    for (int dy = 0; dy < side; ++dy) {
      EXPECT_EQ(t.s.tileCode(x + dx, y + dy), 0) << x + dx << "," << y + dy;
      EXPECT_EQ(t.s.tilePicture(x + dx, y + dy), 0) << x + dx << "," << y + dy;
      EXPECT_EQ(t.s.drawOnTop(x + dx, y + dy), 0) << x + dx << "," << y + dy;
    }
}

TEST(RoadAccess, ARoadNothingDependsOnGoesQuietly) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, Tile>> town;
    Tile demolished;
  };
  // In each case the demolished road is not the last side contact of any building, so no notice is
  // posted and the timer stays idle.
  const Case cases[] = {
      {"a lone road", {{8, {10, 10}}}, {10, 10}},
      {"a farm beside it", {{8, {9, 10}}, {9, {10, 10}}}, {9, 10}},
      {"a market with a second road", {{8, {9, 10}}, {8, {9, 11}}, {2, {10, 10}}}, {9, 10}},
      {"a doctor with a road on the other side", {{8, {9, 10}}, {8, {11, 10}}, {6, {10, 10}}}, {11, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto t = MakeTown();
    for (auto [tool, tile] : c.town) t->Click(tool, tile);
    t->Click(7, c.demolished);
    EXPECT_EQ(t->Notice(), "");
    EXPECT_FALSE(t->Started(context::GameTimer::roadDeadline));
  }
}

TEST(RoadAccess, ABuildingCutOffIsWarnedAboutAndRemovedAfterTheWait) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, Tile>> town;  // the building last, at (10, 10)
    Tile cut;
    int side;
  };
  const Case cases[] = {
      {"market", {{8, {9, 10}}, {2, {10, 10}}}, {9, 10}, 2},
      {"residence", {{8, {10, 12}}, {1, {10, 10}}}, {10, 12}, 2},
      {"doctor", {{8, {10, 9}}, {6, {10, 10}}}, {10, 9}, 1},
      // The road left behind touches the church only at a corner.
      {"church left with a diagonal road", {{8, {9, 9}}, {8, {9, 10}}, {5, {10, 10}}}, {9, 10}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto t = MakeTown();
    // The farm has no road from the start. The check and the removal must both skip it.
    t->Click(9, 20, 20);  // a farm with no road at all is never touched
    for (auto [tool, tile] : c.town) t->Click(tool, tile);
    // Kept so the test can show that removal leaves the id on the cleared tiles.
    const std::uint32_t id = t->s.buildingId(10, 10);
    const double farms = t->s.farmCount, gold = t->s.gold;
    t->Click(7, c.cut);
    EXPECT_EQ(t->Notice(), kWarning);
    EXPECT_TRUE(t->Started(context::GameTimer::roadDeadline));
    EXPECT_NE(t->s.tileCode(10, 10), 0);  // the warning changes nothing on the map
    // Snapshot of the sounds before the deadline, which must add none.
    const std::vector<std::string> sounds = t->Sounds();

    t->Deadline();
    ExpectGone(*t, 10, 10, c.side);
    EXPECT_EQ(t->s.buildingId(10, 10), id);
    EXPECT_TRUE(t->Stopped(context::GameTimer::roadDeadline));
    EXPECT_EQ(t->s.tileCode(20, 20), 81);
    EXPECT_EQ(t->s.farmCount, farms);
    EXPECT_EQ(t->s.gold, gold);  // no refund
    EXPECT_EQ(t->Sounds(), sounds) << "silent";
  }
}

TEST(RoadAccess, ARoadBuiltInTimeSavesTheBuilding) {
  auto t = MakeTown();
  t->Roads({{9, 10}});
  t->Click(2, 10, 10);
  t->Click(7, 9, 10);
  // (12, 11) touches the market's right side. By the time Deadline runs the market has a road
  // again, so it stays, and the timer is stopped all the same.
  t->Click(8, 12, 11);  // the market's right side, before the deadline
  t->Deadline();
  EXPECT_EQ(t->s.tileCode(10, 10), 21);
  EXPECT_EQ(t->s.tileCode(11, 11), 24);
  EXPECT_TRUE(t->Stopped(context::GameTimer::roadDeadline));
}

// Only the cut-off residence goes; its neighbour in the same 7 x 7 block has an id of its own and a road.
TEST(RoadAccess, RemovalTakesOnlyTheBuildingsOwnTiles) {
  auto t = MakeTown();
  t->Roads({{9, 10}, {14, 10}});
  t->Click(1, 10, 10);
  // The second residence touches the road at (14, 10) on its right, so it keeps its access when
  // (9, 10) goes.
  t->Click(1, 12, 10);
  t->Click(7, 9, 10);
  t->Deadline();
  ExpectGone(*t, 10, 10, 2);
  EXPECT_EQ(t->s.tileCode(12, 10), 11);
  EXPECT_EQ(t->s.tileCode(13, 11), 14);
  EXPECT_EQ(t->s.tileCode(14, 10), 7);
}

// A second building cut off before the deadline is warned about too; the one deadline takes both.
TEST(RoadAccess, TheDeadlineTakesEveryBuildingCutOffByThen) {
  auto t = MakeTown();
  t->Roads({{9, 10}, {19, 10}});
  t->Click(2, 10, 10);
  t->Click(2, 20, 10);
  t->Click(7, 9, 10);
  t->reported.clear();
  // The second demolition warns about both markets. The first one is still waiting, without a
  // road, so the check posts one notice per cut-off building.
  t->Click(7, 19, 10);
  EXPECT_EQ(test_support::Reported(t->reported, context::EventKind::notice),
            std::vector<std::string>(2, kWarning))
      << "a warning for each building without a road";
  EXPECT_TRUE(t->Started(context::GameTimer::roadDeadline));
  t->Deadline();
  ExpectGone(*t, 10, 10, 2);
  ExpectGone(*t, 20, 10, 2);
}

TEST(RoadAccess, RemovalLeavesTheServiceGridsAndWalkersAlone) {
  auto t = MakeTown();
  t->Roads({{9, 10}});
  t->Click(2, 10, 10);
  t->Click(7, 9, 10);
  // Flags written on tiles nothing else would set. Removal at the deadline must leave them alone,
  // unlike demolition, which clears the service grids and the walkers.
  t->s.serviceAccess[1](14, 14) = 1;
  t->s.roadReach[1](15, 15) = 1;
  t->s.walkerActive[3] = 1;
  t->Deadline();
  ExpectGone(*t, 10, 10, 2);
  EXPECT_EQ(t->s.serviceAccess[1](14, 14), 1);
  EXPECT_EQ(t->s.roadReach[1](15, 15), 1);
  EXPECT_EQ(t->s.walkerActive[3], 1);
}

// In a view mode the buildings leave the grids but the map keeps its picture until a later redraw, which
// will find their tiles still flagged.
TEST(RoadAccess, RemovalRepaintsOnlyInTheNormalView) {
  for (double view : {0.0, 1.0}) {
    SCOPED_TRACE(view);
    auto t = MakeTown();
    t->Roads({{9, 10}});
    t->Click(2, 10, 10);
    t->Click(7, 9, 10);
    t->s.viewMode = view;
    t->reported.clear();
    t->Deadline();
    ExpectGone(*t, 10, 10, 2);
    EXPECT_EQ(t->Repainted({11, 11}), view == 0) << "the bare ground shown where the market stood";
    // The 7 x 7 block from 7 to 13 around the market at (10, 10) is flagged by the removal. The
    // normal view repaints it at once and clears the flags; view mode 1 keeps them at 1.
    for (int x = 7; x <= 13; ++x)
      for (int y = 7; y <= 13; ++y) EXPECT_EQ(t->s.redrawFlag(x, y), view == 0 ? 0 : 1) << x << "," << y;
  }
}

TEST(RoadAccess, TheRoadRuleIsSideContactOnly) {
  auto t = MakeTown();
  core::GameState& s = t->s;
  // A road at (9, 9) touches (10, 10) only at a corner. That counts for no kind that needs a road,
  // but a farm passes the check anyway.
  s.tileCode(9, 9) = 7;
  EXPECT_FALSE(construction::HasRoadContact(s, core::Kind::market, 10, 10));
  EXPECT_FALSE(construction::HasRoadContact(s, core::Kind::doctor, 10, 10));
  EXPECT_TRUE(construction::HasRoadContact(s, core::Kind::farm, 10, 10));
  // (11, 9) is above the market's second column, so it is side contact for the 2 x 2 market, but
  // only a diagonal of the 1 x 1 doctor.
  s.tileCode(11, 9) = 7;
  EXPECT_TRUE(construction::HasRoadContact(s, core::Kind::market, 10, 10));
  EXPECT_FALSE(construction::HasRoadContact(s, core::Kind::doctor, 10, 10));
}

}  // namespace
