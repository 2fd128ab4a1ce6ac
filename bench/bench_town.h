#pragma once
// The largest map built the way a player builds it, in a game window of the kind the unit tests use, with
// every picture at its real size: the town the map and simulation benchmarks run on.
#include "bench_game.h"
#include "construction/apply_tool.h"
#include "core/random.h"
#include "render/passes.h"
#include "render/report.h"
#include "setup/new_game.h"
#include "setup/terrain.h"
#include "window/game_window.h"
#include "window/map_press.h"

namespace bench_support {

struct BenchTown : bench_support::TestGame {
  void Click(int tool, int x, int y) {
    game.state.currentTool = tool;
    game.state.cursorTileX = x;
    game.state.cursorTileY = y;
    construction::MapClick(game);
    render::ShowReport(game);
  }

  // The largest map, built the way a player builds: a road grid with a street every fourth tile, and
  // between the streets blocks of four 2 x 2 buildings, services and residences, some blocks farmed.
  BenchTown() {
    session.gameMode = 15;
    session.mapSize = 28;
    session.soundEffectsOn = 1;
    bench_support::DrawAllPictures(pictures);
    core::Seed(random, 42);
    window::CreateGameWindow(game);
    core::GameState& s = game.state;
    setup::ResetGameRecord(s);
    s.gold = 1e6, s.nextBuildingId = 1, s.taxRate = 15, s.foodStored = 500, s.viewMode = 0;
    s.tallTileWidth = 64, s.tallTileHeight = 64, s.tallOffsetY = 16, s.boardSize = 31;
    setup::readmap(game);
    render::DrawTiles(game, 64, 64, 16, 31);
    for (int y = 0; y <= 31; ++y)
      for (int x = 0; x <= 31; ++x) s.redrawFlag(x, y) = 1;
    render::DrawTiles32(game, 64, 32, 8, 31);
    core::ClearRedrawFlags(s, 31);

    for (int i = 1; i <= 29; ++i)
      for (int j = 1; j <= 29; ++j)
        if (i % 5 == 0 || j % 5 == 0) Click(8, i, j);
    int block = 0;
    for (int by = 1; by <= 26; by += 5)
      for (int bx = 1; bx <= 26; bx += 5, ++block) {
        if (block % 7 == 3) {
          Click(9, bx, by);
          continue;
        }
        // Four 2 x 2 lots per block, each beside a street; the first lot of a block may be a service.
        const int service = block % 4 == 0 ? 2 + (block / 4) % 4 : 1;
        Click(service, bx, by);
        Click(1, bx + 2, by);
        Click(1, bx, by + 2);
        Click(1, bx + 2, by + 2);
      }
  }
};

}  // namespace bench_support
