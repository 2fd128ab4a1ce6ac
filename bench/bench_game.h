#pragma once
// What the map benchmarks share: the game window's context the unit tests use (state record, widgets,
// timers, a recording platform, a seeded random source), with every picture drawn at its real size so
// that each copy moves as many pixels as in play.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "core/catalogue.h"
#include "shell/toolkit/pictures.h"
#include "shell/toolkit/surface.h"
#include "support/test_game.h"

namespace bench_support {

using testing_support::TestGame;

// A tile picture pair at its real size: a diamond on the lower 32 rows and, for a tall picture, a block
// rising above it; white/black backgrounds elsewhere.
inline void DrawPicture(shell::Pictures& p, int n, int height, std::uint32_t colour) {
  shell::Surface tile = shell::MakeSurface(64, height, 0xFFFFFF), mask = shell::MakeSurface(64, height, 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < 64; ++x) {
      const int dy = y - (height - 32);  // row within the diamond
      const bool diamond = dy >= 0 && std::abs(x - 32) * 16 <= std::min(dy + 1, 32 - dy) * 32;
      const bool block = height == 64 && x >= 12 && x < 52 && y >= 6 && y < 44;
      if (!diamond && !block) continue;
      const std::uint32_t c = colour + static_cast<std::uint32_t>(x ^ y);
      tile.At(x, y) = c;
      mask.At(x, y) = c;
    }
  p.tile[static_cast<std::size_t>(n)] = std::move(tile);
  p.mask[static_cast<std::size_t>(n)] = std::move(mask);
}

// Every picture number, tall ones 64 x 64 and the rest 64 x 32, each in a colour of its own.
inline void DrawAllPictures(shell::Pictures& p) {
  for (int n = 0; n < shell::kPictureCount; ++n)
    DrawPicture(p, n, core::IsTallPicture(n) ? 64 : 32, 0x203040u * static_cast<std::uint32_t>(n + 1));
}

}  // namespace bench_support
