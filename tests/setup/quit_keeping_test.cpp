// QUIT GAME keeps the game in the autosave rotation when the player's autosave is on and the town has
// changed since it was last saved or loaded; the front end then names the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "context/report.h"
#include "save_load_fixture.h"
#include "setup/game_menu.h"

namespace setup_test {
namespace {

namespace fs = std::filesystem;

void Quit(SaveLoadWindow& w) {
  w.Click(*w.c.side.gmmenu);
  w.Click(*w.c.menu.gmQuit);
  ASSERT_TRUE(w.ui.closeRequested);
}

void PlaceRoad(SaveLoadWindow& w, int x, int y) {
  w.s.currentTool = 8;
  w.s.cursorTileX = x;
  w.s.cursorTileY = y;
  construction::MapClick(w.game);
}

TEST(QuitKeeping, KeepsAChangedGameAsTheNextAutosave) {
  struct Case {
    const char* what;
    bool autosave;
    void (*before)(SaveLoadWindow&);  // what the player did before QUIT GAME
    const char* kept;                 // the file written, "" for none
  };
  const Case cases[] = {
      {"a game never saved", true, [](SaveLoadWindow&) {}, "autosave1.sav"},
      {"the autosave off", false, [](SaveLoadWindow&) {}, ""},
      {"saved just now", true, [](SaveLoadWindow& w) { w.SaveAs("mine"); }, ""},
      // The pointer and the message bar move on by themselves: that is no change to keep.
      {"saved, then only time on the interface", true,
       [](SaveLoadWindow& w) {
         w.SaveAs("mine");
         w.PointerAt(100, 100);
         w.game.state.messageTicks = 3;
       },
       ""},
      {"saved, then a road built", true,
       [](SaveLoadWindow& w) {
         w.SaveAs("mine");
         PlaceRoad(w, 12, 18);
       },
       "autosave1.sav"},
      {"saved, then a month on", true,
       [](SaveLoadWindow& w) {
         w.SaveAs("mine");
         w.Run(40000);
       },
       "autosave1.sav"},
      {"loaded just now", true,
       [](SaveLoadWindow& w) {
         w.SaveAs("mine");
         PlaceRoad(w, 12, 18);
         w.Load("mine.sav");
       },
       ""},
      {"the mission's result shown", true, [](SaveLoadWindow& w) { w.game.result = context::Result::failed; },
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto w = MakeWindow();
    w->BuildTown();
    w->session.options.autosave = c.autosave;
    c.before(*w);
    const std::string town = w->Text();
    Quit(*w);
    const std::string kept = c.kept;
    EXPECT_EQ(w->session.quitKeeping.file, kept);
    EXPECT_EQ(w->session.quitKeeping.error, "");
    EXPECT_EQ(fs::exists(w->folder / "autosave1.sav"), !kept.empty());
    if (kept.empty()) continue;
    // The file is the game as it was at QUIT GAME.
    core::GameState read{};
    core::Session readSession;
    const persistence::FileResult result = persistence::ReadGameFile(read, readSession, w->folder / kept);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(FirstDifference(persistence::GameFileText(read, readSession), town), "");
  }
}

TEST(QuitKeeping, TakesItsTurnInTheRotation) {
  auto w = MakeWindow();
  w->BuildTown();
  for (const char* f : {"autosave1.sav", "autosave2.sav"}) test_support::Spit(w->folder / f, "x");
  Quit(*w);
  EXPECT_EQ(w->session.quitKeeping.file, "autosave3.sav");
  EXPECT_TRUE(fs::exists(w->folder / "autosave3.sav"));
  EXPECT_EQ(test_support::Slurp(w->folder / "autosave1.sav"), "x");
}

TEST(QuitKeeping, AFailedWriteIsToldAndTheGameStillQuits) {
  auto w = MakeWindow();
  w->BuildTown();
  // A data folder that is a file: nothing can be written into it.
  test_support::Spit(w->folder / "blocker", "x");
  w->game.dataFolder = (w->folder / "blocker").string();
  Quit(*w);
  EXPECT_EQ(w->session.quitKeeping.file, "");
  EXPECT_NE(w->session.quitKeeping.error, "");
  EXPECT_EQ(test_support::Slurp(w->folder / "blocker"), "x");
}

}  // namespace
}  // namespace setup_test
