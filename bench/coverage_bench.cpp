// Service coverage on the largest map, built up densely: a grid of streets every fifth tile, every block
// filled with 2 x 2 buildings (mostly residences, every service spread over the town), doctors and farms.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/game_state.h"
#include "simulation/coverage.h"

namespace {

using core::GameState;
using simulation::AccessMode;

struct Town {
  std::unique_ptr<GameState> s = std::make_unique<GameState>();
  std::uint32_t nextId = 1;
  int residences = 0;

  void Put(int x, int y, int code, std::uint32_t id) {
    s->tileCode(x, y) = code;
    s->buildingId(x, y) = id;
    if (code >= 11 && code <= 14) s->tilePicture(x, y) = 4;
  }
  void Block(int base, int x, int y) {
    for (int t = 0; t < 4; ++t) Put(x + t % 2, y + t / 2, base + t, nextId);
    ++nextId;
  }
};

// mapSize 28: the playable square is 1..29.
std::unique_ptr<GameState> DenseTown() {
  Town town;
  GameState& s = *town.s;
  s.taxRate = 15;
  s.foodStored = 500;
  const int streets[] = {1, 6, 11, 16, 21, 26};
  for (int a : streets) {
    for (int b = 1; b <= 29; ++b) {
      town.Put(a, b, 7, town.nextId++);
      if (s.tileCode(b, a) != 7) town.Put(b, a, 7, town.nextId++);
    }
  }
  // Services on a staggered pattern so that every block has each kind within reach.
  const int serviceBase[] = {21, 31, 41, 51};
  int slot = 0;
  for (int bx : {2, 7, 12, 17, 22, 27}) {
    for (int by : {2, 7, 12, 17, 22, 27}) {
      for (int q = 0; q < 4; ++q) {
        const int x = bx + 2 * (q % 2), y = by + 2 * (q / 2);
        if (x + 1 > 29 || y + 1 > 29 || s.tileCode(x, y) == 7 || s.tileCode(x + 1, y + 1) == 7) continue;
        ++slot;
        if (slot % 5 == 0) {
          town.Block(serviceBase[(slot / 5) % 4], x, y);
        } else if (slot % 13 == 0) {
          town.Put(x, y, 6, town.nextId++);  // a doctor on the corner of the slot
        } else {
          town.Block(11, x, y);
          ++town.residences;
        }
      }
    }
  }
  // A farm in the last corner (its codes only have to be there; coverage passes over them).
  for (int dx = 0; dx < 3; ++dx) {
    for (int dy = 0; dy < 3; ++dy) town.Put(27 + dx, 27 + dy, 81 + 3 * dx + dy, town.nextId);
  }
  return std::move(town.s);
}

void ClearReachAndAccess(GameState& s) {
  for (int k = 1; k <= 5; ++k) {
    s.roadReach[k].Fill(0);
    s.serviceAccess[k].Fill(0);
  }
}

// A road demolished: every flag cleared, then the full recomputation rebuilds them from nothing.
void BM_RoadDemolishedThenFullRecompute(benchmark::State& state) {
  auto s = DenseTown();
  for (auto _ : state) {
    ClearReachAndAccess(*s);
    simulation::RecomputeCoverage(*s, AccessMode::Full);
    benchmark::DoNotOptimize(s->housingCapacity);
  }
  state.counters["capacity"] = s->housingCapacity.value;
}
BENCHMARK(BM_RoadDemolishedThenFullRecompute);

// Any other change: the flags of earlier recomputations stay, the full recomputation runs again.
void BM_FullRecomputeOnSettledTown(benchmark::State& state) {
  auto s = DenseTown();
  for (int i = 0; i < 4; ++i) simulation::RecomputeCoverage(*s, AccessMode::Full);
  for (auto _ : state) {
    simulation::RecomputeCoverage(*s, AccessMode::Full);
    benchmark::DoNotOptimize(s->housingCapacity);
  }
}
BENCHMARK(BM_FullRecomputeOnSettledTown);

void BM_QuickRecomputeAfterAResidence(benchmark::State& state) {
  auto s = DenseTown();
  simulation::RecomputeCoverage(*s, AccessMode::Full);
  s->cursorTileX = 12;
  s->cursorTileY = 12;
  for (auto _ : state) {
    simulation::RecomputeCoverage(*s, AccessMode::Quick);
    benchmark::DoNotOptimize(s->housingCapacity);
  }
}
BENCHMARK(BM_QuickRecomputeAfterAResidence);

void BM_ComputeRatings(benchmark::State& state) {
  auto s = DenseTown();
  simulation::RecomputeCoverage(*s, AccessMode::Full);
  for (auto _ : state) {
    simulation::ComputeRatings(*s);
    benchmark::DoNotOptimize(s->marketRating);
  }
}
BENCHMARK(BM_ComputeRatings);

}  // namespace
