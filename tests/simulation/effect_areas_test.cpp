#include <limits>

#include "coverage_fixture.h"
#include "simulation/coverage.h"

namespace simulation_test {
namespace {

using simulation::ComputeEffectAreas;

struct AreaCase {
  const char* name;
  int k;
  TileSet expected;  // the square of side 2r + 2 (2 x 2 building) or 2r + 1 (doctor) around origin (10, 10)
};

class EffectAreaOfEachKind : public CoverageTest, public ::testing::WithParamInterface<AreaCase> {};

TEST_P(EffectAreaOfEachKind, MarksItsSquareInItsOwnGridOnly) {
  const AreaCase& c = GetParam();
  Service(c.k, 10, 10);
  ComputeEffectAreas(s);
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(Marked(core::EffectArea(s, k)), k == c.k ? c.expected : TileSet{});
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, EffectAreaOfEachKind,
                         ::testing::Values(AreaCase{"market12x12", kMarket, Square(5, 5, 16, 16)},
                                           AreaCase{"school14x14", kSchool, Square(4, 4, 17, 17)},
                                           AreaCase{"tavern10x10", kTavern, Square(6, 6, 15, 15)},
                                           AreaCase{"church12x12", kChurch, Square(5, 5, 16, 16)},
                                           AreaCase{"doctor9x9", kDoctor, Square(6, 6, 14, 14)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoverageTest, EffectAreasIgnoreTheMapBorder) {
  Service(kMarket, 0, 0);
  Service(kDoctor, 30, 30);
  ComputeEffectAreas(s);
  EXPECT_EQ(Marked(s.marketArea), Square(-5, -5, 6, 6));
  EXPECT_EQ(Marked(s.doctorArea), Square(26, 26, 34, 34));
}

TEST_F(CoverageTest, EffectAreasOfTwoBuildingsOfAKindAreTheirUnion) {
  Service(kDoctor, 10, 10);
  Service(kDoctor, 20, 12);
  ComputeEffectAreas(s);
  TileSet expected = Square(6, 6, 14, 14);
  expected.merge(Square(16, 8, 24, 16));
  EXPECT_EQ(Marked(s.doctorArea), expected);
}

TEST_F(CoverageTest, EffectAreasAreRebuiltAndHousingCleared) {
  s.marketArea(20, 20) = 1;
  s.doctorArea(-5, 35) = 1;
  s.churchArea(-6, 0) = 1;  // outside the cleared band -5..35: left as it was
  s.tileHousing(3, 3) = 7;
  s.tileServiceCount(3, 3) = 2;
  s.tileHousing(35, -5) = 4;
  s.housingCapacity = 50;
  ComputeEffectAreas(s);
  EXPECT_EQ(Marked(s.marketArea), TileSet{});
  EXPECT_EQ(Marked(s.doctorArea), TileSet{});
  EXPECT_EQ(Marked(s.churchArea), TileSet({{-6, 0}}));
  EXPECT_EQ(Marked(s.tileHousing), TileSet{});
  EXPECT_EQ(Marked(s.tileServiceCount), TileSet{});
  EXPECT_EQ(s.housingCapacity, 0.0);
  EXPECT_TRUE(s.housingCapacity.isSet);
}

// A damaged file can put a building on the outermost saved tiles; its square is cut at the grid's edge
// and nothing is written beyond it.
TEST_F(CoverageTest, EffectAreaOfABuildingAtTheGridEdgeStaysInsideTheGrid) {
  Service(kSchool, 34, 34);
  Service(kSchool, -5, -5);
  ComputeEffectAreas(s);
  TileSet expected = Square(28, 28, 39, 39);
  expected.merge(Square(-10, -10, 2, 2));
  EXPECT_EQ(Marked(s.schoolArea), expected);
  EXPECT_EQ(Marked(s.marketArea), TileSet{});
  EXPECT_EQ(Marked(s.tavernArea), TileSet{});
}

// Only a value equal to a doctor's code makes a doctor; anything a damaged file could hold near it does not.
TEST_F(CoverageTest, OnlyTheExactCodeCounts) {
  const double values[] = {6.5,
                           6 + 1e-9,
                           5.999999999999999,
                           -6,
                           6 + 128,
                           6 * 128,
                           3,
                           0,
                           -0.0,
                           1e300,
                           std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::infinity()};
  for (double v : values) {
    SCOPED_TRACE(v);
    s.tileCode(10, 10) = v;
    ComputeEffectAreas(s);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(Marked(core::EffectArea(s, k)), TileSet{});
  }
  s.tileCode(10, 10) = 6;
  ComputeEffectAreas(s);
  EXPECT_EQ(Marked(s.doctorArea), Square(6, 6, 14, 14));
  s.tileCode(10, 10) = 24;  // the largest and smallest codes of their kinds
  s.tileCode(20, 20) = 51;
  ComputeEffectAreas(s);
  EXPECT_EQ(Marked(s.marketArea), Square(5, 5, 15, 15));
  EXPECT_EQ(Marked(s.churchArea), Square(15, 15, 25, 25));
}

}  // namespace
}  // namespace simulation_test
