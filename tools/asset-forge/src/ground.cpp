/*
 * Draws flat 64 × 32 ground tiles, writing only pixels inside the tile diamond. Grass colour comes
 * from GrassAt, driven by Lattice coordinates, periodic noise and per-point hashes. Road reuses
 * GrassAt for its verges, so a road tile's grass matches a plain olive grass tile. Road measures
 * each pixel's tile-space distance to the centre lines of the sides it joins and bands that
 * distance into roadway, kerb, shaded verge and grass. Field uses the same noise and hash sources
 * with per-stage seeds.
 */
#include "ground.h"

#include <algorithm>
#include <cmath>

#include "iso.h"
#include "noise.h"
#include "palette.h"

namespace forge {

Colour GrassAt(GrassShade shade, int x, int y) {
  Colour base = shade == GrassShade::Olive   ? kOliveGrass
                : shade == GrassShade::Green ? kGreenGrass
                                             : kDeepGrass;
  LatticeCoord l = Lattice(x, y);
  // Each shade has its own seed, so the three grasses do not share a pattern.
  int seed = shade == GrassShade::Olive ? 11 : shade == GrassShade::Green ? 12 : 13;
  double n = PeriodicNoise(l.u / 8.0, l.v / 8.0, 8, seed) - 0.5;
  // The noise is centred on zero within ±0.5, so the shade varies by about ±9 per channel.
  Colour c = Lift(base, static_cast<int>(std::lround(n * 18)));
  double h = Hash01(l.u, l.v, seed);
  // Blades: a light tip with a dark root below it.
  LatticeCoord above = Lattice(x, y - 1);
  // About 7% of lattice points hash below 0.07 and are darkened. A pixel whose upper neighbour is
  // such a point is lightened unless it is dark itself.
  if (h < 0.07)
    c = Mix(c, Rgb(30, 60, 20), 0.35);
  else if (Hash01(above.u, above.v, seed) < 0.07)
    c = Lift(c, 20);
  // Rare specks: about 0.4% of olive pixels and 0.3% of green ones.
  if (shade == GrassShade::Olive && h > 0.996) c = Rgb(222, 204, 120);
  if (shade == GrassShade::Green && h > 0.997) c = Rgb(236, 236, 220);
  return c;
}

void GrassDiamond(Canvas& c, int left, int top, GrassShade shade) {
  for (int y = 0; y < kFlatH; ++y)
    for (int x = 0; x < kTileW; ++x)
      if (InDiamond(x, y)) Plot(c, left + x, top + y, GrassAt(shade, x, y));
}

Canvas Grass(GrassShade shade) {
  Canvas c = MakeCanvas(kTileW, kFlatH);
  GrassDiamond(c, 0, 0, shade);
  return c;
}

namespace {

// Distance in tile space from (a, b) to the segment p..q.
double SegmentDistance(double a, double b, double pa, double pb, double qa, double qb) {
  // Projects the point onto the segment. Clamping t to 0..1 makes the distance beyond either end
  // the distance to that endpoint.
  double da = qa - pa, db = qb - pb;
  double t = std::clamp(((a - pa) * da + (b - pb) * db) / (da * da + db * db), 0.0, 1.0);
  double ea = pa + t * da - a, eb = pb + t * db - b;
  return std::sqrt(ea * ea + eb * eb);
}

// The roadway lies towards the back of its tile: a walker's sprite stands with its feet on the middle
// of the road and its head towards the back, and the plain patch that carries it has to stay on the
// roadway everywhere it goes.
constexpr double kHalfWidth = 0.375;
constexpr double kCentre = 0.375;
constexpr double kKerbWidth = 0.06;

struct Joins {
  bool left, right, up, down;  // (x-1, y), (x+1, y), (x, y-1), (x, y+1)
};

// Picture numbers not listed, 37 among those the header names, join all four sides.
Joins JoinsOf(int picture) {
  switch (picture) {
    case 1:
      return {false, false, true, true};
    case 2:
      return {true, true, false, false};
    case 49:
      return {true, false, true, false};
    case 50:
      return {false, true, true, false};
    case 51:
      return {true, false, false, true};
    case 52:
      return {false, true, false, true};
    default:
      return {true, true, true, true};
  }
}

}  // namespace

// A 12 × 17 box slides along the road in steps of two pixels across and one pixel down or up, for
// k from -64 to 64. For picture 2 at k = 0 the box covers x 24..35 and y 2..18.
bool WalkerSweeps(int picture, int px, int py) {
  for (int k = -64; k <= 64; ++k) {
    int bx = picture == 1 ? 20 + 2 * k : 24 + 2 * k;
    int by = picture == 1 ? 6 - k : 2 + k;
    if (px >= bx && px < bx + 12 && py >= by && py < by + 17) return true;
  }
  return false;
}

Canvas Road(int picture) {
  Joins j = JoinsOf(picture);
  Canvas c = MakeCanvas(kTileW, kFlatH);
  const double m = kCentre;
  for (int y = 0; y < kFlatH; ++y)
    for (int x = 0; x < kTileW; ++x) {
      if (!InDiamond(x, y)) continue;
      TilePos t = TileSpace(x, y);
      // Starts far beyond every band, so a pixel with no joined side would be drawn as grass.
      double d = 10;
      // Each segment runs from the tile's centre point (m, m) out to -1 or 2, well past the tile
      // edge, so the road meets its neighbour without a gap.
      if (j.up) d = std::min(d, SegmentDistance(t.a, t.b, m, m, m, -1));
      if (j.down) d = std::min(d, SegmentDistance(t.a, t.b, m, m, m, 2));
      if (j.left) d = std::min(d, SegmentDistance(t.a, t.b, m, m, -1, m));
      if (j.right) d = std::min(d, SegmentDistance(t.a, t.b, m, m, 2, m));
      Colour col;
      // Bands by distance: up to 0.375 is roadway, up to 0.435 is kerb chequered in blocks of 6
      // lattice units, and up to 0.485 is grass darkened to 86%.
      if (d <= kHalfWidth) {
        col = kRoad;
      } else if (d <= kHalfWidth + kKerbWidth) {
        LatticeCoord l = Lattice(x, y);
        col = ((l.u / 6 + l.v / 6) % 2) ? kKerb : kKerbLight;
      } else {
        col = GrassAt(GrassShade::Olive, x, y);
        if (d <= kHalfWidth + kKerbWidth + 0.05) col = Shade(col, 0.86);
      }
      c.At(x, y) = col;
    }
  return c;
}

Canvas Field(int stage) {
  Canvas c = MakeCanvas(kTileW, kFlatH);
  for (int y = 0; y < kFlatH; ++y)
    for (int x = 0; x < kTileW; ++x) {
      if (!InDiamond(x, y)) continue;
      LatticeCoord l = Lattice(x, y);
      // Furrows run along y: a repeats four times per tile, b is free.
      TilePos t = TileSpace(x, y);
      double a = t.a - std::floor(t.a);
      // Position across the furrow: the first half is ridge, the second half is trough.
      double row = a * 8 - std::floor(a * 8);  // 0..1 across one furrow
      bool ridge = row < 0.5;
      // Hash and noise seeds change with the stage, so each stage has its own speckle.
      double h = Hash01(l.u, l.v, 40 + stage);
      double n = PeriodicNoise(l.u / 8.0, l.v / 8.0, 8, 50 + stage) - 0.5;
      Colour col;
      if (stage == 1) {
        col = ridge ? Rgb(142, 102, 62) : Rgb(108, 74, 44);
        if (ridge && h < 0.10) col = Rgb(104, 150, 60);
      } else if (stage == 2) {
        col = ridge ? Rgb(98, 150, 56) : Rgb(112, 80, 48);
        if (ridge && h < 0.25) col = Rgb(128, 176, 70);
        if (!ridge && h < 0.2) col = Rgb(84, 128, 48);
      } else {
        col = ridge ? Rgb(222, 186, 86) : Rgb(186, 146, 62);
        if (h < 0.18) col = Rgb(240, 212, 120);
        if (h > 0.9) col = Rgb(160, 118, 52);
      }
      // Noise within ±0.5 lifts each channel by up to about ±7.
      c.At(x, y) = Lift(col, static_cast<int>(std::lround(n * 14)));
    }
  return c;
}

Canvas PlainDiamond(Colour colour, bool rim) {
  Canvas c = MakeCanvas(kTileW, kFlatH);
  for (int y = 0; y < kFlatH; ++y)
    for (int x = 0; x < kTileW; ++x) {
      if (!InDiamond(x, y)) continue;
      // An edge pixel is one inside the diamond with at least one of its four neighbours outside.
      // With rim set, edge pixels are darkened to 80%.
      bool edge =
          !InDiamond(x, y + 1) || !InDiamond(x + 1, y) || !InDiamond(x - 1, y) || !InDiamond(x, y - 1);
      c.At(x, y) = rim && edge ? Shade(colour, 0.8) : colour;
    }
  return c;
}

}  // namespace forge
