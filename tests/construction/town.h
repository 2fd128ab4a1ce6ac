#pragma once
// A blank 31 x 31 board in the rules' world, for the construction rules: no terrain, plenty of gold,
// sounds on, the whole board playable. Each test builds only the few tiles its rule needs.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "construction/apply_tool.h"
#include "construction/placement.h"
#include "construction/road_access.h"
#include "core/catalogue.h"
#include "support/starting_state.h"
#include "support/test_world.h"

namespace construction_test {

using Tile = std::pair<int, int>;

struct Town : test_support::TestWorld {
  Town() { test_support::BlankBoard(session, s); }

  // The player's press on tile (x, y) once it is picked and clamped, with `tool` chosen.
  void Click(int tool, int x, int y) {
    s.currentTool = tool;
    s.cursorTileX = x;
    s.cursorTileY = y;
    construction::MapClick(world);
    Keep();
  }
  void Click(int tool, Tile t) { Click(tool, t.first, t.second); }

  // Roads laid one after another by the player, in the order given.
  void Roads(std::initializer_list<Tile> tiles) {
    for (Tile t : tiles) Click(8, t);
  }

  // The road deadline comes: what the rules run when the wait they started after a road's demolition is
  // over.
  void Deadline() {
    EXPECT_TRUE(Started(context::GameTimer::roadDeadline)) << "no road deadline is running";
    construction::RemoveUnconnectedBuildings(world);
    Keep();
  }

  int Picture(Tile t) const { return s.tilePicture(t.first, t.second); }
  double Code(Tile t) const { return s.tileCode(t.first, t.second); }
  using TestWorld::Repainted;
  bool Repainted(Tile t) const { return Repainted(t.first, t.second); }
};

inline std::unique_ptr<Town> MakeTown() {
  return std::make_unique<Town>();
}

// The whole state record as bytes, to show that a refused action changed nothing at all.
inline std::vector<unsigned char> Bytes(const core::GameState& s) {
  static_assert(std::is_trivially_copyable_v<core::GameState>);
  std::vector<unsigned char> bytes(sizeof s);
  std::memcpy(bytes.data(), &s, sizeof s);
  return bytes;
}

inline ::testing::AssertionResult SameState(const std::vector<unsigned char>& before,
                                            const core::GameState& s) {
  if (Bytes(s) == before) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the state record changed";
}

}  // namespace construction_test
