#pragma once
// The construction tests' blank board in a real game window, for what the window makes of the rules: the
// map as drawn, the panels and the timers that run them. The simulation tick stands still: it would grow
// the town, book taxes and plant crops while a test waits for a timer.
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "construction/apply_tool.h"
#include "support/game_window_fixture.h"
#include "support/starting_state.h"
#include "support/test_world.h"

namespace test_support {

using Tile = std::pair<int, int>;

struct TownWindow : GameWindow {
  core::GameState& s = game.state;

  TownWindow() {
    BlankBoard(session, s);
    game.controls.Timer2->SetEnabled(false);
  }

  // The player's press on tile (x, y) once it is picked and clamped, with `tool` chosen; what the rules
  // reported is shown as the window shows it after the press, and kept.
  void Click(int tool, int x, int y) {
    s.currentTool = tool;
    s.cursorTileX = x;
    s.cursorTileY = y;
    construction::MapClick(game);
    Show();
  }
  void Click(int tool, Tile t) { Click(tool, t.first, t.second); }
  void Roads(std::initializer_list<Tile> tiles) {
    for (Tile t : tiles) Click(8, t);
  }

  int Picture(Tile t) const { return s.tilePicture(t.first, t.second); }
  void Show() { ShowAndKeep(game, reported); }
  context::Report reported;
  std::string Notice() const { return LastReported(reported, context::EventKind::notice); }
};

inline std::unique_ptr<TownWindow> MakeTownWindow() {
  return std::make_unique<TownWindow>();
}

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

}  // namespace test_support
