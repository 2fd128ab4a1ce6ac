#include "simulation/tile_codes.h"

#include <bit>

namespace simulation {

namespace {

// Whole numbers 1..127 are the doubles whose lower 45 bits are 0; the bits above them (sign, exponent and
// the top seven bits of the fraction) tell which one. Other patterns with those low bits 0 are fractions
// such as 1.5, or lie outside 1..127.
constexpr int kLowBits = 45;
constexpr std::uint64_t kKeyBase = std::bit_cast<std::uint64_t>(1.0) >> kLowBits;
constexpr std::uint64_t kKeyEnd = (std::bit_cast<std::uint64_t>(127.0) >> kLowBits) + 1;
constexpr auto kCodeOfKey = [] {
  std::array<std::uint8_t, kKeyEnd - kKeyBase> t{};
  t.fill(TileCodes::kNoCode);
  for (int c = 1; c <= 127; ++c) {
    t[(std::bit_cast<std::uint64_t>(static_cast<double>(c)) >> kLowBits) - kKeyBase] =
        static_cast<std::uint8_t>(c);
  }
  return t;
}();

int WholeCode(double v) {
  const auto bits = std::bit_cast<std::uint64_t>(v);
  if (bits == 0) return 0;
  const std::uint64_t key = (bits >> kLowBits) - kKeyBase;  // wraps round to a large value below 1.0
  const bool candidate = (bits & ((std::uint64_t{1} << kLowBits) - 1)) == 0 && key < kCodeOfKey.size();
  // -0.0 and NaN are no code either: neither is equal to a building code.
  return candidate ? kCodeOfKey[key] : TileCodes::kNoCode;
}

}  // namespace

void ReadTileCodes(const core::GameState& s, TileCodes& out) {
  for (int x = TileCodes::lo; x <= TileCodes::hi; ++x) {
    const core::Number* column = &s.tileCode(x, TileCodes::lo);
    std::uint8_t* codes = &out.code[static_cast<std::size_t>((x - TileCodes::lo) * TileCodes::side)];
    for (int j = 0; j < TileCodes::side; ++j)
      codes[j] = static_cast<std::uint8_t>(WholeCode(column[j].value));
    std::array<std::uint64_t, core::serviceCount + 1> services{};
    for (int j = 0; j < TileCodes::side; ++j) {
      const int k = ServiceOfCode(codes[j]);
      if (k != 0) services[static_cast<std::size_t>(k)] |= std::uint64_t{1} << j;
    }
    for (int k = 1; k <= core::serviceCount; ++k) {
      out.serviceColumns[static_cast<std::size_t>(k)][static_cast<std::size_t>(x - TileCodes::lo)] =
          services[static_cast<std::size_t>(k)];
    }
  }
}

}  // namespace simulation
