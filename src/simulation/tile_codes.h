#pragma once
// A compact copy of tileCode for the coverage chain. The chain reads the codes thousands of times per
// recomputation; reading the real-valued grid once into small integers keeps the hot loops cheap.
#include <array>
#include <cstdint>

#include "core/catalogue.h"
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
  std::array<std::array<std::uint64_t, side>, core::serviceCount + 1> serviceColumns{};

  int At(int x, int y) const { return code[static_cast<std::size_t>((x - lo) * side + (y - lo))]; }
};

void ReadTileCodes(const core::GameState& s, TileCodes& out);

// The catalogue's kind of every small code, as the coverage chain asks it.
struct CodeKind {
  std::uint8_t service = 0;  // service index k, 0 for none
  bool residence = false;
  bool road = false;
};
inline constexpr auto kCodeKinds = [] {
  std::array<CodeKind, 256> t{};
  for (int c = 0; c < TileCodes::kNoCode; ++c) {
    const core::Kind kind = core::KindOf(c);
    t[static_cast<std::size_t>(c)] = {static_cast<std::uint8_t>(core::ServiceOf(kind)),
                                      kind == core::Kind::residence, kind == core::Kind::road};
  }
  return t;
}();

inline int ServiceOfCode(int code) {
  return kCodeKinds[static_cast<std::size_t>(code)].service;
}
inline bool IsResidenceCode(int code) {
  return kCodeKinds[static_cast<std::size_t>(code)].residence;
}
inline bool IsRoadCode(int code) {
  return kCodeKinds[static_cast<std::size_t>(code)].road;
}
inline int ServiceRadius(int k) {
  return core::EffectRadius(core::ServiceKind(k));
}

}  // namespace simulation
