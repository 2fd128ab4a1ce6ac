// Tile pairs make pictures transparent by the masked copy: (dst AND tile) OR mask.
#include <gtest/gtest.h>

#include "asset_test_support.h"
#include "ground.h"
#include "iso.h"
#include "noise.h"

using namespace forge_test;
using forge::Canvas;
using forge::Colour;

namespace {

// Adds nothing beyond the pixel-wise formula: out takes its size from bg, and tile and mask are
// read at the same indices, so they need at least as many pixels. Example: bg 0x5A5AA5 with tile
// white and mask 0 gives 0x5A5AA5; with tile black it gives the mask colour.
Canvas MaskedCopyOnto(const Canvas& bg, const Canvas& tile, const Canvas& mask) {
  Canvas out = bg;
  for (std::size_t i = 0; i < out.pixels.size(); ++i)
    out.pixels[i] = (bg.pixels[i] & tile.pixels[i]) | mask.pixels[i];
  return out;
}

// Kind 0 is one flat colour, and any other kind hashes each pixel into 24 bits, so the two
// backgrounds differ almost everywhere.
Canvas Background(int w, int h, int kind) {
  Canvas c = forge::MakeCanvas(w, h, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      c.At(x, y) = kind == 0 ? 0x5A5AA5u : static_cast<Colour>(forge::Hash(x, y, 9) & 0xFFFFFF);
  return c;
}

// Flat ids come first, then tall ones, with duplicates kept.
std::vector<int> AllPairs() {
  std::vector<int> v = kFlatPairs;
  v.insert(v.end(), kTallPairs.begin(), kTallPairs.end());
  return v;
}

}  // namespace

// Together these rules make the copy exact: white tile with black mask leaves the background, and
// black tile clears it so only the mask colour shows.
TEST(TilePairs, TileIsBlackOrWhiteAndMaskIsBlackWhereTileIsWhite) {
  for (int n : AllPairs()) {
    Canvas t = Tile(n), m = Mask(n);
    for (std::size_t i = 0; i < t.pixels.size(); ++i) {
      ASSERT_TRUE(t.pixels[i] == 0 || t.pixels[i] == 0xFFFFFFu) << "picture " << n << " pixel " << i;
      if (t.pixels[i] == 0xFFFFFFu) {
        ASSERT_EQ(m.pixels[i], 0u) << "picture " << n << " pixel " << i;
      }
    }
  }
}

TEST(TilePairs, MaskedCopyShowsTheDrawingOnAnyBackgroundAndLeavesTheRest) {
  for (int n : AllPairs()) {
    Canvas t = Tile(n), m = Mask(n);
    Canvas a = MaskedCopyOnto(Background(t.width, t.height, 0), t, m);
    Canvas b = MaskedCopyOnto(Background(t.width, t.height, 1), t, m);
    Canvas bgA = Background(t.width, t.height, 0), bgB = Background(t.width, t.height, 1);
    for (std::size_t i = 0; i < t.pixels.size(); ++i) {
      // A black tile pixel gives (bg AND 0) OR mask, which equals mask on both backgrounds.
      if (t.pixels[i] == 0) {
        ASSERT_EQ(a.pixels[i], m.pixels[i]) << "picture " << n;
        ASSERT_EQ(b.pixels[i], m.pixels[i]) << "picture " << n;
      } else {
        ASSERT_EQ(a.pixels[i], bgA.pixels[i]) << "picture " << n;
        ASSERT_EQ(b.pixels[i], bgB.pixels[i]) << "picture " << n;
      }
    }
  }
}

// Only the top 64x32 area is checked for flat pictures.
TEST(TilePairs, FlatPicturesStayOnTheirDiamondAndTallOnesStandOnAWholeOne) {
  for (int n : kFlatPairs) {
    Canvas t = Tile(n);
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 64; ++x)
        if (!forge::InDiamond(x, y)) {
          ASSERT_EQ(t.At(x, y), 0xFFFFFFu) << "picture " << n << " at " << x << "," << y;
        }
  }
  // Tall pictures are checked on the diamond shifted down 32 rows, so their canvas must be at
  // least 64 rows high.
  for (int n : kTallPairs) {
    Canvas t = Tile(n);
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 64; ++x)
        if (forge::InDiamond(x, y)) {
          ASSERT_EQ(t.At(x, y + 32), 0u) << "picture " << n << " at " << x << "," << y;
        }
  }
}

TEST(TilePairs, GroundAndViewModePicturesFillTheirWholeDiamond) {
  for (int n : {0, 28, 29, 13, 54, 55, 16, 17, 58, 1, 2, 37, 49, 50, 51, 52, 20}) {
    Canvas t = Tile(n);
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 64; ++x)
        if (forge::InDiamond(x, y)) {
          ASSERT_EQ(t.At(x, y), 0u) << "picture " << n;
        }
  }
}

// With an all-zero mask, the black tile turns every diamond pixel to 0 and leaves the rest as the
// background.
TEST(TilePairs, PictureTwentyPaintsABlackDiamond) {
  Canvas bg = Background(64, 32, 1);
  Canvas out = MaskedCopyOnto(bg, Tile(20), Mask(20));
  for (Colour p : Mask(20).pixels) ASSERT_EQ(p, 0u);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 64; ++x)
      EXPECT_EQ(out.At(x, y), forge::InDiamond(x, y) ? 0u : bg.At(x, y)) << x << "," << y;
}

TEST(TilePairs, ViewModeDiamondsAreBlueRedAndGrey) {
  // Pixel (32,16) is sampled as the diamond's centre, and the 60 margin requires a clearly
  // dominant channel.
  auto centre = [](int n) { return Mask(n).At(32, 16); };
  Colour blue = centre(16), red = centre(17), grey = centre(58);
  EXPECT_GT(forge::Blue(blue), forge::Red(blue) + 60);
  EXPECT_GT(forge::Red(red), forge::Blue(red) + 60);
  EXPECT_EQ(forge::Red(grey), forge::Green(grey));
  EXPECT_EQ(forge::Green(grey), forge::Blue(grey));
}
