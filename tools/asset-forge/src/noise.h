#pragma once
// Deterministic randomness: every asset is drawn from fixed seeds so that regenerating gives the same
// bytes on every run and every machine.
#include <cstdint>

namespace forge {

// A well-mixed 64-bit hash of a few integers.
std::uint64_t Hash(std::int64_t a, std::int64_t b = 0, std::int64_t c = 0);
// Uniform value in [0, 1) from the hash.
double Hash01(std::int64_t a, std::int64_t b = 0, std::int64_t c = 0);

// Sequential generator (splitmix64) for synthesis and composition.
struct Rng {
  std::uint64_t state;
  explicit Rng(std::uint64_t seed) : state(seed) {}
  std::uint64_t Next();
  double Uniform();                  // [0, 1)
  int Below(int n);                  // 0 .. n-1
  double Range(double a, double b);  // [a, b)
};

// Smooth value noise in [0, 1) that repeats every `period` cells in both directions.
double PeriodicNoise(double x, double y, int period, std::int64_t seed);

// Ground texture coordinates: a map pixel (X, Y) on the surface gives the same values as every other
// pixel one tile lattice step away, so ground pictures join without seams whatever their neighbours.
struct LatticeCoord {
  int u, v;  // both 0..63
};
LatticeCoord Lattice(int x, int y);

}  // namespace forge
