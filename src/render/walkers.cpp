#include "render/walkers.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/int_math.h"
#include "render/passes.h"
#include "render/walker_removal.h"

namespace render {

namespace {

constexpr int kSlots = 10;
constexpr int kSpriteWidth = 12, kSpriteHeight = 17;
constexpr int kWorkingPicture = 21;
constexpr int kPatchAlongY = 56, kPatchAlongX = 57;
constexpr int kRoadAlongY = 1, kRoadAlongX = 2;

// Picture of each walker frame 0..3, by direction: 0 towards -y, 1 towards +y, 2 towards +x, 3 towards -x.
constexpr std::array<std::array<int, 4>, 4> kFrames{{
    {22, 23, 22, 24},
    {39, 38, 39, 38},
    {40, 41, 36, 41},
    {43, 42, 43, 42},
}};

struct Offset {
  int dx, dy;
};

// Per direction: the tile ahead, and the pixel step of one tick (2 across, 1 up or down).
constexpr std::array<Offset, 4> kAhead{{{0, -1}, {0, 1}, {1, 0}, {-1, 0}}};
constexpr std::array<Offset, 4> kPixelStep{{{2, -1}, {-2, 1}, {2, 1}, {-2, -1}}};

// The tiles whose tall pictures may cover a walker, relative to its current tile, and the first x and
// y of the tall tiles to repaint when one of them is tall.
struct InFront {
  int xFrom, yFrom;
  int triggerCount;
  std::array<Offset, 4> triggers;
};

// While a walker is drawn, by direction.
constexpr std::array<InFront, 4> kInFrontOfSprite{{
    {0, 0, 3, {{{1, 1}, {0, 1}, {1, 0}}}},
    {0, 0, 3, {{{1, 1}, {0, 1}, {1, 2}}}},
    {-1, 0, 4, {{{1, 0}, {2, 1}, {0, 1}, {1, 1}}}},
    {-1, 0, 2, {{{0, 1}, {1, 1}}}},
}};
// When a walker is erased: the patch reaches a little further back along its road.
constexpr InFront kInFrontOfPatchAlongY{0, -1, 4, {{{0, 1}, {1, -1}, {1, 1}, {1, 0}}}};
constexpr InFront kInFrontOfPatchAlongX{-1, 0, 3, {{{1, 1}, {0, 1}, {1, 0}}}};

int Direction(const core::GameState& s, int slot) {
  return std::clamp(static_cast<int>(s.walkerDirection[slot]), 0, 3);
}

bool MovesAlongY(int direction) {
  return direction <= 1;
}

int CurrentX(const core::GameState& s, int slot) {
  return static_cast<int>(s.walkerStartX[slot] + s.walkerStepsX[slot]);
}
int CurrentY(const core::GameState& s, int slot) {
  return static_cast<int>(s.walkerStartY[slot] + s.walkerStepsY[slot]);
}

int PictureAt(const core::GameState& s, int x, int y) {
  using PictureGrid = decltype(s.tilePicture);
  return PictureGrid::Contains(x, y) ? s.tilePicture(x, y) : -1;
}

bool IsTall(const core::GameState& s, int x, int y) {
  using LayerGrid = decltype(s.drawOnTop);
  return LayerGrid::Contains(x, y) && s.drawOnTop(x, y) == 1;
}

// The middle tile of three straight road pieces of one kind in a row, along y or along x.
bool IsCandidate(const core::GameState& s, int x, int y, bool alongY) {
  const int piece = alongY ? kRoadAlongY : kRoadAlongX;
  const int dx = alongY ? 0 : 1, dy = alongY ? 1 : 0;
  return s.tilePicture(x - dx, y - dy) == piece && s.tilePicture(x, y) == piece &&
         s.tilePicture(x + dx, y + dy) == piece;
}

int CountCandidates(const core::GameState& s, bool alongY) {
  int count = 0;
  for (int y = 1; y <= 29; ++y)
    for (int x = 1; x <= 29; ++x)
      if (IsCandidate(s, x, y, alongY)) ++count;
  return count;
}

// Places one walker on the road pieces of one kind: every candidate in scan order gets its own draw and
// the first whose draw comes out 1 is taken, so each is taken with chance 1 / count.
void SpawnAlong(context::Game& game, bool alongY, int candidates) {
  core::GameState& s = game.state;
  bool chosen = false;
  int tileX = 0, tileY = 0;
  for (int y = 1; y <= 29 && !chosen; ++y)
    for (int x = 1; x <= 29 && !chosen; ++x) {
      if (!IsCandidate(s, x, y, alongY)) continue;
      if (core::Int(core::Draw(game.random) * candidates + 1) == 1) {
        chosen = true;
        tileX = x;
        tileY = y;
      }
    }
  if (!chosen) return;
  const int spawnSide = static_cast<int>(core::Int(2 * core::Draw(game.random) + 1));
  int slot = 1;
  while (slot <= kSlots && s.walkerActive[slot] != 0) ++slot;
  if (slot > kSlots) return;
  s.walkerSlot = slot;
  s.walkerStartX[slot] = tileX;
  s.walkerStartY[slot] = tileY;
  s.walkerDirection[slot] = (alongY ? 0 : 2) + (spawnSide == 1 ? 0 : 1);
  s.walkerActive[slot] = 1;
  game.controls.Timer6->SetEnabled(true);
}

// Both images of the working picture become the drawing of picture n: the frames are opaque, so the
// masked copy reproduces them exactly and the sprite covers its whole rectangle.
void LoadWorkingPicture(shell::Pictures& pictures, int n) {
  const shell::Surface& drawing = shell::PictureOf(pictures, shell::Sheet::kTile, n);
  const auto slot = static_cast<std::size_t>(kWorkingPicture);
  pictures.tileLate[slot] = false;
  pictures.maskLate[slot] = false;
  for (shell::Surface* image : {&pictures.tile[slot], &pictures.mask[slot]}) {
    image->width = drawing.width;
    image->height = drawing.height;
    image->pixels.assign(drawing.pixels.begin(), drawing.pixels.end());
  }
}

void RepaintInFront(context::Game& game, const InFront& set, int cx, int cy, int w, int h, int o, int n) {
  core::GameState& s = game.state;
  const bool covered = std::any_of(set.triggers.begin(), set.triggers.begin() + set.triggerCount,
                                   [&](Offset t) { return IsTall(s, cx + t.dx, cy + t.dy); });
  if (!covered) return;
  for (int y = std::max(cy + set.yFrom, 0); y <= 30; ++y)
    for (int x = std::max(cx + set.xFrom, 0); x <= 30; ++x) {
      if (!IsTall(s, x, y)) continue;
      MaskedCopy(game, TileLeft(w, n, x, y), TileTop(h, o, x, y), w, h, s.tilePicture(x, y));
      s.blitCount += 2;
    }
}

}  // namespace

void SpawnerTick(context::Game& game) {
  core::GameState& s = game.state;
  if (s.population < 20 || s.blitCount > 100) return;
  int active = 0;
  for (int i = 1; i <= kSlots; ++i)
    if (s.walkerActive[i] == 1) ++active;
  s.activeWalkers = active;
  if (active >= 9) return;
  const int runsY = CountCandidates(s, true);
  const int runsX = CountCandidates(s, false);
  s.straightRunsY = runsY;
  SpawnAlong(game, true, runsY);
  SpawnAlong(game, false, runsX);
}

void MoverTick(context::Game& game) {
  core::GameState& s = game.state;
  for (int i = 1; i <= kSlots; ++i) {
    if (s.walkerActive[i] != 1) continue;
    const int d = Direction(s, i);
    const int piece = MovesAlongY(d) ? kRoadAlongY : kRoadAlongX;
    if (PictureAt(s, CurrentX(s, i) + kAhead[d].dx, CurrentY(s, i) + kAhead[d].dy) != piece)
      s.walkerEnding[i] = 1;

    s.walkerFrame[i] += 1;
    if (s.walkerFrame[i] >= 4) s.walkerFrame[i] = 0;

    s.walkerOffsetX[i] += kPixelStep[d].dx;
    s.walkerOffsetY[i] += kPixelStep[d].dy;

    // A tile is 32 pixels across: a whole multiple means the walker has just entered the next tile.
    const double tiles = s.walkerOffsetX[i] / 32;
    if (tiles == std::floor(tiles) && tiles >= -30 && tiles <= 30) {
      s.walkerStepsX[i] += kAhead[d].dx;
      s.walkerStepsY[i] += kAhead[d].dy;
    }
  }
  DrawTiles4(game, kTallLayer.w, kTallLayer.h, kTallLayer.o, kTallLayer.n);
  for (int i = 1; i <= kSlots; ++i)
    if (s.walkerEnding[i] == 1) core::ClearWalkerSlot(s, i);
}

void DrawTiles4(context::Game& game, int w, int h, int o, int n) {
  core::GameState& s = game.state;

  for (int i = 1; i <= kSlots; ++i) {
    if (s.walkerActive[i] != 1) continue;
    const int d = Direction(s, i);
    const int frame = std::clamp(static_cast<int>(s.walkerFrame[i]), 0, 3);
    const int picture = d == 1 && s.walkerEnding[i] == 1 ? kPatchAlongY : kFrames[d][frame];
    LoadWorkingPicture(game.pictures, picture);
    const SpritePosition at = WalkerSpritePosition(s, i);
    MaskedCopy(game, at.left, at.top, kSpriteWidth, kSpriteHeight, kWorkingPicture);
  }

  for (int i = 1; i <= kSlots; ++i) {
    if (s.walkerActive[i] != 1) continue;
    RepaintInFront(game, kInFrontOfSprite[Direction(s, i)], CurrentX(s, i), CurrentY(s, i), w, h, o, n);
  }

  for (int i = 1; i <= kSlots; ++i) {
    if (s.walkerActive[i] != 1 || s.walkerEnding[i] != 1) continue;
    const bool alongY = MovesAlongY(Direction(s, i));
    const SpritePosition at = WalkerSpritePosition(s, i);
    MaskedCopy(game, at.left, at.top, kSpriteWidth, kSpriteHeight, alongY ? kPatchAlongY : kPatchAlongX);
    RepaintInFront(game, alongY ? kInFrontOfPatchAlongY : kInFrontOfPatchAlongX, CurrentX(s, i),
                   CurrentY(s, i), w, h, o, n);
  }
  // Presenting is the event loop's: it shows the surface whenever a copy above changed it.
}

}  // namespace render
