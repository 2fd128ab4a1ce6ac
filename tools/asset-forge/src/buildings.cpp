/*
 * Draws the building sprites and stores each per-tile picture in a map under a picture number.
 * Each building starts from a ground scene (grass, paths, paving). Its structure is drawn on a
 * separate layer of the same size. Put outlines that layer and stamps it onto the ground. Yard
 * details such as fences, bushes and barrels are then drawn straight onto the ground over it.
 * SliceFootprint cuts the result into one canvas per tile, using 2 x 2 lots for most buildings and
 * single tiles for the tent, the doctor and the castle pieces. DrawBuildings runs every drawer
 * once, and the picture numbers they write are all distinct.
 */
#include "buildings.h"

#include <string>
#include <vector>

#include "footprint.h"
#include "ground.h"
#include "iso.h"
#include "noise.h"
#include "palette.h"

namespace forge {
namespace {

// A 2 x 2 lot: the origin tile's rectangle at (32, 32) of a 128 x 96 scene.
constexpr int kLotLeft = 32, kLotTop = 32;

// Grass for the four lot tiles. Tile (dx, dy) is placed at left 32 + 32*(dx - dy), top 32 + 16*(dx
// + dy): (1,0) goes at (64, 48), (0,1) at (0, 48) and (1,1) at (32, 64).
Scene Lot() {
  Scene s = MakeScene(128, 96, 64, 32);
  for (int dy = 0; dy < 2; ++dy)
    for (int dx = 0; dx < 2; ++dx)
      GrassDiamond(s.canvas, kLotLeft + 32 * (dx - dy), kLotTop + 16 * (dx + dy), GrassShade::Olive);
  return s;
}

// An empty scene with the same size and origin, so s.P gives the same pixels on both scenes and
// stamping at (0, 0) lines them up.
Scene LayerLike(const Scene& s) {
  return MakeScene(s.canvas.width, s.canvas.height, s.ox, s.oy);
}

// The outline runs on the layer alone, before stamping, so it traces only what was drawn on the
// layer and not the grass beneath. The number is passed straight through to OutlineLayer.
void Put(Scene& ground, Scene& layer, double outline = 0.72) {
  OutlineLayer(layer.canvas, outline);
  Stamp(ground.canvas, layer.canvas, 0, 0);
}

void Store(std::map<int, Canvas>& out, const Scene& s, const std::vector<TileSlot>& slots,
           const std::vector<int>& pictures, const std::string& name) {
  // pictures must hold one number per returned part; pictures[i] receives parts[i], in the order
  // of the slots.
  std::vector<Canvas> parts = SliceFootprint(s.canvas, kLotLeft, kLotTop, slots, name);
  for (std::size_t i = 0; i < parts.size(); ++i) out[pictures[i]] = parts[i];
}

// Each slot is a tile offset plus a flag that SliceFootprint reads. kThreeTall sets the flag on
// every tile except (1,1), kOneTall only on (0,0), and kAllFlat on none.
const std::vector<TileSlot> kThreeTall = {{0, 0, true}, {1, 0, true}, {0, 1, true}, {1, 1, false}};
const std::vector<TileSlot> kOneTall = {{0, 0, true}, {1, 0, false}, {0, 1, false}, {1, 1, false}};
const std::vector<TileSlot> kAllFlat = {{0, 0, false}, {1, 0, false}, {0, 1, false}, {1, 1, false}};

// A trodden path on the ground (drawn before anything stands on it).
void Path(Scene& s, double u0, double v0, double u1, double v1) {
  // Drawn at height 0 in road colour blended a quarter of the way toward the olive grass.
  Flat(s, u0, v0, u1, v1, 0, Mix(kRoad, kOliveGrass, 0.25));
}

// Half-timbered wall facing +y: plaster, a frame of beams and a sill beam at each floor.
void TimberWallV(Scene& s, double v, double u0, double u1, double z0, double z1, Colour plaster, int posts,
                 double floorH) {
  WallV(s, v, u0, u1, z0, z1, plaster);
  Colour beam = kTimber;
  // posts + 1 beams, 0.03 wide, evenly spaced and including both ends. With 4 posts over u 0.85 to
  // 1.8, the step is 0.2375.
  for (int k = 0; k <= posts; ++k) {
    double u = u0 + (u1 - u0) * k / posts;
    WallV(s, v, u - 0.015, u + 0.015, z0, z1, beam);
  }
  // A beam one unit tall centred at every floor height from z0. The +0.1 slack lets floating-point
  // sums still reach z1: z0 = 8, z1 = 24, floorH = 8 gives beams at 8, 16 and 24.
  for (double z = z0; z <= z1 + 0.1; z += floorH) WallV(s, v, u0, u1, z - 0.5, z + 0.5, beam);
}

void TimberWallU(Scene& s, double u, double v0, double v1, double z0, double z1, Colour plaster, int posts,
                 double floorH) {
  WallU(s, u, v0, v1, z0, z1, plaster);
  // The same frame on the face toward +x, with beams at 0.8 shade to match the darker face.
  Colour beam = Shade(kTimber, 0.8);
  for (int k = 0; k <= posts; ++k) {
    double v = v0 + (v1 - v0) * k / posts;
    WallU(s, u, v - 0.015, v + 0.015, z0, z1, beam);
  }
  for (double z = z0; z <= z1 + 0.1; z += floorH) WallU(s, u, v0, v1, z - 0.5, z + 0.5, beam);
}

RoofStyle TileRoof(Colour base) {
  // Derives every roof colour from one base: the base itself, 0.68 and 0.78 shades of it, and a
  // shaded plaster, followed by 0.06 and 4, in the same order as the inline RoofStyle values used
  // elsewhere.
  return {base, Shade(base, 0.68), Shade(kPlaster, 0.8), Shade(base, 0.78), 0.06, 4};
}

void Bush(Scene& s, double u, double v, double r, Colour leaf) {
  // r scales the whole bush; its centre is lifted r*9 off the ground. With r = 0.35 the outer
  // ellipse spans about 7.7 by 4.9 pixels.
  Point p = s.P(u, v, r * 9);
  // Three ellipses go from a dark base to a lifted highlight, each shifted up and left from the
  // one before.
  FillEllipse(s.canvas, p.x, p.y, r * 22, r * 14, Shade(leaf, 0.8));
  FillEllipse(s.canvas, p.x - r * 5, p.y - r * 3, r * 14, r * 9, leaf);
  FillEllipse(s.canvas, p.x - r * 7, p.y - r * 5, r * 6, r * 4, Lift(leaf, 28));
}

void Tree(Scene& s, double u, double v, double height, Colour leaf) {
  Point base = s.P(u, v, 0);
  // The trunk is 2 px wide and rises 45% of height, with the crown centred at 70%. A height of 22
  // gives a 9 px trunk and a crown at 15.4.
  FillRect(s.canvas, static_cast<int>(base.x) - 1, static_cast<int>(base.y - height * 0.45), 2,
           static_cast<int>(height * 0.45), kTimber);
  Point c = s.P(u, v, height * 0.7);
  FillEllipse(s.canvas, c.x, c.y, height * 0.36, height * 0.34, Shade(leaf, 0.78));
  FillEllipse(s.canvas, c.x - 1.5, c.y - 1.5, height * 0.28, height * 0.26, leaf);
  FillEllipse(s.canvas, c.x - 3, c.y - 3, height * 0.12, height * 0.1, Lift(leaf, 30));
}

void Fence(Scene& s, double u0, double v0, double u1, double v1) {
  Colour wood = Rgb(120, 86, 52);
  // The post count comes from the run in u plus v. The fence from (0.3, 1.05) to (0.78, 1.05)
  // gives 4.8 → 4, plus 1 makes 5, and the loop then draws 6 posts.
  int n = static_cast<int>(((u1 - u0) + (v1 - v0)) * 10) + 1;
  for (int k = 0; k <= n; ++k) {
    double t = static_cast<double>(k) / n;
    Point p = s.P(u0 + (u1 - u0) * t, v0 + (v1 - v0) * t, 0);
    FillRect(s.canvas, static_cast<int>(p.x), static_cast<int>(p.y) - 4, 1, 4, wood);
  }
  // One rail at height 3, joining the two end posts.
  Point a = s.P(u0, v0, 3), b = s.P(u1, v1, 3);
  Line(s.canvas, static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x), static_cast<int>(b.y),
       Lift(wood, 20));
}

// A 5 x 5 body with two darker hoops and a lighter rim one row above.
void Barrel(Scene& s, double u, double v) {
  Point p = s.P(u, v, 0);
  FillRect(s.canvas, static_cast<int>(p.x) - 2, static_cast<int>(p.y) - 5, 5, 5, kWood);
  FillRect(s.canvas, static_cast<int>(p.x) - 2, static_cast<int>(p.y) - 4, 5, 1, Shade(kWood, 0.6));
  FillRect(s.canvas, static_cast<int>(p.x) - 2, static_cast<int>(p.y) - 2, 5, 1, Shade(kWood, 0.6));
  FillRect(s.canvas, static_cast<int>(p.x) - 1, static_cast<int>(p.y) - 6, 3, 1, Lift(kWood, 30));
}

// ---- Residences ----------------------------------------------------------------------------------

void DrawTent(std::map<int, Canvas>& out) {
  // A single 64 x 32 tile whose diamond fills the canvas, so it is sliced from (0, 0) with one
  // slot.
  Scene s = MakeScene(64, 32, 32, 0);
  GrassDiamond(s.canvas, 0, 0, GrassShade::Olive);
  FillEllipse(s.canvas, 32, 19, 17, 7, Mix(kOliveGrass, kRoad, 0.45));
  Scene t = LayerLike(s);
  RoofStyle cloth{kCanvasCloth, Shade(kCanvasCloth, 0.7), Rgb(70, 54, 40), Shade(kCanvasCloth, 0.86), 0.0, 3};
  RoofAlongU(t, 0.42, 0.38, 0.88, 0.78, 0, 11, cloth);
  // The open flap on the end facing +x.
  FillPolygon(t.canvas, {t.P(0.88, 0.52, 0), t.P(0.88, 0.64, 0), t.P(0.88, 0.58, 7)}, Rgb(40, 30, 24));
  Put(s, t, 0.75);
  // A fire ring beside the tent.
  Point f = s.P(0.3, 0.88, 0);
  FillEllipse(s.canvas, f.x, f.y, 3.5, 2, Rgb(110, 104, 96));
  FillRect(s.canvas, static_cast<int>(f.x) - 1, static_cast<int>(f.y) - 2, 2, 2, Rgb(238, 150, 50));
  Plot(s.canvas, static_cast<int>(f.x), static_cast<int>(f.y) - 3, Rgb(250, 220, 100));
  std::vector<Canvas> p = SliceFootprint(s.canvas, 0, 0, {{0, 0, false}}, "tent");
  out[4] = p[0];
}

void DrawHouse(std::map<int, Canvas>& out) {
  Scene s = Lot();
  Path(s, 1.0, 1.6, 1.2, 2.0);
  // Kitchen garden behind the cottage.
  for (int k = 0; k < 4; ++k)
    Flat(s, 0.2 + 0.12 * k, 0.35, 0.27 + 0.12 * k, 0.9, 0, k % 2 ? kSoil : Rgb(96, 140, 54));
  Scene b = LayerLike(s);
  // Only the faces at v1 and u1 are drawn. The roof rises from h to h + 12, and the brick box from
  // h + 4 to h + 15 pokes through it as a chimney.
  double u0 = 0.85, u1 = 1.8, v0 = 0.6, v1 = 1.45, h = 12;
  TimberWallV(b, v1, u0, u1, 0, h, kPlaster, 4, 12);
  TimberWallU(b, u1, v0, v1, 0, h, Shade(kPlaster, 0.78), 3, 12);
  WindowV(b, v1, u0 + 0.15, 4, 0.16, 4, kGlass, kTimber);
  WindowV(b, v1, u0 + 0.68, 4, 0.16, 4, kGlass, kTimber);
  WallV(b, v1, u0 + 0.40, u0 + 0.56, 0, 8, kDoor);
  WindowU(b, u1, v0 + 0.34, 4, 0.18, 4, Shade(kGlass, 0.8), kTimber);
  RoofAlongU(b, u0, v0, u1, v1, h, h + 12, TileRoof(kRoofRed));
  Box(b, 1.05, 0.86, 1.18, 0.98, h + 4, h + 15, MakeMaterial(kBrick));
  Put(s, b);
  Fence(s, 0.3, 1.05, 0.78, 1.05);
  Bush(s, 0.35, 1.55, 0.35, kLeaf);
  Store(out, s, kAllFlat, {19, 35, 33, 34}, "house");
}

void DrawApartment(std::map<int, Canvas>& out) {
  Scene s = Lot();
  Path(s, 0.9, 1.4, 1.1, 2.0);
  // A paved yard spanning the middle of the lot, drawn under the building.
  Flat(s, 0.5, 0.5, 1.5, 1.5, 0, Rgb(150, 140, 124));
  Scene b = LayerLike(s);
  double u0 = 0.56, u1 = 1.44, v0 = 0.56, v1 = 1.44, h = 30;
  Colour wall = Rgb(226, 200, 160);
  WallV(b, v1, u0, u1, 0, h, wall);
  WallU(b, u1, v0, v1, 0, h, Shade(wall, 0.76));
  WallV(b, v1, u0, u1, 0, 4, kDarkStone);
  WallU(b, u1, v0, v1, 0, 4, Shade(kDarkStone, 0.8));
  // Floors sit at z 6, 14 and 22. The middle ground-floor window is skipped to leave room for the
  // door at u0 + 0.37 to 0.52.
  for (int floor = 0; floor < 3; ++floor) {
    double z = 6 + floor * 8;
    for (int k = 0; k < 3; ++k) {
      if (floor == 0 && k == 1) continue;
      WindowV(b, v1, u0 + 0.1 + k * 0.27, z, 0.13, 4, floor == 1 && k == 2 ? kLitGlass : kGlass,
              Rgb(250, 246, 236));
      WindowU(b, u1, v0 + 0.1 + k * 0.27, z, 0.13, 4, Shade(kGlass, 0.8), Rgb(200, 196, 186));
    }
    // A band half a unit tall, 6.5 above each floor's sill height.
    WallV(b, v1, u0, u1, z + 6.5, z + 7, Shade(wall, 0.85));
  }
  WallV(b, v1, u0 + 0.37, u0 + 0.52, 0, 8, kDoor);
  RoofStyle slate{kRoofSlate, Shade(kRoofSlate, 0.7), Shade(wall, 0.8), Shade(kRoofSlate, 0.8), 0.05, 4};
  RoofAlongU(b, u0, v0, u1, v1, h, h + 13, slate);
  Box(b, 0.66, 0.82, 0.76, 0.92, h + 3, h + 17, MakeMaterial(kBrick));
  Box(b, 1.22, 0.82, 1.32, 0.92, h + 3, h + 17, MakeMaterial(kBrick));
  Put(s, b);
  // Washing line and a bench in the yard.
  Point l0 = s.P(1.6, 0.5, 6), l1 = s.P(1.6, 1.3, 6);
  Line(s.canvas, static_cast<int>(l0.x), static_cast<int>(l0.y), static_cast<int>(l1.x),
       static_cast<int>(l1.y), Rgb(90, 70, 50));
  const Colour cloth[] = {Rgb(240, 240, 230), Rgb(190, 70, 60), Rgb(80, 110, 170)};
  for (int k = 0; k < 3; ++k) {
    Point p = s.P(1.6, 0.62 + 0.22 * k, 6);
    FillRect(s.canvas, static_cast<int>(p.x) - 1, static_cast<int>(p.y), 3, 4, cloth[k]);
  }
  Bush(s, 0.3, 1.6, 0.35, kLeaf);
  Bush(s, 1.75, 1.75, 0.3, Rgb(70, 124, 50));
  Store(out, s, kOneTall, {3, 5, 6, 7}, "apartment");
}

// ---- Service buildings ---------------------------------------------------------------------------

void Awning(Scene& s, double u0, double v0, double u1, double v1, double z, Colour stripe) {
  // Sloping cloth roof of a stall, striped, front edge lower than the back.
  int n = 6;
  // Six stripes alternate between the stripe colour and off-white; the back edge at v0 sits 5
  // above the front edge at v1.
  for (int k = 0; k < n; ++k) {
    double a = u0 + (u1 - u0) * k / n, b = u0 + (u1 - u0) * (k + 1) / n;
    Colour c = k % 2 ? Rgb(244, 238, 222) : stripe;
    Quad(s, s.P(a, v0, z + 5), s.P(b, v0, z + 5), s.P(b, v1, z), s.P(a, v1, z), c);
  }
  // Scalloped valance on the front.
  for (int k = 0; k < n; ++k) {
    double a = u0 + (u1 - u0) * k / n, b = u0 + (u1 - u0) * (k + 1) / n;
    Colour c = k % 2 ? Rgb(220, 212, 196) : Shade(stripe, 0.8);
    // The valance hangs 2 units below the front edge.
    WallV(s, v1, a, b, z - 2, z, c);
  }
}

void Stall(Scene& s, double u0, double v0, double u1, double v1, Colour stripe, Colour goods) {
  // The counter is inset 0.04 on each side; the goods spots are spread evenly, 0.1 in from each
  // end.
  Box(s, u0 + 0.04, v0 + 0.04, u1 - 0.04, v1 - 0.04, 0, 5, MakeMaterial(kWood));
  // Goods on the counter.
  for (int k = 0; k < 4; ++k) {
    Point p = s.P(u0 + 0.1 + (u1 - u0 - 0.2) * k / 3.0, (v0 + v1) / 2 + 0.05, 6);
    FillRect(s.canvas, static_cast<int>(p.x) - 1, static_cast<int>(p.y) - 1, 3, 2,
             k % 2 ? goods : Lift(goods, 30));
  }
  Point post = s.P(u1 - 0.04, v1 - 0.02, 0);
  FillRect(s.canvas, static_cast<int>(post.x) - 1, static_cast<int>(post.y) - 13, 1, 13, kTimber);
  Point post2 = s.P(u0 + 0.04, v1 - 0.02, 0);
  FillRect(s.canvas, static_cast<int>(post2.x), static_cast<int>(post2.y) - 13, 1, 13, kTimber);
  // The awning overhangs the counter slightly, more at the front (0.05) than the back, and sits at
  // z 12, just under the 13 px posts.
  Awning(s, u0 - 0.03, v0 - 0.03, u1 + 0.03, v1 + 0.05, 12, stripe);
}

void Crate(Scene& s, double u, double v, Colour fruit) {
  Box(s, u, v, u + 0.1, v + 0.1, 0, 4, MakeMaterial(kWood));
  Flat(s, u + 0.015, v + 0.015, u + 0.085, v + 0.085, 4.5, fruit);
}

void DrawMarket(std::map<int, Canvas>& out) {
  Scene s = Lot();
  // A paved market square.
  for (int y = 0; y < s.canvas.height; ++y)
    for (int x = 0; x < s.canvas.width; ++x) {
      if (!s.canvas.Drawn(x, y)) continue;
      LatticeCoord l = Lattice(x, y);
      bool joint = (l.u % 8 == 0) || (l.v % 8 == 0);
      s.canvas.At(x, y) =
          joint ? Rgb(150, 138, 116)
                : Lift(Rgb(188, 176, 150), static_cast<int>(Hash01(l.u / 8, l.v / 8, 7) * 14) - 7);
    }
  Scene b = LayerLike(s);
  // Well in the middle.
  Box(b, 0.9, 0.9, 1.1, 1.1, 0, 5, MakeMaterial(kStone));
  Flat(b, 0.94, 0.94, 1.06, 1.06, 5, Rgb(50, 70, 100));
  Stall(b, 0.25, 0.2, 0.85, 0.6, Rgb(200, 54, 46), Rgb(220, 80, 50));
  Stall(b, 1.15, 0.2, 1.75, 0.6, Rgb(60, 100, 180), Rgb(240, 200, 60));
  Stall(b, 0.25, 1.2, 0.85, 1.6, Rgb(54, 140, 70), Rgb(120, 180, 60));
  Crate(b, 1.3, 1.3, Rgb(220, 60, 50));
  Crate(b, 1.45, 1.35, Rgb(240, 170, 50));
  Crate(b, 1.32, 1.5, Rgb(110, 170, 60));
  Barrel(b, 1.7, 1.2);
  Put(s, b, 0.8);
  // Three stalls, a well and crates stand on the paving.
  Store(out, s, kThreeTall, {8, 9, 10, 11}, "market");
}

void DrawSchool(std::map<int, Canvas>& out) {
  Scene s = Lot();
  // A strip of trodden ground along the +x edge, fenced at u 1.55.
  Flat(s, 1.55, 0.2, 1.95, 1.8, 0, Mix(kRoad, kOliveGrass, 0.3));
  Path(s, 0.9, 1.4, 1.1, 2.0);
  Scene b = LayerLike(s);
  double u0 = 0.3, u1 = 1.5, v0 = 0.35, v1 = 1.35, h = 20;
  Material stone = MakeMaterial(Rgb(190, 180, 160));
  WallV(b, v1, u0, u1, 0, h, stone.lit);
  WallU(b, u1, v0, v1, 0, h, stone.shaded);
  // Stone courses.
  for (double z = 4; z < h; z += 4) {
    WallV(b, v1, u0, u1, z, z + 0.6, Shade(stone.lit, 0.9));
    WallU(b, u1, v0, v1, z, z + 0.6, Shade(stone.shaded, 0.9));
  }
  for (int k = 0; k < 4; ++k) {
    // With k = 2 the window would start at u0 + 0.68, exactly where the door is drawn below.
    if (k == 2) continue;
    WindowV(b, v1, u0 + 0.12 + k * 0.28, 6, 0.13, 9, kGlass, Rgb(240, 236, 226));
  }
  WallV(b, v1, u0 + 0.68, u0 + 0.86, 0, 11, kDoor);
  WallV(b, v1, u0 + 0.66, u0 + 0.88, 11, 12.5, Rgb(240, 236, 226));
  for (int k = 0; k < 3; ++k)
    WindowU(b, u1, v0 + 0.14 + k * 0.28, 6, 0.13, 9, Shade(kGlass, 0.8), Rgb(200, 196, 186));
  RoofStyle slate{
      kRoofSlate, Shade(kRoofSlate, 0.7), Shade(stone.shaded, 0.95), Shade(kRoofSlate, 0.82), 0.06, 4};
  RoofAlongU(b, u0, v0, u1, v1, h, h + 16, slate);
  // Bell turret on the ridge.
  double tu = 0.85, tv = 0.85;
  // The turret box rises from h + 12, so its foot sits inside the roof, which rises to h + 16.
  Box(b, tu - 0.08, tv - 0.08, tu + 0.08, tv + 0.08, h + 12, h + 24, MakeMaterial(Rgb(236, 230, 214)));
  Point bell = b.P(tu + 0.02, tv + 0.08, h + 18);
  FillRect(b.canvas, static_cast<int>(bell.x) - 2, static_cast<int>(bell.y) - 2, 3, 3, Rgb(200, 160, 60));
  Pyramid(b, tu - 0.11, tv - 0.11, tu + 0.11, tv + 0.11, h + 24, h + 33, kRoofSlate, Shade(kRoofSlate, 0.7));
  Put(s, b);
  Fence(s, 1.55, 0.2, 1.55, 1.1);
  Tree(s, 1.8, 0.45, 22, kLeaf);
  Bush(s, 0.35, 1.7, 0.3, kLeaf);
  Store(out, s, kThreeTall, {25, 31, 26, 30}, "school");
}

void DrawTavern(std::map<int, Canvas>& out) {
  Scene s = Lot();
  Path(s, 0.6, 1.4, 1.6, 1.85);
  Scene b = LayerLike(s);
  double u0 = 0.3, u1 = 1.55, v0 = 0.3, v1 = 1.3, h = 24;
  Material base = MakeMaterial(kStone);
  WallV(b, v1, u0, u1, 0, 8, base.lit);
  WallU(b, u1, v0, v1, 0, 8, base.shaded);
  // A stone ground floor up to 8, then timber from 8 to 24 with floors every 8, giving beams at 8,
  // 16 and 24.
  TimberWallV(b, v1, u0, u1, 8, h, Rgb(240, 226, 190), 6, 8);
  TimberWallU(b, u1, v0, v1, 8, h, Shade(Rgb(240, 226, 190), 0.76), 4, 8);
  for (int k = 0; k < 5; ++k) {
    // k = 2 would start a window at u0 + 0.56, inside the door span of u0 + 0.55 to 0.72.
    if (k == 2) continue;
    WindowV(b, v1, u0 + 0.08 + k * 0.24, 2.5, 0.12, 4, kLitGlass, kTimber);
    WindowV(b, v1, u0 + 0.08 + k * 0.24, 12, 0.12, 5, kGlass, kTimber);
  }
  WallV(b, v1, u0 + 0.55, u0 + 0.72, 0, 9, kDoor);
  for (int k = 0; k < 3; ++k) WindowU(b, u1, v0 + 0.14 + k * 0.3, 12, 0.13, 5, Shade(kGlass, 0.8), kTimber);
  RoofStyle thatch{kThatch, Shade(kThatch, 0.7), Shade(Rgb(240, 226, 190), 0.78), Shade(kThatch, 0.8), 0.08,
                   5};
  RoofAlongU(b, u0, v0, u1, v1, h, h + 15, thatch);
  Box(b, 1.2, 0.65, 1.32, 0.77, h + 4, h + 17, MakeMaterial(kBrick));
  // Hanging sign on a bracket.
  Point sb = b.P(u0 + 0.35, v1 + 0.02, 17);
  Line(b.canvas, static_cast<int>(sb.x), static_cast<int>(sb.y), static_cast<int>(sb.x) - 6,
       static_cast<int>(sb.y) + 3, kTimber);
  FillRect(b.canvas, static_cast<int>(sb.x) - 9, static_cast<int>(sb.y) + 3, 6, 5, Rgb(130, 40, 36));
  FillRect(b.canvas, static_cast<int>(sb.x) - 8, static_cast<int>(sb.y) + 4, 4, 3, Rgb(230, 190, 80));
  Put(s, b);
  Barrel(s, 1.65, 0.6);
  Barrel(s, 1.7, 0.75);
  Barrel(s, 1.62, 0.85);
  // Bench and table outside.
  Box(s, 0.85, 1.55, 1.25, 1.65, 0, 4, MakeMaterial(kWood));
  Box(s, 0.85, 1.75, 1.25, 1.8, 0, 2.5, MakeMaterial(Shade(kWood, 0.9)));
  Tree(s, 1.8, 1.55, 20, Rgb(66, 118, 48));
  Store(out, s, kThreeTall, {44, 46, 45, 47}, "tavern");
}

void DrawChurch(std::map<int, Canvas>& out) {
  Scene s = Lot();
  // Two paths lead from the lot's +x edge toward the tower door.
  Path(s, 1.85, 0.75, 2.0, 1.0);
  Path(s, 1.5, 0.8, 1.9, 0.95);
  Scene b = LayerLike(s);
  Material stone = MakeMaterial(Rgb(200, 194, 180));
  // The nave runs along x; its tower stands at the front end, where the spire can rise highest.
  double u0 = 0.25, u1 = 1.4, v0 = 0.5, v1 = 1.25, h = 18;
  WallV(b, v1, u0, u1, 0, h, stone.lit);
  WallU(b, u1, v0, v1, 0, h, stone.shaded);
  for (int k = 0; k < 4; ++k) {
    double u = u0 + 0.12 + k * 0.26;
    WallV(b, v1, u, u + 0.09, 5, 13, Rgb(70, 90, 140));
    Point arch = b.P(u + 0.045, v1, 14);
    FillEllipse(b.canvas, arch.x, arch.y, 1.8, 1.4, Rgb(70, 90, 140));
  }
  RoofAlongU(b, u0, v0, u1, v1, h, h + 15, TileRoof(Rgb(150, 64, 46)));
  // Tower with a clock, belfry openings and a slate spire.
  double t0 = 1.35, t1 = 1.8, w0 = 0.65, w1 = 1.1, th = 30;
  Box(b, t0, w0, t1, w1, 0, th, stone);
  // Courses every 5 up the tower, from 5 up to just below th.
  for (double z = 5; z < th; z += 5) {
    WallV(b, w1, t0, t1, z, z + 0.6, Shade(stone.lit, 0.9));
    WallU(b, t1, w0, w1, z, z + 0.6, Shade(stone.shaded, 0.9));
  }
  // The door sits on the tower's +x face, where the paths arrive.
  WallU(b, t1, 0.8, 0.95, 0, 10, kDoor);
  WindowV(b, w1, t0 + 0.17, 21, 0.1, 6, Rgb(40, 36, 40), stone.top);
  WindowU(b, t1, w0 + 0.17, 21, 0.1, 6, Rgb(30, 28, 30), stone.shaded);
  Point clock = b.P(t1, (w0 + w1) / 2, 14);
  FillEllipse(b.canvas, clock.x, clock.y, 2.6, 2.6, Rgb(240, 236, 220));
  Plot(b.canvas, static_cast<int>(clock.x), static_cast<int>(clock.y) - 1, Rgb(30, 30, 30));
  Plot(b.canvas, static_cast<int>(clock.x), static_cast<int>(clock.y), Rgb(30, 30, 30));
  // The spire's base overhangs the tower by 0.03 on every side; the cross stands at its apex, th +
  // 34.
  Pyramid(b, t0 - 0.03, w0 - 0.03, t1 + 0.03, w1 + 0.03, th, th + 34, Rgb(100, 114, 136), Rgb(62, 72, 88));
  Point cross = b.P((t0 + t1) / 2, (w0 + w1) / 2, th + 34);
  FillRect(b.canvas, static_cast<int>(cross.x), static_cast<int>(cross.y) - 5, 1, 5, Rgb(230, 200, 90));
  FillRect(b.canvas, static_cast<int>(cross.x) - 1, static_cast<int>(cross.y) - 4, 3, 1, Rgb(230, 200, 90));
  Put(s, b);
  // Churchyard.
  for (int k = 0; k < 3; ++k) {
    Point g = s.P(0.3 + k * 0.2, 1.55, 0);
    FillRect(s.canvas, static_cast<int>(g.x) - 1, static_cast<int>(g.y) - 4, 3, 4, Rgb(150, 146, 140));
    Plot(s.canvas, static_cast<int>(g.x), static_cast<int>(g.y) - 5, Rgb(170, 166, 160));
  }
  Tree(s, 1.7, 1.6, 20, Rgb(50, 100, 46));
  Store(out, s, kThreeTall, {14, 32, 18, 15}, "church");
}

void DrawDoctor(std::map<int, Canvas>& out) {
  // A single tile on a 64 x 64 canvas with the ground diamond in the lower half, so the building
  // can rise above it. It is sliced from (0, 32).
  Scene s = MakeScene(64, 64, 32, 32);
  GrassDiamond(s.canvas, 0, 32, GrassShade::Olive);
  // Herb beds in front.
  Flat(s, 0.78, 0.15, 0.95, 0.85, 0, Rgb(110, 84, 52));
  for (int k = 0; k < 4; ++k) {
    Point p = s.P(0.86, 0.25 + k * 0.17, 1);
    FillRect(s.canvas, static_cast<int>(p.x) - 1, static_cast<int>(p.y) - 1, 2, 2,
             k % 2 ? Rgb(150, 110, 190) : Rgb(90, 160, 70));
  }
  Scene b = LayerLike(s);
  double u0 = 0.15, u1 = 0.7, v0 = 0.15, v1 = 0.82, h = 17;
  Colour wall = Rgb(244, 240, 230);
  WallV(b, v1, u0, u1, 0, h, wall);
  WallU(b, u1, v0, v1, 0, h, Shade(wall, 0.76));
  WallV(b, v1, u0, u1, 0, 3, kDarkStone);
  WallU(b, u1, v0, v1, 0, 3, Shade(kDarkStone, 0.8));
  WallV(b, v1, u0 + 0.08, u0 + 0.22, 0, 9, Rgb(50, 90, 70));
  WindowV(b, v1, u0 + 0.34, 6, 0.12, 6, kGlass, Rgb(60, 100, 80));
  WindowU(b, u1, v0 + 0.1, 9, 0.12, 5, Shade(kGlass, 0.8), Rgb(50, 86, 66));
  WindowU(b, u1, v0 + 0.42, 9, 0.12, 5, Shade(kGlass, 0.8), Rgb(50, 86, 66));
  RoofStyle slate{Rgb(70, 110, 100), Rgb(48, 78, 72), Shade(wall, 0.8), Rgb(56, 90, 82), 0.05, 3};
  // This roof runs along v, unlike the lot buildings, which use RoofAlongU.
  RoofAlongV(b, u0, v0, u1, v1, h, h + 14, slate);
  // Sign with a green cross.
  Point sg = b.P(u1 + 0.03, v1 - 0.12, 14);
  FillRect(b.canvas, static_cast<int>(sg.x) - 1, static_cast<int>(sg.y) - 2, 7, 7, Rgb(250, 250, 245));
  FillRect(b.canvas, static_cast<int>(sg.x) + 1, static_cast<int>(sg.y) - 1, 3, 5, Rgb(40, 150, 70));
  FillRect(b.canvas, static_cast<int>(sg.x), static_cast<int>(sg.y), 5, 3, Rgb(40, 150, 70));
  Put(s, b);
  out[12] = SliceFootprint(s.canvas, 0, 32, {{0, 0, true}}, "doctor")[0];
}

// ---- Castle wall pieces (missions 9 and 10) ------------------------------------------------------

void Crenellations(Scene& s, double u0, double v0, double u1, double v1, double z, const Material& m,
                   bool alongU) {
  // Four merlons, each covering 0.15 to 0.65 of its quarter of the span, with gaps between them.
  // For k = 0 that is 0.0375 to 0.1625 of the span; each stands 4 units high.
  int n = 4;
  for (int k = 0; k < n; ++k) {
    double t0 = (k + 0.15) / n, t1 = (k + 0.65) / n;
    if (alongU)
      Box(s, u0 + (u1 - u0) * t0, v0, u0 + (u1 - u0) * t1, v1, z, z + 4, m);
    else
      Box(s, u0, v0 + (v1 - v0) * t0, u1, v0 + (v1 - v0) * t1, z, z + 4, m);
  }
}

Scene WallGround() {
  Scene s = MakeScene(64, 64, 32, 32);
  // Colours only the flat tile's diamond, shifted down 32 rows into the lower half of the 64 x 64
  // canvas; the noise lifts each pixel by its scaled value minus 8.
  for (int y = 0; y < kFlatH; ++y)
    for (int x = 0; x < kTileW; ++x)
      if (InDiamond(x, y)) {
        LatticeCoord l = Lattice(x, y);
        s.canvas.At(x, y + 32) =
            Lift(Rgb(70, 82, 44), static_cast<int>(PeriodicNoise(l.u / 8.0, l.v / 8.0, 8, 90) * 16) - 8);
      }
  return s;
}

void StoneCourses(Scene& s, double u0, double v0, double u1, double v1, double z1, const Material& m) {
  // Courses every 4 units from z 4 up to below z1, on the two visible faces.
  for (double z = 4; z < z1; z += 4) {
    WallV(s, v1, u0, u1, z, z + 0.6, Shade(m.lit, 0.88));
    WallU(s, u1, v0, v1, z, z + 0.6, Shade(m.shaded, 0.88));
  }
}

// A band across the whole tile: from `a0` to `a1` of the other direction, running along x or along y.
struct Band {
  double u0, v0, u1, v1;
};
// alongX spans the full u from 0 to 1 and takes v from a0 to a1; otherwise u and v swap.
Band Across(bool alongX, double a0, double a1) {
  return alongX ? Band{0, a0, 1, a1} : Band{a0, 0, a1, 1};
}

// A straight piece of the castle wall through the middle of the tile, with a parapet on both faces.
Canvas CastleWall(bool alongX, const Material& m, double h, const char* name) {
  Scene s = WallGround();
  Scene b = LayerLike(s);
  // The wall occupies the middle band from 0.32 to 0.68. Its parapets are the outer strips from
  // 0.32 to 0.4 and from 0.6 to 0.68, crenellated along the wall's own direction.
  const Band wall = Across(alongX, 0.32, 0.68);
  Box(b, wall.u0, wall.v0, wall.u1, wall.v1, 0, h, m);
  StoneCourses(b, wall.u0, wall.v0, wall.u1, wall.v1, h, m);
  for (const Band& c : {Across(alongX, 0.32, 0.4), Across(alongX, 0.6, 0.68)})
    Crenellations(b, c.u0, c.v0, c.u1, c.v1, h, m, alongX);
  Put(s, b, 0.85);
  return SliceFootprint(s.canvas, 0, 32, {{0, 0, true}}, name)[0];
}

void DrawCastle(std::map<int, Canvas>& out) {
  Material m = MakeMaterial(Rgb(150, 144, 132));
  const double h = 22;
  // Both straight pieces share one material and height, so they meet the tower's arms at the same
  // height.
  out[59] = CastleWall(true, m, h, "wall along x");
  out[60] = CastleWall(false, m, h, "wall along y");
  {
    Scene s = WallGround();
    Scene b = LayerLike(s);
    // Both arms of the cross are drawn first; the taller square tower from 0.14 to 0.86 then
    // covers where they meet.
    Box(b, 0, 0.32, 1, 0.68, 0, h, m);
    Box(b, 0.32, 0, 0.68, 1, 0, h, m);
    Material t = MakeMaterial(Rgb(158, 150, 136));
    Box(b, 0.14, 0.14, 0.86, 0.86, 0, 32, t);
    StoneCourses(b, 0.14, 0.14, 0.86, 0.86, 32, t);
    WindowV(b, 0.86, 0.44, 18, 0.1, 6, Rgb(30, 28, 30), t.lit);
    WindowU(b, 0.86, 0.44, 18, 0.1, 6, Rgb(30, 28, 30), t.shaded);
    // Crenellations run along the tower's v0 and v1 sides and its u1 side.
    Crenellations(b, 0.14, 0.14, 0.86, 0.22, 32, t, true);
    Crenellations(b, 0.14, 0.78, 0.86, 0.86, 32, t, true);
    Crenellations(b, 0.78, 0.22, 0.86, 0.78, 32, t, false);
    Put(s, b, 0.85);
    out[61] = SliceFootprint(s.canvas, 0, 32, {{0, 0, true}}, "tower")[0];
  }
}

}  // namespace

void DrawBuildings(std::map<int, Canvas>& drawings) {
  // Each drawer builds its own scenes and writes its own picture numbers, so the order of these
  // calls does not change the map they produce.
  DrawTent(drawings);
  DrawHouse(drawings);
  DrawApartment(drawings);
  DrawMarket(drawings);
  DrawSchool(drawings);
  DrawTavern(drawings);
  DrawChurch(drawings);
  DrawDoctor(drawings);
  DrawCastle(drawings);
}

}  // namespace forge
