#include "simulation/tile_codes.h"

namespace simulation {

void ReadTileCodes(const core::GameState& s, TileCodes& out) {
  std::size_t i = 0;
  for (int x = TileCodes::lo; x <= TileCodes::hi; ++x) {
    for (int y = TileCodes::lo; y <= TileCodes::hi; ++y) {
      const double v = s.tileCode(x, y);
      const bool whole = v >= 0 && v <= 127 && v == static_cast<double>(static_cast<int>(v));
      out.code[i++] = static_cast<std::uint8_t>(whole ? static_cast<int>(v) : TileCodes::kNoCode);
    }
  }
}

int ServiceOfCode(int code) {
  if (code == kDoctorCode) return 5;
  if (code < 21 || code > 54) return 0;
  const int offset = (code - 21) % 10;
  return offset <= 3 ? (code - 21) / 10 + 1 : 0;
}

int ServiceRadius(int k) {
  static constexpr int radius[] = {0, 5, 6, 4, 5, 4};
  return radius[k];
}

}  // namespace simulation
