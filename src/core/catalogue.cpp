/*
 * Derives the road piece a tile shows from its road neighbours, and counts buildings by dividing
 * each kind's tile count over x and y 0..30 by its footprint area.
 */
#include "core/catalogue.h"

#include "core/game_state.h"

namespace core {

std::int16_t RoadPicture(bool left, bool right, bool up, bool down) {
  const int count = int{left} + int{right} + int{up} + int{down};
  // The junction is checked before the corners, so left, up and right give 37, not the corner 49.
  if (count >= 3) return 37;
  if (left && up) return 49;
  if (right && up) return 50;
  if (left && down) return 51;
  if (right && down) return 52;
  if (left || right) return 2;
  return 1;
}

std::array<int, kindCount> CountBuildings(const GameState& s) {
  std::array<int, kindCount> tiles{};
  for (int x = 0; x <= 30; ++x)
    for (int y = 0; y <= 30; ++y) ++tiles[static_cast<std::size_t>(KindOf(s.tileCode(x, y)))];
  std::array<int, kindCount> buildings{};
  for (std::size_t k = 1; k < tiles.size(); ++k) {
    const int side = Footprint(static_cast<Kind>(k));
    // A 3 x 3 farm's nine tiles make one farm; integer division drops any remainder.
    buildings[k] = tiles[k] / (side * side);
  }
  return buildings;
}

}  // namespace core
