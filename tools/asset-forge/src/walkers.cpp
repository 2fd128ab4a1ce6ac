#include "walkers.h"

#include <string>

#include "palette.h"

namespace forge {
namespace {

// Figures are drawn in the middle 8 x 13 pixels, leaving a 2-pixel border of roadway all round so the
// sprite wipes out its own previous position as it moves.
//   h hat, k hair, s skin, t tunic, T tunic shade, a arm, l legs, f feet, b basket
using Figure = const char* [13];

// Facing the viewer and to the right (down-right on screen).
constexpr Figure kFrontStand = {
    "..hhh...", ".hhhhh..", "..sss...", "..sss...", ".ttttt..", "atTttta.", "atTttta.",
    ".tTttt..", ".ttttt..", "..l.l...", "..l.l...", "..l.l...", "..f.ff..",
};
constexpr Figure kFrontStepA = {
    "..hhh...", ".hhhhh..", "..sss...", "..sss...", ".ttttt..", "atTtttta", "atTttt..",
    ".tTttt..", ".ttttt..", "..l..l..", ".l...l..", ".l....l.", "ff....ff",
};
constexpr Figure kFrontStepB = {
    "..hhh...", ".hhhhh..", "..sss...", "..sss...", ".ttttt..", ".aTttta.", "atTttt.a",
    ".tTttt..", ".ttttt..", "...ll...", "...ll...", "..l..l..", "..ff.ff.",
};
// From behind, walking away to the right (up-right on screen).
constexpr Figure kBackStand = {
    "..hhh...", ".hhhhh..", "..kkk...", "..kkk...", ".TTttt..", "aTTttta.", "aTTttta.",
    ".TTttt..", ".TTttt..", "..l.l...", "..l.l...", "..l.l...", "..f.f...",
};
constexpr Figure kBackStepA = {
    "..hhh...", ".hhhhh..", "..kkk...", "..kkk...", ".TTttt..", "aTTttt..", ".TTtttta",
    ".TTttt..", ".TTttt..", "..l..l..", ".l...l..", ".l....l.", ".f....f.",
};
constexpr Figure kBackStepB = {
    "..hhh...", ".hhhhh..", "..kkk...", "..kkk...", ".TTttt..", ".TTttta.", "aTTttt..",
    ".TTttt..", ".TTttt..", "...ll...", "...ll...", "..l..l..", "..f..f..",
};

Colour ColourOf(char ch) {
  switch (ch) {
    case 'h':
      return Rgb(92, 58, 34);
    case 'k':
      return Rgb(70, 44, 26);
    case 's':
      return Rgb(236, 188, 148);
    case 'a':
      return Rgb(222, 172, 134);
    case 't':
      return Rgb(60, 96, 160);
    case 'T':
      return Rgb(40, 66, 118);
    case 'l':
      return Rgb(70, 56, 46);
    case 'f':
      return Rgb(40, 30, 24);
    default:
      return kRoad;
  }
}

Canvas Draw(const Figure& f, bool mirror) {
  Canvas c = MakeCanvas(kWalkerW, kWalkerH, kRoad);
  for (int y = 0; y < 13; ++y)
    for (int x = 0; x < 8; ++x) {
      char ch = f[y][mirror ? 7 - x : x];
      if (ch != '.') c.At(2 + x, 2 + y) = ColourOf(ch);
    }
  return c;
}

}  // namespace

std::map<int, Canvas> WalkerFrames() {
  std::map<int, Canvas> f;
  // Direction 0 walks up-right: seen from behind, facing right.
  f[22] = Draw(kBackStand, false);
  f[23] = Draw(kBackStepA, false);
  f[24] = Draw(kBackStepB, false);
  // Direction 1 walks down-left: seen from the front, facing left.
  f[38] = Draw(kFrontStepA, true);
  f[39] = Draw(kFrontStepB, true);
  // Direction 2 walks down-right: from the front, facing right.
  f[41] = Draw(kFrontStand, false);
  f[40] = Draw(kFrontStepA, false);
  f[36] = Draw(kFrontStepB, false);
  // Direction 3 walks up-left: from behind, facing left.
  f[42] = Draw(kBackStepA, true);
  f[43] = Draw(kBackStepB, true);
  return f;
}

Canvas RoadPatch() {
  return MakeCanvas(kWalkerW, kWalkerH, kRoad);
}

}  // namespace forge
