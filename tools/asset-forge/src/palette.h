#pragma once
// The colours of the town. One light: the sun stands to the upper left of the screen, so faces towards
// +y are lit, faces towards +x are in shade, and shadows fall to the lower right.
#include "canvas.h"

namespace forge {

inline constexpr Colour kOliveGrass = Rgb(124, 136, 60);
inline constexpr Colour kGreenGrass = Rgb(92, 144, 58);
inline constexpr Colour kDeepGrass = Rgb(74, 126, 52);

// The roadway is one flat colour: walkers are drawn on patches of exactly this colour.
inline constexpr Colour kRoad = Rgb(198, 174, 128);
inline constexpr Colour kKerb = Rgb(150, 134, 108);
inline constexpr Colour kKerbLight = Rgb(176, 162, 136);

inline constexpr Colour kPlaster = Rgb(232, 218, 184);
inline constexpr Colour kTimber = Rgb(92, 60, 38);
inline constexpr Colour kStone = Rgb(168, 160, 146);
inline constexpr Colour kDarkStone = Rgb(120, 114, 106);
inline constexpr Colour kBrick = Rgb(176, 92, 62);
inline constexpr Colour kWood = Rgb(146, 100, 58);
inline constexpr Colour kGlass = Rgb(58, 72, 96);
inline constexpr Colour kLitGlass = Rgb(236, 206, 120);
inline constexpr Colour kDoor = Rgb(84, 52, 30);
inline constexpr Colour kRoofRed = Rgb(176, 74, 48);
inline constexpr Colour kRoofSlate = Rgb(88, 96, 118);
inline constexpr Colour kThatch = Rgb(196, 158, 82);
inline constexpr Colour kCanvasCloth = Rgb(226, 214, 184);
inline constexpr Colour kLeaf = Rgb(58, 112, 46);
inline constexpr Colour kSoil = Rgb(126, 90, 56);

}  // namespace forge
