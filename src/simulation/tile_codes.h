#pragma once
// A compact copy of tileCode for the coverage chain. The chain reads the codes thousands of times per
// recomputation; reading the real-valued grid once into small integers keeps the hot loops cheap.
#include <array>
#include <cstdint>

#include "core/game_state.h"

namespace simulation {

struct TileCodes {
  // Every tile the chain reads: the effect-area scan covers -5..35, the other steps stay inside it.
  static constexpr int lo = -5;
  static constexpr int hi = 35;
  static constexpr int side = hi - lo + 1;
  // Whole codes 0..127 as they are; anything else (a fraction, a negative or huge value from a damaged
  // file) becomes kNoCode, which is no building of any kind, exactly as such a value compares in the rules.
  static constexpr int kNoCode = 255;
  std::array<std::uint8_t, side * side> code{};
  // Per service k and column x: bit (y - lo) set where the tile holds a code of service k.
  std::array<std::array<std::uint64_t, side>, 6> serviceColumns{};

  int At(int x, int y) const { return code[static_cast<std::size_t>((x - lo) * side + (y - lo))]; }
};

void ReadTileCodes(const core::GameState& s, TileCodes& out);

// Service index k (1 market, 2 school, 3 tavern, 4 church, 5 doctor) of a service tile, 0 for any other.
int ServiceOfCode(int code);
// Effect radius of service k.
int ServiceRadius(int k);
// Code of the origin tile of a 2 x 2 service k (1..4): 21, 31, 41, 51.
constexpr int ServiceBaseCode(int k) {
  return 10 * k + 11;
}
inline constexpr int kDoctorCode = 6;
inline constexpr int kRoadCode = 7;
constexpr bool IsResidenceCode(int code) {
  return code >= 11 && code <= 14;
}
inline constexpr int kResidenceOriginCode = 11;

}  // namespace simulation
