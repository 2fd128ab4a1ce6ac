// The simulation's clock on the built town of the largest map: one tick of Timer2, a whole month of them,
// and ten game years of the game window with every timer it runs.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_town.h"
#include "render/report.h"
#include "shell/toolkit/timers.h"
#include "simulation/coverage.h"
#include "simulation/monthly_tick.h"

namespace {

using bench_support::BenchTown;

std::unique_ptr<BenchTown> SettledTown() {
  auto t = std::make_unique<BenchTown>();
  core::GameState& s = t->game.state;
  simulation::RecomputeCoverage(s, simulation::AccessMode::Full);
  s.population = s.housingCapacity;
  s.foodStored = 1e6;
  s.famineState = 0;
  s.ticksPerMonth = 25;
  s.churchUnlocked = s.schoolUnlocked = s.doctorUnlocked = 1;
  s.tavernUnlocked = 1;
  t->session.landFertility = 1;
  t->session.currentYear = 1715;
  t->platform.pointerX = 400;  // away from the edges, where the pointer would scroll the map
  t->platform.pointerY = 300;
  return t;
}

// A tick in the middle of a month: no month end and no crop change, the common case.
void BM_MonthlyTickMidMonth(benchmark::State& st) {
  auto t = SettledTown();
  core::GameState& s = t->game.state;
  for (auto _ : st) {
    s.monthTick = 5;
    simulation::MonthlyTick(t->game);
    render::ShowReport(t->game);
    benchmark::DoNotOptimize(s.gold);
  }
  st.counters["population"] = s.population.value;
}
BENCHMARK(BM_MonthlyTickMidMonth)->Unit(benchmark::kMicrosecond);

// Every tick of a month of 25, the month end and the three crop repaints included; per tick.
void BM_MonthlyTickWholeMonth(benchmark::State& st) {
  auto t = SettledTown();
  core::GameState& s = t->game.state;
  for (auto _ : st) {
    for (int i = 0; i < 25; ++i) {
      simulation::MonthlyTick(t->game);
      render::ShowReport(t->game);
    }
    benchmark::DoNotOptimize(s.gold);
  }
  st.SetItemsProcessed(st.iterations() * 25);
  st.counters["per tick"] = benchmark::Counter(static_cast<double>(st.iterations()) * 25,
                                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MonthlyTickWholeMonth)->Unit(benchmark::kMicrosecond);

// Ten game years of 25-tick months with the window's timers as they run in a game: the tick, the top bar,
// the pointer with its scrolling, hover and outline, the message bar.
void BM_TenGameYearsOfTimers(benchmark::State& st) {
  for (auto _ : st) {
    st.PauseTiming();
    auto t = SettledTown();
    t->game.state.ticksPerMonth = 30;
    t->game.state.monthTick = 0;
    st.ResumeTiming();
    shell::AdvanceTo(t->timers, t->timers.now + 30'000 + 119LL * 25'000);
    benchmark::DoNotOptimize(t->game.state.gold);
    st.counters["months"] = t->game.state.historyColumn.value;
  }
}
BENCHMARK(BM_TenGameYearsOfTimers)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
