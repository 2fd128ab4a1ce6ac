// What keeps a residence from a level: the need the level rule names, for each level and each need, and
// that the rule paints the residence at that level exactly when nothing is named.
#include "simulation/residence_growth.h"

#include <array>
#include <string>
#include <string_view>

#include "core/catalogue.h"
#include "coverage_fixture.h"
#include "simulation/coverage.h"

namespace simulation_test {
namespace {

using core::GrowthNeed;
using core::ResidenceLevel;
using simulation::GrowthNeedFor;
using simulation::RecomputeHousingAndLevels;

// The services that reach one tile, by letter: m market, c church, s school, d doctor, t tavern.
void Reach(core::GameState& s, Tile t, std::string_view letters) {
  constexpr std::string_view kByService = "mstcd";  // service k is letter k - 1
  for (char letter : letters)
    s.serviceAccess[static_cast<int>(kByService.find(letter)) + 1](t.first, t.second) = 1;
}

struct NeedCase {
  const char* name;
  ResidenceLevel level;  // the level asked for
  double taxRate;
  double foodStored;
  std::array<const char*, 4> services;  // per tile: origin, +x, +y, +x+y
  GrowthNeed need;
};

class NeedOfALevel : public CoverageTest, public ::testing::WithParamInterface<NeedCase> {
 protected:
  static constexpr int x0 = 10, y0 = 10;
};

TEST_P(NeedOfALevel, IsNamedAndHoldsTheResidenceBelowIt) {
  const NeedCase& c = GetParam();
  s.taxRate = c.taxRate;
  s.foodStored = c.foodStored;
  Residence(x0, y0);
  const Tile tiles[4] = {{x0, y0}, {x0 + 1, y0}, {x0, y0 + 1}, {x0 + 1, y0 + 1}};
  for (int t = 0; t < 4; ++t) Reach(s, tiles[t], c.services[static_cast<std::size_t>(t)]);
  RecomputeHousingAndLevels(s);

  EXPECT_EQ(GrowthNeedFor(s, x0, y0, c.level), c.need);
  // The level rule paints the residence at the level asked for, or above it, exactly when nothing is named.
  const auto painted = core::LevelOfPicture(s.tilePicture(x0, y0));
  ASSERT_TRUE(painted.has_value());
  EXPECT_EQ(*painted >= c.level, c.need == GrowthNeed::none)
      << "painted as level " << static_cast<int>(*painted);
}

constexpr auto kHouse = ResidenceLevel::house, kApartment = ResidenceLevel::apartment;
constexpr double kFed = 100, kFamine = 0;

// At tax 15 a house needs two services on every tile, an apartment four. A tile short of a house has one
// service at most, so at the house level only the market or the church can be named, and never the
// housing: all five services house 8.4 even at tax 30.
INSTANTIATE_TEST_SUITE_P(
    Cases, NeedOfALevel,
    ::testing::Values(
        NeedCase{"tentNeedsNothing", ResidenceLevel::tent, 15, kFed, {"", "", "", ""}, GrowthNeed::none},
        NeedCase{"houseWithTwo", kHouse, 15, kFed, {"mc", "mc", "mc", "mc"}, GrowthNeed::none},
        NeedCase{"houseWithOneAtTax0", kHouse, 0, kFed, {"d", "d", "d", "d"}, GrowthNeed::none},
        NeedCase{"houseNeedsMarket", kHouse, 15, kFed, {"c", "c", "c", "c"}, GrowthNeed::market},
        NeedCase{"houseNeedsChurch", kHouse, 15, kFed, {"m", "m", "m", "m"}, GrowthNeed::church},
        // Several services lacking: the first in the order of the information tool's lines is named.
        NeedCase{
            "houseWithNoServiceNeedsMarketFirst", kHouse, 15, kFed, {"", "", "", ""}, GrowthNeed::market},
        NeedCase{"houseNeedsFood", kHouse, 15, kFamine, {"mc", "mc", "mc", "mc"}, GrowthNeed::food},
        // Too few services are named before the famine: food alone would not make a house of it.
        NeedCase{
            "houseNeedsTheServiceBeforeFood", kHouse, 15, kFamine, {"m", "m", "m", "m"}, GrowthNeed::church},
        NeedCase{
            "apartmentWithFour", kApartment, 15, kFed, {"mcsd", "mcsd", "mcsd", "mcsd"}, GrowthNeed::none},
        NeedCase{"apartmentWithFiveAtTax25",
                 kApartment,
                 25,
                 kFed,
                 {"mcsdt", "mcsdt", "mcsdt", "mcsdt"},
                 GrowthNeed::none},
        NeedCase{
            "apartmentNeedsMarket", kApartment, 15, kFed, {"csd", "csd", "csd", "csd"}, GrowthNeed::market},
        NeedCase{
            "apartmentNeedsChurch", kApartment, 15, kFed, {"msd", "msd", "msd", "msd"}, GrowthNeed::church},
        NeedCase{
            "apartmentNeedsSchool", kApartment, 15, kFed, {"mcd", "mcd", "mcd", "mcd"}, GrowthNeed::school},
        NeedCase{
            "apartmentNeedsDoctor", kApartment, 15, kFed, {"mcs", "mcs", "mcs", "mcs"}, GrowthNeed::doctor},
        // 10 x 0.8 = 8: at tax 25 four services are not enough.
        NeedCase{"apartmentNeedsTavern",
                 kApartment,
                 25,
                 kFed,
                 {"mcsd", "mcsd", "mcsd", "mcsd"},
                 GrowthNeed::tavern},
        // 10 x 0.9 = 9: the bar must be passed, not reached.
        NeedCase{"apartmentAtExactlyTheBar",
                 kApartment,
                 20,
                 kFed,
                 {"mcsd", "mcsd", "mcsd", "mcsd"},
                 GrowthNeed::tavern},
        NeedCase{"apartmentNeedsFood",
                 kApartment,
                 15,
                 kFamine,
                 {"mcsdt", "mcsdt", "mcsdt", "mcsdt"},
                 GrowthNeed::food},
        // 12 x 0.7 = 8.4: no service is missing, only the tax rate keeps the housing down.
        NeedCase{"apartmentNeedsLowerTaxes",
                 kApartment,
                 30,
                 kFed,
                 {"mcsdt", "mcsdt", "mcsdt", "mcsdt"},
                 GrowthNeed::housing},
        // The first tile short of the bar speaks, in the order origin, +x, +y, +x+y: here +x, which lacks
        // the church, before +y, which lacks the market.
        NeedCase{"theFirstShortTileSpeaks",
                 kApartment,
                 15,
                 kFed,
                 {"mcsdt", "msd", "csd", "mcsdt"},
                 GrowthNeed::church},
        NeedCase{"oneShortTileHoldsTheHouse", kHouse, 15, kFed, {"mc", "mc", "mc", ""}, GrowthNeed::market}),
    [](const auto& info) { return std::string(info.param.name); });

// A housing value that its services and the food store do not explain (a saved game's, say) names the
// housing itself.
TEST_F(CoverageTest, AHousingItsServicesDoNotExplainNamesTheHousing) {
  Residence(10, 10);
  for (const Tile& t : Footprint(10, 10)) {
    s.tileHousing(t.first, t.second) = 12;
    s.tileServiceCount(t.first, t.second) = 5;
  }
  s.tileHousing(11, 11) = 3;
  EXPECT_EQ(GrowthNeedFor(s, 10, 10, ResidenceLevel::house), GrowthNeed::housing);
  s.tileHousing(11, 11) = 5;
  EXPECT_EQ(GrowthNeedFor(s, 10, 10, ResidenceLevel::house), GrowthNeed::none);
  EXPECT_EQ(GrowthNeedFor(s, 10, 10, ResidenceLevel::apartment), GrowthNeed::housing);
}

}  // namespace
}  // namespace simulation_test
