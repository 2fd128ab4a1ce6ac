// The desktop icons: their sizes, a transparent background with fully opaque drawing, the church of the
// map pictures pixel for pixel, a dark rim, and the large size a crisp doubling of the middle one.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "asset_test_support.h"
#include "icon.h"

using namespace forge_test;

namespace {

forge::Canvas Icon(int size) {
  return forge::ReadPng((Assets() / forge::IconFile(size)).string(), true);
}

// Every alpha value of a PNG, row by row.
std::vector<int> Alphas(int size) {
  std::vector<int> out;
  SDL_Surface* raw = IMG_Load((Assets() / forge::IconFile(size)).string().c_str());
  if (!raw) return out;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) out.push_back(static_cast<int>(row[x] >> 24));
  }
  SDL_FreeSurface(s);
  return out;
}

}  // namespace

TEST(Icons, EverySizeIsSquareWithATransparentBackground) {
  for (int size : forge::kIconSizes) {
    SCOPED_TRACE("icon " + std::to_string(size));
    forge::Canvas c = Icon(size);
    ASSERT_EQ(c.width, size);
    ASSERT_EQ(c.height, size);
    for (auto [x, y] : {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}})
      EXPECT_FALSE(c.Drawn(x, y)) << "corner " << x << "," << y;
    std::vector<int> alphas = Alphas(size);
    ASSERT_EQ(alphas.size(), static_cast<std::size_t>(size) * size);
    int opaque = 0;
    for (int a : alphas) {
      EXPECT_TRUE(a == 0 || a == 255) << "alpha " << a;
      opaque += a == 255;
    }
    // The drawing fills a good part of the square, but not all of it.
    EXPECT_GT(opaque, size * size * 2 / 5);
    EXPECT_LT(opaque, size * size * 4 / 5);
  }
}

TEST(Icons, TheLargestIsTheMiddleOneWithEveryPixelDoubled) {
  forge::Canvas middle = Icon(128), large = Icon(256);
  ASSERT_EQ(large.width, 256);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) ASSERT_EQ(large.At(x, y), middle.At(x / 2, y / 2)) << x << "," << y;
}

TEST(Icons, ShowTheChurchOfTheMapPicturesOnItsLot) {
  // The church's four pictures painted as the map paints them: flat ones, then tall ones.
  struct Part {
    int dx, dy, n;
    bool tall;
  };
  const Part parts[] = {{1, 1, 15, false}, {0, 0, 14, true}, {1, 0, 32, true}, {0, 1, 18, true}};
  forge::Canvas lot = forge::MakeCanvas(128, 128);
  for (const Part& p : parts) {
    forge::Canvas tile = Tile(p.n), mask = Mask(p.n);
    int left = 32 + 32 * (p.dx - p.dy), top = 64 + 16 * (p.dx + p.dy) - (p.tall ? 32 : 0);
    for (int y = 0; y < tile.height; ++y)
      for (int x = 0; x < tile.width; ++x)
        if (tile.At(x, y) != 0xFFFFFFu) lot.At(left + x, top + y) = mask.At(x, y);
  }
  forge::Canvas icon = Icon(128);
  // The lot stands somewhere on the icon's middle column, every pixel of it as the pictures have it.
  int matches = 0;
  for (int shift = -64; shift <= 64; ++shift) {
    bool all = true;
    for (int y = 0; y < 128 && all; ++y)
      for (int x = 0; x < 128 && all; ++x) {
        if (!lot.Drawn(x, y)) continue;
        all = icon.Inside(x, y + shift) && icon.At(x, y + shift) == lot.At(x, y);
      }
    matches += all;
  }
  EXPECT_EQ(matches, 1);
}

TEST(Icons, ADarkRimSeparatesTheDrawingFromTheBackground) {
  for (int size : {48, 128}) {
    SCOPED_TRACE("icon " + std::to_string(size));
    forge::Canvas c = Icon(size);
    int edge = 0, dark = 0;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        if (!c.Drawn(x, y)) continue;
        bool outer = false;
        for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
          outer |= c.Inside(x + dx, y + dy) && !c.Drawn(x + dx, y + dy);
        if (!outer) continue;
        ++edge;
        forge::Colour p = c.At(x, y);
        dark += forge::Red(p) + forge::Green(p) + forge::Blue(p) < 150;
      }
    EXPECT_GT(edge, 0);
    EXPECT_EQ(dark, edge);
  }
}
