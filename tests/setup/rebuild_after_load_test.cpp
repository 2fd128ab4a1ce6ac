// What a load puts back that the file does not hold.
#include "setup/rebuild_after_load.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "core/random.h"
#include "persistence/game_file.h"
#include "save_load_fixture.h"

namespace {

using setup_test::SaveLoadWindow;

// A fresh game window on the data folder of `file` (a window of its own folder would empty the test's),
// its random source seeded with `randomSeed`.
std::unique_ptr<SaveLoadWindow> FreshWindow(const std::filesystem::path& file, std::uint64_t randomSeed) {
  auto w = std::make_unique<SaveLoadWindow>(file.parent_path());
  core::Seed(w->random, randomSeed);
  return w;
}

// A fresh window with `file` read into it and rebuilt as a load rebuilds it.
std::unique_ptr<SaveLoadWindow> LoadedInto(const std::filesystem::path& file, std::uint64_t randomSeed) {
  auto w = FreshWindow(file, randomSeed);
  const persistence::FileResult read = persistence::ReadGameFile(w->s, w->session, file);
  EXPECT_TRUE(read.ok()) << read.error;
  setup::RebuildAfterLoad(w->game);
  return w;
}

// A town built and saved as `name`.sav in a window's data folder; the window goes on for further saves.
std::unique_ptr<SaveLoadWindow> SavedTown(const std::string& name) {
  auto w = setup_test::MakeWindow();
  w->BuildTown();
  w->SaveAs(name);
  EXPECT_FALSE(w->ui.messageBox.visible) << w->ui.messageBox.text;
  return w;
}

// The same saved game comes back on the same ground every time: in fresh windows whose random sources
// differ, one of them on a map of another size before, and through the load dialog in the window that
// saved it, whose random source has moved on since.
TEST(GroundAfterLoad, TheSameFileGivesTheSameGroundInEveryWindow) {
  auto saver = SavedTown("town");
  const std::filesystem::path file = saver->folder / "town.sav";
  auto first = LoadedInto(file, 1);
  auto other = FreshWindow(file, 99);
  other->session.mapSize = 20;
  setup::readmap(other->game);
  ASSERT_NE(other->s.tilePicture.cells, first->s.tilePicture.cells);
  ASSERT_TRUE(persistence::ReadGameFile(other->s, other->session, file).ok());
  setup::RebuildAfterLoad(other->game);
  EXPECT_EQ(other->s.tilePicture.cells, first->s.tilePicture.cells);
  EXPECT_EQ(other->game.picScroll.pixels, first->game.picScroll.pixels) << "and the map looks the same";

  saver->Run(2000);
  saver->Load("town.sav");
  EXPECT_EQ(saver->s.tilePicture.cells, first->s.tilePicture.cells);
}

// Two saved games, here the same town a few seconds apart, come back on different ground, though the
// windows that load them start from the same random source.
TEST(GroundAfterLoad, AnotherFileGivesAnotherGround) {
  auto saver = SavedTown("before");
  saver->Run(3000);
  saver->SaveAs("after");
  auto before = LoadedInto(saver->folder / "before.sav", 1);
  auto after = LoadedInto(saver->folder / "after.sav", 1);
  int differing = 0;
  for (int y = 0; y <= 30; ++y)
    for (int x = 0; x <= 30; ++x)
      if (before->s.tileCode(x, y) == 0 && after->s.tileCode(x, y) == 0)
        differing += before->s.tilePicture(x, y) != after->s.tilePicture(x, y) ? 1 : 0;
  EXPECT_GT(differing, 0);
}

// A load moves the game's random source on by exactly the draws it always took, one for each tile of
// the ground, and no more: after it the rules draw the numbers they drew before the ground came from the
// file.
TEST(GroundAfterLoad, TheGamesRandomSourceMovesOnAsItAlwaysDid) {
  auto saver = SavedTown("town");
  auto w = FreshWindow(saver->folder / "town.sav", 31);
  ASSERT_TRUE(persistence::ReadGameFile(w->s, w->session, saver->folder / "town.sav").ok());
  core::Random pinned = w->random;
  for (int i = 0; i < 31 * 31; ++i) core::Draw(pinned);
  setup::RebuildAfterLoad(w->game);
  EXPECT_EQ(w->random.engine, pinned.engine);
}

TEST(RoadPiecesAfterLoad, ByRoadNeighbours) {
  struct Case {
    std::initializer_list<std::pair<int, int>> neighbours;  // offsets of the road neighbours
    int picture;
  };
  const Case cases[] = {
      {{}, 1},
      {{{0, -1}}, 1},
      {{{0, 1}}, 1},
      {{{0, -1}, {0, 1}}, 1},
      {{{-1, 0}}, 2},
      {{{1, 0}}, 2},
      {{{-1, 0}, {1, 0}}, 2},
      {{{-1, 0}, {0, -1}}, 49},
      {{{1, 0}, {0, -1}}, 50},
      {{{-1, 0}, {0, 1}}, 51},
      {{{1, 0}, {0, 1}}, 52},
      {{{-1, 0}, {1, 0}, {0, 1}}, 37},
      {{{0, -1}, {0, 1}, {1, 0}}, 37},
      {{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}, 37},
  };
  for (const Case& c : cases) {
    auto s = std::make_unique<core::GameState>();
    s->tileCode(5, 5) = 7;
    // Diagonal roads and other buildings beside it do not count.
    s->tileCode(4, 4) = 7;
    s->tileCode(6, 6) = 7;
    for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) s->tileCode(5 + dx, 5 + dy) = 11;
    for (auto [dx, dy] : c.neighbours) s->tileCode(5 + dx, 5 + dy) = 7;
    EXPECT_EQ(setup::RoadPictureFromNeighbours(*s, 5, 5), c.picture) << c.picture;
  }
}

TEST(RoadPiecesAfterLoad, RoadsAtTheBoardEdge) {
  auto s = std::make_unique<core::GameState>();
  s->tileCode(0, 0) = 7;
  s->tileCode(1, 0) = 7;
  EXPECT_EQ(setup::RoadPictureFromNeighbours(*s, 0, 0), 2);
}

}  // namespace
