#pragma once
// The painting passes of the map surface `picScroll`. The surface is a persistent image: a pass paints
// only what it is asked to, and whatever it does not repaint keeps its last contents.
//
// Tile geometry: tile (x, y) of a layer with tile width w, tile height h, vertical offset o and board
// size N sits at left = w N / 2 + (w / 2)(x - y) - w / 2, top = (h / 2 - o)(x + y) (full and tall passes)
// or (h / 2 - o)(x + y) 2 + 32 (flat pass), rounded to the nearest pixel, ties to even. +x goes
// down-right and +y down-left; tile (0, 0) is the top corner of the board.
//
// Every pass scans y in the outer loop and x in the inner one, which is back to front for pictures 64
// pixels wide. The flat layer is always painted before the tall layer.
#include <cstdint>
#include <vector>

#include "context/game.h"
#include "core/game_state.h"

namespace render {

// The two sets of tile parameters the game uses.
struct TileLayer {
  int w, h, o, n;
};
inline constexpr TileLayer kTallLayer{64, 64, 16, 31};  // tall layer and the full pass
inline constexpr TileLayer kFlatLayer{64, 32, 8, 31};

// The map surface: w N by h N / 2 + h of the tall layer, 1984 x 1056.
inline constexpr int kMapWidth = kTallLayer.w * kTallLayer.n;
inline constexpr int kMapHeight = kTallLayer.h * kTallLayer.n / 2 + kTallLayer.h;

// The game window the map surface is centred in.
inline constexpr int kWindowWidth = 800, kWindowHeight = 600;

int TileLeft(int w, int n, int x, int y);
// Top of a tile in the full and tall passes.
int TileTop(int h, int o, int x, int y);
// Top of a tile in the flat pass.
int FlatTileTop(int h, int o, int x, int y);

// Masked copy of picture n (tile and mask sheet) onto the map surface; a number outside the picture set
// paints nothing. Counts nothing: the callers count their copies in `blitCount`.
void MaskedCopy(context::Game& game, int left, int top, int width, int height, int n);

// Full pass: sizes the surface to w N x (h N / 2 + h), centres it in the window with the scroll offsets
// back at 0, and paints every tile as a w x h masked copy at the tall-layer top.
void DrawTiles(context::Game& game, int w, int h, int o, int n);
// Flat pass: repaints the tiles with `redrawFlag` 1 and `drawOnTop` 0. Leaves `redrawFlag` as it is.
void DrawTiles32(context::Game& game, int w, int h, int o, int n);
// Tall pass: repaints the landscape overlays of the game mode, then every tile with `drawOnTop` 1.
void DrawTiles2(context::Game& game, int w, int h, int o, int n);
// The tall pass used after construction and the earthquake: DrawTiles2, then `reserved1` and
// `reserved2` back to 0.
void DrawTiles3(context::Game& game, int w, int h, int o, int n);

// Repaints one tall tile with the window's tall-layer values (`tallTileWidth`, `tallTileHeight`,
// `tallOffsetY`, `boardSize`), whatever its `drawOnTop`; `blitCount` += 2. Tiles off the picture grid
// are ignored.
void RepaintTallTile(context::Game& game, int x, int y);
// Repaints, in painting order, every tall tile with x >= xFirst and y >= yFirst up to 30: what stands in
// front of something just painted over.
void RepaintTallTiles(context::Game& game, int xFirst, int yFirst);

// A whole redraw once the caller has written the pictures and flagged the tiles: the flat pass, the tall
// pass (DrawTiles2, or DrawTiles3 after construction and the earthquake), then `redrawFlag` = 0 on
// 0..clearLast.
void RedrawFlaggedTiles(context::Game& game, context::TallPass pass, int clearLast);
// The same for the tiles a rule reported (context::ReportRedraw), painted as they are now; the flags the
// state holds now are left as they are.
void RedrawReportedTiles(context::Game& game, context::TallPass pass,
                         const std::vector<std::uint16_t>& tiles);

}  // namespace render
