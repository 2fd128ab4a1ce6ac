#include "simulation/tile_codes.h"

namespace simulation {

namespace {

using ServiceTable = std::array<std::uint8_t, 256>;
constexpr ServiceTable kServiceOfCode = [] {
  ServiceTable t{};
  for (int k = 1; k <= 4; ++k) {
    for (int i = 0; i < 4; ++i)
      t[static_cast<std::size_t>(ServiceBaseCode(k) + i)] = static_cast<std::uint8_t>(k);
  }
  t[kDoctorCode] = 5;
  return t;
}();

}  // namespace

void ReadTileCodes(const core::GameState& s, TileCodes& out) {
  for (int x = TileCodes::lo; x <= TileCodes::hi; ++x) {
    const core::Number* column = &s.tileCode(x, TileCodes::lo);
    std::uint8_t* codes = &out.code[static_cast<std::size_t>((x - TileCodes::lo) * TileCodes::side)];
    // Choices written as arithmetic so that the conversion runs on whole vectors of tiles.
    for (int j = 0; j < TileCodes::side; ++j) {
      const double v = column[j].value;
      const bool inRange = (v >= 0) & (v <= 127);  // false for NaN
      const double safe = inRange ? v : 0.0;
      const int whole = static_cast<int>(safe);
      const bool exact = inRange & (static_cast<double>(whole) == safe);
      codes[j] = static_cast<std::uint8_t>(exact ? whole : TileCodes::kNoCode);
    }
    std::array<std::uint64_t, 6> services{};
    for (int j = 0; j < TileCodes::side; ++j) {
      const int k = kServiceOfCode[codes[j]];
      if (k != 0) services[static_cast<std::size_t>(k)] |= std::uint64_t{1} << j;
    }
    for (int k = 1; k <= 5; ++k) {
      out.serviceColumns[static_cast<std::size_t>(k)][static_cast<std::size_t>(x - TileCodes::lo)] =
          services[static_cast<std::size_t>(k)];
    }
  }
}

int ServiceOfCode(int code) {
  return code >= 0 && code <= 255 ? kServiceOfCode[static_cast<std::size_t>(code)] : 0;
}

int ServiceRadius(int k) {
  static constexpr int radius[] = {0, 5, 6, 4, 5, 4};
  return radius[k];
}

}  // namespace simulation
