/*
 * Checks which piece each road tile shows. Each case lays a shape one road at a time with Click,
 * then places the last tile with construction::PlaceBuilding, so that tile's own effects can be
 * read alone: the pictures, the redraw flags and roadNeighbours. A second test builds every case
 * fully and compares each road with core::RoadPicture of its four neighbours. A third demolishes
 * one tile of a shape and reads the pictures left behind.
 */
#include "construction/road_pieces.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "town.h"

namespace {

using construction_test::MakeTown;
using construction_test::Tile;

struct PieceCase {
  const char* shape;
  std::vector<Tile> order;                     // roads laid in this order
  std::vector<std::pair<Tile, int>> pictures;  // every road tile afterwards
  // The new tile plus any neighbour whose piece it changed. For example, laying (10, 10) beside
  // (9, 10) turns that road's piece from 1 to 2, so both tiles are flagged.
  std::set<Tile> flaggedByLast;                // tiles the last road flagged for redraw
  double roadNeighbours;                       // the count left by the last road (9: untouched)
};

// Each shape built tile by tile with the road rules; the expectations are worked out by hand from the
// joins of each piece: 1 joins y-neighbours, 2 x-neighbours, 49 left+up, 50 right+up, 51 left+down,
// 52 right+down, 37 three or four.
const std::vector<PieceCase> kCases = {
    {"lone road", {{10, 10}}, {{{10, 10}, 1}}, {{10, 10}}, 9},
    {"straight along y",
     {{10, 9}, {10, 10}, {10, 11}},
     {{{10, 9}, 1}, {{10, 10}, 1}, {{10, 11}, 1}},
     {{10, 11}},
     1},
    {"two along x: the first turns and is flagged",
     {{9, 10}, {10, 10}},
     {{{9, 10}, 2}, {{10, 10}, 2}},
     {{10, 10}, {9, 10}},
     1},
    {"straight along x",
     {{9, 10}, {10, 10}, {11, 10}},
     {{{9, 10}, 2}, {{10, 10}, 2}, {{11, 10}, 2}},
     {{11, 10}},
     1},
    {"corner left+up, corner last",
     {{9, 10}, {10, 9}, {10, 10}},
     {{{9, 10}, 2}, {{10, 9}, 1}, {{10, 10}, 49}},
     {{10, 10}, {9, 10}},
     2},
    {"corner left+up, corner in the middle",
     {{9, 10}, {10, 10}, {10, 9}},
     {{{9, 10}, 2}, {{10, 9}, 1}, {{10, 10}, 49}},
     {{10, 9}, {10, 10}},
     1},
    {"corner right+up",
     {{11, 10}, {10, 9}, {10, 10}},
     {{{11, 10}, 2}, {{10, 9}, 1}, {{10, 10}, 50}},
     {{10, 10}, {11, 10}},
     2},
    {"corner left+down",
     {{10, 11}, {10, 10}, {9, 10}},
     {{{10, 11}, 1}, {{10, 10}, 51}, {{9, 10}, 2}},
     {{9, 10}, {10, 10}},
     1},
    {"corner right+down",
     {{11, 10}, {10, 10}, {10, 11}},
     {{{11, 10}, 2}, {{10, 10}, 52}, {{10, 11}, 1}},
     {{10, 11}, {10, 10}},
     1},
    {"T: stem last",
     {{9, 10}, {10, 10}, {11, 10}, {10, 11}},
     {{{9, 10}, 2}, {{10, 10}, 37}, {{11, 10}, 2}, {{10, 11}, 1}},
     {{10, 11}, {10, 10}},
     1},
    {"T: junction last",
     {{9, 10}, {11, 10}, {10, 11}, {10, 10}},
     {{{9, 10}, 2}, {{10, 10}, 37}, {{11, 10}, 2}, {{10, 11}, 1}},
     {{10, 10}, {9, 10}, {11, 10}},
     0},
    {"T: an end last",
     {{10, 10}, {10, 11}, {11, 10}, {9, 10}},
     {{{9, 10}, 2}, {{10, 10}, 37}, {{11, 10}, 2}, {{10, 11}, 1}},
     {{9, 10}, {10, 10}},
     1},
    {"cross: arms last",
     {{10, 9}, {10, 10}, {10, 11}, {9, 10}, {11, 10}},
     {{{10, 9}, 1}, {{10, 10}, 37}, {{10, 11}, 1}, {{9, 10}, 2}, {{11, 10}, 2}},
     {{11, 10}, {10, 10}},
     1},
    {"cross: centre last",
     {{10, 9}, {10, 11}, {9, 10}, {11, 10}, {10, 10}},
     {{{10, 9}, 1}, {{10, 10}, 37}, {{10, 11}, 1}, {{9, 10}, 2}, {{11, 10}, 2}},
     {{10, 10}, {9, 10}, {11, 10}},
     0},
};

// Scans from −10 to 39, a wider square than the 0..30 board, so that a flag anywhere near the
// shapes is found.
std::set<Tile> FlaggedTiles(const core::GameState& s) {
  std::set<Tile> out;
  for (int x = -10; x <= 39; ++x)
    for (int y = -10; y <= 39; ++y)
      if (s.redrawFlag(x, y) == 1) out.insert({x, y});
  return out;
}

TEST(RoadPieces, ShapesBuiltInDifferentOrders) {
  for (const PieceCase& c : kCases) {
    SCOPED_TRACE(c.shape);
    auto t = MakeTown();
    // Every click before the last one repaints and clears its flags. The flags read afterwards
    // therefore come only from the last road.
    for (std::size_t i = 0; i + 1 < c.order.size(); ++i) t->Click(8, c.order[i]);
    // A value no road placement in these cases leaves, so 9 afterwards means the last placement
    // did not write the count.
    t->s.roadNeighbours = 9;
    const Tile last = c.order.back();
    // Placed directly: this returns whether the road went down and performs no repaint, so the
    // flags it set are still there.
    ASSERT_TRUE(construction::PlaceBuilding(t->world, core::Kind::road, last.first, last.second));
    for (auto [tile, picture] : c.pictures)
      EXPECT_EQ(t->Picture(tile), picture) << "tile " << tile.first << "," << tile.second;
    EXPECT_EQ(FlaggedTiles(t->s), c.flaggedByLast);
    EXPECT_EQ(t->s.roadNeighbours, c.roadNeighbours);
  }
}

// Whatever the order, every road ends up with the piece that matches its own road neighbours.
TEST(RoadPieces, EveryRoadShowsThePieceOfItsNeighbours) {
  for (const PieceCase& c : kCases) {
    SCOPED_TRACE(c.shape);
    auto t = MakeTown();
    for (Tile tile : c.order) t->Click(8, tile);
    for (Tile tile : c.order) {
      // Code 7 marks a road tile.
      auto road = [&](int dx, int dy) { return t->Code({tile.first + dx, tile.second + dy}) == 7; };
      // The arguments go left, right, up, down, matching the offsets (−1, 0), (1, 0), (0, −1), (0,
      // 1).
      EXPECT_EQ(t->Picture(tile), core::RoadPicture(road(-1, 0), road(1, 0), road(0, -1), road(0, 1)))
          << "tile " << tile.first << "," << tile.second;
    }
  }
}

struct RepairCase {
  const char* shape;
  std::vector<Tile> roads;
  Tile demolished;
  std::vector<std::pair<Tile, int>> pictures;
};

// Removing a stem turns the junction (37) back into a straight piece along the line that is left.
// A corner that loses an arm keeps 49, and a cross that loses one arm still has three road
// neighbours and keeps 37.
TEST(RoadPieces, DemolitionRepairsTheJunctionItLeaves) {
  const RepairCase cases[] = {
      {"middle of a straight along y",
       {{10, 9}, {10, 10}, {10, 11}},
       {10, 10},
       {{{10, 9}, 1}, {{10, 11}, 1}}},
      {"middle of a straight along x",
       {{9, 10}, {10, 10}, {11, 10}},
       {10, 10},
       {{{9, 10}, 2}, {{11, 10}, 2}}},
      {"stem below a line along x", {{9, 10}, {10, 10}, {11, 10}, {10, 11}}, {10, 11}, {{{10, 10}, 2}}},
      {"stem above a line along x", {{9, 10}, {10, 10}, {11, 10}, {10, 9}}, {10, 9}, {{{10, 10}, 2}}},
      {"stem right of a line along y", {{10, 9}, {10, 10}, {10, 11}, {11, 10}}, {11, 10}, {{{10, 10}, 1}}},
      {"stem left of a line along y", {{10, 9}, {10, 10}, {10, 11}, {9, 10}}, {9, 10}, {{{10, 10}, 1}}},
      // A piece that led into the removed tile keeps its picture.
      {"end of a corner", {{9, 10}, {10, 9}, {10, 10}}, {9, 10}, {{{10, 10}, 49}, {{10, 9}, 1}}},
      {"one arm of a cross", {{10, 9}, {10, 10}, {10, 11}, {9, 10}, {11, 10}}, {10, 11}, {{{10, 10}, 37}}},
  };
  for (const RepairCase& c : cases) {
    SCOPED_TRACE(c.shape);
    auto t = MakeTown();
    for (Tile tile : c.roads) t->Click(8, tile);
    t->Click(7, c.demolished);
    // The demolished road leaves both its code and its picture at 0.
    EXPECT_EQ(t->Code(c.demolished), 0);
    EXPECT_EQ(t->Picture(c.demolished), 0);
    for (auto [tile, picture] : c.pictures)
      EXPECT_EQ(t->Picture(tile), picture) << "tile " << tile.first << "," << tile.second;
  }
}

}  // namespace
