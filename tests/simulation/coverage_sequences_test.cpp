// The whole chain and its two shorter sequences.
#include "coverage_fixture.h"
#include "simulation/coverage.h"

namespace simulation_test {
namespace {

using simulation::AccessMode;

// A market and a tavern on one street with a residence between them; nothing computed yet.
class Street : public CoverageTest {
 protected:
  Street() {
    Service(kMarket, 10, 10);
    Service(kTavern, 14, 10);
    RoadLine(8, 12, 20, 12);
    Residence(12, 13);
  }
};

TEST_F(Street, FullRecomputationGoesFromAreasToLevelsInOneCall) {
  s.marketArea(1, 1) = 1;  // stale
  simulation::RecomputeCoverage(s, AccessMode::Full);
  EXPECT_EQ(Marked(s.marketArea), Square(5, 5, 16, 16));
  EXPECT_EQ(Marked(s.serviceAccess[kMarket]), Footprint(12, 13));
  EXPECT_EQ(Marked(s.serviceAccess[kTavern]), Footprint(12, 13));
  EXPECT_EQ(s.tileServiceCount(12, 13), 2);
  EXPECT_EQ(s.tileHousing(13, 14), 6);
  EXPECT_EQ(s.housingCapacity, 24);
  EXPECT_EQ(s.tilePicture(12, 13), 19);  // a house
  EXPECT_EQ(s.tilePicture(13, 14), 34);
}

TEST_F(Street, QuickRecomputationServesTheResidenceAtTheCursor) {
  Residence(16, 13);  // just placed; the street was reached by an earlier update
  for (int k : {kMarket, kTavern}) {
    for (int x = 10; x <= 20; ++x) s.roadReach[k](x, 12) = 1;
  }
  s.cursorTileX = 16;
  s.cursorTileY = 13;
  simulation::RecomputeCoverage(s, AccessMode::Quick);
  // Market area 5..16 and tavern area 10..19 both take in (16, 13).
  EXPECT_EQ(Marked(s.serviceAccess[kMarket]), Footprint(16, 13));
  EXPECT_EQ(Marked(s.serviceAccess[kTavern]), Footprint(16, 13));
  EXPECT_EQ(s.housingCapacity, 8 + 24);
  EXPECT_EQ(s.tilePicture(16, 13), 19);
  EXPECT_EQ(s.tilePicture(12, 13), 4);  // the other residence waits for a full update
}

TEST_F(Street, HousingAndLevelsLeaveAccessAlone) {
  GiveAccess(12, 13, 3);  // as an earlier update left it
  simulation::RecomputeHousingAndLevels(s);
  EXPECT_EQ(Marked(s.roadReach[kMarket]), TileSet{});
  EXPECT_EQ(Marked(s.serviceAccess[kTavern]), Footprint(12, 13));
  EXPECT_EQ(s.tilePicture(12, 13), 19);
  s.taxRate = 0;  // a tax cut: three services now make an apartment
  simulation::RecomputeHousingAndLevels(s);
  EXPECT_EQ(s.housingCapacity, 41);
  EXPECT_EQ(s.tilePicture(12, 13), 3);
  EXPECT_EQ(s.drawOnTop(12, 13), 1);
}

TEST_F(Street, HousingAloneLeavesPicturesAlone) {
  GiveAccess(12, 13, 2);
  simulation::RecomputeHousing(s);
  EXPECT_EQ(Marked(s.marketArea), Square(5, 5, 16, 16));
  EXPECT_EQ(s.housingCapacity, 24);
  EXPECT_EQ(s.tilePicture(12, 13), 4);
  EXPECT_EQ(Marked(s.redrawFlag), TileSet{});
}

// Old housing values inside and around the map are cleared by every sequence (inside 0..31 by the
// housing step, around it by the effect-area step); beyond -5..35 nothing is touched.
TEST_F(CoverageTest, EverySequenceClearsOldHousingValues) {
  const std::vector<std::pair<const char*, void (*)(core::GameState&)>> sequences = {
      {"full", [](core::GameState& g) { simulation::RecomputeCoverage(g, AccessMode::Full); }},
      {"quick", [](core::GameState& g) { simulation::RecomputeCoverage(g, AccessMode::Quick); }},
      {"housingAndLevels", simulation::RecomputeHousingAndLevels},
      {"housing", simulation::RecomputeHousing}};
  const Tile cleared[] = {{3, 3}, {31, 31}, {32, 3}, {3, 32}, {-5, 20}, {20, 35}, {35, -5}};
  for (const auto& [name, run] : sequences) {
    SCOPED_TRACE(name);
    for (const Tile& t : cleared) {
      s.tileHousing(t.first, t.second) = 7;
      s.tileServiceCount(t.first, t.second) = 3;
    }
    s.tileHousing(-6, 0) = 9;
    run(s);
    EXPECT_EQ(Marked(s.tileHousing), TileSet({{-6, 0}}));
    EXPECT_EQ(Marked(s.tileServiceCount), TileSet{});
  }
}

}  // namespace
}  // namespace simulation_test
