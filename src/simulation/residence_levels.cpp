#include "simulation/coverage_steps.h"
#include "simulation/residence_growth.h"

namespace simulation {

namespace {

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

void SetLevel(core::GameState& s, int x, int y, core::ResidenceLevel level) {
  for (int dx = 0; dx <= 1; ++dx) {
    for (int dy = 0; dy <= 1; ++dy) {
      const core::TileLook look = core::LevelLook(level, dx, dy);
      s.tilePicture(x + dx, y + dy) = look.picture;
      s.drawOnTop(x + dx, y + dy) = look.drawOnTop;
      s.redrawFlag(x + dx, y + dy) = 1;
    }
  }
}

}  // namespace

void UpdateResidenceLevels(core::GameState& s, const TileCodes& codes) {
  for (int x = 0; x <= 31; ++x) {
    for (int y = 0; y <= 31; ++y) {
      if (codes.At(x, y) != core::OriginCode(core::Kind::residence)) continue;
      // A tent as soon as one tile lacks what a house needs (housing is always a finite number).
      const bool allHouse = GrowthNeedFor(s, x, y, core::ResidenceLevel::house) == core::GrowthNeed::none;
      const bool allApartment =
          allHouse && GrowthNeedFor(s, x, y, core::ResidenceLevel::apartment) == core::GrowthNeed::none;
      const bool anyTent = !allHouse;

      const int picture = s.tilePicture(x, y);
      if (anyTent && picture != core::LevelLook(core::ResidenceLevel::tent, 0, 0).picture) {
        const auto shown = core::LevelOfPicture(picture);
        if (shown == core::ResidenceLevel::house) FlagBehind(s, x, y);
        if (shown == core::ResidenceLevel::apartment) {
          FlagBehind(s, x, y);
          FlagFarBehind(s, x, y);
        }
        SetLevel(s, x, y, core::ResidenceLevel::tent);
      }
      // Repainted every time, even when already a house: the neighbours' overlaps are redrawn with it.
      if (allHouse) {
        FlagBehind(s, x, y);
        FlagFarBehind(s, x, y);
        SetLevel(s, x, y, core::ResidenceLevel::house);
      }
      if (allApartment) {
        SetLevel(s, x, y, core::ResidenceLevel::apartment);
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
