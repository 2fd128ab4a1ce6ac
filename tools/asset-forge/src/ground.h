#pragma once
// Flat ground pictures: grass, roads, farm fields and the plain diamonds.
#include "canvas.h"

namespace forge {

enum class GrassShade { Olive, Green, Deep };

// Grass colour at a pixel; x and y are measured from the top-left of any tile's 64 x 32 rectangle.
Colour GrassAt(GrassShade shade, int x, int y);
// A whole grass diamond.
Canvas Grass(GrassShade shade);
// Fills the diamond of a tile whose 64 x 32 rectangle starts at (left, top) on a larger canvas.
void GrassDiamond(Canvas& c, int left, int top, GrassShade shade);

// The road pieces by picture number: 1, 2, 37, 49, 50, 51, 52.
Canvas Road(int picture);
// True when a walker of a straight road piece ever covers this pixel of the piece (1 or 2).
bool WalkerSweeps(int picture, int px, int py);

// Farm field, growth stage 1..3.
Canvas Field(int stage);
// A plain diamond for the view modes (and black outside the map).
Canvas PlainDiamond(Colour colour, bool rim);

}  // namespace forge
