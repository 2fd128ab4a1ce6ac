#pragma once
// The program's icon for the desktop: a building of the game on its 2 x 2 lot, put back together from
// its map pictures, on a slab of earth, with a dark rim so it stands out on light and dark panels alike.
// Pixels nothing covers stay empty and are written transparent.
#include <vector>

#include "canvas.h"
#include "pictures.h"

namespace forge {

// The sizes written, in pixels: the hicolor theme's 48, 128 and 256.
inline const std::vector<int> kIconSizes = {48, 128, 256};

// The icon drawn at the game's own scale: 128 x 128, one map pixel to one icon pixel, no rim.
Canvas IconScene(const PictureSet& set);
// The icon at `size` pixels: whole multiples of 128 repeat every pixel (crisp, no blur); smaller
// sizes give each pixel the mean colour of the scene pixels it covers, drawn when they are at least
// half covered. Then the rim, one pixel wide at the icon's own scale (two at 256, as at 128).
Canvas Icon(const PictureSet& set, int size);

}  // namespace forge
