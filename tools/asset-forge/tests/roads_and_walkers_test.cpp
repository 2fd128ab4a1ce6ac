// Road pieces join their neighbours at the diamond edges, and walkers leave no trail on straight roads.
#include <gtest/gtest.h>

#include "asset_test_support.h"
#include "ground.h"
#include "iso.h"

using namespace forge_test;
using forge::Canvas;
using forge::Colour;

namespace {

Colour RoadColour() {
  return Tile(56).At(0, 0);
}

bool RoadAt(const Canvas& mask, double a, double b) {
  // Pixel whose centre is nearest to tile-space (a, b).
  double cx = 32 + 32 * (a - b), cy = 16 * (a + b);
  return mask.At(static_cast<int>(cx), static_cast<int>(cy)) == RoadColour();
}

struct Joins {
  int picture;
  bool left, right, up, down;  // (x-1, y), (x+1, y), (x, y-1), (x, y+1)
};
const Joins kPieces[] = {{1, false, false, true, true},  {2, true, true, false, false},
                         {49, true, false, true, false}, {50, false, true, true, false},
                         {51, true, false, false, true}, {52, false, true, false, true},
                         {37, true, true, true, true}};

double RoadShare(const Canvas& m, bool alongA, double edge) {
  int road = 0, samples = 0;
  for (double t = 0.03; t < 0.97; t += 0.02, ++samples)
    road += alongA ? RoadAt(m, edge, t) : RoadAt(m, t, edge);
  return static_cast<double>(road) / samples;
}

bool RoadAcross(const Canvas& m, bool alongA, double edge, double from, double to) {
  for (double t = from; t <= to; t += 0.01)
    if (!(alongA ? RoadAt(m, edge, t) : RoadAt(m, t, edge))) return false;
  return true;
}

}  // namespace

TEST(Roads, JoinedEdgesCarryTheRoadwayAcrossTheSameStretch) {
  // Every joined edge carries roadway over the stretch a straight piece uses (the back two thirds of the
  // edge), so any two pieces that join continue into each other. A straight line's back edge runs flush
  // along the tile's edge, so the edges towards -x and -y also carry it where a line passes through.
  for (const Joins& p : kPieces) {
    Canvas m = Mask(p.picture);
    SCOPED_TRACE("picture " + std::to_string(p.picture));
    EXPECT_EQ(RoadAcross(m, true, 0.035, 0.06, 0.68), p.left || (p.up && p.down));
    EXPECT_EQ(RoadAcross(m, true, 0.965, 0.06, 0.68), p.right);
    EXPECT_EQ(RoadAcross(m, false, 0.035, 0.06, 0.68), p.up || (p.left && p.right));
    EXPECT_EQ(RoadAcross(m, false, 0.965, 0.06, 0.68), p.down);
  }
}

TEST(Roads, EdgesTowardsTheFrontShowRoadOnlyWhereThePieceJoins) {
  for (const Joins& p : kPieces) {
    Canvas m = Mask(p.picture);
    SCOPED_TRACE("picture " + std::to_string(p.picture));
    EXPECT_EQ(RoadShare(m, true, 0.965) > 0.5, p.right);
    EXPECT_EQ(RoadShare(m, false, 0.965) > 0.5, p.down);
  }
}

TEST(Walkers, FramesAreOpaqueWithARoadBorderTwoPixelsWide) {
  for (int n : kWalkerFrames) {
    Canvas f = Tile(n);
    ASSERT_EQ(f.width, 12);
    ASSERT_EQ(f.height, 17);
    bool figure = false;
    for (int y = 0; y < 17; ++y)
      for (int x = 0; x < 12; ++x) {
        bool border = x < 2 || y < 2 || x >= 10 || y >= 15;
        if (border) {
          EXPECT_EQ(f.At(x, y), RoadColour()) << "frame " << n << " at " << x << "," << y;
        }
        figure = figure || f.At(x, y) != RoadColour();
      }
    EXPECT_TRUE(figure) << "frame " << n << " shows nobody";
  }
}

TEST(Walkers, WorkingPictureAndErasePatchesAreCopiedExactly) {
  for (int n : {21, 56, 57}) EXPECT_EQ(Tile(n).pixels, Mask(n).pixels) << n;
  for (Colour p : Tile(56).pixels) EXPECT_EQ(p, RoadColour());
  EXPECT_EQ(Tile(56).pixels, Tile(57).pixels);
}

TEST(Walkers, StraightRoadsAreRoadColouredWhereverAWalkerPasses) {
  // A moving sprite overwrites its rectangle with the roadway colour and leaves it behind; on the
  // straight pieces that whole swept band has to be roadway already.
  for (int piece : {1, 2}) {
    Canvas m = Mask(piece);
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 64; ++x)
        if (forge::InDiamond(x, y) && forge::WalkerSweeps(piece, x, y)) {
          ASSERT_EQ(m.At(x, y), RoadColour()) << "piece " << piece << " at " << x << "," << y;
        }
  }
}

TEST(Walkers, SweepFollowsTheSpritePositionsOfTheGame) {
  // Direction 0/1 sprites sit at (20, 6) of their tile, direction 2/3 at (24, 2), moving 2 across and 1
  // up or down per step.
  EXPECT_TRUE(forge::WalkerSweeps(1, 20, 6));
  EXPECT_TRUE(forge::WalkerSweeps(1, 31, 22));
  EXPECT_FALSE(forge::WalkerSweeps(1, 19, 6));
  EXPECT_TRUE(forge::WalkerSweeps(2, 24, 2));
  EXPECT_TRUE(forge::WalkerSweeps(2, 35, 18));
  EXPECT_FALSE(forge::WalkerSweeps(2, 24, 19));
}
