#include "overlays.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

#include "buildings.h"
#include "iso.h"
#include "noise.h"

namespace forge {
namespace {

// Continuous tile coordinates of a map-surface pixel centre (the flat layer's geometry).
double TileA(int x, int y) {
  return (2.0 * (y - 32) + (x - 960) - 30.5) / 64.0;
}
double TileB(int x, int y) {
  return (2.0 * (y - 32) - (x - 960) + 32.5) / 64.0;
}

// Inside the square, widened by a small margin so that nothing ever touches its edge tiles.
bool NearSquare(int x, int y, int mapSize, double margin) {
  double m = (30 - mapSize) / 2.0;
  double a = TileA(x, y), b = TileB(x, y);
  return a >= m - margin && a < m + mapSize + 1 + margin && b >= m - margin && b < m + mapSize + 1 + margin;
}

struct Ground {
  bool drawn = false;
  double height = 0;
  Colour colour = 0;
};

// Heightfield landscape seen at the map's angle: each surface column is walked from front to back and
// every sample paints upwards from its raised position to the highest pixel drawn so far.
void RenderLand(Canvas& out, int left, int top, int mapSize,
                const std::function<Ground(double, double)>& at) {
  for (int lx = 0; lx < out.width; ++lx) {
    int x = left + lx;
    double diff = (x + 0.5 - 992) / 32.0;  // a - b along this column
    int ymin = top + out.height;
    for (int sy = top + out.height + 400; sy >= top - 1; --sy) {
      double sum = (sy + 0.5 - 32) / 16.0;  // a + b of the ground under row sy
      double a = (sum + diff) / 2, b = (sum - diff) / 2;
      Ground g = at(a, b);
      if (!g.drawn) continue;
      int ys = static_cast<int>(std::floor(sy - g.height));
      for (int yy = std::min(ymin - 1, top + out.height - 1); yy >= std::max(ys, top); --yy) {
        if (!NearSquare(x, yy, mapSize, 0.08)) out.At(lx, yy - top) = g.colour;
      }
      ymin = std::min(ymin, ys);
    }
  }
}

// Light from the upper left: slopes that fall towards -x and -y catch the sun.
Colour Lit(Colour base, double slope) {
  return Shade(base, std::clamp(1.0 + slope, 0.55, 1.35));
}

Colour Quantise(Colour c) {
  return Rgb(Red(c) & ~3, Green(c) & ~3, Blue(c) & ~3);
}

double HillHeight(double a, double b, double m, double seedShift) {
  // Distance outside the square in tiles, in the direction away from the town.
  double out = std::max(m - a, m - b);
  if (out <= 0) return 0;
  double rise = std::min(1.0, out / 5.0);
  double n = PeriodicNoise(a * 0.45 + seedShift, b * 0.45, 64, 301) * 0.65 +
             PeriodicNoise(a * 1.1, b * 1.1 + seedShift, 64, 302) * 0.35;
  return rise * rise * (20 + out * 9) * (0.35 + n);
}

Ground GrassLand(double a, double b, double m, double shift, double gentle) {
  Ground g;
  g.drawn = true;
  auto h = [&](double aa, double bb) { return HillHeight(aa, bb, m, shift) * gentle; };
  g.height = h(a, b);
  double slope = (h(a - 0.1, b) - h(a + 0.1, b) + h(a, b - 0.1) - h(a, b + 0.1)) * -0.05;
  double far = std::max(m - a, m - b);
  Colour base = Mix(Rgb(76, 110, 46), Rgb(70, 92, 70), std::clamp(far / 16.0, 0.0, 0.7));
  // Woods in patches on the slopes.
  double wood = PeriodicNoise(a * 0.8, b * 0.8, 64, 303);
  if (far > 1.2 && wood > 0.58) {
    base = Rgb(44, 78, 38);
    if (Hash01(static_cast<int>(a * 24), static_cast<int>(b * 24), 304) < 0.3) base = Rgb(58, 96, 44);
  }
  g.colour = Quantise(Lit(base, slope));
  return g;
}

// ---- The coast of missions 4..6 ------------------------------------------------------------------

constexpr int kCoastSize = 22;
constexpr double kShore = 3.65;   // the sea ends here, a little outside the square's edge
constexpr double kSeaEdge = 1.6;  // every part of the coast between here and the shore is painted

// Sea and beach depend only on x + 2y and on (2y - x) modulo 244, so the strip picture looks the same
// at each of the places it is painted, and overlapping pictures OR identical pixels.
Colour SeaAt(int x, int y) {
  double a = TileA(x, y);
  int along = (((2 * y - x) % 244) + 244) % 244;
  if (a >= kShore) {
    double wet = a - kShore;
    Colour sand = wet < 0.06 ? Rgb(168, 152, 110) : Rgb(196, 178, 128);
    if (Hash01(2 * y + x, along, 401) < 0.08) sand = Rgb(176, 158, 112);
    return sand;
  }
  double depth = kShore - a;
  if (a < kSeaEdge) return 0;
  Colour c = Mix(Rgb(54, 120, 140), Rgb(20, 52, 96), std::clamp(depth / 1.2, 0.0, 1.0));
  // Far out the water darkens into the night beyond the map.
  c = Shade(c, std::clamp((a - kSeaEdge) / 0.9, 0.0, 1.0));
  if (depth < 0.05) c = Rgb(220, 232, 228);  // surf
  int row = (2 * y + x) / 6, col = along / 12;
  double w = Hash01(row, col, 402);
  int phase = (along + row * 7) % 12;
  if (w < 0.22 && phase < 5) c = Lift(c, 34);
  return Quantise(c);
}

Ground CoastLand(double a, double b, int x) {
  const double m = (30 - kCoastSize) / 2.0;
  Ground g;
  if (a < kShore || x < 988) {
    return g;  // the sea is painted flat afterwards
  }
  g = GrassLand(a, b, m, 17.0, 1.0);
  double near = a - kShore;
  if (near < 0.35) g.height *= near / 0.35;
  if (near < 0.3) g.colour = Rgb(196, 178, 128);
  // A river comes down from the hills and reaches the sea by the square's top corner.
  double river = 2.0 + 0.5 * std::sin(a * 0.7) + (a - 4) * 0.12 - 0.0 * b;
  double dist = std::fabs(b - river);
  if (a > 3.5 && b < 4 - 0.2 && dist < 0.22 + (a < 5 ? (5 - a) * 0.08 : 0)) {
    g.height = 0;
    g.colour = dist < 0.08 ? Rgb(70, 130, 160) : Rgb(52, 106, 136);
  } else if (dist < 0.45 && a > 3.5) {
    g.height *= (dist - 0.22) / 0.23 > 0 ? (dist - 0.22) / 0.23 : 0;
  }
  return g;
}

Canvas CoastPiece(int left, int top, int width, int height, bool withLand) {
  Canvas c = MakeCanvas(width, height, 0);
  for (int ly = 0; ly < height; ++ly)
    for (int lx = 0; lx < width; ++lx) {
      int x = left + lx, y = top + ly;
      if (NearSquare(x, y, kCoastSize, 0.08)) continue;
      double a = TileA(x, y);
      if (!withLand && a >= kShore && x >= 988 && TileB(x, y) < 4) continue;
      c.At(lx, ly) = SeaAt(x, y);
    }
  return c;
}

}  // namespace

bool OnSquare(int x, int y, int mapSize) {
  return NearSquare(x, y, mapSize, 0.0);
}

Canvas Hills() {
  const int left = 73, top = 29, mapSize = 18;
  const double m = (30 - mapSize) / 2.0;
  Canvas c = MakeCanvas(1800, 500, 0);
  RenderLand(c, left, top, mapSize, [&](double a, double b) {
    if (a >= m - 0.08 && b >= m - 0.08) return Ground{};
    Ground g = GrassLand(a, b, m, 0.0, 1.0);
    return g;
  });
  return c;
}

Canvas RiverHills() {
  const int left = 983, top = 67;
  Canvas c = MakeCanvas(1000, 460, 0);
  for (int ly = 0; ly < c.height; ++ly)
    for (int lx = 0; lx < c.width; ++lx) {
      int x = left + lx, y = top + ly;
      if (!NearSquare(x, y, kCoastSize, 0.08) && (TileA(x, y) < kShore || x < 988))
        c.At(lx, ly) = SeaAt(x, y);
    }
  RenderLand(c, left, top, kCoastSize, [&](double a, double b) {
    int x = static_cast<int>(std::floor(992 + 32 * (a - b)));
    if (a >= 4 - 0.08 && b >= 4 - 0.08) return Ground{};
    return CoastLand(a, b, x);
  });
  return c;
}

Canvas SeaStrip() {
  return CoastPiece(699, 80, 288, 144, false);
}

Canvas SeaCorner() {
  // Left of x = 983 the corner shows the sea; from there on the river-and-hills picture paints it.
  Canvas c = CoastPiece(821, 19, 288, 144, false);
  for (int y = 0; y < c.height; ++y)
    for (int x = 983 - 821; x < c.width; ++x) c.At(x, y) = 0;
  return c;
}

Canvas SeaPier() {
  const int left = 455, top = 202;
  Canvas c = CoastPiece(left, top, 288, 144, false);
  // The neighbouring strips cover every part of this picture except its lower right corner, so the
  // pier and its boat stand there, where no other picture ORs its sea over them.
  Scene s = MakeScene(288, 144, 992 - left, 32 - top);
  Colour plank = Rgb(132, 96, 58), dark = Rgb(86, 60, 36);
  double b0 = 4.62, b1 = 4.86;
  for (int k = 0; k < 4; ++k) {
    double a = 2.85 + k * 0.22;
    Box(s, a, b0 - 0.02, a + 0.04, b0 + 0.02, -4, 3, MakeMaterial(dark));
    Box(s, a, b1 - 0.02, a + 0.04, b1 + 0.02, -4, 3, MakeMaterial(dark));
  }
  Flat(s, 2.8, b0, 3.85, b1, 3, plank);
  for (int k = 0; k < 10; ++k) {
    double a = 2.8 + k * 0.105;
    Flat(s, a, b0, a + 0.02, b1, 3.2, dark);
  }
  WallV(s, b1, 2.8, 3.85, 1.5, 3, Shade(plank, 0.75));
  // A rowing boat moored beside it.
  Flat(s, 2.95, 5.0, 3.35, 5.17, 1, Rgb(120, 70, 40));
  Flat(s, 3.0, 5.03, 3.3, 5.14, 1.5, Rgb(170, 120, 70));
  for (int y = 0; y < s.canvas.height; ++y)
    for (int x = 0; x < s.canvas.width; ++x) {
      if (!s.canvas.Drawn(x, y)) continue;
      if (x < 166 || y < 83) throw std::runtime_error("pier outside its own corner");
      if (!NearSquare(left + x, top + y, kCoastSize, 0.08)) c.At(x, y) = s.canvas.At(x, y);
    }
  return c;
}

Canvas CastleOverlay() {
  const int left = 508, top = 254;
  std::map<int, Canvas> parts;
  DrawBuildings(parts);
  Canvas c = MakeCanvas(965, 293, 0);
  // The far side of the castle: a wall along x = 8 and y = 8, one tile beyond the square (9..21),
  // with towers at the corners and in the middle of each side, painted back to front.
  for (int y = 8; y <= 22; ++y)
    for (int x = 8; x <= 22; ++x) {
      int picture = 0;
      if (x == 8 && y == 8)
        picture = 61;
      else if ((x == 8 && (y == 15 || y == 22)) || (y == 8 && (x == 15 || x == 22)))
        picture = 61;
      else if (x == 8)
        picture = 60;
      else if (y == 8)
        picture = 59;
      if (picture == 0) continue;
      const Canvas& p = parts.at(picture);
      Stamp(c, p, 32 * (x - y) + 960 - left, 16 * (x + y) - top);
    }
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      if (c.At(x, y) == kEmpty || NearSquare(left + x, top + y, 12, 0.0)) c.At(x, y) = 0;
    }
  return c;
}

}  // namespace forge
