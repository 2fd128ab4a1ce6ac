// The full access update skips most tiles and packs the services into bits. Here it is held against a
// plain reading of the rules, tile by tile and service by service, on many varied maps, including odd
// flag values a damaged file could hold.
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

// A map of random codes with long road runs, few building ids (so that ids repeat among neighbours),
// random effect areas and a sprinkling of old flags, some of them neither 0 nor 1.
void RandomMap(core::GameState& s, std::mt19937& rng) {
  std::uniform_real_distribution<double> u(0, 1);
  const double roads = 0.35 + 0.35 * u(rng);
  const double oldFlags = u(rng) < 0.5 ? 0 : 0.05;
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
      for (int k = 1; k <= 5; ++k) {
        core::EffectArea(s, k)(x, y) = u(rng) < 0.6 ? 1 : (u(rng) < 0.1 ? 3 : 0);
        if (u(rng) < oldFlags) s.roadReach[k](x, y) = u(rng) < 0.7 ? 1 : 2;
        if (u(rng) < oldFlags) s.serviceAccess[k](x, y) = u(rng) < 0.7 ? 1 : 2;
      }
    }
  }
}

TEST(FullAccessUpdate, MatchesThePlainRulesOnVariedMaps) {
  std::mt19937 rng(20240611);
  int gained = 0;  // flags the updates set, so that the maps are known to exercise the rules
  for (int map = 0; map < 300; ++map) {
    auto fast = std::make_unique<core::GameState>();
    RandomMap(*fast, rng);
    auto plain = std::make_unique<core::GameState>(*fast);
    const auto before = std::make_unique<core::GameState>(*fast);
    for (int call = 0; call < 2; ++call) {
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
