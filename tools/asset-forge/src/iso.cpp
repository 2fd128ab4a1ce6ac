/*
 * Projects world points through Scene::P and fills the resulting polygons on the scene's canvas,
 * building walls, flats, boxes, roofs, pyramids and windows out of quads and triangles. Each later
 * fill paints over earlier ones, so every primitive draws its own faces far to near, and callers
 * draw whole objects back to front. GroundShadow and OutlineLayer only recolour pixels already
 * drawn.
 */
#include "iso.h"

#include <cmath>

namespace forge {

// The diamond's edges are lines of constant 2y + x and 2y - x. The centre pixel (32, 16) gives s =
// 64 and d = 0, which is inside; (0, 16) gives d = 32, just outside the left corner.
bool InDiamond(int px, int py) {
  int s = 2 * py + px, d = 2 * py - px;
  return px >= 0 && px < kTileW && s >= 31 && s <= 94 && d >= -32 && d <= 31;
}

// Uses the pixel centre (px + 0.5, py + 0.5), so both a and b are 0 at the top corner (32, 0). For
// example, pixel (31, 15) gives a = 30.5 / 64 and b = 31.5 / 64.
TilePos TileSpace(int px, int py) {
  return {(2.0 * py + px - 30.5) / 64.0, (2.0 * py - px + 32.5) / 64.0};
}

Scene MakeScene(int width, int height, double ox, double oy) {
  Scene s;
  s.canvas = MakeCanvas(width, height);
  s.ox = ox;
  s.oy = oy;
  return s;
}

Material MakeMaterial(Colour base) {
  return {Lift(base, 18), base, Shade(base, 0.72)};
}

void Quad(Scene& s, Point a, Point b, Point c, Point d, Colour colour) {
  FillPolygon(s.canvas, {a, b, c, d}, colour);
}

void WallU(Scene& s, double u, double v0, double v1, double z0, double z1, Colour colour) {
  Quad(s, s.P(u, v0, z0), s.P(u, v1, z0), s.P(u, v1, z1), s.P(u, v0, z1), colour);
}

void WallV(Scene& s, double v, double u0, double u1, double z0, double z1, Colour colour) {
  Quad(s, s.P(u0, v, z0), s.P(u1, v, z0), s.P(u1, v, z1), s.P(u0, v, z1), colour);
}

void Flat(Scene& s, double u0, double v0, double u1, double v1, double z, Colour colour) {
  Quad(s, s.P(u0, v0, z), s.P(u1, v0, z), s.P(u1, v1, z), s.P(u0, v1, z), colour);
}

// Only the v1 and u1 walls and the top can face the viewer, so the u0 and v0 walls are never
// drawn. The top goes last so that its edges lie over the walls' upper edges.
void Box(Scene& s, double u0, double v0, double u1, double v1, double z0, double z1, const Material& m) {
  WallV(s, v1, u0, u1, z0, z1, m.lit);
  WallU(s, u1, v0, v1, z0, z1, m.shaded);
  Flat(s, u0, v0, u1, v1, z1, m.top);
}

// The mask is a fresh canvas on which the ground rectangle at z = 0 is filled. Only pixels that
// are both inside it and already drawn in the scene are shaded, so the shadow never paints new
// pixels.
void GroundShadow(Scene& s, double u0, double v0, double u1, double v1, double factor) {
  Canvas mask = MakeCanvas(s.canvas.width, s.canvas.height);
  FillPolygon(mask, {s.P(u0, v0), s.P(u1, v0), s.P(u1, v1), s.P(u0, v1)}, 0);
  for (int y = 0; y < mask.height; ++y)
    for (int x = 0; x < mask.width; ++x)
      if (mask.Drawn(x, y) && s.canvas.Drawn(x, y)) s.canvas.At(x, y) = Shade(s.canvas.At(x, y), factor);
}

void RoofAlongU(Scene& s, double u0, double v0, double u1, double v1, double zEave, double zRidge,
                const RoofStyle& r) {
  // The eaves are pushed out by the overhang on all four sides, but vm, the ridge line, stays at
  // the middle of the original v range.
  double o = r.overhang, vm = (v0 + v1) / 2;
  u0 -= o;
  u1 += o;
  v0 -= o;
  v1 += o;
  // Back slope first: at low pitches part of it shows above the ridge.
  Quad(s, s.P(u0, v0, zEave), s.P(u1, v0, zEave), s.P(u1, vm, zRidge), s.P(u0, vm, zRidge), r.shady);
  // The gable stands in the original end wall plane u1 - o and spans the original v0..v1.
  FillPolygon(s.canvas, {s.P(u1 - o, v0 + o, zEave), s.P(u1 - o, v1 - o, zEave), s.P(u1 - o, vm, zRidge)},
              r.gable);
  Quad(s, s.P(u0, v1, zEave), s.P(u1, v1, zEave), s.P(u1, vm, zRidge), s.P(u0, vm, zRidge), r.sunny);
  // Course lines cross the sunny slope at k / courses of the way from eave to ridge. With the
  // default 4 that gives three lines, at 0.25, 0.5 and 0.75; with 1 course there are none.
  for (int k = 1; k < r.courses; ++k) {
    double t = static_cast<double>(k) / r.courses;
    Point a = s.P(u0, v1 + (vm - v1) * t, zEave + (zRidge - zEave) * t);
    Point b = s.P(u1, v1 + (vm - v1) * t, zEave + (zRidge - zEave) * t);
    Line(s.canvas, static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x) - 1,
         static_cast<int>(b.y), r.course);
  }
  // Edge of the gable end and the ridge, one pixel lighter.
  Point ra = s.P(u0, vm, zRidge), rb = s.P(u1, vm, zRidge);
  Line(s.canvas, static_cast<int>(ra.x), static_cast<int>(ra.y), static_cast<int>(rb.x) - 1,
       static_cast<int>(rb.y), Lift(r.sunny, 28));
}

void RoofAlongV(Scene& s, double u0, double v0, double u1, double v1, double zEave, double zRidge,
                const RoofStyle& r) {
  // This mirrors RoofAlongU with the ridge at um along v. The u0 slope is sunny and drawn first,
  // the gable stands in the original v1 plane, and the shady u1 slope comes last and carries the
  // course lines.
  double o = r.overhang, um = (u0 + u1) / 2;
  u0 -= o;
  u1 += o;
  v0 -= o;
  v1 += o;
  Quad(s, s.P(u0, v0, zEave), s.P(u0, v1, zEave), s.P(um, v1, zRidge), s.P(um, v0, zRidge), r.sunny);
  FillPolygon(s.canvas, {s.P(u0 + o, v1 - o, zEave), s.P(u1 - o, v1 - o, zEave), s.P(um, v1 - o, zRidge)},
              r.gable);
  Quad(s, s.P(u1, v0, zEave), s.P(u1, v1, zEave), s.P(um, v1, zRidge), s.P(um, v0, zRidge), r.shady);
  for (int k = 1; k < r.courses; ++k) {
    double t = static_cast<double>(k) / r.courses;
    Point a = s.P(u1 + (um - u1) * t, v0, zEave + (zRidge - zEave) * t);
    Point b = s.P(u1 + (um - u1) * t, v1, zEave + (zRidge - zEave) * t);
    Line(s.canvas, static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x),
         static_cast<int>(b.y) - 1, r.course);
  }
  Point ra = s.P(um, v0, zRidge), rb = s.P(um, v1, zRidge);
  Line(s.canvas, static_cast<int>(ra.x), static_cast<int>(ra.y), static_cast<int>(rb.x),
       static_cast<int>(rb.y) - 1, Lift(r.sunny, 24));
}

void Pyramid(Scene& s, double u0, double v0, double u1, double v1, double zBase, double zApex, Colour sunny,
             Colour shady) {
  Point apex = s.P((u0 + u1) / 2, (v0 + v1) / 2, zApex);
  Point a = s.P(u0, v0, zBase), b = s.P(u1, v0, zBase), c = s.P(u1, v1, zBase), d = s.P(u0, v1, zBase);
  FillPolygon(s.canvas, {a, b, apex}, Shade(shady, 0.9));
  FillPolygon(s.canvas, {d, a, apex}, Lift(sunny, 10));
  FillPolygon(s.canvas, {c, d, apex}, sunny);
  FillPolygon(s.canvas, {b, c, apex}, shady);
}

// The frame is the same wall widened by 0.02 tile (about 0.64 screen pixels) along u and by one
// pixel at both ends in z. The glass drawn over it leaves only the frame's rim showing.
void WindowV(Scene& s, double v, double u, double z, double w, double h, Colour glass, Colour frame) {
  WallV(s, v, u - 0.02, u + w + 0.02, z - 1, z + h + 1, frame);
  WallV(s, v, u, u + w, z, z + h, glass);
}

void WindowU(Scene& s, double u, double v, double z, double w, double h, Colour glass, Colour frame) {
  WallU(s, u, v - 0.02, v + w + 0.02, z - 1, z + h + 1, frame);
  WallU(s, u, v, v + w, z, z + h, glass);
}

// Edges are tested on the unchanged layer and results are written to a copy. A pixel is an edge
// when any of its four neighbours is off the canvas or undrawn, so a shape one pixel wide is
// darkened entirely.
void OutlineLayer(Canvas& layer, double factor) {
  Canvas out = layer;
  for (int y = 0; y < layer.height; ++y)
    for (int x = 0; x < layer.width; ++x) {
      if (!layer.Drawn(x, y)) continue;
      bool edge = false;
      const int dx[] = {-1, 1, 0, 0}, dy[] = {0, 0, -1, 1};
      for (int k = 0; k < 4; ++k) {
        int nx = x + dx[k], ny = y + dy[k];
        if (!layer.Inside(nx, ny) || !layer.Drawn(nx, ny)) edge = true;
      }
      if (edge) out.At(x, y) = Shade(layer.At(x, y), factor);
    }
  layer = out;
}

}  // namespace forge
