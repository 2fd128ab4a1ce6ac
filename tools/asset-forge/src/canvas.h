#pragma once
// A drawing in progress: 0x00RRGGBB pixels, or kEmpty where nothing has been drawn yet. Every picture
// is drawn on a canvas first; only the writers turn empty pixels into the white or black backgrounds.
#include <cstdint>
#include <vector>

namespace forge {

using Colour = std::uint32_t;
inline constexpr Colour kEmpty = 0x01000000u;

struct Canvas {
  int width = 0;
  int height = 0;
  std::vector<Colour> pixels;

  Colour& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  Colour At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  bool Drawn(int x, int y) const { return At(x, y) != kEmpty; }
};

Canvas MakeCanvas(int width, int height, Colour fill = kEmpty);

constexpr Colour Rgb(int r, int g, int b) {
  return (static_cast<Colour>(r & 255) << 16) | (static_cast<Colour>(g & 255) << 8) |
         static_cast<Colour>(b & 255);
}
inline int Red(Colour c) {
  return static_cast<int>((c >> 16) & 255);
}
inline int Green(Colour c) {
  return static_cast<int>((c >> 8) & 255);
}
inline int Blue(Colour c) {
  return static_cast<int>(c & 255);
}

// Linear mix of two colours, t = 0 gives a, t = 1 gives b.
Colour Mix(Colour a, Colour b, double t);
// Multiplies every channel by f (clamped), for lit and shaded faces.
Colour Shade(Colour c, double f);
// Adds d to every channel (clamped).
Colour Lift(Colour c, int d);

// Plots one pixel if it lies on the canvas.
void Plot(Canvas& c, int x, int y, Colour colour);
void FillRect(Canvas& c, int x, int y, int w, int h, Colour colour);
// Copies every drawn pixel of src onto dst at (x, y).
void Stamp(Canvas& dst, const Canvas& src, int x, int y);
// A 1-pixel line by Bresenham.
void Line(Canvas& c, int x0, int y0, int x1, int y1, Colour colour);

struct Point {
  double x = 0, y = 0;
};
// Fills every pixel whose centre lies inside the polygon (even-odd rule), edges half-open so that
// polygons sharing an edge neither overlap nor leave a gap.
void FillPolygon(Canvas& c, const std::vector<Point>& points, Colour colour);
// Fills the pixels whose centres lie in the ellipse.
void FillEllipse(Canvas& c, double cx, double cy, double rx, double ry, Colour colour);

}  // namespace forge
