// Road reach in the full access update: seeding by side contact and the sweeps along the roads.
#include <cstdlib>
#include <sstream>

#include "coverage_fixture.h"
#include "simulation/coverage.h"

namespace simulation_test {
namespace {

using simulation::AccessMode;
using simulation::UpdateServiceAccess;

struct SeedCase {
  int k;
  int dx, dy;  // road tile relative to the building's origin (10, 10)
  bool seeded;
};

class SeedingBySideContact : public CoverageTest, public ::testing::WithParamInterface<SeedCase> {};

TEST_P(SeedingBySideContact, SeedsOnlyRoadsThatShareASideWithTheBuilding) {
  const SeedCase& c = GetParam();
  Service(c.k, 10, 10);
  Road(10 + c.dx, 10 + c.dy);
  UpdateServiceAccess(s, AccessMode::Full);
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    const TileSet expected = (k == c.k && c.seeded) ? TileSet{{10 + c.dx, 10 + c.dy}} : TileSet{};
    EXPECT_EQ(Marked(s.roadReach[k]), expected);
  }
}

std::vector<SeedCase> SeedCases() {
  std::vector<SeedCase> cases;
  const int sides[8][2] = {{-1, 0}, {-1, 1}, {0, -1}, {1, -1}, {0, 2}, {1, 2}, {2, 0}, {2, 1}};
  const int corners[4][2] = {{-1, -1}, {2, -1}, {-1, 2}, {2, 2}};
  for (int k = kMarket; k <= kChurch; ++k) {
    for (const auto& d : sides) cases.push_back({k, d[0], d[1], true});
    for (const auto& d : corners) cases.push_back({k, d[0], d[1], false});
  }
  const int doctorSides[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  const int doctorCorners[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
  for (const auto& d : doctorSides) cases.push_back({kDoctor, d[0], d[1], true});
  for (const auto& d : doctorCorners) cases.push_back({kDoctor, d[0], d[1], false});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(AllKinds, SeedingBySideContact, ::testing::ValuesIn(SeedCases()),
                         [](const auto& info) {
                           const SeedCase& c = info.param;
                           std::ostringstream name;  // e.g. k1_m1_0 for the road at (-1, 0) of a market
                           name << "k" << c.k << "_" << (c.dx < 0 ? "m" : "") << std::abs(c.dx) << "_"
                                << (c.dy < 0 ? "m" : "") << std::abs(c.dy);
                           return name.str();
                         });

// A road of length 28 along one axis; the market sits at its far end (backward) or its near end (forward).
struct ReachCase {
  const char* name;
  bool alongX;
  bool backward;
  TileSet afterFirst, afterSecond;  // positions along the axis, other coordinate 10
};

class ReachAlongAStraightRoad : public CoverageTest, public ::testing::WithParamInterface<ReachCase> {};

TileSet Line(bool alongX, int from, int to) {
  TileSet out;
  for (int a = from; a <= to; ++a) out.insert(alongX ? Tile{a, 10} : Tile{10, a});
  return out;
}

TEST_P(ReachAlongAStraightRoad, ForwardReachIsWholeAndBackwardReachTwelveTilesPerUpdate) {
  const ReachCase& c = GetParam();
  auto at = [&](int a) { return c.alongX ? Tile{a, 10} : Tile{10, a}; };
  if (c.backward) {
    Service(kMarket, at(28).first, at(28).second);  // the road 0..27 leads away towards smaller values
    RoadLine(at(0).first, at(0).second, at(27).first, at(27).second);
  } else {
    Service(kMarket, at(0).first, at(0).second);  // the road 2..30 leads away towards larger values
    RoadLine(at(2).first, at(2).second, at(30).first, at(30).second);
  }
  UpdateServiceAccess(s, AccessMode::Full);
  EXPECT_EQ(Marked(s.roadReach[kMarket]), c.afterFirst);
  UpdateServiceAccess(s, AccessMode::Full);
  EXPECT_EQ(Marked(s.roadReach[kMarket]), c.afterSecond);
  for (int k = 2; k <= 5; ++k) EXPECT_EQ(Marked(s.roadReach[k]), TileSet{});
}

INSTANTIATE_TEST_SUITE_P(
    Directions, ReachAlongAStraightRoad,
    // Backward: the seeded tile 27 and the 12 beyond it (15..26); 14 is the 13th. The second update
    // adds 3..14.
    ::testing::Values(ReachCase{"towardsSmallerX", true, true, Line(true, 15, 27), Line(true, 3, 27)},
                      ReachCase{"towardsSmallerY", false, true, Line(false, 15, 27), Line(false, 3, 27)},
                      ReachCase{"towardsLargerX", true, false, Line(true, 2, 30), Line(true, 2, 30)},
                      ReachCase{"towardsLargerY", false, false, Line(false, 2, 30), Line(false, 2, 30)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoverageTest, ReachTurnsCornersAndPassesJunctionsOnlyAlongRoads) {
  Service(kTavern, 10, 10);
  RoadLine(12, 10, 20, 10);  // east of the tavern, seeded at (12, 10)
  RoadLine(20, 11, 20, 15);  // then towards larger y
  Road(22, 10);              // one empty tile beyond the end of the row
  Road(21, 16);              // touches (20, 15) only at a corner
  UpdateServiceAccess(s, AccessMode::Full);
  TileSet expected = Square(12, 10, 20, 10);
  expected.merge(Square(20, 11, 20, 15));
  EXPECT_EQ(Marked(s.roadReach[kTavern]), expected);
}

TEST_F(CoverageTest, ReachIsNeverClearedAndPassesThroughAStaleFlagOnAnyTile) {
  s.roadReach[kChurch](5, 5) = 1;  // left on a tile that is no road any more
  Road(6, 5);
  s.roadReach[kSchool](25, 25) = 1;  // a reached road whose school is gone
  Road(25, 25);
  UpdateServiceAccess(s, AccessMode::Full);
  EXPECT_EQ(Marked(s.roadReach[kChurch]), TileSet({{5, 5}, {6, 5}}));
  EXPECT_EQ(Marked(s.roadReach[kSchool]), TileSet({{25, 25}}));
}

TEST_F(CoverageTest, EmptyLandBesideAReachedRoadGetsNoReach) {
  Service(kDoctor, 10, 10);
  Road(11, 10);
  UpdateServiceAccess(s, AccessMode::Full);
  EXPECT_EQ(Marked(s.roadReach[kDoctor]), TileSet({{11, 10}}));
}

}  // namespace
}  // namespace simulation_test
