// Access of residences to the services: the full update (one tile both touches a reached road and lies in
// the area, then the access spreads over the building) and the quick update after a placement.
#include <cmath>

#include "coverage_fixture.h"
#include "simulation/coverage.h"

namespace simulation_test {
namespace {

using simulation::AccessMode;
using simulation::ComputeEffectAreas;
using simulation::UpdateServiceAccess;

// A market at (10, 10) (area 5..16 x 5..16) with a road along its lower side, y = 12, from x = 10 to 25.
class MarketStreet : public CoverageTest {
 protected:
  MarketStreet() {
    Service(kMarket, 10, 10);
    RoadLine(10, 12, 25, 12);
  }
  void FullUpdate() {
    ComputeEffectAreas(s);
    UpdateServiceAccess(s, AccessMode::Full);
  }
  TileSet Access(int k) const { return Marked(s.serviceAccess[k]); }
};

TEST_F(MarketStreet, ResidenceOnTheStreetInsideTheAreaGetsAccessOnAllFourTiles) {
  Residence(12, 13);
  FullUpdate();
  EXPECT_EQ(Access(kMarket), Footprint(12, 13));
  for (int k = 2; k <= 5; ++k) EXPECT_EQ(Access(k), TileSet{});
}

TEST_F(MarketStreet, ResidenceOnTheStreetOutsideTheAreaGetsNoAccess) {
  Residence(20, 13);  // x 20..21, beyond 16
  FullUpdate();
  EXPECT_EQ(Access(kMarket), TileSet{});
}

TEST_F(MarketStreet, ResidenceInsideTheAreaAwayFromTheStreetGetsNoAccess) {
  Residence(6, 6);
  FullUpdate();
  EXPECT_EQ(Access(kMarket), TileSet{});
}

TEST_F(MarketStreet, AccessSpreadsToTilesOutsideTheAreaOfTheSameBuilding) {
  Residence(16, 13);  // (16, 13) touches the street inside the area; x = 17 lies outside it
  FullUpdate();
  EXPECT_EQ(Access(kMarket), Footprint(16, 13));
}

TEST_F(MarketStreet, AccessDoesNotSpreadToANeighbouringBuilding) {
  Residence(12, 13);
  Residence(12, 15);  // right behind it, inside the area, touching no road
  Residence(14, 13);  // beside it on the street
  FullUpdate();
  TileSet expected = Footprint(12, 13);
  expected.merge(Footprint(14, 13));
  EXPECT_EQ(Access(kMarket), expected);
}

TEST_F(MarketStreet, AccessIsNeverClearedByTheUpdate) {
  Residence(20, 13);
  s.serviceAccess[kMarket](20, 13) = 1;  // from a market removed earlier
  FullUpdate();
  EXPECT_EQ(Access(kMarket), Footprint(20, 13));  // and spread over the building
}

// The residence (16, 13) touches a reached road only with its tile x = 17, outside the market's area;
// its tile x = 16 lies in the area but touches no road. The road comes round from above the market.
class OneTileTouchesOneTileInArea : public CoverageTest {
 protected:
  OneTileTouchesOneTileInArea() {
    Service(kMarket, 10, 10);
    RoadLine(10, 9, 18, 9);
    RoadLine(18, 10, 18, 13);
    ComputeEffectAreas(s);
    UpdateServiceAccess(s, AccessMode::Full);  // the road is reached before the residence is placed
    Residence(16, 13);
    ComputeEffectAreas(s);
  }
};

TEST_F(OneTileTouchesOneTileInArea, QuickUpdateGivesAccess) {
  ASSERT_EQ(s.roadReach[kMarket](18, 13), 1);
  s.cursorTileX = 16;
  s.cursorTileY = 13;
  UpdateServiceAccess(s, AccessMode::Quick);
  EXPECT_EQ(Marked(s.serviceAccess[kMarket]), Footprint(16, 13));
}

TEST_F(OneTileTouchesOneTileInArea, FullUpdateGivesNoAccess) {
  UpdateServiceAccess(s, AccessMode::Full);
  EXPECT_EQ(Marked(s.serviceAccess[kMarket]), TileSet{});
}

TEST_F(OneTileTouchesOneTileInArea, QuickUpdateRoundsAFractionalCursorToTheNearestTile) {
  s.cursorTileX = 15.6;
  s.cursorTileY = 13.2;
  UpdateServiceAccess(s, AccessMode::Quick);
  EXPECT_EQ(Marked(s.serviceAccess[kMarket]), Footprint(16, 13));
}

struct QuickCase {
  std::string name;
  Tile reachedRoad;  // the one tile with reach for the market
  Tile areaTile;     // the one tile of the market's area
  bool access;
};

// A residence at (10, 10) with hand-set reach and area: only those two tiles decide.
class QuickUpdate : public CoverageTest, public ::testing::WithParamInterface<QuickCase> {};

TEST_P(QuickUpdate, NeedsAReachedRoadOnASideAndTheAreaOnAnyTile) {
  const QuickCase& c = GetParam();
  Residence(10, 10);
  s.roadReach[kMarket](c.reachedRoad.first, c.reachedRoad.second) = 1;
  s.marketArea(c.areaTile.first, c.areaTile.second) = 1;
  s.roadReach[kSchool](9, 10) = 1;  // another service's reach and area never count for the market
  s.schoolArea(10, 10) = 1;
  s.cursorTileX = 10;
  s.cursorTileY = 10;
  UpdateServiceAccess(s, AccessMode::Quick);
  EXPECT_EQ(Marked(s.serviceAccess[kMarket]), c.access ? Footprint(10, 10) : TileSet{});
  EXPECT_EQ(Marked(s.serviceAccess[kSchool]), Footprint(10, 10));
  for (int k = 3; k <= 5; ++k) EXPECT_EQ(Marked(s.serviceAccess[k]), TileSet{});
}

std::vector<QuickCase> QuickCases() {
  std::vector<QuickCase> cases;
  const Tile sides[8] = {{9, 10}, {9, 11}, {10, 9}, {11, 9}, {10, 12}, {11, 12}, {12, 10}, {12, 11}};
  const Tile own[4] = {{10, 10}, {11, 10}, {10, 11}, {11, 11}};
  for (const Tile& road : sides) {
    for (const Tile& area : own) {
      cases.push_back({"road" + std::to_string(road.first) + "_" + std::to_string(road.second) + "area" +
                           std::to_string(area.first) + "_" + std::to_string(area.second),
                       road, area, true});
    }
  }
  cases.push_back({"roadAtACorner", {9, 9}, {10, 10}, false});
  cases.push_back({"roadAtTheOppositeCorner", {12, 12}, {11, 11}, false});
  cases.push_back({"roadTwoTilesAway", {8, 10}, {10, 10}, false});
  cases.push_back({"areaOnlyOnTheRoad", {9, 10}, {9, 10}, false});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Positions, QuickUpdate, ::testing::ValuesIn(QuickCases()),
                         [](const auto& info) { return info.param.name; });

TEST_F(MarketStreet, QuickUpdateLooksAtTheNewResidenceOnly) {
  Road(26, 12);
  s.roadReach[kMarket](25, 12) = 1;  // the street's end was reached by an earlier update; 26 is new
  Residence(12, 13);                 // would get access from a full update
  Residence(14, 13);                 // the residence just placed
  s.serviceAccess[kMarket](6, 6) = 1;
  ComputeEffectAreas(s);
  s.roadReach[kMarket](14, 12) = 1;
  s.cursorTileX = 14;
  s.cursorTileY = 13;
  UpdateServiceAccess(s, AccessMode::Quick);
  TileSet expected = Footprint(14, 13);
  expected.insert({6, 6});  // kept: the quick update clears nothing
  EXPECT_EQ(Access(kMarket), expected);
  EXPECT_EQ(Marked(s.roadReach[kMarket]), TileSet({{14, 12}, {25, 12}}));  // no reach carried along
}

TEST_F(CoverageTest, QuickUpdateWithTheCursorOffTheGridChangesNothing) {
  for (int k = 1; k <= 5; ++k) {
    s.roadReach[k].Fill(1);
    core::EffectArea(s, k).Fill(1);
  }
  const double cursors[][2] = {{std::nan(""), 5}, {5, 1e300}, {-1e9, 5}, {40, 5}, {5, -12}};
  for (const auto& c : cursors) {
    SCOPED_TRACE(testing::Message() << c[0] << "," << c[1]);
    s.cursorTileX = c[0];
    s.cursorTileY = c[1];
    UpdateServiceAccess(s, AccessMode::Quick);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(Marked(s.serviceAccess[k]), TileSet{});
  }
}

TEST_F(CoverageTest, QuickUpdateAtTheGridEdgeWritesOnlyInsideTheGrid) {
  for (int k = 1; k <= 5; ++k) {
    s.roadReach[k].Fill(1);
    core::EffectArea(s, k).Fill(1);
  }
  s.cursorTileX = 39;
  s.cursorTileY = 39;
  UpdateServiceAccess(s, AccessMode::Quick);
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(Marked(s.serviceAccess[k]), TileSet({{39, 39}}));
}

}  // namespace
}  // namespace simulation_test
