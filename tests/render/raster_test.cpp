#include "render/raster.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using render::MaskedCopy;
using render::OrCopy;
using shell::MakeSurface;
using shell::Surface;

constexpr std::uint32_t kWhite = 0xFFFFFF, kBlack = 0;

// Every pixel of the surface with a value that tells its position apart: no copy can hide a wrong offset.
Surface Numbered(int w, int h, std::uint32_t base) {
  Surface s = MakeSurface(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) s.At(x, y) = base + static_cast<std::uint32_t>(y * 256 + x);
  return s;
}

// One pixel of the masked copy: background, drawing and the all-black mask of the outside picture.
struct PixelCase {
  const char* what;
  std::uint32_t below, tile, mask, expected;
};

TEST(MaskedCopyPixels, FollowsTheWhiteBlackRule) {
  const std::vector<PixelCase> cases = {
      {"white/black background leaves black", kBlack, kWhite, kBlack, kBlack},
      {"white/black background leaves white", kWhite, kWhite, kBlack, kWhite},
      {"white/black background leaves a colour", 0x3A7F12, kWhite, kBlack, 0x3A7F12},
      {"drawn colour over black", kBlack, 0xA5C3E1, 0xA5C3E1, 0xA5C3E1},
      {"drawn colour over white", kWhite, 0xA5C3E1, 0xA5C3E1, 0xA5C3E1},
      {"drawn colour over another colour", 0x5A3C1E, 0xA5C3E1, 0xA5C3E1, 0xA5C3E1},
      {"drawn pure white over a colour", 0x123456, kWhite, kWhite, kWhite},
      {"drawn pure black over a colour", 0x123456, kBlack, kBlack, kBlack},
      {"black diamond of the outside picture", 0x7F7F7F, kBlack, kBlack, kBlack},
      {"outside picture's corner: white tile, black mask", 0x7F7F7F, kWhite, kBlack, 0x7F7F7F},
      // Pairs that break the rule still follow the two bitwise steps exactly.
      {"AND then OR, bit by bit", 0xF0F0F0, 0x0FF00F, 0x000F00, 0x00FF00},
  };
  // Rows of 19 pixels: long enough for the vector blocks of the row loop and a tail after them.
  for (const PixelCase& c : cases) {
    Surface dst = MakeSurface(21, 3, c.below);
    MaskedCopy(dst, 1, 1, 19, 1, MakeSurface(19, 1, c.tile), MakeSurface(19, 1, c.mask));
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 21; ++x) {
        const bool inside = y == 1 && x >= 1 && x < 20;
        EXPECT_EQ(dst.At(x, y), inside ? c.expected : c.below) << c.what << " at " << x << "," << y;
      }
  }
}

TEST(MaskedCopyArea, ReadsTheSourceFromItsTopLeftCorner) {
  Surface dst = MakeSurface(20, 20, kBlack);
  const Surface pic = Numbered(6, 4, 0x100000);
  MaskedCopy(dst, 7, 5, 6, 4, pic, pic);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) {
      const bool inside = x >= 7 && x < 13 && y >= 5 && y < 9;
      EXPECT_EQ(dst.At(x, y), inside ? pic.At(x - 7, y - 5) : kBlack) << x << "," << y;
    }
}

TEST(MaskedCopyArea, RowsThePictureDoesNotHaveStayUnchanged) {
  // A 64 x 32 flat picture copied as 64 x 64, as the full pass does.
  Surface dst = Numbered(100, 100, 0x200000);
  const Surface before = dst;
  const Surface tile = MakeSurface(64, 32, 0x00FF00), mask = MakeSurface(64, 32, 0x00FF00);
  MaskedCopy(dst, 10, 20, 64, 64, tile, mask);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) {
      const bool painted = x >= 10 && x < 74 && y >= 20 && y < 52;
      EXPECT_EQ(dst.At(x, y), painted ? 0x00FF00u : before.At(x, y)) << x << "," << y;
    }
}

TEST(MaskedCopyArea, HalvesOfDifferentSizesEachActOnlyWhereTheyHavePixels) {
  Surface dst = MakeSurface(8, 8, 0x0000FF);
  // The tile half covers 4 x 2 and clears everything but green; the mask half covers 2 x 4 and adds red.
  MaskedCopy(dst, 0, 0, 8, 8, MakeSurface(4, 2, 0x00FF00), MakeSurface(2, 4, 0xFF0000));
  EXPECT_EQ(dst.At(0, 0), 0xFF0000u);  // both halves
  EXPECT_EQ(dst.At(3, 1), 0x000000u);  // tile only: blue cleared
  EXPECT_EQ(dst.At(1, 3), 0xFF00FFu);  // mask only: blue kept, red added
  EXPECT_EQ(dst.At(5, 5), 0x0000FFu);  // neither
}

TEST(MaskedCopyArea, EmptyPictureSlotPaintsNothing) {
  Surface dst = Numbered(10, 10, 0);
  const Surface before = dst;
  shell::TakeChanged(dst);
  MaskedCopy(dst, 0, 0, 10, 10, Surface{}, Surface{});
  EXPECT_EQ(dst.pixels, before.pixels);
  EXPECT_TRUE(dst.changed.Empty());
}

struct ClipCase {
  const char* what;
  int left, top, width, height;
};

TEST(MaskedCopyClipping, PaintsOnlyInsideTheSurfaceWithTheRightSourcePixels) {
  const std::vector<ClipCase> cases = {
      {"over the top-left corner", -3, -2, 8, 8},
      {"over the bottom-right corner", 8, 9, 8, 8},
      {"wider than the surface", -5, 2, 30, 4},
      {"entirely to the left", -20, 2, 8, 8},
      {"entirely below", 2, 12, 8, 8},
      {"negative size", 2, 2, -4, -4},
      {"huge size", 1, 1, 0x7FFFFFFF, 0x7FFFFFFF},
      {"huge position", 0x7FFFFFF0, 0x7FFFFFF0, 64, 64},
  };
  const Surface pic = Numbered(40, 40, 0x300000);
  for (const ClipCase& c : cases) {
    Surface dst = MakeSurface(12, 12, kBlack);
    shell::TakeChanged(dst);
    MaskedCopy(dst, c.left, c.top, c.width, c.height, pic, pic);
    int x0 = 99, y0 = 99, x1 = -1, y1 = -1;
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 12; ++x) {
        const long long sx = static_cast<long long>(x) - c.left, sy = static_cast<long long>(y) - c.top;
        const bool inside = sx >= 0 && sy >= 0 && sx < c.width && sy < c.height && sx < 40 && sy < 40;
        const std::uint32_t want = inside ? pic.At(static_cast<int>(sx), static_cast<int>(sy)) : kBlack;
        EXPECT_EQ(dst.At(x, y), want) << c.what << " at " << x << "," << y;
        if (inside) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
      }
    // The backend uploads exactly what was painted.
    if (x1 < 0) {
      EXPECT_TRUE(dst.changed.Empty()) << c.what;
    } else {
      EXPECT_EQ(dst.changed.x, x0) << c.what;
      EXPECT_EQ(dst.changed.y, y0) << c.what;
      EXPECT_EQ(dst.changed.w, x1 - x0 + 1) << c.what;
      EXPECT_EQ(dst.changed.h, y1 - y0 + 1) << c.what;
    }
  }
}

TEST(OrCopy, AddsTheImageBitsAndReadsOnlyTheImagesPixels) {
  Surface dst = MakeSurface(10, 10, 0x010101);
  shell::TakeChanged(dst);
  // A copy area larger than the image, as the landscape overlays use.
  OrCopy(dst, 2, 3, 8, 7, MakeSurface(4, 2, 0x808000));
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) {
      const bool inside = x >= 2 && x < 6 && y >= 3 && y < 5;
      EXPECT_EQ(dst.At(x, y), inside ? 0x818101u : 0x010101u) << x << "," << y;
    }
  EXPECT_EQ(dst.changed.x, 2);
  EXPECT_EQ(dst.changed.y, 3);
  EXPECT_EQ(dst.changed.w, 4);
  EXPECT_EQ(dst.changed.h, 2);
}

TEST(OrCopy, BlackBackgroundOfAnOverlayLeavesTheMapAsItWas) {
  Surface dst = Numbered(16, 16, 0x400000);
  const Surface before = dst;
  Surface overlay = MakeSurface(20, 20, kBlack);
  overlay.At(9, 9) = 0x00FF00;
  OrCopy(dst, -4, -4, 20, 20, overlay);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const std::uint32_t want = (x == 5 && y == 5) ? (before.At(x, y) | 0x00FF00) : before.At(x, y);
      EXPECT_EQ(dst.At(x, y), want) << x << "," << y;
    }
}

}  // namespace
