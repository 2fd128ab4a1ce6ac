#pragma once
// The walker frames (12 x 17, opaque on the roadway colour) and the plain road patches that erase them.
#include <map>

#include "canvas.h"

namespace forge {

inline constexpr int kWalkerW = 12;
inline constexpr int kWalkerH = 17;

// Frames by picture number: 22, 23, 24, 36, 38, 39, 40, 41, 42, 43.
std::map<int, Canvas> WalkerFrames();
// A 12 x 17 patch of plain roadway.
Canvas RoadPatch();

}  // namespace forge
