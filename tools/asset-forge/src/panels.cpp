/*
 * Draws the interface panels, buttons, list marks and the front-end picture as canvases and
 * gathers them in one map keyed by name. Raised, Sunken and Weave are the shared building blocks.
 * Each panel starts as a canvas filled with one colour and then takes a raised frame, an optional
 * weave, and sunken slots or raised buttons at fixed offsets. Later calls paint over earlier ones
 * wherever they overlap. FrontEnd is the one builder that reads the map pictures, through
 * ComposeTown. DrawPanels calls each builder and stores the result under its name.
 */
#include "panels.h"

#include <cmath>

#include "noise.h"
#include "pixel_font.h"
#include "preview.h"

namespace forge {
namespace {

// Face colour of most panels; Tick, Dot and Lock also use it as their background, so those marks
// blend into the panel they are drawn on.
constexpr Colour kPanelBlue = Rgb(140, 179, 242);
constexpr Colour kButtonBlue = Rgb(203, 221, 241);

// A raised rectangle: light top and left edges, dark bottom and right ones, a soft vertical gradient.
void Raised(Canvas& c, int x, int y, int w, int h, Colour face, int depth = 2) {
  // Row j blends from Lift(face, 14) at the top to Shade(face, 0.93) at the bottom. The max(1, h -
  // 1) stops a one-row rectangle from dividing by zero and gives it t = 0. For h = 37, row 36 gets
  // t = 1.
  for (int j = 0; j < h; ++j)
    FillRect(c, x, y + j, w, 1,
             Mix(Lift(face, 14), Shade(face, 0.93), static_cast<double>(j) / std::max(1, h - 1)));
  // Each ring of the bevel sits one pixel further in, with its lift 12 smaller and its shade
  // factor 0.12 larger, so the outer ring has the most contrast (top lift 40, then 28). The bottom
  // and right edges are drawn after the top and left ones, so the top-right and bottom-left
  // corners end up dark.
  for (int d = 0; d < depth; ++d) {
    FillRect(c, x + d, y + d, w - 2 * d, 1, Lift(face, 40 - 12 * d));
    FillRect(c, x + d, y + d, 1, h - 2 * d, Lift(face, 34 - 12 * d));
    FillRect(c, x + d, y + h - 1 - d, w - 2 * d, 1, Shade(face, 0.62 + 0.12 * d));
    FillRect(c, x + w - 1 - d, y + d, 1, h - 2 * d, Shade(face, 0.66 + 0.12 * d));
  }
}

// A sunken rectangle for text to sit in.
void Sunken(Canvas& c, int x, int y, int w, int h, Colour face) {
  // Sunken is the reverse of Raised: dark top and left edges, light bottom and right ones. Because
  // the light edges are drawn last, the bottom-left and top-right corner pixels end up light.
  FillRect(c, x, y, w, h, face);
  FillRect(c, x, y, w, 1, Shade(face, 0.7));
  FillRect(c, x, y, 1, h, Shade(face, 0.74));
  FillRect(c, x, y + h - 1, w, 1, Lift(face, 36));
  FillRect(c, x + w - 1, y, 1, h, Lift(face, 30));
}

// Faint diagonal weave so large panel areas are not dead flat.
void Weave(Canvas& c, int x, int y, int w, int h, Colour face) {
  // Marks two families of diagonals, one pixel in every six, with 7% white. The + 600 keeps the
  // left operand of % non-negative as long as j exceeds i by at most 600, which holds for every
  // area woven here.
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i)
      if (((i + j) % 6 == 0) || ((i - j + 600) % 6 == 0)) Plot(c, i, j, Mix(face, Rgb(255, 255, 255), 0.07));
}

Canvas TopBar() {
  Canvas c = MakeCanvas(623, 37, kPanelBlue);
  Raised(c, 0, 0, 623, 37, kPanelBlue);
  Weave(c, 3, 3, 617, 31, kPanelBlue);
  // Each pair is {left, width}; all slots are 25 high at y = 6.
  const int slots[][2] = {{8, 145}, {168, 137}, {320, 137}, {472, 145}};
  for (auto& s : slots) Sunken(c, s[0], 6, s[1], 25, Lift(kPanelBlue, 26));
  // Small gold studs between the slots.
  for (int x : {160, 312, 464}) {
    // A 3 x 3 stud centred on x over rows 16..18, with a paler top-left pixel as its highlight.
    FillRect(c, x - 1, 16, 3, 3, Rgb(214, 178, 80));
    Plot(c, x - 1, 16, Rgb(250, 230, 150));
  }
  return c;
}

// Shared by DrawPanels for two entries that differ only in size.
Canvas Button(int w, int h, Colour face) {
  Canvas c = MakeCanvas(w, h, face);
  Raised(c, 0, 0, w, h, face);
  return c;
}

Canvas Logo() {
  Canvas c = MakeCanvas(145, 55, kPanelBlue);
  Raised(c, 0, 0, 145, 55, Rgb(226, 210, 168));
  Sunken(c, 4, 4, 137, 47, Rgb(240, 228, 196));
  // Rooftops and a spire under the name.
  Colour roof = Rgb(176, 74, 48), wall = Rgb(232, 218, 184);
  auto house = [&](int x, int w, int h) {
    FillRect(c, x, 46 - h, w, h, wall);
    // The roof is a triangle that widens by 2 pixels per row, centred on x + w / 2. Its last row
    // lands on the wall's top row and is 2 * (w / 2 + 1) wide. For house(12, 12, 8), the rows run
    // y = 31..38, and the last row spans x = 11..24 over a wall at x = 12..23.
    for (int k = 0; k <= w / 2 + 1; ++k) FillRect(c, x + w / 2 - k, 46 - h - (w / 2 + 1) + k, 2 * k, 1, roof);
    // A 2-pixel-wide door, centred, filling the lower half of the wall.
    FillRect(c, x + w / 2 - 1, 46 - h / 2, 2, h / 2, Rgb(92, 60, 38));
  };
  house(12, 12, 8);
  house(26, 10, 11);
  house(104, 12, 9);
  house(118, 14, 7);
  // Spire: a tower at y = 30..45, then a cone rising from y = 30 to 19. Every third row it narrows
  // by 2 and shifts right by 1, so the widths go 8, 6, 4, 2 and stay centred.
  FillRect(c, 92, 30, 8, 16, Rgb(200, 194, 180));
  for (int k = 0; k < 12; ++k) FillRect(c, 92 + k / 3, 30 - k, 8 - 2 * (k / 3), 1, Rgb(90, 104, 124));
  // A grass strip at y = 46..49, directly under the baseline where every house and the tower end.
  FillRect(c, 5, 46, 135, 4, Rgb(104, 140, 62));
  // A paler copy one pixel right and down is drawn first, so the dark text drawn over it shows a
  // shadow. (145 - width) / 2 centres both copies.
  DrawText(c, (145 - TextWidth("VARNHOLT", 2)) / 2 + 1, 9, "VARNHOLT", 2, Rgb(120, 90, 50));
  DrawText(c, (145 - TextWidth("VARNHOLT", 2)) / 2, 8, "VARNHOLT", 2, Rgb(60, 40, 24));
  return c;
}

Canvas ViewModeBox() {
  Canvas c = MakeCanvas(145, 80, kPanelBlue);
  Raised(c, 0, 0, 145, 80, kPanelBlue);
  Weave(c, 3, 3, 139, 74, kPanelBlue);
  Sunken(c, 6, 4, 133, 24, Lift(kPanelBlue, 20));
  Sunken(c, 6, 30, 133, 21, Lift(kPanelBlue, 34));
  const Colour chips[] = {Rgb(104, 150, 70), Rgb(214, 120, 60),  Rgb(90, 120, 200),
                          Rgb(170, 110, 60), Rgb(200, 194, 180), Rgb(60, 160, 100)};
  for (int i = 0; i < 6; ++i) {
    // Six 23-pixel buttons on a 24-pixel pitch, starting at x = 1, 25 ... 121, with one-pixel
    // gaps; the last one ends at x = 143 inside the 145-wide box.
    Raised(c, 24 * i + 1, 56, 23, 23, kButtonBlue);
    FillRect(c, 24 * i + 4, 75, 17, 2, chips[i]);
  }
  return c;
}

Canvas BuildModeBox() {
  Canvas c = MakeCanvas(145, 258, kPanelBlue);
  Raised(c, 0, 0, 145, 258, kPanelBlue);
  Weave(c, 3, 3, 139, 252, kPanelBlue);
  Raised(c, 8, 4, 57, 19, kButtonBlue);
  Raised(c, 80, 4, 57, 19, kButtonBlue);
  Sunken(c, 8, 30, 129, 27, Lift(kPanelBlue, 20));
  Sunken(c, 8, 58, 129, 36, Lift(kPanelBlue, 34));
  // A dark row over a light row makes a groove that separates the upper controls from the tool
  // buttons below.
  FillRect(c, 10, 97, 125, 1, Shade(kPanelBlue, 0.8));
  FillRect(c, 10, 98, 125, 1, Lift(kPanelBlue, 30));
  // Each triple is {left, top, width}; every tool button is 21 high, and the last one spans nearly
  // the full width.
  const int tools[][3] = {{8, 102, 57},  {77, 103, 65}, {8, 134, 57},  {80, 134, 57}, {9, 166, 57},
                          {80, 166, 57}, {9, 198, 57},  {80, 198, 57}, {8, 229, 129}};
  for (auto& t : tools) Raised(c, t[0], t[1], t[2], 21, kButtonBlue);
  return c;
}

Canvas TileInfo() {
  Canvas c = MakeCanvas(141, 157, kPanelBlue);
  Raised(c, 0, 0, 141, 157, Rgb(192, 192, 255));
  Sunken(c, 5, 5, 131, 147, Rgb(214, 214, 255));
  // Ruled lines every 16 rows from y = 24 to y = 136, eight lines in all, inside the sunken area.
  for (int y = 24; y < 150; y += 16) FillRect(c, 9, y, 123, 1, Rgb(196, 196, 240));
  return c;
}

Canvas FrontEnd(const PictureSet& pictures) {
  Canvas c = MakeCanvas(800, 600, 0);
  // Evening sky over the town, then the town itself drawn from the game's own pictures.
  for (int y = 0; y < 600; ++y) {
    // t = y / 360 is capped at 1, so every row from 360 down takes the lower sky colour.
    double t = y / 360.0;
    Colour sky = Mix(Rgb(46, 70, 128), Rgb(236, 186, 140), std::min(1.0, t));
    FillRect(c, 0, y, 800, 1, sky);
  }
  // Dithered bands soften the gradient.
  for (int y = 0; y < 360; ++y)
    for (int x = (y % 2); x < 800; x += 2)
      if (Hash01(x, y, 77) < 0.2) c.At(x, y) = Mix(c.At(x, y), c.At(x, std::min(599, y + 6)), 0.5);
  // Distant hills.
  for (int x = 0; x < 800; ++x) {
    // Two sums of sines give the ridge heights: the far ridge near 330 ± 34 and the near one near
    // 365 ± 24. Each column is filled to the bottom, and the near ridge is drawn second so it
    // covers the far one.
    int h1 = 330 + static_cast<int>(22 * std::sin(x * 0.011) + 12 * std::sin(x * 0.031 + 1));
    FillRect(c, x, h1, 1, 600 - h1, Rgb(94, 112, 120));
    int h2 = 365 + static_cast<int>(16 * std::sin(x * 0.017 + 2) + 8 * std::sin(x * 0.05));
    FillRect(c, x, h2, 1, 600 - h2, Rgb(70, 96, 66));
  }
  Canvas town = ComposeTown(pictures);
  // Centre the town's middle on the lower part of the picture.
  int ox = (800 - town.width) / 2, oy = 600 - town.height + 70;
  for (int y = 0; y < town.height; ++y)
    for (int x = 0; x < town.width; ++x)
      if (town.Drawn(x, y)) Plot(c, ox + x, oy + y, town.At(x, y));
  return c;
}

// The puzzle list's marks, on the panel's colour: a green tick beside a solved puzzle, a black dot
// beside the others.
Canvas Tick() {
  Canvas c = MakeCanvas(16, 16, kPanelBlue);
  const Colour green = Rgb(20, 150, 40);
  for (int d = 0; d < 3; ++d) {
    // Three passes, each one pixel lower, give a 3-pixel stroke: a short arm from (2, 7) to (6,
    // 11), then a long one up to (13, 2).
    Line(c, 2, 7 + d, 6, 11 + d, green);
    Line(c, 6, 11 + d, 13, 2 + d, green);
  }
  return c;
}

Canvas Dot() {
  Canvas c = MakeCanvas(16, 16, kPanelBlue);
  FillEllipse(c, 8, 8, 3.5, 3.5, Rgb(0, 0, 0));
  return c;
}

// A padlock, for the campaign missions not yet open: a steel shackle over a brass body with a keyhole.
Canvas Lock() {
  Canvas c = MakeCanvas(16, 16, kPanelBlue);
  const Colour steel = Rgb(70, 74, 84), brass = Rgb(196, 150, 40), dark = Rgb(60, 40, 10);
  // A steel disc with a panel-coloured disc inside leaves a ring for the shackle. The body drawn
  // next hides the ring's lower half, and the keyhole is a dot plus a slot.
  FillEllipse(c, 8, 6.5, 4.5, 4.5, steel);
  FillEllipse(c, 8, 6.5, 2.5, 2.5, kPanelBlue);
  FillRect(c, 2, 7, 12, 8, dark);
  FillRect(c, 3, 8, 10, 6, brass);
  FillEllipse(c, 8, 10, 1.5, 1.5, dark);
  FillRect(c, 7, 10, 2, 3, dark);
  return c;
}

}  // namespace

// The keys become the file names. "button" and "entry" are the same Button drawing at different
// sizes.
std::map<std::string, Canvas> DrawPanels(const PictureSet& pictures) {
  std::map<std::string, Canvas> p;
  p["topbar"] = TopBar();
  p["button"] = Button(145, 34, kButtonBlue);
  p["logo"] = Logo();
  p["viewmode"] = ViewModeBox();
  p["buildmode"] = BuildModeBox();
  p["tileinfo"] = TileInfo();
  p["frontend"] = FrontEnd(pictures);
  p["entry"] = Button(155, 33, kButtonBlue);
  p["tick"] = Tick();
  p["dot"] = Dot();
  p["lock"] = Lock();
  return p;
}

}  // namespace forge
