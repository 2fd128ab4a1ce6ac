#pragma once
// A game window's context for unit tests: a fresh state record, process-wide values, widgets, timers, a
// recording platform, a seeded random source and an empty picture set that each test fills with small
// drawings of its own. Held on the heap: the state record is large.
#include <cstdint>
#include <memory>

#include "context/game.h"
#include "core/random.h"
#include "core/session.h"
#include "shell/platform.h"
#include "shell/toolkit/pictures.h"
#include "shell/toolkit/surface.h"
#include "shell/toolkit/timers.h"
#include "shell/toolkit/ui.h"

namespace testing_support {

struct TestGame {
  core::Session session;
  shell::Ui ui;
  shell::TimerSet timers;
  shell::Pictures pictures;
  shell::RecordingPlatform platform;
  core::Random random;
  context::Game game{session, ui, timers, pictures, platform, random};

  explicit TestGame(std::uint64_t seed = 1) { core::Seed(random, seed); }
};

inline std::unique_ptr<TestGame> MakeTestGame(std::uint64_t seed = 1) {
  return std::make_unique<TestGame>(seed);
}

// Background of the tile image (all bits 1) and of the mask image (all bits 0).
inline constexpr std::uint32_t kWhite = 0xFFFFFF, kBlack = 0x000000;

// A picture pair following the white/black rule: `drawing(x, y)` gives the colour of a drawn pixel or
// -1 where the picture is background.
template <typename Drawing>
void SetPicture(shell::Pictures& p, int n, int width, int height, Drawing drawing) {
  shell::Surface tile = shell::MakeSurface(width, height, kWhite);
  shell::Surface mask = shell::MakeSurface(width, height, kBlack);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const long long c = drawing(x, y);
      if (c < 0) continue;
      tile.At(x, y) = static_cast<std::uint32_t>(c);
      mask.At(x, y) = static_cast<std::uint32_t>(c);
    }
  p.tile[static_cast<std::size_t>(n)] = std::move(tile);
  p.mask[static_cast<std::size_t>(n)] = std::move(mask);
}

// A picture drawn edge to edge in one colour: it shows exactly the rectangle a copy covers.
inline void SetSolidPicture(shell::Pictures& p, int n, int width, int height, std::uint32_t colour) {
  SetPicture(p, n, width, height, [colour](int, int) { return static_cast<long long>(colour); });
}

// A picture that is all background: copying it changes nothing.
inline void SetClearPicture(shell::Pictures& p, int n, int width, int height) {
  SetPicture(p, n, width, height, [](int, int) { return -1LL; });
}

}  // namespace testing_support
