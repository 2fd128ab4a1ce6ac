#pragma once
// The landscape pictures painted (by a bitwise OR) onto the black band around the playable square in
// some campaign missions. Each is drawn in map-surface coordinates and kept black wherever the square
// lies, so the OR never touches a tile.
#include "canvas.h"

namespace forge {

Canvas Hills();          // 1800 x 500 at (73, 29), missions 1..3
Canvas RiverHills();     // 1000 x 460 at (983, 67), missions 4..6
Canvas SeaCorner();      // 288 x 144 at (821, 19)
Canvas SeaStrip();       // 288 x 144, painted at five places along the shore
Canvas SeaPier();        // 288 x 144 at (455, 202)
Canvas CastleOverlay();  // 965 x 293 at (508, 254), missions 9 and 10

// Where each overlay is painted and the square it must leave untouched (used by the tests too).
struct OverlayPlacement {
  int left, top;
};
inline constexpr OverlayPlacement kStripPlaces[] = {{699, 80}, {577, 141}, {333, 263}, {211, 324}, {89, 385}};
// True when map-surface pixel (x, y) lies on a flat tile of the playable square for this map size.
bool OnSquare(int x, int y, int mapSize);

}  // namespace forge
