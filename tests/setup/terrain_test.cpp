#include "setup/terrain.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/random.h"
#include "setup/ground_seed.h"
#include "support/test_game.h"

namespace {

using setup::PictureGrid;
using testing_support::MakeTestGame;

std::string At(int x, int y) {
  char text[32];
  std::snprintf(text, sizeof text, "(%d,%d)", x, y);
  return text;
}

// What a tile of the generated map must be, from its place relative to the playable square m .. m + size.
enum class Kind { kOutside, kEdge, kBand, kInterior };

Kind KindOf(int x, int y, int mapSize) {
  const double m = (30 - mapSize) / 2.0, end = m + mapSize;
  if (x < m || y < m || x > end || y > end) return Kind::kOutside;
  if (x == m || y == m || x == end || y == end) return Kind::kEdge;
  if (x == m + 1 || y == m + 1 || x == end - 1 || y == end - 1) return Kind::kBand;
  return Kind::kInterior;
}

// A game whose map the landscape generation has just drawn.
std::unique_ptr<testing_support::TestGame> Generated(int mapSize, int gameMode, std::uint64_t seed = 1) {
  auto t = MakeTestGame(seed);
  t->session.mapSize = static_cast<std::int16_t>(mapSize);
  t->session.gameMode = gameMode;
  setup::readmap(t->game);
  return t;
}

PictureGrid Generate(int mapSize, int gameMode, std::uint64_t seed) {
  return Generated(mapSize, gameMode, seed)->game.state.tilePicture;
}

TEST(Terrain, FramesThePlayableSquare) {
  for (int mapSize : {28, 24, 12, 4}) {
    for (std::uint64_t seed : {1u, 2u, 3u}) {
      const PictureGrid p = Generate(mapSize, 15, seed);
      for (int y = 0; y <= 30; ++y)
        for (int x = 0; x <= 30; ++x) {
          const int v = p(x, y);
          switch (KindOf(x, y, mapSize)) {
            case Kind::kOutside:
              EXPECT_EQ(v, 20) << mapSize << " " << At(x, y);
              break;
            case Kind::kEdge:
              EXPECT_EQ(v, 29) << mapSize << " " << At(x, y);
              break;
            case Kind::kBand:
              EXPECT_EQ(v, 28) << mapSize << " " << At(x, y);
              break;
            case Kind::kInterior:
              EXPECT_TRUE(v == 0 || v == 28 || v == 29) << mapSize << " " << At(x, y) << " is " << v;
              break;
          }
        }
    }
  }
}

TEST(Terrain, LandmarksOfTheLargestAndSmallestMaps) {
  struct Case {
    int mapSize, x, y, picture;
  };
  const std::vector<Case> cases = {
      {28, 0, 15, 20},  {28, 15, 30, 20}, {28, 1, 15, 29}, {28, 15, 29, 29}, {28, 1, 1, 29},  {28, 2, 15, 28},
      {28, 28, 15, 28}, {28, 2, 2, 28},   {28, 1, 2, 29},  {28, 30, 30, 20}, {4, 12, 15, 20}, {4, 18, 15, 20},
      {4, 13, 13, 29},  {4, 17, 15, 29},  {4, 14, 15, 28}, {4, 16, 16, 28},  {4, 15, 12, 20}, {4, 0, 0, 20},
      {24, 3, 3, 29},   {24, 27, 4, 29},  {24, 4, 26, 28}, {24, 2, 10, 20},
  };
  const PictureGrid big = Generate(28, 15, 7), small = Generate(4, 15, 7), mid = Generate(24, 15, 7);
  for (const Case& c : cases) {
    const PictureGrid& p = c.mapSize == 28 ? big : c.mapSize == 4 ? small : mid;
    EXPECT_EQ(p(c.x, c.y), c.picture) << c.mapSize << " " << At(c.x, c.y);
  }
}

TEST(Terrain, OddSizeLeavesNoEdgeRing) {
  // m = 12.5: the edges fall between tiles, so only the black outside is drawn.
  const PictureGrid p = Generate(5, 15, 1);
  for (int y = 0; y <= 30; ++y)
    for (int x = 0; x <= 30; ++x) {
      const bool inside = x >= 13 && x <= 17 && y >= 13 && y <= 17;
      const int v = p(x, y);
      if (inside) {
        EXPECT_TRUE(v == 0 || v == 28 || v == 29) << At(x, y) << " is " << v;
      } else {
        EXPECT_EQ(v, 20) << At(x, y);
      }
    }
}

TEST(Terrain, InteriorShadesNeverTouch) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    const PictureGrid p = Generate(28, 15, seed);
    std::set<int> seen;
    for (int y = 3; y <= 27; ++y)
      for (int x = 3; x <= 27; ++x) {
        seen.insert(p(x, y));
        if (p(x, y) != 29) continue;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx)
            if ((dx || dy) && KindOf(x + dx, y + dy, 28) == Kind::kInterior) {
              EXPECT_NE(p(x + dx, y + dy), 29) << "seed " << seed << " " << At(x, y);
            }
      }
    EXPECT_TRUE(seen.count(0) && seen.count(28)) << "seed " << seed << ": a patchwork of both shades";
  }
}

TEST(Terrain, SameFrameDifferentInteriorForAnotherSeed) {
  const PictureGrid a = Generate(24, 15, 11), b = Generate(24, 15, 12);
  bool interiorDiffers = false;
  for (int y = 0; y <= 30; ++y)
    for (int x = 0; x <= 30; ++x) {
      if (KindOf(x, y, 24) == Kind::kInterior) {
        interiorDiffers |= a(x, y) != b(x, y);
      } else {
        EXPECT_EQ(a(x, y), b(x, y)) << At(x, y);
      }
    }
  EXPECT_TRUE(interiorDiffers);
}

TEST(Terrain, WritesOnlyTheDrawnMapAndItsWorkingValues) {
  auto t = MakeTestGame();
  core::GameState& s = t->game.state;
  for (int y = 0; y <= 35; ++y)
    for (int x = 0; x <= 35; ++x) {
      s.tilePicture(x, y) = 7;
      s.tileCode(x, y) = 11;
    }
  s.tmpCount = 5;
  setup::readmap(t->game);
  for (int y = 0; y <= 35; ++y)
    for (int x = 0; x <= 35; ++x) {
      if (x <= 30 && y <= 30) {
        EXPECT_NE(s.tilePicture(x, y), 7) << At(x, y);
      } else {
        EXPECT_EQ(s.tilePicture(x, y), 7) << At(x, y);
      }
      EXPECT_EQ(s.tileCode(x, y), 11) << At(x, y);
    }
  EXPECT_TRUE(s.tmpCount.isSet);
  EXPECT_EQ(s.tmpCount, 0);
}

TEST(CastleWall, StandsBeyondTheFarEdgesInMissionsNineAndTen) {
  for (int mode : {9, 10}) {
    auto t = Generated(12, mode);
    const core::GameState& s = t->game.state;
    for (int y = 0; y <= 35; ++y)
      for (int x = 0; x <= 35; ++x) {
        int want = -1;  // not a wall tile
        if (y == 22 && x >= 9 && x <= 21) want = 59;
        if (x == 22 && y >= 9 && y <= 21) want = 60;
        if ((x == 15 && y == 22) || (x == 22 && y == 22) || (x == 22 && y == 15)) want = 61;
        EXPECT_EQ(s.drawOnTop(x, y), want < 0 ? 0 : 1) << mode << " " << At(x, y);
        if (want >= 0) {
          EXPECT_EQ(s.tilePicture(x, y), want) << mode << " " << At(x, y);
        }
      }
    EXPECT_EQ(s.tilePicture(23, 23), 20) << "beyond the wall stays black";
  }
}

TEST(CastleWall, NoOtherModeHasOne) {
  for (int mode : {1, 8, 11, 15, 16, 20, 28}) {
    auto t = Generated(12, mode);
    const core::GameState& s = t->game.state;
    for (int y = 0; y <= 35; ++y)
      for (int x = 0; x <= 35; ++x) {
        EXPECT_EQ(s.drawOnTop(x, y), 0) << mode << " " << At(x, y);
        const int v = s.tilePicture(x, y);
        EXPECT_TRUE(v != 59 && v != 60 && v != 61) << mode << " " << At(x, y);
      }
  }
}

// ---- The ground's source

// A new game's patchwork is the game's random source's, one draw a tile in the scan order (y outer, x
// inner), then shaded and framed: the same seed gives the same ground as before.
TEST(GroundSource, ANewGamesPatchworkIsDrawnFromTheGamesRandomSource) {
  for (std::uint64_t seed : {1u, 9u}) {
    SCOPED_TRACE(seed);
    auto source = MakeTestGame(seed);
    PictureGrid want;
    for (int y = 0; y <= 30; ++y)
      for (int x = 0; x <= 30; ++x)
        want(x, y) = core::Draw(source->random) < 0.5 ? setup::kOliveGrass : setup::kGreenGrass;
    setup::DeepenDenseGreen(want);
    setup::ThinDarkGrass(want);
    setup::PaintFrame(want, 28);
    EXPECT_EQ(Generate(28, 15, seed).cells, want.cells);
  }
}

// A loaded game's ground: the one the seed gives, whatever the game's random source holds, and another
// for another seed, with the same frame.
TEST(GroundSource, ALoadedGamesPatchworkFollowsItsSeedAlone) {
  auto ground = [](std::uint64_t randomSeed, std::uint64_t patternSeed) {
    auto t = MakeTestGame(randomSeed);
    t->session.mapSize = 24;
    t->session.gameMode = 15;
    setup::readmap(t->game, patternSeed);
    return t->game.state.tilePicture;
  };
  const PictureGrid a = ground(1, 77);
  EXPECT_EQ(ground(2024, 77).cells, a.cells) << "another random source, the same ground";
  const PictureGrid b = ground(1, 78);
  bool interiorDiffers = false;
  for (int y = 0; y <= 30; ++y)
    for (int x = 0; x <= 30; ++x) {
      if (KindOf(x, y, 24) == Kind::kInterior) {
        interiorDiffers |= a(x, y) != b(x, y);
      } else {
        EXPECT_EQ(a(x, y), b(x, y)) << At(x, y);
      }
    }
  EXPECT_TRUE(interiorDiffers) << "another seed, another patchwork";
}

// Laying a loaded game's ground moves the game's random source on as laying a new game's does: one draw
// for each tile of 0..30, so that every rule after a load draws what it always drew.
TEST(GroundSource, TheGamesRandomSourceMovesOnByOneDrawATileEitherWay) {
  for (int mode : {15, 9}) {  // the castle wall of mission 9 draws nothing more
    SCOPED_TRACE(mode);
    auto byNewGame = MakeTestGame(5), byLoad = MakeTestGame(5);
    core::Random pinned = byLoad->random;
    for (int i = 0; i < 31 * 31; ++i) core::Draw(pinned);
    for (auto* t : {byNewGame.get(), byLoad.get()}) t->session.gameMode = mode;
    setup::readmap(byNewGame->game);
    setup::readmap(byLoad->game, 123);
    EXPECT_EQ(byLoad->random.engine, pinned.engine);
    EXPECT_EQ(byNewGame->random.engine, pinned.engine);
  }
}

// The seed is the saved fields' own: what the file does not hold (the pictures, the walkers' steps, the
// session's other values) leaves it as it is, any saved field changes it.
TEST(GroundSeed, FollowsTheSavedFieldsAndNothingElse) {
  struct Case {
    const char* what;
    void (*change)(core::GameState&, core::Session&);
    bool changesTheSeed;
  };
  const Case cases[] = {
      {"a tile's picture", [](core::GameState& s, core::Session&) { s.tilePicture(5, 5) = 28; }, false},
      {"the difficulty", [](core::GameState&, core::Session& p) { p.difficultyPercent = 135; }, false},
      {"the campaign's progress", [](core::GameState&, core::Session& p) { p.campaignProgress = 4; }, false},
      {"a tile's code", [](core::GameState& s, core::Session&) { s.tileCode(5, 5) = 7; }, true},
      {"the gold", [](core::GameState& s, core::Session&) { s.gold = 1; }, true},
      {"the fertility", [](core::GameState&, core::Session& p) { p.landFertility = 0.8; }, true},
      {"an unset value set to 0", [](core::GameState& s, core::Session&) { s.tmpCount = 0; }, true},
  };
  auto base = std::make_unique<core::GameState>();
  const core::Session baseSession;
  const std::uint64_t seed = setup::GroundSeed(*base, baseSession);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto s = std::make_unique<core::GameState>(*base);
    core::Session session = baseSession;
    c.change(*s, session);
    EXPECT_EQ(setup::GroundSeed(*s, session) != seed, c.changesTheSeed);
  }
}

// Hand-made patches of ground for the two shading steps.
PictureGrid Ground(const std::vector<std::pair<int, int>>& tiles, int picture) {
  PictureGrid p;
  for (auto [x, y] : tiles) p(x, y) = static_cast<std::int16_t>(picture);
  return p;
}

TEST(DenseGreen, SixGreenNeighboursDeepenAndAlreadyDeepenedOnesNoLongerCount) {
  // A 3 x 3 green block and one more green tile at its upper right: (7, 6) has six green neighbours before
  // the scan reaches it, but (6, 6) has just turned to the second shade, leaving five.
  PictureGrid p =
      Ground({{5, 5}, {6, 5}, {7, 5}, {5, 6}, {6, 6}, {7, 6}, {5, 7}, {6, 7}, {7, 7}, {8, 5}}, 28);
  setup::DeepenDenseGreen(p);
  for (int y = 0; y <= 35; ++y)
    for (int x = 0; x <= 35; ++x) {
      const bool green = x >= 5 && x <= 7 && y >= 5 && y <= 7;
      const int want = (x == 6 && y == 6) ? 29 : (green || (x == 8 && y == 5)) ? 28 : 0;
      EXPECT_EQ(p(x, y), want) << At(x, y);
    }
}

TEST(DenseGreen, TheBorderRowsAreNotScanned) {
  // (15, 0) has five green neighbours in the grid, (0, 15) too, and both lie outside the scan anyway.
  std::vector<std::pair<int, int>> tiles;
  for (int i = 0; i <= 30; ++i) {
    tiles.push_back({i, 0});
    tiles.push_back({i, 1});
    tiles.push_back({0, i});
    tiles.push_back({1, i});
  }
  PictureGrid p = Ground(tiles, 28);
  setup::DeepenDenseGreen(p);
  EXPECT_EQ(p(15, 0), 28);
  EXPECT_EQ(p(0, 15), 28);
  EXPECT_EQ(p(30, 1), 28);
}

TEST(ThinDarkGrass, FirstDarkTileInScanOrderGreensItsNeighbours) {
  PictureGrid p = Ground({{5, 5}, {6, 6}, {9, 5}, {12, 12}, {14, 12}}, 29);
  setup::ThinDarkGrass(p);
  for (int y = 0; y <= 35; ++y)
    for (int x = 0; x <= 35; ++x) {
      int want = 0;
      auto near = [&](int cx, int cy) { return std::abs(x - cx) <= 1 && std::abs(y - cy) <= 1; };
      if (near(5, 5) || near(9, 5) || near(12, 12) || near(14, 12)) want = 28;  // olive turns green too
      if ((x == 5 && y == 5) || (x == 9 && y == 5) || (x == 12 && y == 12) || (x == 14 && y == 12)) want = 29;
      EXPECT_EQ(p(x, y), want) << At(x, y);
    }
}

}  // namespace
