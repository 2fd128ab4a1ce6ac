#pragma once
// The two raster operations every picture on the map goes through. Both read the source from its top-left
// corner, clip to the destination, and treat any part of the copy area that the source picture does not
// cover as transparent: a 64 x 32 picture copied as 64 x 64 leaves the lower 32 rows alone.
#include "shell/toolkit/surface.h"

namespace render {

// dst = (dst AND tile) OR mask per pixel over the rectangle at (left, top). The tile half and the mask
// half each act only where their own picture has pixels.
void MaskedCopy(shell::Surface& dst, int left, int top, int width, int height, const shell::Surface& tile,
                const shell::Surface& mask);

// dst = dst OR image per pixel over the rectangle at (left, top).
void OrCopy(shell::Surface& dst, int left, int top, int width, int height, const shell::Surface& image);

}  // namespace render
