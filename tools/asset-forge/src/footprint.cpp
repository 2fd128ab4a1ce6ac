/*
 * Cuts a scene into per-tile canvases. The scene is scanned row by row, and each drawn pixel is
 * copied into the canvas of the slot whose diamond holds it. Slots are tried in list order, so
 * where diamonds overlap the earlier slot wins. A pixel outside every diamond takes the first
 * diamond below it in the same column, which must belong to a tall slot. Any pixel that cannot be
 * placed throws runtime_error naming the building and the pixel.
 */
#include "footprint.h"

#include "iso.h"

namespace forge {

std::vector<Canvas> SliceFootprint(const Canvas& scene, int left, int top, const std::vector<TileSlot>& slots,
                                   const std::string& name) {
  std::vector<Canvas> out;
  for (const TileSlot& s : slots) out.push_back(MakeCanvas(kTileW, s.tall ? kTallH : kFlatH));
  // Slot (dx, dy) sits 32·(dx - dy) to the right of and 16·(dx + dy) below the origin; slot (1,
  // 0), for example, starts at (left + 32, top + 16).
  auto rectLeft = [&](const TileSlot& s) { return left + 32 * (s.dx - s.dy); };
  auto rectTop = [&](const TileSlot& s) { return top + 16 * (s.dx + s.dy); };
  auto diamondOf = [&](int x, int y) -> int {
    for (std::size_t i = 0; i < slots.size(); ++i)
      if (InDiamond(x - rectLeft(slots[i]), y - rectTop(slots[i]))) return static_cast<int>(i);
    return -1;
  };
  for (int y = 0; y < scene.height; ++y)
    for (int x = 0; x < scene.width; ++x) {
      if (!scene.Drawn(x, y)) continue;
      int owner = diamondOf(x, y);
      if (owner < 0) {
        for (int yy = y + 1; yy < scene.height && owner < 0; ++yy) owner = diamondOf(x, yy);
        if (owner < 0 || !slots[owner].tall)
          throw std::runtime_error(name + ": pixel " + std::to_string(x) + "," + std::to_string(y) +
                                   " stands on no tall tile");
      }
      const TileSlot& s = slots[owner];
      // A tall canvas is 64 pixels high with its diamond in the lower half, hence the +32.
      // Anything more than 32 pixels above the diamond's rectangle gets ly < 0.
      int lx = x - rectLeft(s), ly = y - rectTop(s) + (s.tall ? 32 : 0);
      if (ly < 0)
        throw std::runtime_error(name + ": pixel " + std::to_string(x) + "," + std::to_string(y) +
                                 " rises above its tile picture");
      out[owner].At(lx, ly) = scene.At(x, y);
    }
  return out;
}

}  // namespace forge
