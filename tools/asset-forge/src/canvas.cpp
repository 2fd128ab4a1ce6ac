/*
 * Drawing primitives for Canvas: the colour helpers work channel by channel and clamp each result
 * to 0..255, and the shapes all end in single-pixel writes. FillRect, Stamp, Line and FillEllipse
 * write through Plot, so any part that falls off the canvas is dropped silently. FillPolygon clips
 * its rows and spans itself and then writes At directly.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace forge {

Canvas MakeCanvas(int width, int height, Colour fill) {
  Canvas c;
  c.width = width;
  c.height = height;
  c.pixels.assign(static_cast<std::size_t>(width) * height, fill);
  return c;
}

// Rounds to the nearest integer before clamping, so 300.4 gives 255 and -3.2 gives 0.
static int Clamp255(double v) {
  return static_cast<int>(std::clamp(std::lround(v), 0L, 255L));
}

// A t outside 0..1 extrapolates and is clamped. Red channels 100 and 200 at t = 0.25 give 125.
Colour Mix(Colour a, Colour b, double t) {
  return Rgb(Clamp255(Red(a) + (Red(b) - Red(a)) * t), Clamp255(Green(a) + (Green(b) - Green(a)) * t),
             Clamp255(Blue(a) + (Blue(b) - Blue(a)) * t));
}

Colour Shade(Colour c, double f) {
  return Rgb(Clamp255(Red(c) * f), Clamp255(Green(c) * f), Clamp255(Blue(c) * f));
}

Colour Lift(Colour c, int d) {
  return Rgb(Clamp255(Red(c) + d), Clamp255(Green(c) + d), Clamp255(Blue(c) + d));
}

void Plot(Canvas& c, int x, int y, Colour colour) {
  if (c.Inside(x, y)) c.At(x, y) = colour;
}

// A zero or negative w or h draws nothing.
void FillRect(Canvas& c, int x, int y, int w, int h, Colour colour) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) Plot(c, i, j, colour);
}

// Empty source pixels are skipped, so whatever dst already holds there shows through.
void Stamp(Canvas& dst, const Canvas& src, int x, int y) {
  for (int j = 0; j < src.height; ++j)
    for (int i = 0; i < src.width; ++i)
      if (src.Drawn(i, j)) Plot(dst, x + i, y + j, src.At(i, j));
}

// dy is kept negative so that err = dx + dy tracks both axes. x steps when 2·err ≥ dy and y steps
// when 2·err ≤ dx, and both step on a diagonal move. Both endpoints are drawn.
void Line(Canvas& c, int x0, int y0, int x1, int y1, Colour colour) {
  int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    Plot(c, x0, y0, colour);
    if (x0 == x1 && y0 == y1) break;
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

void FillPolygon(Canvas& c, const std::vector<Point>& pts, Colour colour) {
  if (pts.size() < 3) return;
  double minY = pts[0].y, maxY = pts[0].y;
  for (const Point& p : pts) {
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  int y0 = std::max(0, static_cast<int>(std::floor(minY - 0.5)));
  int y1 = std::min(c.height - 1, static_cast<int>(std::ceil(maxY)));
  std::vector<double> xs;
  for (int py = y0; py <= y1; ++py) {
    // Each row is sampled at its pixel-centre height.
    double sy = py + 0.5;
    xs.clear();
    for (std::size_t i = 0; i < pts.size(); ++i) {
      const Point& a = pts[i];
      const Point& b = pts[(i + 1) % pts.size()];
      // A vertex exactly at sy counts only for the edge that starts there, so it is never counted
      // twice. Horizontal edges never pass the test, so the division never gets a zero.
      if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy))
        xs.push_back(a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    std::sort(xs.begin(), xs.end());
    // Crossings pair up into spans. For crossings 2.3 and 5.7, from = ceil(1.8) = 2 and to =
    // ceil(5.2) = 6, which fills pixels 2..5, whose centres 2.5..5.5 all lie in [2.3, 5.7).
    for (std::size_t k = 0; k + 1 < xs.size(); k += 2) {
      // Pixel px is inside when its centre px + 0.5 lies in [xs[k], xs[k+1]).
      int from = static_cast<int>(std::ceil(xs[k] - 0.5));
      int to = static_cast<int>(std::ceil(xs[k + 1] - 0.5));
      for (int px = std::max(from, 0); px < std::min(to, c.width); ++px) c.At(px, py) = colour;
    }
  }
}

void FillEllipse(Canvas& c, double cx, double cy, double rx, double ry, Colour colour) {
  // Scans the bounding box with a one-pixel margin. For centre (10, 10) and radii 2, pixel 11 has
  // its centre at 11.5, so dx = 0.75 and it is filled.
  for (int py = static_cast<int>(cy - ry) - 1; py <= static_cast<int>(cy + ry) + 1; ++py)
    for (int px = static_cast<int>(cx - rx) - 1; px <= static_cast<int>(cx + rx) + 1; ++px) {
      double dx = (px + 0.5 - cx) / rx, dy = (py + 0.5 - cy) / ry;
      if (dx * dx + dy * dy < 1.0) Plot(c, px, py, colour);
    }
}

}  // namespace forge
