#include "coverage_fixture.h"
#include "simulation/coverage.h"

namespace simulation_test {
namespace {

TEST_F(CoverageTest, ServiceTopLayerMarksTheTallServiceTilesOnly) {
  // Every code on a tile of its own, one per row; the rule looks at codes only.
  const int codes[] = {6,  7,  11, 12, 13, 14, 21, 22, 23, 24, 31, 32, 33, 34, 41, 42,
                       43, 44, 51, 52, 53, 54, 81, 82, 83, 84, 85, 86, 87, 88, 89};
  int y = 0;
  for (int code : codes) s.tileCode(5, y++) = code;
  s.tileCode(31, 31) = 21;  // the last tile looked at
  s.tileCode(32, 3) = 21;   // beyond it
  s.tileCode(3, 32) = 41;
  s.drawOnTop(20, 20) = 1;  // nothing is cleared
  simulation::MarkServiceTopLayer(s);
  const std::set<int> tall = {6, 21, 22, 23, 31, 32, 33, 41, 42, 43, 51, 52, 53};
  TileSet expected = {{20, 20}, {31, 31}};
  for (int i = 0; i < static_cast<int>(std::size(codes)); ++i) {
    if (tall.count(codes[i]) != 0) expected.insert({5, i});
  }
  EXPECT_EQ(Marked(s.drawOnTop), expected);
}

}  // namespace
}  // namespace simulation_test
