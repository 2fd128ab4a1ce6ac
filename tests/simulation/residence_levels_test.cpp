// Residence levels: pictures, top-layer flags and the redraw flags each rule sets.
#include <array>

#include "coverage_fixture.h"
#include "simulation/coverage.h"

namespace simulation_test {
namespace {

using simulation::RecomputeHousingAndLevels;

using Pictures = std::array<int, 4>;  // origin, +x, +y, +x+y
// These are the pictures the level rule paints for each level, one per tile in the order origin,
// +x, +y, +x+y.
const Pictures kTent = {4, 4, 4, 4};
const Pictures kHouse = {19, 35, 33, 34};
const Pictures kApartment = {3, 5, 6, 7};

// Every test here puts one residence at (10, 10) and reads its four tiles in the same order as
// Pictures.
class Levels : public CoverageTest {
 protected:
  static constexpr int x0 = 10, y0 = 10;
  Pictures PicturesAt() const {
    return {s.tilePicture(x0, y0), s.tilePicture(x0 + 1, y0), s.tilePicture(x0, y0 + 1),
            s.tilePicture(x0 + 1, y0 + 1)};
  }
  Pictures OnTopAt() const {
    return {s.drawOnTop(x0, y0), s.drawOnTop(x0 + 1, y0), s.drawOnTop(x0, y0 + 1),
            s.drawOnTop(x0 + 1, y0 + 1)};
  }
  // Paints a residence as if a rule had already shown it at a level. For an apartment, only the
  // origin is drawn on top, matching kTallOrigin.
  void ShowAs(const Pictures& p) {
    const Tile tiles[4] = {{x0, y0}, {x0 + 1, y0}, {x0, y0 + 1}, {x0 + 1, y0 + 1}};
    for (int t = 0; t < 4; ++t) {
      s.tilePicture(tiles[t].first, tiles[t].second) =
          static_cast<std::int16_t>(p[static_cast<std::size_t>(t)]);
      s.drawOnTop(tiles[t].first, tiles[t].second) = (p == kApartment && t == 0) ? 1 : 0;
    }
  }
};

struct ServicesCase {
  const char* name;
  double taxRate;
  double foodStored;
  std::array<int, 4> services;  // per tile: origin, +x, +y, +x+y
  Pictures pictures;
  Pictures onTop;
};

class LevelFromServices : public Levels, public ::testing::WithParamInterface<ServicesCase> {};

// Access to services 1 to n is given per tile. The residence takes the level of its weakest tile:
// {5, 5, 1, 5} makes a tent.
TEST_P(LevelFromServices, FollowsTheWeakestTile) {
  const ServicesCase& c = GetParam();
  s.taxRate = c.taxRate;
  s.foodStored = c.foodStored;
  Residence(x0, y0);
  const Tile tiles[4] = {{x0, y0}, {x0 + 1, y0}, {x0, y0 + 1}, {x0 + 1, y0 + 1}};
  for (int t = 0; t < 4; ++t) {
    // Services are numbered from 1, so a count of n means services 1 to n, and 0 means none.
    for (int k = 1; k <= c.services[static_cast<std::size_t>(t)]; ++k) {
      s.serviceAccess[k](tiles[t].first, tiles[t].second) = 1;
    }
  }
  RecomputeHousingAndLevels(s);
  EXPECT_EQ(PicturesAt(), c.pictures);
  EXPECT_EQ(OnTopAt(), c.onTop);
}

// kFlat means no tile is drawn on top. kTallOrigin means only the origin is, as for an apartment.
const Pictures kFlat = {0, 0, 0, 0};
const Pictures kTallOrigin = {1, 0, 0, 0};

// At tax 15, two services make a house and four an apartment. Tax 30 never reaches an apartment,
// tax 0 lowers each bar, and an empty food store makes a tent whatever the services.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelFromServices,
    ::testing::Values(ServicesCase{"none", 15, 100, {0, 0, 0, 0}, kTent, kFlat},
                      ServicesCase{"one", 15, 100, {1, 1, 1, 1}, kTent, kFlat},
                      ServicesCase{"two", 15, 100, {2, 2, 2, 2}, kHouse, kFlat},
                      ServicesCase{"three", 15, 100, {3, 3, 3, 3}, kHouse, kFlat},
                      ServicesCase{"four", 15, 100, {4, 4, 4, 4}, kApartment, kTallOrigin},
                      ServicesCase{"five", 15, 100, {5, 5, 5, 5}, kApartment, kTallOrigin},
                      ServicesCase{"oneWeakTileMakesATent", 15, 100, {5, 5, 1, 5}, kTent, kFlat},
                      ServicesCase{"oneMiddleTileMakesAHouse", 15, 100, {5, 2, 5, 5}, kHouse, kFlat},
                      ServicesCase{"tax30neverApartment", 30, 100, {5, 5, 5, 5}, kHouse, kFlat},
                      ServicesCase{"tax0threeIsApartment", 0, 100, {3, 3, 3, 3}, kApartment, kTallOrigin},
                      ServicesCase{"tax0oneIsHouse", 0, 100, {1, 1, 1, 1}, kHouse, kFlat},
                      // 10 x 0.9 = 9: not above 9.
                      ServicesCase{"tax20fourIsExactlyNineHouse", 20, 100, {4, 4, 4, 4}, kHouse, kFlat},
                      ServicesCase{"famineMakesATent", 15, 0, {5, 5, 5, 5}, kTent, kFlat}),
    [](const auto& info) { return std::string(info.param.name); });

// These cases check which tiles a recompute flags for redraw, starting from the level shown
// before.
struct RedrawCase {
  const char* name;
  Pictures shownBefore;
  int services;
  Pictures pictures;
  TileSet extraFlags;  // flagged tiles besides the footprint; an empty list with flagsFootprint false = none
  bool flagsFootprint;
};

class RedrawFlags : public Levels, public ::testing::WithParamInterface<RedrawCase> {};

// The expected flags are the extra tiles, plus the residence's own four tiles when flagsFootprint
// is set.
TEST_P(RedrawFlags, FlagExactlyTheTilesOfTheRule) {
  const RedrawCase& c = GetParam();
  Residence(x0, y0);
  ShowAs(c.shownBefore);
  GiveAccess(x0, y0, c.services);
  RecomputeHousingAndLevels(s);
  EXPECT_EQ(PicturesAt(), c.pictures);
  TileSet expected = c.extraFlags;
  // merge moves the footprint's tiles into expected; any already present stay once.
  if (c.flagsFootprint) expected.merge(Footprint(x0, y0));
  EXPECT_EQ(Marked(s.redrawFlag), expected);
}

// Behind the residence at (10, 10): the five nearest tiles, and the three more an apartment overlaps.
const TileSet kFive = {{9, 11}, {9, 10}, {9, 9}, {10, 9}, {11, 9}};
// This is kFive plus (8, 9), (8, 8) and (9, 8).
const TileSet kEight = {{9, 11}, {9, 10}, {9, 9}, {10, 9}, {11, 9}, {8, 9}, {8, 8}, {9, 8}};

// A tent that stays a tent flags nothing, and a house falling to a tent flags kFive. Every other
// change, and a house or apartment that stays, flags kEight along with the footprint.
INSTANTIATE_TEST_SUITE_P(
    Rules, RedrawFlags,
    ::testing::Values(RedrawCase{"tentStaysTent", kTent, 1, kTent, {}, false},
                      RedrawCase{"houseToTent", kHouse, 0, kTent, kFive, true},
                      RedrawCase{"apartmentToTent", kApartment, 1, kTent, kEight, true},
                      RedrawCase{"tentToHouse", kTent, 2, kHouse, kEight, true},
                      RedrawCase{"houseStaysHouse", kHouse, 3, kHouse, kEight, true},
                      RedrawCase{"apartmentToHouse", kApartment, 2, kHouse, kEight, true},
                      RedrawCase{"tentToApartment", kTent, 4, kApartment, kEight, true},
                      RedrawCase{"apartmentStays", kApartment, 5, kApartment, kEight, true}),
    [](const auto& info) { return std::string(info.param.name); });

// No access makes the residence a tent, and the drawOnTop set on the origin by ShowAs is cleared.
TEST_F(Levels, ApartmentGoingBackToATentLosesItsTallPicture) {
  Residence(x0, y0);
  ShowAs(kApartment);
  RecomputeHousingAndLevels(s);
  EXPECT_EQ(OnTopAt(), kFlat);
}

// Even with five services reachable, the three tiles without an origin keep picture 19 and no
// redraw flag is set.
TEST_F(Levels, OnlyTheOriginTileStartsTheRules) {
  // Three tiles of a residence whose origin was lost: nothing is rewritten.
  s.tileCode(10, 10) = 12;
  s.tileCode(11, 10) = 13;
  s.tileCode(10, 11) = 14;
  s.tilePicture(10, 10) = 19;
  GiveAccess(x0, y0, 5);
  RecomputeHousingAndLevels(s);
  EXPECT_EQ(s.tilePicture(10, 10), 19);
  EXPECT_EQ(Marked(s.redrawFlag), TileSet{});
}

}  // namespace
}  // namespace simulation_test
