// The full access update skips most tiles, packs the services into bits and keeps one access value per
// ordinary residence. Here it is held against a plain reading of the rules, tile by tile and service by
// service, on many varied maps: towns as play builds them, noise with odd codes, repeated ids and
// flag values a damaged file could hold, and roads that snake against the sweep order past the twelve sweeps.
#include <random>

#include "coverage_fixture.h"
#include "simulation/coverage.h"

namespace simulation_test {
namespace {

void PlainFullUpdate(core::GameState& s) {
  for (int y = 0; y <= 30; ++y) {
    for (int x = 0; x <= 30; ++x) {
      if (s.tileCode(x, y) != 7) continue;
      for (int k = 1; k <= 5; ++k) {
        if (s.roadReach[k](x, y) != 0) continue;
        bool touches;
        if (k == 5) {
          touches = s.tileCode(x - 1, y) == 6 || s.tileCode(x + 1, y) == 6 || s.tileCode(x, y - 1) == 6 ||
                    s.tileCode(x, y + 1) == 6;
        } else {
          const int b = 10 * k + 11;
          const double l = s.tileCode(x - 1, y), u = s.tileCode(x, y - 1), r = s.tileCode(x + 1, y),
                       d = s.tileCode(x, y + 1);
          touches = l == b + 1 || l == b + 3 || u == b + 2 || u == b + 3 || r == b || r == b + 2 || d == b ||
                    d == b + 1;
        }
        if (touches) s.roadReach[k](x, y) = 1;
      }
    }
  }
  for (int sweep = 0; sweep < 12; ++sweep) {
    for (int y = 0; y <= 30; ++y) {
      for (int x = 0; x <= 30; ++x) {
        const double code = s.tileCode(x, y);
        if (code == 7) {
          for (int k = 1; k <= 5; ++k) {
            const auto& r = s.roadReach[k];
            if (r(x, y) == 0 &&
                (r(x + 1, y) == 1 || r(x - 1, y) == 1 || r(x, y + 1) == 1 || r(x, y - 1) == 1)) {
              s.roadReach[k](x, y) = 1;
            }
          }
        }
        if (code == 11 || code == 12 || code == 13 || code == 14) {
          for (int k = 1; k <= 5; ++k) {
            const auto& r = s.roadReach[k];
            auto& a = s.serviceAccess[k];
            if (a(x, y) == 0 &&
                (r(x + 1, y) == 1 || r(x - 1, y) == 1 || r(x, y + 1) == 1 || r(x, y - 1) == 1) &&
                core::EffectArea(s, k)(x, y) == 1) {
              a(x, y) = 1;
            }
            if (a(x, y) == 1) {
              for (int dx = -1; dx <= 1; ++dx) {
                for (int dy = -1; dy <= 1; ++dy) {
                  if ((dx != 0 || dy != 0) && s.buildingId(x + dx, y + dy) == s.buildingId(x, y)) {
                    a(x + dx, y + dy) = 1;
                  }
                }
              }
            }
          }
        }
      }
    }
  }
}

// Old flags, some of them neither 0 nor 1, and random effect areas (the update does not compute them).
void RandomFlags(core::GameState& s, std::mt19937& rng) {
  std::uniform_real_distribution<double> u(0, 1);
  const double oldFlags = u(rng) < 0.5 ? 0 : 0.05;
  for (int x = -1; x <= 31; ++x) {
    for (int y = -1; y <= 31; ++y) {
      for (int k = 1; k <= 5; ++k) {
        core::EffectArea(s, k)(x, y) = u(rng) < 0.6 ? 1 : (u(rng) < 0.1 ? 3 : 0);
        if (u(rng) < oldFlags) s.roadReach[k](x, y) = u(rng) < 0.7 ? 1 : 2;
        if (u(rng) < oldFlags) s.serviceAccess[k](x, y) = u(rng) < 0.7 ? 1 : 2;
      }
    }
  }
}

// Random codes tile by tile, with few building ids so that ids repeat among neighbours.
void NoiseMap(core::GameState& s, std::mt19937& rng) {
  std::uniform_real_distribution<double> u(0, 1);
  const double roads = 0.35 + 0.35 * u(rng);
  const double services[] = {6, 21, 22, 23, 24, 31, 32, 33, 34, 41, 42, 43, 44, 51, 52, 53, 54};
  for (int x = -1; x <= 31; ++x) {
    for (int y = -1; y <= 31; ++y) {
      const double p = u(rng);
      double code = 0;
      if (p < roads) {
        code = 7;
      } else if (p < roads + 0.3) {
        code = 11 + static_cast<int>(u(rng) * 4);
      } else if (p < roads + 0.4) {
        code = services[static_cast<int>(u(rng) * std::size(services))];
      } else if (p < roads + 0.41) {
        code = 7.5;
      }
      s.tileCode(x, y) = code;
      s.buildingId(x, y) = static_cast<std::uint32_t>(u(rng) * 4);
    }
  }
}

// A town as play builds it: buildings with their own ids on free tiles, roads of their own ids, a few
// residences with a tile knocked out (the id stays), and one residence's tiles all sharing id 0.
void TownMap(core::GameState& s, std::mt19937& rng) {
  std::uniform_int_distribution<int> pos(0, 30), pick(0, 99);
  std::uint32_t id = 1;
  auto free = [&](int x, int y, int side) {
    for (int dx = 0; dx < side; ++dx) {
      for (int dy = 0; dy < side; ++dy) {
        if (x + dx > 30 || y + dy > 30 || s.tileCode(x + dx, y + dy) != 0) return false;
      }
    }
    return true;
  };
  const int roads = 150 + pick(rng) * 3;
  for (int n = 0; n < roads; ++n) {
    // Road runs, so that reach has long ways to travel in both directions.
    int x = pos(rng), y = pos(rng);
    const bool alongX = pick(rng) < 50;
    const int length = 2 + pick(rng) / 10;
    for (int t = 0; t < length && free(x, y, 1); ++t) {
      s.tileCode(x, y) = 7;
      s.buildingId(x, y) = id++;
      (alongX ? x : y) += pick(rng) < 50 ? 1 : -1;
      if (x < 0 || y < 0) break;
    }
    if (n % 8 != 0) continue;
    const int bx = pos(rng), by = pos(rng);
    if (pick(rng) < 15) {
      if (free(bx, by, 1)) s.tileCode(bx, by) = 6, s.buildingId(bx, by) = id++;
    } else if (free(bx, by, 2)) {
      const int base = 21 + 10 * (pick(rng) % 4);
      for (int t = 0; t < 4; ++t)
        s.tileCode(bx + t % 2, by + t / 2) = base + t, s.buildingId(bx + t % 2, by + t / 2) = id;
      ++id;
    }
  }
  for (int n = 0; n < 120; ++n) {
    const int x = pos(rng), y = pos(rng);
    if (!free(x, y, 2)) continue;
    const std::uint32_t own = n == 0 ? 0 : id++;
    for (int t = 0; t < 4; ++t)
      s.tileCode(x + t % 2, y + t / 2) = 11 + t, s.buildingId(x + t % 2, y + t / 2) = own;
    if (pick(rng) < 5) s.tileCode(x + pick(rng) % 2, y + pick(rng) % 2) = 0;
  }
}

// Rows of clean 2 x 2 residences over the whole map and one tile past its edges, between roads that
// snake back and forth so that reach must travel against the sweep order for many sweeps. Services sit
// at the far end of the snake. Some neighbouring residences share an id (two tiles apart, or touching),
// some share id 0 with the land around them, and some tiles hold flags a damaged file could hold.
void SnakeMap(core::GameState& s, std::mt19937& rng) {
  std::uniform_int_distribution<int> pick(0, 99);
  std::uint32_t id = 1;
  // Roads on every third row, joined alternately at the right and the left end: a path that runs
  // towards smaller x on every other row, and towards smaller y as a whole when it is fed from below.
  for (int row = 0; row * 3 <= 30; ++row) {
    const int y = row * 3;
    for (int x = 0; x <= 30; ++x) s.tileCode(x, y) = 7, s.buildingId(x, y) = id++;
    const int joinX = row % 2 == 0 ? 30 : 0;
    for (int dy = 1; dy <= 2 && y + dy <= 30; ++dy)
      s.tileCode(joinX, y + dy) = 7, s.buildingId(joinX, y + dy) = id++;
  }
  // Residences in the two rows between the roads, from x = -1 to 31, leaving the joins free.
  for (int row = 0; row * 3 + 1 <= 31; ++row) {
    const int y = row * 3 + 1;
    std::uint32_t previous = 0;
    for (int x = -1; x <= 31; x += 2) {
      if (s.tileCode(x, y) != 0 || s.tileCode(x + 1, y) != 0 || s.tileCode(x, y + 1) != 0 ||
          s.tileCode(x + 1, y + 1) != 0)
        continue;
      const int p = pick(rng);
      std::uint32_t own = p < 8 ? previous : (p < 12 ? 0 : id++);
      for (int t = 0; t < 4; ++t)
        s.tileCode(x + t % 2, y + t / 2) = 11 + t, s.buildingId(x + t % 2, y + t / 2) = own;
      previous = own;
      if (pick(rng) < 3) s.tileCode(x + pick(rng) % 2, y + pick(rng) % 2) = 0;
    }
  }
  // Services beside the last road rows, so that their reach starts at the far end of the snake.
  const int k = 1 + pick(rng) % 5;
  if (k == 5) {
    s.tileCode(29, 29) = 6, s.buildingId(29, 29) = id++;
    s.tileCode(29, 28) = 7, s.buildingId(29, 28) = id++;
  } else {
    for (int t = 0; t < 4; ++t)
      s.tileCode(28 + t % 2, 28 + t / 2) = 10 * k + 11 + t, s.buildingId(28 + t % 2, 28 + t / 2) = id;
    ++id;
    s.tileCode(30, 28) = 7, s.buildingId(30, 28) = id++;
  }
  for (int x = -1; x <= 31; ++x) {
    for (int y = -1; y <= 31; ++y) {
      if (pick(rng) < 2) s.serviceAccess[1 + pick(rng) % 5](x, y) = 2;
      if (pick(rng) < 1) s.serviceAccess[1 + pick(rng) % 5](x, y) = 1;
      if (pick(rng) < 1) s.roadReach[1 + pick(rng) % 5](x, y) = pick(rng) < 50 ? 1 : 2;
    }
  }
}

TEST(FullAccessUpdate, MatchesThePlainRulesOnVariedMaps) {
  std::mt19937 rng(20240611);
  int gained = 0;  // flags the updates set, so that the maps are known to exercise the rules
  for (int map = 0; map < 300; ++map) {
    auto fast = std::make_unique<core::GameState>();
    if (map % 3 == 0) {
      NoiseMap(*fast, rng);
      RandomFlags(*fast, rng);
    } else if (map % 3 == 1) {
      TownMap(*fast, rng);
      RandomFlags(*fast, rng);
    } else {
      SnakeMap(*fast, rng);
      std::uniform_int_distribution<int> pick(0, 9);
      for (int k = 1; k <= 5; ++k)
        for (int x = -1; x <= 31; ++x)
          for (int y = -1; y <= 31; ++y) core::EffectArea(*fast, k)(x, y) = pick(rng) < 8;
    }
    auto plain = std::make_unique<core::GameState>(*fast);
    const auto before = std::make_unique<core::GameState>(*fast);
    for (int call = 0; call < 3; ++call) {
      simulation::UpdateServiceAccess(*fast, simulation::AccessMode::Full);
      PlainFullUpdate(*plain);
      for (int k = 1; k <= 5; ++k) {
        ASSERT_EQ(fast->roadReach[k].cells, plain->roadReach[k].cells) << "map " << map << " k " << k;
        ASSERT_EQ(fast->serviceAccess[k].cells, plain->serviceAccess[k].cells) << "map " << map << " k " << k;
      }
    }
    for (int k = 1; k <= 5; ++k) {
      gained += static_cast<int>(Marked(plain->roadReach[k]).size() - Marked(before->roadReach[k]).size());
      gained +=
          static_cast<int>(Marked(plain->serviceAccess[k]).size() - Marked(before->serviceAccess[k]).size());
    }
  }
  EXPECT_GT(gained, 100000);
}

}  // namespace
}  // namespace simulation_test
