#include "icon.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "iso.h"
#include "noise.h"
#include "palette.h"

namespace forge {
namespace {

constexpr int kSceneSize = 128;
constexpr int kSlabDepth = 12;
constexpr Colour kRim = Rgb(38, 30, 22);

struct LotTile {
  int dx, dy, picture;
  bool tall;
};

// The building on the icon, its four map pictures in the game's slot order.
const std::vector<LotTile> kLot = {{0, 0, 14, true}, {1, 0, 32, true}, {0, 1, 18, true}, {1, 1, 15, false}};

// The 2 x 2 lot painted as the map paints it (flat tiles, then tall ones), the origin tile's 64 x 32
// rectangle at (32, top), on a canvas 128 wide.
Canvas PaintLot(const PictureSet& set, int top, int height) {
  Canvas c = MakeCanvas(kSceneSize, height);
  for (bool tallPass : {false, true})
    for (const LotTile& t : kLot) {
      if (t.tall != tallPass) continue;
      const Canvas& drawing = set.drawings.at(t.picture);
      Stamp(c, drawing, 32 + 32 * (t.dx - t.dy), top + 16 * (t.dx + t.dy) - (t.tall ? 32 : 0));
    }
  return c;
}

// The earth under the lot: its two front faces, the lit one to the left, turf on top, then topsoil
// and a few stones in the darker ground below.
void Slab(Canvas& c, int top) {
  const double l = 0, m = 64, r = kSceneSize, yl = top + 32, ym = top + 64;
  auto face = [&](bool left) {
    Canvas f = MakeCanvas(c.width, c.height);
    std::vector<Point> quad =
        left ? std::vector<Point>{{l, yl}, {m, ym}, {m, ym + kSlabDepth}, {l, yl + kSlabDepth}}
             : std::vector<Point>{{m, ym}, {r, yl}, {r, yl + kSlabDepth}, {m, ym + kSlabDepth}};
    FillPolygon(f, quad, 0);
    double light = left ? 1.0 : 0.74;
    for (int y = 0; y < f.height; ++y)
      for (int x = 0; x < f.width; ++x) {
        if (!f.Drawn(x, y)) continue;
        // Depth below the lot's edge at this column.
        double edge = left ? yl + (x + 0.5 - l) * 0.5 : ym - (x + 0.5 - m) * 0.5;
        double d = y + 0.5 - edge;
        Colour base = d < 2.5 ? Mix(kLeaf, kOliveGrass, 0.3) : d < 6 ? kSoil : Shade(kSoil, 0.8);
        double n = Hash01(x, y, 31);
        if (d >= 2.5 && n < 0.12) base = Lift(base, 16);
        if (d >= 6 && n > 0.95) base = kStone;
        f.At(x, y) = Shade(base, light);
      }
    Stamp(c, f, 0, 0);
  };
  face(true);
  face(false);
}

// Dark pixels around everything drawn, `width` pixels wide, on the canvas's empty pixels.
void Rim(Canvas& c, int width) {
  for (int pass = 0; pass < width; ++pass) {
    Canvas next = c;
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) {
        if (c.Drawn(x, y)) continue;
        const int dx[] = {-1, 1, 0, 0}, dy[] = {0, 0, -1, 1};
        for (int k = 0; k < 4; ++k)
          if (c.Inside(x + dx[k], y + dy[k]) && c.Drawn(x + dx[k], y + dy[k])) next.At(x, y) = kRim;
      }
    c = next;
  }
}

Canvas Repeat(const Canvas& src, int factor) {
  Canvas c = MakeCanvas(src.width * factor, src.height * factor);
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) c.At(x, y) = src.At(x / factor, y / factor);
  return c;
}

// Each target pixel: the coverage-weighted mean of the source pixels under it, drawn when they cover
// at least half of it.
Canvas Reduce(const Canvas& src, int size) {
  Canvas c = MakeCanvas(size, size);
  const double step = static_cast<double>(src.width) / size;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      double y0 = y * step, y1 = (y + 1) * step, x0 = x * step, x1 = (x + 1) * step;
      double r = 0, g = 0, b = 0, covered = 0;
      for (int sy = static_cast<int>(y0); sy < std::min<double>(src.height, std::ceil(y1)); ++sy)
        for (int sx = static_cast<int>(x0); sx < std::min<double>(src.width, std::ceil(x1)); ++sx) {
          double w = (std::min<double>(sx + 1, x1) - std::max<double>(sx, x0)) *
                     (std::min<double>(sy + 1, y1) - std::max<double>(sy, y0));
          if (w <= 0 || !src.Drawn(sx, sy)) continue;
          Colour p = src.At(sx, sy);
          r += w * Red(p);
          g += w * Green(p);
          b += w * Blue(p);
          covered += w;
        }
      if (covered >= 0.5 * step * step)
        c.At(x, y) =
            Rgb(static_cast<int>(std::lround(r / covered)), static_cast<int>(std::lround(g / covered)),
                static_cast<int>(std::lround(b / covered)));
    }
  return c;
}

}  // namespace

Canvas IconScene(const PictureSet& set) {
  // Paint high enough that the tallest picture fits, then centre what was drawn.
  const int top = 64, height = top + 64 + kSlabDepth;
  Canvas drawn = MakeCanvas(kSceneSize, height);
  Slab(drawn, top);
  Stamp(drawn, PaintLot(set, top, height), 0, 0);
  int minY = height, maxY = -1;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < kSceneSize; ++x)
      if (drawn.Drawn(x, y)) {
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
      }
  const int used = maxY - minY + 1;
  if (used > kSceneSize - 4) throw std::runtime_error("icon: the building is too tall for its square");
  Canvas c = MakeCanvas(kSceneSize, kSceneSize);
  Stamp(c, drawn, 0, (kSceneSize - used) / 2 - minY);
  return c;
}

Canvas Icon(const PictureSet& set, int size) {
  Canvas scene = IconScene(set);
  if (size % kSceneSize == 0) {
    Canvas c = scene;
    // The scene fills its width: the rim takes the place of its outermost columns' background.
    Rim(c, 1);
    return Repeat(c, size / kSceneSize);
  }
  if (size > kSceneSize) throw std::runtime_error("icon: sizes above 128 must be multiples of 128");
  Canvas c = Reduce(scene, size);
  Rim(c, 1);
  return c;
}

}  // namespace forge
