#include "core/random.h"

namespace core {

void Seed(Random& random, std::uint64_t seed) {
  random.engine.seed(seed);
}

double Draw(Random& random) {
  // 53 random bits give every double in [0, 1) on the grid of 2^-53, never 1.
  return static_cast<double>(random.engine() >> 11) * 0x1.0p-53;
}

}  // namespace core
