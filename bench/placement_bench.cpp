// One press on the map that places a residence: picking, the placement rules, the quick coverage update
// and the repaint of the flat and tall layers, on a built town of the largest map.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "bench_town.h"
#include "window/map_press.h"

namespace {

using bench_support::BenchTown;

void BM_MapPressPlacesResidence(benchmark::State& st) {
  auto t = std::make_unique<BenchTown>();
  // Free one lot beside a street in the middle of the town; the press lands on its origin tile (13, 13).
  t->Click(7, 14, 14);
  const core::GameState before = t->game.state;
  const int px = 32 * (13 - 13) + 992, py = 16 * (13 + 13) + 48;
  double blits = 0;
  for (auto _ : st) {
    t->game.state.currentTool = 1;
    t->game.state.toolFootprint = 2;
    window::MapMouseDown(t->game, px, py);
    benchmark::DoNotOptimize(t->game.picScroll.pixels.data());
    st.PauseTiming();
    blits += t->game.state.blitCount - before.blitCount;
    if (t->game.state.tileCode(13, 13) != 11) {
      st.SkipWithError("the residence was not placed");
      break;
    }
    t->game.state = before;
    st.ResumeTiming();
  }
  st.counters["blits"] = blits / static_cast<double>(st.iterations());
}
BENCHMARK(BM_MapPressPlacesResidence)->Unit(benchmark::kMicrosecond);

}  // namespace
