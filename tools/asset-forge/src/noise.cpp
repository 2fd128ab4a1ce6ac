/*
 * Builds every random value from the mixing function Mix64. Hash chains it over three inputs, Rng
 * feeds it an evenly stepped counter, and PeriodicNoise blends hashed lattice values that wrap
 * every period cells.
 */
#include "noise.h"

#include <cmath>

namespace forge {

static std::uint64_t Mix64(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

std::uint64_t Hash(std::int64_t a, std::int64_t b, std::int64_t c) {
  std::uint64_t h = Mix64(static_cast<std::uint64_t>(a) + 0x9e3779b97f4a7c15ULL);
  h = Mix64(h ^ (static_cast<std::uint64_t>(b) + 0x632be59bd9b4e019ULL));
  return Mix64(h ^ (static_cast<std::uint64_t>(c) + 0x85157af5ULL));
}

double Hash01(std::int64_t a, std::int64_t b, std::int64_t c) {
  // The top 53 bits scaled by 2^-53 give a double in [0, 1) that never rounds up to 1.
  return static_cast<double>(Hash(a, b, c) >> 11) * (1.0 / 9007199254740992.0);
}

std::uint64_t Rng::Next() {
  state += 0x9e3779b97f4a7c15ULL;
  return Mix64(state);
}

double Rng::Uniform() {
  return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
}

// Truncating a value in [0, n) gives 0 .. n-1 for positive n.
int Rng::Below(int n) {
  return static_cast<int>(Uniform() * n);
}

double Rng::Range(double a, double b) {
  return a + (b - a) * Uniform();
}

static double Smooth(double t) {
  return t * t * (3 - 2 * t);
}

double PeriodicNoise(double x, double y, int period, std::int64_t seed) {
  double fx = std::floor(x), fy = std::floor(y);
  int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  // The smoothstep weight 3t² - 2t³ flattens the blend at cell edges; at x = 2.5 the weight tx is
  // 0.5.
  double tx = Smooth(x - fx), ty = Smooth(y - fy);
  auto at = [&](int i, int j) {
    // The double remainder maps negative cells into 0 .. period-1 (for example, -1 with period 64
    // becomes 63), so the noise repeats in both directions.
    return Hash01(((i % period) + period) % period, ((j % period) + period) % period, seed);
  };
  double a = at(ix, iy), b = at(ix + 1, iy), c = at(ix, iy + 1), d = at(ix + 1, iy + 1);
  return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}

LatticeCoord Lattice(int x, int y) {
  // The tile lattice is spanned by (32, 16) and (-32, 16); x + 2y and 2y - x change by 64 or 0 along
  // both, so their remainders are the same on every copy of a pixel.
  int u = ((x + 2 * y) % 64 + 64) % 64;
  int v = ((2 * y - x) % 64 + 64) % 64;
  return {u, v};
}

}  // namespace forge
