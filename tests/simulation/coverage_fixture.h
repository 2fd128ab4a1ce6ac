#pragma once
// Small hand-built maps for the coverage rules: buildings are written straight into the grids with the
// codes, pictures and ids that placement gives them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <utility>

#include "core/game_state.h"

namespace simulation_test {

using Tile = std::pair<int, int>;
using TileSet = std::set<Tile>;

inline constexpr int kMarket = 1, kSchool = 2, kTavern = 3, kChurch = 4, kDoctor = 5;

// The four tiles of a 2 x 2 building with origin (x, y).
inline TileSet Footprint(int x, int y) {
  return {{x, y}, {x + 1, y}, {x, y + 1}, {x + 1, y + 1}};
}

// Every tile of a whole grid that holds a non-zero value.
template <typename G>
inline TileSet Marked(const G& g) {
  TileSet out;
  for (int x = G::lo; x <= G::hi; ++x) {
    for (int y = G::lo; y <= G::hi; ++y) {
      if (g(x, y) != 0) out.insert({x, y});
    }
  }
  return out;
}
// Every tile of the rectangle (x0, y0) .. (x1, y1).
inline TileSet Square(int x0, int y0, int x1, int y1) {
  TileSet out;
  for (int x = x0; x <= x1; ++x) {
    for (int y = y0; y <= y1; ++y) out.insert({x, y});
  }
  return out;
}
class CoverageTest : public ::testing::Test {
 protected:
  CoverageTest() {
    s.taxRate = 15;
    s.foodStored = 100;
  }

  std::uint32_t Road(int x, int y) {
    s.tileCode(x, y) = 7;
    s.buildingId(x, y) = nextId;
    return nextId++;
  }
  // A straight line of road tiles from (x0, y0) to (x1, y1), either order.
  void RoadLine(int x0, int y0, int x1, int y1) {
    for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) {
      for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y) Road(x, y);
    }
  }
  // A 2 x 2 building with origin code `base` (11 residence, 21 market, 31 school, 41 tavern, 51 church).
  std::uint32_t Block(int base, int x, int y) {
    const int tiles[4][2] = {{x, y}, {x + 1, y}, {x, y + 1}, {x + 1, y + 1}};
    for (int t = 0; t < 4; ++t) {
      s.tileCode(tiles[t][0], tiles[t][1]) = base + t;
      s.buildingId(tiles[t][0], tiles[t][1]) = nextId;
      if (base == 11) s.tilePicture(tiles[t][0], tiles[t][1]) = 4;
    }
    return nextId++;
  }
  std::uint32_t Residence(int x, int y) { return Block(11, x, y); }
  // Service k: 1 market, 2 school, 3 tavern, 4 church (2 x 2), 5 doctor (one tile).
  std::uint32_t Service(int k, int x, int y) {
    if (k != kDoctor) return Block(10 * k + 11, x, y);
    s.tileCode(x, y) = 6;
    s.buildingId(x, y) = nextId;
    return nextId++;
  }
  // Gives the four tiles of the residence at (x, y) access to services 1..n (as earlier updates would).
  void GiveAccess(int x, int y, int services) {
    for (int k = 1; k <= services; ++k) {
      for (const Tile& t : Footprint(x, y)) s.serviceAccess[k](t.first, t.second) = 1;
    }
  }

  std::unique_ptr<core::GameState> owned = std::make_unique<core::GameState>();
  core::GameState& s = *owned;
  std::uint32_t nextId = 1;
};

}  // namespace simulation_test
