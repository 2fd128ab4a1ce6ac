#include "construction/road_pieces.h"

#include "construction/tile_writes.h"

namespace construction {

namespace {

void SetFlagged(core::GameState& s, int x, int y, int picture) {
  SetPicture(s, x, y, picture);
  s.redrawFlag(x, y) = 1;
}

}  // namespace

void ChooseRoadPieces(core::GameState& s, int x, int y) {
  auto road = [&s, x, y](int dx, int dy) { return IsRoad(s, x + dx, y + dy); };
  const bool l = road(-1, 0), r = road(1, 0), u = road(0, -1), d = road(0, 1);
  if (!l && !r && !u && !d) return;  // a lone road keeps the straight piece it was given

  // The rules run in this order and later ones overwrite earlier ones; the order is what makes the
  // outcome right for every shape, so it is kept as one flat list.
  auto self = [&s, x, y](int picture) { SetPicture(s, x, y, picture); };
  auto left = [&s, x, y](int picture) { SetFlagged(s, x - 1, y, picture); };
  auto right = [&s, x, y](int picture) { SetFlagged(s, x + 1, y, picture); };
  auto up = [&s, x, y](int picture) { SetFlagged(s, x, y - 1, picture); };
  auto down = [&s, x, y](int picture) { SetFlagged(s, x, y + 1, picture); };

  // 1-4: straight through the new tile; these do not flag the neighbour.
  if (u) {
    self(1);
    SetPicture(s, x, y - 1, 1);
  }
  if (d) {
    self(1);
    SetPicture(s, x, y + 1, 1);
  }
  if (l) {
    self(2);
    SetPicture(s, x - 1, y, 2);
  }
  if (r) {
    self(2);
    SetPicture(s, x + 1, y, 2);
  }
  // 5-6: a side neighbour with no other road of its own becomes straight along x.
  if (r && !road(1, -1) && !road(1, 1) && !road(2, 0)) right(2);
  if (l && !road(-1, -1) && !road(-1, 1) && !road(-2, 0)) left(2);
  // 7-14: a neighbour that already had one other road turns into a corner.
  if (l && road(-1, -1) && !road(-1, 1)) left(50);
  if (l && road(-1, 1) && !road(-1, -1)) left(52);
  if (u && road(-1, -1) && !road(1, -1)) up(51);
  if (u && road(1, -1) && !road(-1, -1)) up(52);
  if (r && road(1, -1) && !road(1, 1)) right(49);
  if (r && road(1, 1) && !road(1, -1)) right(51);
  if (d && road(-1, 1) && !road(1, 1)) down(49);
  if (d && road(1, 1) && !road(-1, 1)) down(50);
  // 15-18: a neighbour on a line that the new tile branches off becomes a junction.
  if (l && road(-1, -1) && road(-2, 0)) left(37);
  if (l && road(-1, 1) && road(-2, 0)) left(37);
  if (u && road(-1, -1) && road(0, -2)) up(37);
  if (u && road(1, -1) && road(0, -2)) up(37);
  if (r && road(1, -1) && road(2, 0)) right(37);
  if (r && road(1, 1) && road(2, 0)) right(37);
  if (d && road(-1, 1) && road(0, 2)) down(37);
  if (d && road(1, 1) && road(0, 2)) down(37);
  // 19-22: the new tile itself is a corner.
  if (l && u) self(49);
  if (l && d) self(51);
  if (r && u) self(50);
  if (r && d) self(52);
  // 23-26: a neighbour joined from both sides across the new tile's line becomes a junction.
  if (r && road(1, -1) && road(1, 1)) right(37);
  if (u && road(1, -1) && road(-1, -1)) up(37);
  if (d && road(1, 1) && road(-1, 1)) down(37);
  if (l && road(-1, -1) && road(-1, 1)) left(37);
  // 27: three or four roads meet at the new tile.
  s.roadNeighbours = int{l} + int{r} + int{u} + int{d};
  if (s.roadNeighbours > 2) {
    self(37);
    s.roadNeighbours = 0;
  }
}

void RepairRoadPieces(core::GameState& s, int x, int y) {
  auto road = [&s, x, y](int dx, int dy) { return IsRoad(s, x + dx, y + dy); };
  if (road(-1, 0) && road(-1, 1) && road(-1, -1) && !road(-2, 0)) SetPicture(s, x - 1, y, 1);
  if (road(0, -1) && road(-1, -1) && road(1, -1) && !road(0, -2)) SetPicture(s, x, y - 1, 2);
  if (road(1, 0) && road(1, -1) && road(1, 1) && !road(2, 0)) SetPicture(s, x + 1, y, 1);
  if (road(0, 1) && road(1, 1) && road(-1, 1) && !road(0, 2)) SetPicture(s, x, y + 1, 2);
}

}  // namespace construction
