// Housing per residence tile from its services, the tax rate and the food store, and the total capacity.
#include "coverage_fixture.h"
#include "simulation/coverage.h"

namespace simulation_test {
namespace {

using simulation::RecomputeHousing;

struct HousingCase {
  const char* name;
  double taxRate;
  double foodStored;
  int services;
  double tileHousing;  // each of the four tiles
  double capacity;     // one residence
};

class HousingOfOneResidence : public CoverageTest, public ::testing::WithParamInterface<HousingCase> {};

TEST_P(HousingOfOneResidence, FollowsServicesTaxAndFood) {
  const HousingCase& c = GetParam();
  s.taxRate = c.taxRate;
  s.foodStored = c.foodStored;
  Residence(10, 10);
  GiveAccess(10, 10, c.services);
  RecomputeHousing(s);
  for (const Tile& t : Footprint(10, 10)) {
    EXPECT_DOUBLE_EQ(s.tileHousing(t.first, t.second), c.tileHousing);
    EXPECT_EQ(s.tileServiceCount(t.first, t.second), c.services);
  }
  EXPECT_EQ(s.housingCapacity, c.capacity);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HousingOfOneResidence,
    ::testing::Values(
        // Tax 15: factor 1, a tile holds 2 + 2 per service.
        HousingCase{"tax15none", 15, 100, 0, 2, 8}, HousingCase{"tax15two", 15, 100, 2, 6, 24},
        HousingCase{"tax15all", 15, 100, 5, 12, 48},
        // Tax 0: factor 1.3; tax 30: factor 0.7. The capacity is rounded down once after summing.
        HousingCase{"tax0none", 0, 100, 0, 2.6, 10}, HousingCase{"tax0one", 0, 100, 1, 5.2, 20},
        HousingCase{"tax0three", 0, 100, 3, 10.4, 41}, HousingCase{"tax30none", 30, 100, 0, 1.4, 5},
        HousingCase{"tax30all", 30, 100, 5, 8.4, 33}, HousingCase{"tax20two", 20, 100, 2, 5.4, 21},
        HousingCase{"tax20four", 20, 100, 4, 9, 36},
        // Famine: 4 or more becomes 4; less stays.
        HousingCase{"famineAll", 15, 0, 5, 4, 16}, HousingCase{"famineOneIsExactlyFour", 15, -3, 1, 4, 16},
        HousingCase{"famineNone", 15, 0, 0, 2, 8}, HousingCase{"famineTax30one", 30, 0, 1, 2.8, 11},
        HousingCase{"famineTax0one", 0, 0, 1, 4, 16},
        HousingCase{"littleFoodIsNoFamine", 15, 0.5, 5, 12, 48}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoverageTest, CapacityIsRoundedOnceOverAllResidences) {
  s.taxRate = 0;
  Residence(10, 10);
  Residence(14, 10);
  GiveAccess(10, 10, 1);
  GiveAccess(14, 10, 1);
  RecomputeHousing(s);
  EXPECT_EQ(s.housingCapacity, 41);  // 8 x 5.2 = 41.6, not 20 + 20
}

TEST_F(CoverageTest, OnlyResidenceTilesHouseButEveryTileCountsItsServices) {
  Road(3, 3);
  s.serviceAccess[kSchool](3, 3) = 1;  // a stale flag on a road
  s.serviceAccess[kDoctor](3, 3) = 1;
  Service(kMarket, 20, 20);
  s.serviceAccess[kTavern](20, 20) = 1;
  RecomputeHousing(s);
  EXPECT_EQ(s.tileServiceCount(3, 3), 2);
  EXPECT_EQ(s.tileServiceCount(20, 20), 1);
  EXPECT_EQ(Marked(s.tileHousing), TileSet{});
  EXPECT_EQ(s.housingCapacity, 0);
}

TEST_F(CoverageTest, HousingUsesAccessFlagsLeftByARemovedService) {
  Residence(10, 10);
  GiveAccess(10, 10, 2);  // no service on the map any more
  RecomputeHousing(s);
  EXPECT_EQ(s.housingCapacity, 24);
}

TEST_F(CoverageTest, HousingIsCountedUpToTile31) {
  // Beyond the map (only a damaged file puts one there): tiles 31 count, tiles 32 do not.
  Residence(31, 5);
  Residence(5, 31);
  for (int k = kMarket; k <= kSchool; ++k) {
    s.serviceAccess[k](31, 5) = 1;
    s.serviceAccess[k](5, 31) = 1;
  }
  RecomputeHousing(s);
  EXPECT_EQ(Marked(s.tileHousing), TileSet({{31, 5}, {31, 6}, {5, 31}, {6, 31}}));
  EXPECT_EQ(s.tileServiceCount(31, 5), 2);
  EXPECT_EQ(s.tileServiceCount(5, 31), 2);
  EXPECT_EQ(s.tileHousing(5, 31), 6);
  EXPECT_EQ(s.housingCapacity, 6 + 2 + 6 + 2);
}

}  // namespace
}  // namespace simulation_test
