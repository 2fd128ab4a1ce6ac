#pragma once
// Where a window pixel falls in the game's 800 x 600 layout once the layout is scaled to the window,
// keeping its shape, with black bars on the sides or above and below. The renderer draws and maps mouse
// events this way; the backend needs the same answer for the pointer when the window changes size under
// a pointer that does not move. No SDL here, so it can be checked without a display.
#include <algorithm>
#include <cmath>

namespace shell::sdl {

struct LayoutPoint {
  int x = 0, y = 0;
};

// The layout pixel under window pixel (px, py) of a window of windowW x windowH; a pixel over a bar
// counts as the nearest edge of the layout.
inline LayoutPoint LayoutFromWindow(int windowW, int windowH, int px, int py, int layoutW = 800,
                                    int layoutH = 600) {
  if (windowW <= 0 || windowH <= 0) return {std::clamp(px, 0, layoutW - 1), std::clamp(py, 0, layoutH - 1)};
  const float wantAspect = static_cast<float>(layoutW) / static_cast<float>(layoutH);
  const float realAspect = static_cast<float>(windowW) / static_cast<float>(windowH);
  float scale = 0;
  int left = 0, top = 0;
  if (std::fabs(wantAspect - realAspect) < 0.0001f) {
    scale = static_cast<float>(windowW) / static_cast<float>(layoutW);
  } else if (wantAspect > realAspect) {
    // Wider than the window: bars above and below.
    scale = static_cast<float>(windowW) / static_cast<float>(layoutW);
    const int h = static_cast<int>(std::floor(static_cast<float>(layoutH) * scale));
    top = (windowH - h) / 2;
  } else {
    // Narrower: bars at the sides.
    scale = static_cast<float>(windowH) / static_cast<float>(layoutH);
    const int w = static_cast<int>(std::floor(static_cast<float>(layoutW) * scale));
    left = (windowW - w) / 2;
  }
  const int x = static_cast<int>(std::floor(static_cast<float>(px - left) / scale));
  const int y = static_cast<int>(std::floor(static_cast<float>(py - top) / scale));
  return {std::clamp(x, 0, layoutW - 1), std::clamp(y, 0, layoutH - 1)};
}

}  // namespace shell::sdl
