// The buildings on the map by kind, as the hints name what a proven run builds.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>

#include "construction/placement.h"
#include "core/catalogue.h"
#include "core/game_state.h"
#include "support/starting_state.h"
#include "support/test_world.h"

namespace core {
namespace {

using Counts = std::array<int, kindCount>;

Counts Expected(std::initializer_list<std::pair<Kind, int>> counts) {
  Counts c{};
  for (const auto& [kind, n] : counts) c[static_cast<std::size_t>(kind)] = n;
  return c;
}

TEST(CountBuildings, AnEmptyBoardHasNone) {
  auto s = std::make_unique<GameState>();
  EXPECT_EQ(CountBuildings(*s), Counts{});
}

TEST(CountBuildings, EachKindByTheBuildingRoadsByTheTile) {
  auto s = std::make_unique<GameState>();
  std::uint32_t id = 1;
  // Two residences, one of them a house now (the count reads the codes, not the level's pictures).
  test_support::PutBuilding(*s, Kind::residence, 0, 0, id++);
  test_support::PutBuilding(*s, Kind::residence, 2, 0, id++);
  for (int dx = 0; dx < 2; ++dx)
    for (int dy = 0; dy < 2; ++dy)
      s->tilePicture(2 + dx, dy) = LevelLook(ResidenceLevel::house, dx, dy).picture;
  test_support::PutBuilding(*s, Kind::market, 4, 0, id++);
  test_support::PutBuilding(*s, Kind::school, 6, 0, id++);
  test_support::PutBuilding(*s, Kind::tavern, 8, 0, id++);
  test_support::PutBuilding(*s, Kind::church, 10, 0, id++);
  test_support::PutBuilding(*s, Kind::church, 12, 0, id++);
  // Three doctors, one in the map's far corner.
  test_support::PutBuilding(*s, Kind::doctor, 0, 4, id++);
  test_support::PutBuilding(*s, Kind::doctor, 1, 4, id++);
  test_support::PutBuilding(*s, Kind::doctor, 30, 30, id++);
  // Five road tiles, one on the map's first row and one on its last column.
  for (int x = 0; x < 3; ++x) test_support::PutBuilding(*s, Kind::road, x, 6, id++);
  test_support::PutBuilding(*s, Kind::road, 20, 0, id++);
  test_support::PutBuilding(*s, Kind::road, 30, 10, id++);
  // Two farms of nine tiles each, one up to the map's last row.
  test_support::PutBuilding(*s, Kind::farm, 10, 10, id++);
  test_support::PutBuilding(*s, Kind::farm, 14, 28, id++);
  EXPECT_EQ(CountBuildings(*s), Expected({{Kind::residence, 2},
                                          {Kind::market, 1},
                                          {Kind::school, 1},
                                          {Kind::tavern, 1},
                                          {Kind::church, 2},
                                          {Kind::doctor, 3},
                                          {Kind::road, 5},
                                          {Kind::farm, 2}}));
}

TEST(CountBuildings, FarmsAreTheFarmsTheRulesFeedTheTownFrom) {
  // Placed as the player places them: each farm is one of the rules' farm count, nine tiles wide.
  test_support::TestWorld w;
  test_support::BlankBoard(w.session, w.s);
  ASSERT_TRUE(construction::PlaceBuilding(w.world, Kind::farm, 3, 3));
  ASSERT_TRUE(construction::PlaceBuilding(w.world, Kind::farm, 6, 3));
  ASSERT_TRUE(construction::PlaceBuilding(w.world, Kind::farm, 3, 6));
  EXPECT_EQ(CountBuildings(w.s)[static_cast<std::size_t>(Kind::farm)], static_cast<int>(w.s.farmCount));
  EXPECT_EQ(w.s.farmCount, 3);
}

}  // namespace
}  // namespace core
