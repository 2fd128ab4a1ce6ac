#pragma once
// The game's one random source: uniform draws in [0, 1). Seeded once per run (--seed N, or the clock).
#include <cstdint>
#include <random>

namespace core {

struct Random {
  std::mt19937_64 engine{1};
};

void Seed(Random& random, std::uint64_t seed);
// A uniform draw in [0, 1).
double Draw(Random& random);

}  // namespace core
