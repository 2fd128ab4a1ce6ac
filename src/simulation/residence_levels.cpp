#include <algorithm>
#include <array>
#include <cstdint>

#include "simulation/coverage_steps.h"

namespace simulation {

namespace {

using Pictures = std::array<std::int16_t, 4>;  // origin, +x, +y, +x+y
constexpr Pictures kTent = {4, 4, 4, 4};
constexpr Pictures kHouse = {19, 35, 33, 34};
constexpr Pictures kApartment = {3, 5, 6, 7};

bool IsOneOf(int picture, const Pictures& set) {
  return std::find(set.begin(), set.end(), picture) != set.end();
}

// The tiles whose tall pictures may overlap a residence at (x, y): the five nearest behind it, and three
// more that an apartment's tall origin picture reaches.
constexpr int kBehind[5][2] = {{-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
constexpr int kFarBehind[3][2] = {{-2, -1}, {-2, -2}, {-1, -2}};

void FlagBehind(core::GameState& s, int x, int y) {
  for (const auto& d : kBehind) s.redrawFlag(x + d[0], y + d[1]) = 1;
}
void FlagFarBehind(core::GameState& s, int x, int y) {
  for (const auto& d : kFarBehind) s.redrawFlag(x + d[0], y + d[1]) = 1;
}

void SetLevel(core::GameState& s, int x, int y, const Pictures& pictures, core::Byte originOnTop) {
  const int tiles[4][2] = {{x, y}, {x + 1, y}, {x, y + 1}, {x + 1, y + 1}};
  for (int t = 0; t < 4; ++t) {
    s.tilePicture(tiles[t][0], tiles[t][1]) = pictures[static_cast<std::size_t>(t)];
    s.drawOnTop(tiles[t][0], tiles[t][1]) = t == 0 ? originOnTop : 0;
    s.redrawFlag(tiles[t][0], tiles[t][1]) = 1;
  }
}

}  // namespace

void UpdateResidenceLevels(core::GameState& s, const TileCodes& codes) {
  for (int x = 0; x <= 31; ++x) {
    for (int y = 0; y <= 31; ++y) {
      if (codes.At(x, y) != kResidenceOriginCode) continue;
      const double h[4] = {s.tileHousing(x, y), s.tileHousing(x + 1, y), s.tileHousing(x, y + 1),
                           s.tileHousing(x + 1, y + 1)};
      const bool anyTent = std::any_of(h, h + 4, [](double v) { return v <= 4; });
      const bool allHouse = std::all_of(h, h + 4, [](double v) { return v > 4; });
      const bool allApartment = std::all_of(h, h + 4, [](double v) { return v > 9; });

      const int picture = s.tilePicture(x, y);
      if (anyTent && picture != kTent[0]) {
        if (IsOneOf(picture, kHouse)) FlagBehind(s, x, y);
        if (IsOneOf(picture, kApartment)) {
          FlagBehind(s, x, y);
          FlagFarBehind(s, x, y);
        }
        SetLevel(s, x, y, kTent, 0);
      }
      // Repainted every time, even when already a house: the neighbours' overlaps are redrawn with it.
      if (allHouse) {
        FlagBehind(s, x, y);
        FlagFarBehind(s, x, y);
        SetLevel(s, x, y, kHouse, 0);
      }
      if (allApartment) {
        SetLevel(s, x, y, kApartment, 1);
        FlagBehind(s, x, y);
      }
    }
  }
}

void UpdateResidenceLevels(core::GameState& s) {
  TileCodes codes;
  ReadTileCodes(s, codes);
  UpdateResidenceLevels(s, codes);
}

}  // namespace simulation
