// Redraw cost of the map surface: the flat + tall pair that every change of the map runs, the full pass of
// a new game or a load, and a single tall-tile copy.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "bench_game.h"
#include "core/random.h"
#include "render/passes.h"
#include "render/raster.h"
#include "setup/terrain.h"

namespace {

struct BenchGame : bench_support::TestGame {
  explicit BenchGame(int gameMode) {
    session.gameMode = gameMode;
    session.mapSize = 28;
    bench_support::DrawAllPictures(pictures);
    pictures.mask[48] = shell::MakeSurface(1800, 500, 0x304010);
    core::Seed(random, 42);
    setup::readmap(game);
    // A built town: a block of four tiles every four tiles, three tall and one flat, on a road grid.
    core::GameState& s = game.state;
    for (int y = 3; y <= 26; ++y)
      for (int x = 3; x <= 26; ++x) {
        const int px = x % 4, py = y % 4;
        if (px == 3 || py == 3) {
          s.tilePicture(x, y) = px == 3 && py == 3 ? 37 : px == 3 ? 1 : 2;
        } else if (px < 2 && py < 2) {
          static constexpr std::int16_t kMarket[2][2] = {{8, 10}, {9, 11}};
          s.tilePicture(x, y) = kMarket[px][py];
          s.drawOnTop(x, y) = (px == 1 && py == 1) ? 0 : 1;
        } else {
          s.tilePicture(x, y) = 4;  // tents
        }
      }
    for (int y = 0; y <= 31; ++y)
      for (int x = 0; x <= 31; ++x) s.redrawFlag(x, y) = 1;
    render::DrawTiles(game, 64, 64, 16, 31);
  }
};

void FlatAndTallRedraw(benchmark::State& st, int gameMode) {
  auto b = std::make_unique<BenchGame>(gameMode);
  for (auto _ : st) {
    render::DrawTiles32(b->game, 64, 32, 8, 31);
    render::DrawTiles2(b->game, 64, 64, 16, 31);
    benchmark::DoNotOptimize(b->game.picScroll.pixels.data());
  }
  st.counters["blits"] = b->game.state.blitCount / static_cast<double>(st.iterations());
}

void BM_FlatAndTallRedrawWholeBoard(benchmark::State& st) {
  FlatAndTallRedraw(st, 15);
}
BENCHMARK(BM_FlatAndTallRedrawWholeBoard)->Unit(benchmark::kMicrosecond);

// The missions with the hills overlay also OR an 1800 x 500 picture in every tall pass.
void BM_FlatAndTallRedrawWholeBoardWithHills(benchmark::State& st) {
  FlatAndTallRedraw(st, 1);
}
BENCHMARK(BM_FlatAndTallRedrawWholeBoardWithHills)->Unit(benchmark::kMicrosecond);

void BM_FullPass(benchmark::State& st) {
  auto b = std::make_unique<BenchGame>(15);
  for (auto _ : st) {
    render::DrawTiles(b->game, 64, 64, 16, 31);
    benchmark::DoNotOptimize(b->game.picScroll.pixels.data());
  }
}
BENCHMARK(BM_FullPass)->Unit(benchmark::kMicrosecond);

void BM_MaskedCopyTallTile(benchmark::State& st) {
  auto b = std::make_unique<BenchGame>(15);
  int i = 0;
  for (auto _ : st) {
    render::MaskedCopy(b->game.picScroll, 960 + (i & 7) * 32, 320 + (i & 3) * 16, 64, 64, b->pictures.tile[8],
                       b->pictures.mask[8]);
    ++i;
    benchmark::DoNotOptimize(b->game.picScroll.pixels.data());
  }
}
BENCHMARK(BM_MaskedCopyTallTile)->Unit(benchmark::kNanosecond);

}  // namespace
