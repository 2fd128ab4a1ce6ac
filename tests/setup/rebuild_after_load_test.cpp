// What a load puts back that the file does not hold.
#include "setup/rebuild_after_load.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>

namespace {

TEST(RoadPiecesAfterLoad, ByRoadNeighbours) {
  struct Case {
    std::initializer_list<std::pair<int, int>> neighbours;  // offsets of the road neighbours
    int picture;
  };
  const Case cases[] = {
      {{}, 1},
      {{{0, -1}}, 1},
      {{{0, 1}}, 1},
      {{{0, -1}, {0, 1}}, 1},
      {{{-1, 0}}, 2},
      {{{1, 0}}, 2},
      {{{-1, 0}, {1, 0}}, 2},
      {{{-1, 0}, {0, -1}}, 49},
      {{{1, 0}, {0, -1}}, 50},
      {{{-1, 0}, {0, 1}}, 51},
      {{{1, 0}, {0, 1}}, 52},
      {{{-1, 0}, {1, 0}, {0, 1}}, 37},
      {{{0, -1}, {0, 1}, {1, 0}}, 37},
      {{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}, 37},
  };
  for (const Case& c : cases) {
    auto s = std::make_unique<core::GameState>();
    s->tileCode(5, 5) = 7;
    // Diagonal roads and other buildings beside it do not count.
    s->tileCode(4, 4) = 7;
    s->tileCode(6, 6) = 7;
    for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) s->tileCode(5 + dx, 5 + dy) = 11;
    for (auto [dx, dy] : c.neighbours) s->tileCode(5 + dx, 5 + dy) = 7;
    EXPECT_EQ(setup::RoadPictureFromNeighbours(*s, 5, 5), c.picture) << c.picture;
  }
}

TEST(RoadPiecesAfterLoad, RoadsAtTheBoardEdge) {
  auto s = std::make_unique<core::GameState>();
  s->tileCode(0, 0) = 7;
  s->tileCode(1, 0) = 7;
  EXPECT_EQ(setup::RoadPictureFromNeighbours(*s, 0, 0), 2);
}

}  // namespace
