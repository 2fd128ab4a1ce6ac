#include "simulation/coverage.h"
#include "simulation/tile_codes.h"

namespace simulation {

void MarkServiceTopLayer(core::GameState& s) {
  TileCodes codes;
  ReadTileCodes(s, codes);
  for (int y = 0; y <= 31; ++y) {
    for (int x = 0; x <= 31; ++x) {
      const int code = codes.At(x, y);
      if (ServiceOfCode(code) == 0) continue;
      // The tiles whose placement pictures are tall: all of a service building but the +x+y tile.
      const core::Kind kind = core::KindOf(code);
      const int offset = code - core::OriginCode(kind);
      const int side = core::Footprint(kind);
      if (core::PlacementLook(kind, offset % side, offset / side).drawOnTop == 1) s.drawOnTop(x, y) = 1;
    }
  }
}

}  // namespace simulation
