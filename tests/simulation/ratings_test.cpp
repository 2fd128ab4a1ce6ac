// The five ratings: the share of residence tiles with access, in the rating order.
#include "coverage_fixture.h"
#include "simulation/coverage.h"

namespace simulation_test {
namespace {

using simulation::ComputeRatings;

// Lists the five ratings in rating order. The defaulted == lets one EXPECT_EQ compare all five,
// and << prints them when a test fails.
struct Ratings {
  double market, recreation, religion, education, health;
  bool operator==(const Ratings&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Ratings& r) {
  return os << "market " << r.market << " recreation " << r.recreation << " religion " << r.religion
            << " education " << r.education << " health " << r.health;
}

class RatingsTest : public CoverageTest {
 protected:
  // Reads the five ratings that ComputeRatings wrote back into the state.
  Ratings Read() const {
    return {s.marketRating, s.recreationRating, s.religionRating, s.educationRating, s.healthRating};
  }
  // Sets service k's access flag on every tile of the residence at (x, y). The cases count four
  // tiles to a residence: three residences make 12 tiles.
  void Access(int k, int x, int y) {
    for (const Tile& t : Footprint(x, y)) s.serviceAccess[k](t.first, t.second) = 1;
  }
};

struct OneServiceCase {
  int k;
  Ratings expected;
};

class RatingOfEachService : public RatingsTest, public ::testing::WithParamInterface<OneServiceCase> {};

// Both residences are fully covered by service k, so its rating is 100 and the other four stay at
// 0.
TEST_P(RatingOfEachService, FeedsItsOwnRating) {
  Residence(4, 4);
  Residence(8, 4);
  Access(GetParam().k, 4, 4);
  Access(GetParam().k, 8, 4);
  ComputeRatings(s);
  EXPECT_EQ(Read(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Services, RatingOfEachService,
                         ::testing::Values(OneServiceCase{kMarket, {100, 0, 0, 0, 0}},
                                           OneServiceCase{kTavern, {0, 100, 0, 0, 0}},
                                           OneServiceCase{kChurch, {0, 0, 100, 0, 0}},
                                           OneServiceCase{kSchool, {0, 0, 0, 100, 0}},
                                           OneServiceCase{kDoctor, {0, 0, 0, 0, 100}}));

// With 12 residence tiles: market covers 4/12 = 33.3, giving 33; school covers 8/12 = 66.7, giving
// 66 rather than 67; church covers 4 + 2 = 6/12, giving 50.
TEST_F(RatingsTest, ShareOfCoveredResidenceTilesRoundedDown) {
  Residence(4, 4);
  Residence(8, 4);
  Residence(12, 4);
  Access(kMarket, 4, 4);  // 1 of 3: 33.3
  Access(kSchool, 4, 4);  // 2 of 3: 66.7
  Access(kSchool, 8, 4);
  Access(kChurch, 8, 4);  // half a residence more: 6 of 12 tiles
  // These are two of the third residence's four tiles, half of it.
  s.serviceAccess[kChurch](12, 4) = 1;
  s.serviceAccess[kChurch](13, 4) = 1;
  ComputeRatings(s);
  EXPECT_EQ(Read(), (Ratings{33, 0, 50, 66, 0}));
}

// Ratings set earlier (70 and 20) are overwritten with 0 when no residence tile exists. The access
// flag on the road tile adds nothing.
TEST_F(RatingsTest, WithoutResidencesEveryRatingIsZero) {
  s.marketRating = 70;
  s.healthRating = 20;
  s.serviceAccess[kMarket](3, 3) = 1;  // stale flags on other tiles count for nothing
  Road(3, 3);
  ComputeRatings(s);
  EXPECT_EQ(Read(), (Ratings{0, 0, 0, 0, 0}));
  EXPECT_EQ(s.ratingCovered, 0);
  EXPECT_EQ(s.ratingUncovered, 0);
}

// The working counts are left from the last rating computed, the doctor's: 4 tiles covered and 8
// uncovered, so health is 4/12, or 33. Market covers 8/12, giving 66.
TEST_F(RatingsTest, WorkingValuesEndWithTheDoctorsCounts) {
  Residence(4, 4);
  Residence(8, 4);
  Residence(12, 4);
  Access(kMarket, 4, 4);
  Access(kMarket, 8, 4);
  Access(kDoctor, 12, 4);
  ComputeRatings(s);
  EXPECT_EQ(s.ratingService, 6);
  EXPECT_EQ(s.ratingCovered, 4);
  EXPECT_EQ(s.ratingUncovered, 8);
  EXPECT_EQ(Read(), (Ratings{66, 0, 0, 0, 33}));
}

// Coverage here comes from a placed tavern and road through RecomputeCoverage, not from flags set
// by hand. Only recreation reaches the residences.
TEST_F(RatingsTest, OnlyATavernInTownGivesFullRecreationAndNothingElse) {
  Service(kTavern, 10, 10);
  RoadLine(12, 10, 12, 20);
  Residence(13, 12);
  Residence(13, 15);
  simulation::RecomputeCoverage(s, simulation::AccessMode::Full);
  ComputeRatings(s);
  EXPECT_EQ(Read(), (Ratings{0, 100, 0, 0, 0}));
}

}  // namespace
}  // namespace simulation_test
