#pragma once
// The numbered map pictures: every tile and mask image the game loads, drawn and converted to the
// white/black background rule.
#include <map>

#include "canvas.h"

namespace forge {

struct PictureSet {
  std::map<int, Canvas> tile;      // picTile(n), final pixels
  std::map<int, Canvas> mask;      // picMask(n), final pixels
  std::map<int, Canvas> drawings;  // the tile-pair drawings with empty backgrounds, for previews
};

// The tile image of a drawing: black where drawn, white elsewhere.
Canvas TileImage(const Canvas& drawing);
// The mask image of a drawing: the drawing's colours on black.
Canvas MaskImage(const Canvas& drawing);

PictureSet BuildPictures();

}  // namespace forge
