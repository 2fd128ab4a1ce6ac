// Landscape overlays are ORed onto the black band: they must never touch the playable square, and where
// the coast pictures overlap they must agree pixel for pixel.
#include "overlays.h"

#include <gtest/gtest.h>

#include "asset_test_support.h"

using namespace forge_test;
using forge::Canvas;

namespace {

// An overlay picture placed at its left and top screen pixel, with the map size that OnSquare
// takes to find the playable square it must stay off.
struct Placed {
  std::string name;
  Canvas image;
  int left, top, mapSize;
};

// The coast pictures all belong to the 22 map: the river hills, the pier, the corner, and one copy
// of picture 53's mask at every place in kStripPlaces.
std::vector<Placed> CoastPictures() {
  std::vector<Placed> v = {{"river hills", Tile(48), 983, 67, 22},
                           {"pier", Mask(22), 455, 202, 22},
                           {"corner", Tile(53), 821, 19, 22}};
  for (const auto& p : forge::kStripPlaces) v.push_back({"strip", Mask(53), p.left, p.top, 22});
  return v;
}

}  // namespace

TEST(Overlays, NothingFallsOnThePlayableSquare) {
  std::vector<Placed> all = CoastPictures();
  // The hills and castle belong to maps 18 and 12, so they join only this test; the overlap test
  // pairs the coast pictures alone.
  all.push_back({"hills", Mask(48), 73, 29, 18});
  all.push_back({"castle", Tile(62), 508, 254, 12});
  for (const Placed& p : all)
    for (int y = 0; y < p.image.height; ++y)
      for (int x = 0; x < p.image.width; ++x)
        if (forge::OnSquare(p.left + x, p.top + y, p.mapSize)) {
          // Only black (zero) pixels may lie over the square, since ORing black onto it changes
          // nothing there.
          ASSERT_EQ(p.image.At(x, y), 0u) << p.name << " at " << x << "," << y;
        }
}

TEST(Overlays, EachPictureShowsSomethingOnBlack) {
  for (const Canvas& c : {Mask(48), Tile(48), Tile(53), Mask(53), Mask(22), Tile(62)}) {
    std::size_t lit = 0;
    for (auto p : c.pixels) lit += p != 0;
    // More than a tenth of the pixels lit, yet not all of them, so each picture leaves some black.
    EXPECT_GT(lit, c.pixels.size() / 10);
    EXPECT_LT(lit, c.pixels.size());
  }
}

TEST(Overlays, OverlappingCoastPicturesAgreeWhereBothPaint) {
  std::vector<Placed> all = CoastPictures();
  for (std::size_t i = 0; i < all.size(); ++i)
    for (std::size_t j = i + 1; j < all.size(); ++j) {
      const Placed &a = all[i], &b = all[j];
      // Both loops run over the intersection of the two rectangles in screen pixels; when they do
      // not overlap, no pixel is visited.
      for (int y = std::max(a.top, b.top); y < std::min(a.top + a.image.height, b.top + b.image.height); ++y)
        for (int x = std::max(a.left, b.left); x < std::min(a.left + a.image.width, b.left + b.image.width);
             ++x) {
          auto pa = a.image.At(x - a.left, y - a.top), pb = b.image.At(x - b.left, y - b.top);
          // Where either pixel is black, OR shows the other unchanged, so only pixels both
          // pictures paint must match.
          if (pa != 0 && pb != 0) {
            ASSERT_EQ(pa, pb) << a.name << " and " << b.name << " at " << x << "," << y;
          }
        }
    }
}
