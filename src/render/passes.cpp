/*
 * Implements the map passes on `game.picScroll`. DrawTiles resizes and recentres the surface and
 * paints every tile, DrawTiles32 paints the flagged flat tiles, and DrawTiles2 and 3 paint the
 * overlays and then the tiles marked `drawOnTop`. RepaintTallTile(s) patch single tiles using the
 * tall-layer values kept in the state. Every copy goes through MaskedCopy, which reads the same
 * picture number from the tile and mask sheets. RedrawFlaggedTiles and RedrawReportedTiles both
 * run the flat pass before the tall one; they differ only in which `redrawFlag` entries they paint
 * and what they leave behind.
 */
#include "render/passes.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "render/mission_overlays.h"
#include "render/raster.h"

namespace render {

namespace {

// The last tile index a pass may visit: the board, but never beyond the picture grid.
int LastTile(int n) {
  // For example, n = 31 gives 30 as long as the grid reaches that far; n of 0 or less gives -1, so
  // the loops run no times.
  return std::clamp(n - 1, -1, core::Grid<std::int16_t, 0, 35>::hi);
}

int Round(double v) {
  // Ties go to even in the default rounding mode. For example, TileLeft(64, 31, 0, 0) = 992 - 32 =
  // 960; FlatTileTop(32, 8, 1, 0) = 8 * 1 * 2 + 32 = 48.
  return static_cast<int>(std::nearbyint(v));
}

// Gives the surface a new size, keeping what it showed where old and new overlap; new pixels are black.
void Resize(shell::Surface& s, int width, int height) {
  // At the same size nothing is copied and `version` is unchanged.
  if (s.width == width && s.height == height) return;
  shell::Surface resized = shell::MakeSurface(width, height);
  const int w = std::min(s.width, width), h = std::min(s.height, height);
  for (int y = 0; y < h; ++y)
    std::copy_n(s.pixels.begin() + static_cast<std::ptrdiff_t>(y) * s.width, w,
                resized.pixels.begin() + static_cast<std::ptrdiff_t>(y) * width);
  resized.version = s.version + 1;
  s = std::move(resized);
}

void PaintTall(context::Game& game, int w, int h, int o, int n, int x, int y) {
  MaskedCopy(game, TileLeft(w, n, x, y), TileTop(h, o, x, y), w, h, game.state.tilePicture(x, y));
  // Two for each masked copy: the tile and its mask.
  game.state.blitCount += 2;
}

}  // namespace

int TileLeft(int w, int n, int x, int y) {
  return Round(w * n / 2.0 + (w / 2.0) * (x - y) - w / 2.0);
}
int TileTop(int h, int o, int x, int y) {
  return Round((h / 2.0 - o) * (x + y));
}
int FlatTileTop(int h, int o, int x, int y) {
  return Round((h / 2.0 - o) * (x + y) * 2 + 32);
}

void MaskedCopy(context::Game& game, int left, int top, int width, int height, int n) {
  if (n < 0 || n >= shell::kPictureCount) return;
  const shell::Surface& tile = shell::PictureOf(game.pictures, shell::Sheet::kTile, n);
  const shell::Surface& mask = shell::PictureOf(game.pictures, shell::Sheet::kMask, n);
  MaskedCopy(game.picScroll, left, top, width, height, tile, mask);
}

void DrawTiles(context::Game& game, int w, int h, int o, int n) {
  // With the tall layer this is 1984 x 1056; a negative size is clamped to 0.
  Resize(game.picScroll, std::max(w * n, 0), std::max(h * n / 2 + h, 0));
  // Centring can give negative offsets: 400 - 992 = -592 and 300 - 528 = -228.
  game.ui.map.left = kWindowWidth / 2 - game.picScroll.width / 2;
  game.ui.map.top = kWindowHeight / 2 - game.picScroll.height / 2;
  game.state.scrollOffsetX = 0;
  game.state.scrollOffsetY = 0;
  const int last = LastTile(n);
  for (int y = 0; y <= last; ++y)
    for (int x = 0; x <= last; ++x) PaintTall(game, w, h, o, n, x, y);
}

void DrawTiles32(context::Game& game, int w, int h, int o, int n) {
  core::GameState& s = game.state;
  const int last = LastTile(n);
  for (int y = 0; y <= last; ++y)
    for (int x = 0; x <= last; ++x) {
      if (s.redrawFlag(x, y) != 1 || s.drawOnTop(x, y) != 0) continue;
      MaskedCopy(game, TileLeft(w, n, x, y), FlatTileTop(h, o, x, y), w, h, s.tilePicture(x, y));
      s.blitCount += 2;
    }
}

void DrawTiles2(context::Game& game, int w, int h, int o, int n) {
  render::PaintMissionOverlays(game);
  const int mode = game.session.gameMode;
  // Only modes 1 to 3 add to `blitCount` for the overlays.
  if (mode >= 1 && mode <= 3) game.state.blitCount += 1;
  const int last = LastTile(n);
  for (int y = 0; y <= last; ++y)
    for (int x = 0; x <= last; ++x)
      if (game.state.drawOnTop(x, y) == 1) PaintTall(game, w, h, o, n, x, y);
}

void DrawTiles3(context::Game& game, int w, int h, int o, int n) {
  DrawTiles2(game, w, h, o, n);
  game.state.reserved1 = 0;
  game.state.reserved2 = 0;
}

void RepaintTallTile(context::Game& game, int x, int y) {
  if (x < 0 || y < 0 || x > LastTile(36) || y > LastTile(36)) return;
  const core::GameState& s = game.state;
  PaintTall(game, static_cast<int>(s.tallTileWidth), static_cast<int>(s.tallTileHeight),
            static_cast<int>(s.tallOffsetY), static_cast<int>(s.boardSize), x, y);
}

void RepaintTallTiles(context::Game& game, int xFirst, int yFirst) {
  // Both loops stop at 30, the last tile of a 31-tile board.
  for (int y = std::max(yFirst, 0); y <= 30; ++y)
    for (int x = std::max(xFirst, 0); x <= 30; ++x)
      if (game.state.drawOnTop(x, y) == 1) RepaintTallTile(game, x, y);
}

namespace {

void FlatThenTall(context::Game& game, context::TallPass pass) {
  DrawTiles32(game, kFlatLayer.w, kFlatLayer.h, kFlatLayer.o, kFlatLayer.n);
  if (pass == context::TallPass::kAfterConstruction) {
    DrawTiles3(game, kTallLayer.w, kTallLayer.h, kTallLayer.o, kTallLayer.n);
  } else {
    DrawTiles2(game, kTallLayer.w, kTallLayer.h, kTallLayer.o, kTallLayer.n);
  }
}

}  // namespace

void RedrawFlaggedTiles(context::Game& game, context::TallPass pass, int clearLast) {
  FlatThenTall(game, pass);
  // The flags are cleared only after both passes, because DrawTiles32 reads them.
  core::ClearRedrawFlags(game.state, clearLast);
}

void RedrawReportedTiles(context::Game& game, context::TallPass pass,
                         const std::vector<std::uint16_t>& tiles) {
  core::GameState& s = game.state;
  // A full copy of the flags, taken before the clear and written back at the end, so flags set
  // before this call survive for a later redraw.
  const auto later = s.redrawFlag;  // flagged since, for a redraw still to come
  core::ClearRedrawFlags(s, 31);
  // Each entry packs x * 64 + y: for example, 70 gives x 1 and y 6.
  for (std::uint16_t t : tiles) s.redrawFlag(t / 64, t % 64) = 1;
  FlatThenTall(game, pass);
  s.redrawFlag = later;
}

}  // namespace render
