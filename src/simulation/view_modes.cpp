#include "simulation/view_modes.h"

#include <array>
#include <cstdint>

#include "context/report.h"
#include "core/catalogue.h"
#include "simulation/coverage.h"
#include "simulation/crops.h"

namespace simulation {

namespace {

// Flat pictures the access views paint.
inline constexpr int kBlueResidence = 16, kRedResidence = 17, kGrey = 58;

// Where a tile of a building lies in its footprint, from its code.
struct FootprintSpot {
  int dx, dy;
};
FootprintSpot SpotOf(core::Kind kind, int code) {
  const int offset = code - core::OriginCode(kind);
  const int side = core::Footprint(kind);
  return {offset % side, offset / side};
}

void ApplyNormalView(context::World& world) {
  core::GameState& s = world.state;
  UpdateResidenceLevels(s);
  const int crop = CropPicture(s);
  for (int y = 0; y <= 31; ++y) {
    for (int x = 0; x <= 31; ++x) {
      const double code = s.tileCode(x, y);
      const core::Kind kind = core::KindOf(code);
      if (kind == core::Kind::farm) {
        s.tilePicture(x, y) = static_cast<std::int16_t>(crop);
        s.drawOnTop(x, y) = 0;
        s.redrawFlag(x, y) = 1;
      } else if (core::ServiceOf(kind) != 0) {
        const FootprintSpot spot = SpotOf(kind, static_cast<int>(code));
        const core::TileLook look = core::PlacementLook(kind, spot.dx, spot.dy);
        s.tilePicture(x, y) = look.picture;
        s.drawOnTop(x, y) = look.drawOnTop;
        // Only the flat corner needs the flat pass; the tall pass repaints the others anyway.
        if (look.drawOnTop == 0) s.redrawFlag(x, y) = 1;
      }
    }
  }
}

// Gives the building of the selected kind at origin (x, y) its own pictures back.
void RestoreSelectedBuilding(core::GameState& s, core::Kind kind, int x, int y) {
  const int side = core::Footprint(kind);
  for (int dy = 0; dy < side; ++dy) {
    for (int dx = 0; dx < side; ++dx) {
      s.tilePicture(x + dx, y + dy) = core::PlacementLook(kind, dx, dy).picture;
      s.redrawFlag(x + dx, y + dy) = 1;
    }
  }
  if (kind == core::Kind::church) s.drawOnTop(x + 1, y + 1) = 0;
  if (kind == core::Kind::doctor) s.drawOnTop(x, y) = 1;
}

// Whether a tall picture stands in front of (x, y) close enough for its upper half to reach over it.
bool UnderOverhang(const core::GameState& s, int x, int y) {
  constexpr int kFront[6][2] = {{0, 1}, {1, 0}, {1, 1}, {1, 2}, {2, 1}, {2, 2}};
  for (const auto& d : kFront) {
    if (s.drawOnTop(x + d[0], y + d[1]) == 1) return true;
  }
  return false;
}

void ApplyAccessView(context::World& world, int k) {
  core::GameState& s = world.state;
  const core::Kind selected = core::ServiceKind(k);
  MarkServiceTopLayer(s);
  for (int y = 0; y <= 31; ++y) {
    for (int x = 0; x <= 31; ++x) {
      const double code = s.tileCode(x, y);
      const core::Kind kind = core::KindOf(code);
      if (code == 0 || kind == core::Kind::road) {
        // The ground a tall picture covered is repainted, so that a building just turned grey leaves no
        // roof standing over it.
        if (UnderOverhang(s, x, y)) s.redrawFlag(x, y) = 1;
      } else if (kind != selected) {
        int picture = kGrey;
        if (kind == core::Kind::residence)
          picture = s.serviceAccess[k](x, y) == 1 ? kBlueResidence : kRedResidence;
        s.tilePicture(x, y) = static_cast<std::int16_t>(picture);
        s.drawOnTop(x, y) = 0;
        s.redrawFlag(x, y) = 1;
      } else if (code == core::OriginCode(selected)) {
        RestoreSelectedBuilding(s, selected, x, y);
      }
    }
  }
}

}  // namespace

void ApplyViewMode(context::World& world) {
  const int view = static_cast<int>(world.state.viewMode);
  const int k = view >= 1 && view <= core::serviceCount ? view : 0;
  if (k == 0) {
    ApplyNormalView(world);
  } else {
    ApplyAccessView(world, k);
  }
  context::ReportViewChanged(world, k);
  context::ReportRedraw(world, context::TallPass::kPlain, 31);
}

void ChooseViewMode(context::World& world, int i) {
  context::ReportSound(world, "sound1.wav");
  world.state.viewMode = i;
  ApplyViewMode(world);
}

}  // namespace simulation
