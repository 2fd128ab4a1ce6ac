#include "simulation/coverage.h"
#include "simulation/tile_codes.h"

namespace simulation {

void MarkServiceTopLayer(core::GameState& s) {
  TileCodes codes;
  ReadTileCodes(s, codes);
  for (int y = 0; y <= 31; ++y) {
    for (int x = 0; x <= 31; ++x) {
      const int code = codes.At(x, y);
      const int k = ServiceOfCode(code);
      // Every service tile has a tall picture except the +x+y tile of a 2 x 2 building.
      if (k == 5 || (k != 0 && code != ServiceBaseCode(k) + 3)) s.drawOnTop(x, y) = 1;
    }
  }
}

}  // namespace simulation
