#pragma once
// A blank 31 x 31 board in a real game window, for the construction rules: no terrain, plenty of gold,
// sounds on, the whole board playable. Each test builds only the few tiles its rule needs.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "construction/apply_tool.h"
#include "construction/placement.h"
#include "core/catalogue.h"
#include "render/passes.h"
#include "support/game_window_fixture.h"
#include "support/report.h"

namespace construction_test {

using Tile = std::pair<int, int>;

struct Town : test_support::GameWindow {
  core::GameState& s = game.state;

  Town() {
    session.mapSize = 30;
    session.soundEffectsOn = 1;
    s.gold = 10000;
    s.nextBuildingId = 1;
    s.farmCount = 0;
    s.viewMode = 0;
    s.currentTool = 8;
    s.toolFootprint = 1;
    s.taxRate = 15;
    s.foodStored = 100;
    s.tallTileWidth = 64, s.tallTileHeight = 64, s.tallOffsetY = 16, s.boardSize = 31;
    // The construction rules are judged on the town as built: the simulation tick would grow it, book
    // taxes and plant crops while a test waits for the road check.
    game.controls.Timer2->SetEnabled(false);
  }

  // The player's press on tile (x, y) once it is picked and clamped, with `tool` chosen.
  void Click(int tool, int x, int y) {
    s.currentTool = tool;
    s.cursorTileX = x;
    s.cursorTileY = y;
    construction::MapClick(game);
    Show();
  }
  void Click(int tool, Tile t) { Click(tool, t.first, t.second); }

  // Roads laid one after another by the player, in the order given.
  void Roads(std::initializer_list<Tile> tiles) {
    for (Tile t : tiles) Click(8, t);
  }

  int Picture(Tile t) const { return s.tilePicture(t.first, t.second); }
  double Code(Tile t) const { return s.tileCode(t.first, t.second); }
  // What the rules reported is shown as the window shows it after the press, and kept here.
  void Show() { test_support::ShowAndKeep(game, reported); }
  context::Report reported;
  // The last notice the rules reported.
  std::string Notice() const { return test_support::LastReported(reported, context::EventKind::notice); }
};

// A flat 64 x 32 picture that draws only its diamond in one colour, so that a tile's middle shows that
// tile's picture and not the corner of a neighbour's.
inline void SetDiamondPicture(shell::Pictures& p, int n, std::uint32_t colour) {
  testing_support::SetPicture(p, n, 64, 32, [colour](int x, int y) {
    const bool inside = std::abs(2 * x - 63) * 16 + std::abs(2 * y - 31) * 32 <= 64 * 16;
    return inside ? static_cast<long long>(colour) : -1LL;
  });
}

// Surface pixel at the middle of the flat diamond of tile (x, y).
inline std::pair<int, int> TileCentre(int x, int y) {
  return {32 * (x - y) + 992, 16 * (x + y) + 48};
}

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
