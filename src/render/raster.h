#pragma once
// The two raster operations every picture on the map goes through. Both read the source from its top-left
// corner, clip to the destination, and treat any part of the copy area that the source picture does not
// cover as transparent: a 64 x 32 picture copied as 64 x 64 leaves the lower 32 rows alone.
#include "render/surface.h"

namespace render {

// dst = (dst AND tile) OR mask per pixel over the rectangle at (left, top). The tile half and the mask
// half each act only where their own picture has pixels.
void MaskedCopy(Surface& dst, int left, int top, int width, int height, const Surface& tile,
                const Surface& mask);

// dst = dst OR image per pixel over the rectangle at (left, top).
void OrCopy(Surface& dst, int left, int top, int width, int height, const Surface& image);

}  // namespace render
