/*
 * Builds two preview pictures from a PictureSet. ComposeTown lays out a fixed 16 x 16 board: a
 * grass patchwork, then roads whose pieces are chosen from their road neighbours, then buildings
 * and farms placed as square blocks. It paints every flat tile before any tall one, using an
 * AND-then-OR masked copy, and records which pixels any tile touched so the rest can be emptied.
 * Place throws when blocks overlap or run off the board, so the layout is checked each time it is
 * built. ContactSheet shows each drawing twice, enlarges the small frames, and packs the large
 * overlays in shelves below the grid.
 */
#include "preview.h"

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "ground.h"
#include "iso.h"
#include "noise.h"
#include "pixel_font.h"

namespace forge {
namespace {

constexpr int kTownSize = 16;

// Indexed [x][y]. Tiles marked tall are painted in the second pass, 32 pixels higher; used is the
// overlap guard and is set only by Place.
struct Board {
  int picture[kTownSize][kTownSize];
  bool tall[kTownSize][kTownSize];
  bool used[kTownSize][kTownSize];
};

// Fills a w x w block. A single picture fills every tile; otherwise tile (dx, dy) takes entry dx +
// 2 * dy, in the order (0,0), (1,0), (0,1), (1,1). For example, Place(b, 8, 4, 2, {8, 9, 10, 11},
// ...) puts picture 10 at (8, 5). Grass never sets used, so blocks overwrite it freely, while
// roads placed first stop any building from landing on them.
void Place(Board& b, int x, int y, int w, const std::vector<int>& pictures, const std::vector<bool>& tall) {
  for (int dy = 0; dy < w; ++dy)
    for (int dx = 0; dx < w; ++dx) {
      if (x + dx >= kTownSize || y + dy >= kTownSize || b.used[x + dx][y + dy])
        throw std::runtime_error("town layout overlaps at " + std::to_string(x + dx) + "," +
                                 std::to_string(y + dy));
      std::size_t i = pictures.size() == 1 ? 0 : static_cast<std::size_t>(dx + dy * 2);
      b.picture[x + dx][y + dy] = pictures[i];
      b.tall[x + dx][y + dy] = tall[i];
      b.used[x + dx][y + dy] = true;
    }
}

// The road piece a tile shows for its road neighbours.
int RoadPiece(bool l, bool r, bool u, bool d) {
  // Three or four neighbours give 37, so every T-junction and crossing shares one piece. Pairs
  // give the corners, and a horizontal neighbour gives 2; anything else, including a tile with
  // only vertical neighbours, gives 1. For example, at (2, 2) the only neighbours are (3, 2) and
  // (2, 3), so r && d gives 52.
  int n = l + r + u + d;
  if (n >= 3) return 37;
  if (l && u) return 49;
  if (r && u) return 50;
  if (l && d) return 51;
  if (r && d) return 52;
  if (l || r) return 2;
  return 1;
}

Board TownLayout() {
  Board b{};
  // Ground: a patchwork of the three grass shades.
  for (int y = 0; y < kTownSize; ++y)
    for (int x = 0; x < kTownSize; ++x) {
      // Hash under 0.5 gives picture 0, under 0.85 gives 28, and otherwise 29.
      double h = Hash01(x, y, 5);
      b.picture[x][y] = h < 0.5 ? 0 : (h < 0.85 ? 28 : 29);
    }
  // A set merges tiles listed by more than one street, such as (7, 6), so each road tile is placed
  // only once.
  std::set<std::pair<int, int>> roads;
  for (int x = 0; x < kTownSize; ++x) roads.insert({x, 6});
  for (int y = 0; y < kTownSize; ++y) roads.insert({7, y});
  for (int y = 6; y <= 11; ++y) roads.insert({12, y});
  for (int x = 7; x <= 12; ++x) roads.insert({x, 11});
  for (int y = 2; y <= 6; ++y) roads.insert({2, y});
  for (int x = 2; x <= 5; ++x) roads.insert({x, 2});
  // The set is complete before the first Place, so is() sees every road tile. A neighbour off the
  // board, such as x - 1 = -1, is simply absent from the set.
  for (auto [x, y] : roads) {
    auto is = [&](int a, int c) { return roads.count({a, c}) > 0; };
    Place(b, x, y, 1, {RoadPiece(is(x - 1, y), is(x + 1, y), is(x, y - 1), is(x, y + 1))}, {false});
  }
  // These follow Place's dx + 2 * dy order: threeTall leaves only the (1, 1) tile flat, and
  // oneTall makes only (0, 0) tall.
  const std::vector<bool> threeTall = {true, true, true, false};
  const std::vector<bool> oneTall = {true, false, false, false};
  const std::vector<bool> flat = {false, false, false, false};
  // Residences of each level.
  Place(b, 3, 3, 2, {4, 4, 4, 4}, flat);
  Place(b, 5, 4, 2, {19, 35, 33, 34}, flat);
  Place(b, 3, 0, 2, {19, 35, 33, 34}, flat);
  Place(b, 0, 4, 2, {4, 4, 4, 4}, flat);
  Place(b, 5, 7, 2, {3, 5, 6, 7}, oneTall);
  Place(b, 3, 7, 2, {19, 35, 33, 34}, flat);
  Place(b, 1, 7, 2, {4, 4, 4, 4}, flat);
  // Service buildings along the main streets.
  Place(b, 8, 4, 2, {8, 9, 10, 11}, threeTall);
  Place(b, 10, 4, 2, {14, 32, 18, 15}, threeTall);
  Place(b, 13, 4, 2, {25, 31, 26, 30}, threeTall);
  Place(b, 8, 7, 2, {44, 46, 45, 47}, threeTall);
  Place(b, 10, 7, 1, {12}, {true});
  Place(b, 8, 1, 2, {3, 5, 6, 7}, oneTall);
  Place(b, 10, 1, 2, {19, 35, 33, 34}, flat);
  // Farms in three crop stages.
  Place(b, 13, 7, 3, {55}, {false});
  Place(b, 8, 12, 3, {54}, {false});
  Place(b, 3, 12, 3, {13}, {false});
  Place(b, 13, 12, 3, {55}, {false});
  return b;
}

// Each pixel becomes (background AND tile) OR mask. A white tile pixel keeps the background, and a
// black one clears it for the mask's colour. Any tile pixel that is not white marks the
// destination as covered. Pixels outside dst are skipped.
void MaskedCopy(Canvas& dst, std::vector<bool>& covered, int left, int top, const Canvas& tile,
                const Canvas& mask) {
  for (int y = 0; y < tile.height; ++y)
    for (int x = 0; x < tile.width; ++x) {
      int dx = left + x, dy = top + y;
      if (!dst.Inside(dx, dy)) continue;
      dst.At(dx, dy) = (dst.At(dx, dy) & tile.At(x, y)) | mask.At(x, y);
      if (tile.At(x, y) != 0xFFFFFFu) covered[static_cast<std::size_t>(dy) * dst.width + dx] = true;
    }
}

Canvas Cell(const Canvas& src, Colour bg, int w, int h, const std::string& label) {
  Canvas c = MakeCanvas(w, h, bg);
  // The picture is centred horizontally 4 pixels from the top, and the label sits 9 pixels above
  // the bottom: white on black cells, black otherwise.
  int ox = (w - src.width) / 2, oy = 4;
  for (int y = 0; y < src.height; ++y)
    for (int x = 0; x < src.width; ++x) Plot(c, ox + x, oy + y, src.At(x, y));
  DrawText(c, 3, h - 9, label, 1, bg == 0 ? Rgb(255, 255, 255) : 0);
  return c;
}

// What a tile pair paints over a background: (bg AND tile) OR mask.
Canvas Painted(const Canvas& tile, const Canvas& mask, Colour bg, bool grass) {
  Canvas c = MakeCanvas(tile.width, tile.height, bg);
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      // With grass set, the green grass texture shows through in place of bg.
      Colour under = grass ? GrassAt(GrassShade::Green, x, y) : bg;
      c.At(x, y) = (under & tile.At(x, y)) | mask.At(x, y);
    }
  return c;
}

Canvas Shrink(const Canvas& src, int factor) {
  // Nearest sampling that keeps every factor-th pixel and drops the remainder. For example, the
  // 1800 x 500 hills shrunk by 3 become 600 x 166.
  Canvas c = MakeCanvas(src.width / factor, src.height / factor, 0);
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) c.At(x, y) = src.At(x * factor, y * factor);
  return c;
}

}  // namespace

Canvas ComposeTown(const PictureSet& set) {
  Board b = TownLayout();
  // The board is 64 * 16 = 1024 wide. The height adds 32 rows because tall tiles are drawn 32
  // higher. left(x, y) runs from 0 at (0, 15) to 960 at (15, 0).
  int width = 64 * kTownSize, height = 32 * kTownSize + 32;
  Canvas c = MakeCanvas(width, height, 0);
  std::vector<bool> covered(static_cast<std::size_t>(width) * height, false);
  auto left = [&](int x, int y) { return 32 * (x - y) + 32 * (kTownSize - 1); };
  // All flat tiles go first, so every tall tile is painted over the flat ground around it. Within
  // each pass, rows of y are outer and x is inner.
  for (int y = 0; y < kTownSize; ++y)
    for (int x = 0; x < kTownSize; ++x)
      if (!b.tall[x][y])
        MaskedCopy(c, covered, left(x, y), 16 * (x + y) + 32, set.tile.at(b.picture[x][y]),
                   set.mask.at(b.picture[x][y]));
  for (int y = 0; y < kTownSize; ++y)
    for (int x = 0; x < kTownSize; ++x)
      if (b.tall[x][y])
        MaskedCopy(c, covered, left(x, y), 16 * (x + y), set.tile.at(b.picture[x][y]),
                   set.mask.at(b.picture[x][y]));
  // Pixels no tile reached become kEmpty, which lets FrontEnd skip them and keep its own sky
  // there.
  for (std::size_t i = 0; i < covered.size(); ++i)
    if (!covered[i]) c.pixels[i] = kEmpty;
  return c;
}

Canvas ContactSheet(const PictureSet& set) {
  const int cw = 76, ch = 84, perRow = 12;
  std::vector<Canvas> cells;
  // std::map yields the drawings in ascending number, and each one gets a grass cell followed by a
  // black cell.
  for (auto& [n, drawing] : set.drawings) {
    (void)drawing;
    std::string label = std::to_string(n);
    cells.push_back(Cell(Painted(set.tile.at(n), set.mask.at(n), 0, true), Rgb(92, 144, 58), cw, ch, label));
    cells.push_back(Cell(Painted(set.tile.at(n), set.mask.at(n), 0, false), 0, cw, ch, label));
  }
  for (int n : {21, 22, 23, 24, 36, 38, 39, 40, 41, 42, 43, 56, 57}) {
    Canvas big = MakeCanvas(36, 51);
    // A 3x nearest-neighbour enlargement that reads the top-left 12 x 17 pixels of each frame.
    for (int y = 0; y < 51; ++y)
      for (int x = 0; x < 36; ++x) big.At(x, y) = set.tile.at(n).At(x / 3, y / 3);
    cells.push_back(Cell(big, Rgb(92, 144, 58), cw, ch, std::to_string(n)));
  }
  // Rounds up, so a partial last row still gets its full cell height.
  int rows = (static_cast<int>(cells.size()) + perRow - 1) / perRow;
  std::vector<Canvas> overlays = {Shrink(set.mask.at(48), 3),
                                  Shrink(set.tile.at(48), 2),
                                  set.tile.at(53),
                                  set.mask.at(53),
                                  set.mask.at(22),
                                  Shrink(set.tile.at(62), 2)};
  // Measures the overlay shelves with the same wrap rule and 4-pixel gaps as the stamping loop
  // below, so the sheet ends up tall enough. For example, the 600-wide shrunk hills plus their gap
  // leave no room for the 500-wide river hills in 912 pixels, so those start a new shelf.
  int overlayH = 0, rowW = 0, rowH = 0;
  for (const Canvas& o : overlays) {
    if (rowW + o.width > cw * perRow) {
      overlayH += rowH + 4;
      rowW = 0;
      rowH = 0;
    }
    rowW += o.width + 4;
    rowH = std::max(rowH, o.height);
  }
  // The last shelf's height is added here, because the loop only adds a shelf's height when the
  // next overlay wraps.
  overlayH += rowH + 4;
  Canvas sheet = MakeCanvas(cw * perRow, rows * ch + overlayH, Rgb(60, 60, 70));
  for (std::size_t i = 0; i < cells.size(); ++i)
    Stamp(sheet, cells[i], static_cast<int>(i % perRow) * cw, static_cast<int>(i / perRow) * ch);
  int x = 0, y = rows * ch;
  rowH = 0;
  for (const Canvas& o : overlays) {
    if (x + o.width > sheet.width) {
      y += rowH + 4;
      x = 0;
      rowH = 0;
    }
    Stamp(sheet, o, x, y);
    x += o.width + 4;
    rowH = std::max(rowH, o.height);
  }
  return sheet;
}

}  // namespace forge
