/*
 * Builds surfaces and keeps their changed area: each paint widens one bounding rectangle and bumps
 * the version until the backend takes the rectangle.
 */
#include "shell/toolkit/surface.h"

#include <algorithm>

namespace shell {

Surface MakeSurface(int width, int height, std::uint32_t colour) {
  Surface s;
  s.width = width;
  s.height = height;
  s.pixels.assign(static_cast<std::size_t>(width) * height, colour);
  MarkChanged(s, {0, 0, width, height});
  return s;
}

void MarkChanged(Surface& surface, Rect area) {
  // The area is clipped to the surface first; one wholly outside changes neither rectangle nor
  // version.
  int x0 = std::max(area.x, 0), y0 = std::max(area.y, 0);
  int x1 = std::min(area.x + area.w, surface.width), y1 = std::min(area.y + area.h, surface.height);
  if (x1 <= x0 || y1 <= y0) return;
  Rect& c = surface.changed;
  if (c.Empty()) {
    c = {x0, y0, x1 - x0, y1 - y0};
  } else {
    // This takes the union: {0,0,10,10} plus {20,5,5,10} gives {0,0,25,15}.
    int cx1 = std::max(c.x + c.w, x1), cy1 = std::max(c.y + c.h, y1);
    c.x = std::min(c.x, x0);
    c.y = std::min(c.y, y0);
    c.w = cx1 - c.x;
    c.h = cy1 - c.y;
  }
  ++surface.version;
}

Rect TakeChanged(Surface& surface) {
  Rect r = surface.changed;
  // Only the rectangle resets; the version keeps growing.
  surface.changed = {};
  return r;
}

void Clear(Surface& surface, std::uint32_t colour) {
  std::fill(surface.pixels.begin(), surface.pixels.end(), colour);
  MarkChanged(surface, {0, 0, surface.width, surface.height});
}

}  // namespace shell
