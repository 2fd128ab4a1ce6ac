#pragma once
// Isometric geometry shared by every map picture: the 64 x 32 diamond, tile-space coordinates, and a
// small projection for drawing walls, roofs and boxes standing on tiles.
#include <vector>

#include "canvas.h"

namespace forge {

inline constexpr int kTileW = 64;
inline constexpr int kFlatH = 32;
inline constexpr int kTallH = 64;

// True when pixel (px, py) of a 64 x 32 tile belongs to its diamond. The diamonds of all tiles on the
// map cover every pixel exactly once.
bool InDiamond(int px, int py);

// Tile-space coordinates of a pixel centre: a grows towards +x (down-right on screen), b towards +y
// (down-left); both run 0..1 over the diamond.
struct TilePos {
  double a, b;
};
TilePos TileSpace(int px, int py);

// A drawing in world coordinates: u along +x and v along +y in tiles, z upwards in pixels.
struct Scene {
  Canvas canvas;
  double ox = 0, oy = 0;  // where world (0, 0, 0), the top corner of the first tile, lands
  Point P(double u, double v, double z = 0) const { return {ox + 32 * (u - v), oy + 16 * (u + v) - z}; }
};
Scene MakeScene(int width, int height, double ox, double oy);

struct Material {
  Colour top, lit, shaded;  // upward faces; faces towards +y (lit by the sun); faces towards +x
};
Material MakeMaterial(Colour base);

void Quad(Scene& s, Point a, Point b, Point c, Point d, Colour colour);
// Wall in the plane u = const from v0 to v1 (faces +x, the shaded side).
void WallU(Scene& s, double u, double v0, double v1, double z0, double z1, Colour colour);
// Wall in the plane v = const from u0 to u1 (faces +y, the sunny side).
void WallV(Scene& s, double v, double u0, double u1, double z0, double z1, Colour colour);
// Horizontal rectangle at height z.
void Flat(Scene& s, double u0, double v0, double u1, double v1, double z, Colour colour);
// The three visible faces of a box.
void Box(Scene& s, double u0, double v0, double u1, double v1, double z0, double z1, const Material& m);
// Darkens what is already drawn inside a ground rectangle (a cast shadow).
void GroundShadow(Scene& s, double u0, double v0, double u1, double v1, double factor);

struct RoofStyle {
  Colour sunny, shady, gable;  // slopes facing the sun and away from it, and the end wall
  Colour course;               // lines of tiles or thatch
  double overhang = 0.06;
  int courses = 4;
};
// Gable roof over the rectangle, ridge along u (x) or along v (y).
void RoofAlongU(Scene& s, double u0, double v0, double u1, double v1, double zEave, double zRidge,
                const RoofStyle& r);
void RoofAlongV(Scene& s, double u0, double v0, double u1, double v1, double zEave, double zRidge,
                const RoofStyle& r);
// Four-sided pyramid (tower caps, spires, tents).
void Pyramid(Scene& s, double u0, double v0, double u1, double v1, double zBase, double zApex, Colour sunny,
             Colour shady);
// Small windows and doors on walls.
void WindowV(Scene& s, double v, double u, double z, double w, double h, Colour glass, Colour frame);
void WindowU(Scene& s, double u, double v, double z, double w, double h, Colour glass, Colour frame);

// Darkens the outermost pixels of a drawn layer so shapes read clearly against the ground.
void OutlineLayer(Canvas& layer, double factor);

}  // namespace forge
