// Loading through the load dialog: the same game back, damaged files refused, the ways back, puzzles.
#include "setup/load_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "missions/puzzles.h"
#include "save_load_fixture.h"

namespace setup_test {
namespace {

namespace fs = std::filesystem;

// True only if every pixel is 0. An empty surface also counts as black, since all_of holds on an
// empty range.
bool SurfaceIsBlack(const shell::Surface& s) {
  return std::all_of(s.pixels.begin(), s.pixels.end(), [](std::uint32_t p) { return p == 0; });
}

// The saved fields a load sets to values of its own; everything else must come back as it was saved.
void AsALoadLeavesThem(core::GameState& s) {
  s.reserved11 = 0;
  s.roadDemolished = 0;
  s.tmpCount = 0;
  s.viewMode = 0;
  // Tool 10 is what a load selects, matching the "INFO MODE" caption checked after loading.
  s.currentTool = 10;
}

TEST(LoadDialog, OpensFromTheGameMenuWithTheListOfTheDataFolder) {
  auto w = MakeWindow();
  for (const char* f : {"b.sav", "A.sav", "skip.txt"}) test_support::Spit(w->folder / f, "x");
  w->OpenLoad();
  EXPECT_FALSE(shell::IsShown(*w->c.menu.gamemenu));
  EXPECT_TRUE(shell::IsShown(*w->c.load.frameload));
  // Opened from the game menu, the dialog is centred on 700x700: (700 - 241) / 2 = 229 and (700 -
  // 345) / 2 = 177, the same place the layout test gives frameload.
  EXPECT_EQ(shell::WindowX(*w->c.load.frameload), (700 - 241) / 2);
  EXPECT_EQ(shell::WindowY(*w->c.load.frameload), (700 - 345) / 2);
  // skip.txt is left out, and the two .sav names appear in the order A.sav, b.sav.
  EXPECT_EQ(w->c.load.loadlist->items, (std::vector<std::string>{"A.sav", "b.sav"}));
  EXPECT_EQ(w->platform.effects, (std::vector<std::string>{"sound1.wav", "sound1.wav"}));
}

TEST(LoadDialog, SavingAndLoadingGivesTheSameGame) {
  auto w = MakeWindow();
  w->BuildTown();
  core::GameState& s = w->s;
  // What a load must put back to its own values: an access view, the road tool, odd working values,
  // walkers on the road.
  s.viewMode = 2;
  s.currentTool = 8;
  s.toolFootprint = 2;
  s.reserved11 = 7;
  s.roadDemolished = 1;
  s.tmpCount = 3;
  s.walkerActive[1] = 1;
  s.walkerStartX[1] = 12;
  s.buildingUnlocked[2] = 1;  // the school
  s.gold = 1234.5678;
  s.gameSpeed = 34;
  w->c.bars.Frame13->visible = true;  // the legend of the access view
  w->SaveAs("town");
  ASSERT_FALSE(w->ui.messageBox.visible) << w->ui.messageBox.text;
  // Copies the saved state and applies the load's own values, giving exactly what the loaded game
  // must equal.
  auto expected = std::make_unique<core::GameState>(s);
  AsALoadLeavesThem(*expected);
  // Both the expected state and the raw file are kept as text, so the load can be compared against
  // each.
  const std::string expectedText = persistence::GameFileText(*expected, w->session);
  const std::string saved = test_support::Slurp(w->folder / "town.sav");

  // The game goes on and changes before the player loads.
  w->Run(5000);
  // Changes made after the save; the load must overwrite all of them.
  s.gold = 1;
  s.tileCode(11, 14) = 0;
  w->session.currentYear = 1800;

  w->OpenLoad();
  ASSERT_TRUE(w->ClickEntry(*w->c.load.loadlist, "town.sav"));
  w->Click(*w->c.load.loadbutton);
  // Half a second behind the loading panel.
  EXPECT_TRUE(shell::IsShown(*w->c.load.Frametoload));
  EXPECT_FALSE(shell::IsShown(*w->c.load.frameload));
  EXPECT_FALSE(shell::IsShown(*w->c.top.topbar));
  EXPECT_FALSE(shell::IsShown(*w->c.side.sidePanel));
  EXPECT_FALSE(w->c.Timer5->Enabled());
  // The map picture is blanked as soon as the load is clicked, before the delayed load runs.
  EXPECT_TRUE(SurfaceIsBlack(w->game.picScroll));
  // At 499 ms the old state is still in place (gold 1). The next millisecond is the 500th, when
  // the delayed load runs.
  w->Run(499);
  EXPECT_DOUBLE_EQ(s.gold, 1);
  w->Run(1);

  // FirstDifference returns "" when the two texts match, so any field the load gets wrong is named
  // in the failure.
  EXPECT_EQ(FirstDifference(w->Text(), expectedText), "");
  EXPECT_NE(FirstDifference(w->Text(), saved), "");  // the load's own values do differ from the file's
  // The year goes back to the saved 1715 from the 1800 set after saving.
  EXPECT_EQ(w->session.currentYear, 1715);
  EXPECT_EQ(s.currentTool, 10);
  EXPECT_EQ(s.viewMode, 0);
  EXPECT_EQ(s.toolFootprint, 1);
  // All ten walkers are cleared, although walker 1 was active when the game was saved.
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(s.walkerActive[i], 0) << i;
  EXPECT_EQ(s.walkerStartX[1], 0);
  EXPECT_EQ(s.tilePicture(12, 14), 2);   // a straight road along x
  EXPECT_EQ(s.tilePicture(15, 14), 37);  // the junction of the spur
  EXPECT_EQ(w->c.side.currentview->caption, "Normal view");
  EXPECT_FALSE(shell::IsShown(*w->c.bars.Frame13)) << "no legend for the normal view";
  EXPECT_EQ(w->c.prefs.gamespeed->caption, "Slow");
  EXPECT_EQ(w->c.build.Label4->caption, "INFO MODE");
  EXPECT_EQ(w->c.build.buildcurrent->caption, "");
  EXPECT_EQ(w->c.build.buildprice->caption, "");
  EXPECT_EQ(w->c.message.haber->caption, "Game loaded");
  // 1234.5678 gold is shown as "Gold:1234", cut off rather than rounded.
  EXPECT_EQ(w->c.top.para1->caption, "Gold:1234");
  EXPECT_EQ(w->c.top.tarih->caption, "Date: " + std::to_string(static_cast<int>(s.currentMonth)) + " / 1715");
  EXPECT_TRUE(shell::IsShown(*w->c.tile.tileinfo));
  EXPECT_EQ(shell::WindowX(*w->c.tile.tileinfo), 642);
  EXPECT_EQ(shell::WindowY(*w->c.tile.tileinfo), 347);
  for (shell::Widget* shown : {w->c.top.topbar, w->c.side.sidePanel, w->c.side.Command5})
    EXPECT_TRUE(shell::IsShown(*shown)) << shown->name;
  EXPECT_FALSE(shell::IsShown(*w->c.load.Frametoload));
  EXPECT_FALSE(w->ui.messageBox.visible);
  // All four game timers run again, and the one-shot delayed-load timer has stopped.
  for (shell::Timer* on : {w->c.Timer2, w->c.Timer5, w->c.Timer6, w->c.Timer7})
    EXPECT_TRUE(on->Enabled()) << on->Name();
  EXPECT_FALSE(w->c.delayedLoadTimer->Enabled());
  // Only the unlocked school of the four later buildings is offered.
  EXPECT_TRUE(w->c.build.command1[2]->visible);
  // Slots 3, 4 and 5 stay hidden because only slot 2 was unlocked in the save.
  for (std::size_t locked : {3u, 4u, 5u}) EXPECT_FALSE(w->c.build.command1[locked]->visible) << locked;
}

// With spritesOn at 0, a load leaves Timer6 and Timer7 off, while Timer2 still starts.
TEST(LoadDialog, WalkersStayStillWhenSpritesAreOff) {
  auto w = MakeWindow();
  w->s.spritesOn = 0;
  w->SaveAs("still");
  w->Load("still.sav");
  EXPECT_FALSE(w->c.Timer6->Enabled());
  EXPECT_FALSE(w->c.Timer7->Enabled());
  EXPECT_TRUE(w->c.Timer2->Enabled());
}

TEST(LoadDialog, NoEntrySelectedChangesNothing) {
  auto w = MakeWindow();
  w->SaveAs("town");
  // With the simulation held and the notice gone, nothing at all would change but a load.
  w->c.Timer2->SetEnabled(false);
  w->Run(4000);
  w->OpenLoad();
  const std::string before = w->Text();
  w->Click(*w->c.load.loadbutton);
  EXPECT_TRUE(w->ui.messageBox.visible);
  // Clicking load with no entry chosen gives this message and title, starts no delayed load, and
  // leaves the dialog and the game on screen.
  EXPECT_EQ(w->ui.messageBox.text, "Please select a game for loading");
  EXPECT_EQ(w->ui.messageBox.title, "Error loading saved game");
  EXPECT_FALSE(w->c.delayedLoadTimer->Enabled());
  EXPECT_TRUE(shell::IsShown(*w->c.load.frameload));
  EXPECT_TRUE(shell::IsShown(*w->c.top.topbar));
  w->Run(1000);
  // A second later the game text is still identical to the text before the click.
  EXPECT_EQ(FirstDifference(w->Text(), before), "");
}

TEST(LoadDialog, ADamagedFileIsRefusedAndTheGameGoesOn) {
  struct Case {
    const char* what;
    const char* reason;  // part of the reader's reason the message must carry
  };
  for (const Case& c : {Case{"truncated", "line"}, Case{"garbled", "line 300"}, Case{"empty", "line 0"}}) {
    auto w = MakeWindow();
    w->BuildTown();
    w->s.viewMode = 0;
    w->s.currentTool = 8;
    w->SaveAs("good");
    std::string text = test_support::Slurp(w->folder / "good.sav");
    if (c.what == std::string("truncated")) {
      text.resize(text.size() / 2);
    } else if (c.what == std::string("garbled")) {
      std::size_t at = 0;
      for (int line = 1; line < 300; ++line) at = text.find("\r\n", at) + 2;
      text.insert(at, "x?");
    } else {
      text.clear();
    }
    test_support::Spit(w->folder / "bad.sav", text);
    w->Run(4000);  // the message bar and the month go on meanwhile
    // Hidden before the snapshot; after the failed load it must still be hidden.
    w->c.tile.tileinfo->visible = false;
    const std::string before = w->Text();
    // The map as a whole redraw paints it (building redraws only part of it, and differ in places).
    for (int x = 0; x <= 31; ++x)
      for (int y = 0; y <= 31; ++y) w->s.redrawFlag(x, y) = 1;
    // With all 32x32 tiles flagged, these two passes paint the whole map, so the later pixel
    // comparison covers every tile.
    render::DrawTiles(w->game, 64, 64, 16, 31);
    render::RedrawFlaggedTiles(w->game, context::TallPass::kPlain, 31);
    const shell::Surface mapBefore = w->game.picScroll;
    // A non-black picture shows that the redraw happened, which makes the unchanged-pixels check
    // meaningful.
    ASSERT_FALSE(SurfaceIsBlack(mapBefore));

    w->OpenLoad();
    ASSERT_TRUE(w->ClickEntry(*w->c.load.loadlist, "bad.sav"));
    w->Click(*w->c.load.loadbutton);
    // 500 ms lets the delayed load run and fail.
    w->Run(500);
    EXPECT_TRUE(w->ui.messageBox.visible) << c.what;
    EXPECT_EQ(w->ui.messageBox.title, "Error loading saved game");
    EXPECT_NE(w->ui.messageBox.text.find("bad.sav"), std::string::npos) << w->ui.messageBox.text;
    EXPECT_NE(w->ui.messageBox.text.find(c.reason), std::string::npos) << w->ui.messageBox.text;
    // Not a field of the running game changed, and it is shown and runs as before.
    EXPECT_EQ(FirstDifference(w->Text(), before), "") << c.what;
    EXPECT_TRUE(w->game.picScroll.pixels == mapBefore.pixels) << c.what;
    EXPECT_FALSE(shell::IsShown(*w->c.load.Frametoload));
    for (shell::Widget* shown :
         {w->c.top.topbar, w->c.side.sidePanel, w->c.side.Command5, w->c.load.frameload})
      EXPECT_TRUE(shell::IsShown(*shown)) << c.what << " " << shown->name;
    EXPECT_FALSE(shell::IsShown(*w->c.tile.tileinfo)) << c.what;  // the road tool hides it
    for (shell::Timer* on : {w->c.Timer2, w->c.Timer5}) EXPECT_TRUE(on->Enabled()) << on->Name();
    EXPECT_FALSE(w->c.delayedLoadTimer->Enabled());

    // The dialog still loads the good game.
    w->ClickMessageOk();
    ASSERT_TRUE(w->ClickEntry(*w->c.load.loadlist, "good.sav"));
    w->Click(*w->c.load.loadbutton);
    w->Run(500);
    EXPECT_FALSE(w->ui.messageBox.visible) << c.what;
    EXPECT_EQ(w->c.message.haber->caption, "Game loaded") << c.what;
  }
}

TEST(LoadDialog, CancelFromTheGameMenuGoesBackToIt) {
  auto w = MakeWindow();
  w->OpenLoad();
  w->Click(*w->c.load.loadcancel);
  EXPECT_FALSE(shell::IsShown(*w->c.load.frameload));
  EXPECT_TRUE(shell::IsShown(*w->c.menu.gamemenu));
  // Cancel puts the game menu back at its own place (250, 210).
  EXPECT_EQ(shell::WindowX(*w->c.menu.gamemenu), 250);
  EXPECT_EQ(shell::WindowY(*w->c.menu.gamemenu), 210);
  // OpenLoad produced two effects, and the cancel adds the third.
  EXPECT_EQ(w->platform.effects.size(), 3u);
  w->Run(1000);
  EXPECT_FALSE(w->ui.closeRequested);
}

// The window the front end's "LOAD GAME" opens: nothing but the load dialog.
std::unique_ptr<SaveLoadWindow> OpenedForLoading(const fs::path& folder) {
  auto w = std::make_unique<SaveLoadWindow>(folder);
  w->session.loadPending = 1;
  // Fills the map picture with a non-black colour, so the tests can see that opening for loading
  // blanks it.
  w->game.picScroll.pixels.assign(w->game.picScroll.pixels.size(), 0x123456);
  setup::ShowLoadDialogOnOpen(w->game);
  return w;
}

TEST(LoadDialogOnOpen, ShowsOnlyTheDialogOverAnEmptyStillMap) {
  const fs::path folder = test_support::Folder();
  test_support::Spit(folder / "town.sav", "x");
  auto w = OpenedForLoading(folder);
  EXPECT_TRUE(shell::IsShown(*w->c.load.frameload));
  // Opened for loading, the dialog is centred on 800x600 instead: (800 - 241) / 2 = 279 and (600 -
  // 345) / 2 = 127.
  EXPECT_EQ(shell::WindowX(*w->c.load.frameload), (800 - 241) / 2);
  EXPECT_EQ(shell::WindowY(*w->c.load.frameload), (600 - 345) / 2);
  EXPECT_EQ(w->c.load.loadlist->items, std::vector<std::string>{"town.sav"});
  for (shell::Widget* hidden : {w->c.top.topbar, w->c.side.sidePanel, w->c.tile.tileinfo, w->c.side.Command5})
    EXPECT_FALSE(shell::IsShown(*hidden)) << hidden->name;
  EXPECT_TRUE(SurfaceIsBlack(w->game.picScroll));
  for (shell::Timer* off : {w->c.Timer2, w->c.Timer5, w->c.Timer6, w->c.Timer7})
    EXPECT_FALSE(off->Enabled()) << off->Name();
}

TEST(LoadDialogOnOpen, NothingHappensForAnOrdinaryOpening) {
  auto w = MakeWindow();
  // loadPending is not set, so this call must leave the dialog hidden and the game running.
  setup::ShowLoadDialogOnOpen(w->game);
  EXPECT_FALSE(shell::IsShown(*w->c.load.frameload));
  EXPECT_TRUE(w->c.Timer2->Enabled());
}

TEST(LoadDialogOnOpen, CancelReturnsToTheFrontEndAfterHalfASecond) {
  auto w = OpenedForLoading(test_support::Folder());
  // Refilled after opening, so the black picture after Cancel shows that Cancel itself blanks it.
  w->game.picScroll.pixels.assign(w->game.picScroll.pixels.size(), 0x123456);
  w->Click(*w->c.load.loadcancel);
  EXPECT_FALSE(shell::IsShown(*w->c.load.frameload));
  EXPECT_FALSE(shell::IsShown(*w->c.menu.gamemenu));
  EXPECT_EQ(w->platform.effects, std::vector<std::string>{"sound1.wav"});
  // The close comes exactly at 500 ms: not at 499, but one millisecond later.
  w->Run(499);
  EXPECT_FALSE(w->ui.closeRequested);
  w->Run(1);
  EXPECT_TRUE(w->ui.closeRequested);
  EXPECT_TRUE(SurfaceIsBlack(w->game.picScroll));
  EXPECT_EQ(w->platform.musicCommands, std::vector<std::string>{"close canyon"});
}

TEST(LoadDialogOnOpen, LoadingStartsTheGame) {
  const fs::path folder = test_support::Folder();
  {
    auto saver = std::make_unique<SaveLoadWindow>(folder);
    saver->BuildTown();
    saver->SaveAs("town");
  }
  auto w = OpenedForLoading(folder);
  // Nonzero music values that the load click must reset to 0 while it selects "Auto play" and
  // starts Timer100.
  w->s.musicTicks = 40;
  w->s.musicTrack = 3;
  ASSERT_TRUE(w->ClickEntry(*w->c.load.loadlist, "town.sav"));
  ASSERT_EQ(w->c.prefs.Combo1->selected, -1) << "nothing plays while the dialog waits";
  w->Click(*w->c.load.loadbutton);
  EXPECT_EQ(w->s.musicTicks, 0);
  EXPECT_EQ(w->s.musicTrack, 0);
  EXPECT_EQ(shell::SelectedItem(*w->c.prefs.Combo1), "Auto play");
  EXPECT_TRUE(w->c.Timer100->Enabled());
  w->Run(500);
  // After the 500 ms delay, loadPending is cleared and the game is on screen with all four timers
  // running.
  EXPECT_EQ(w->session.loadPending, 0);
  EXPECT_GT(w->s.population, 0);
  for (shell::Widget* shown : {w->c.top.topbar, w->c.side.sidePanel, w->c.tile.tileinfo, w->c.side.Command5})
    EXPECT_TRUE(shell::IsShown(*shown)) << shown->name;
  for (shell::Timer* on : {w->c.Timer2, w->c.Timer5, w->c.Timer6, w->c.Timer7})
    EXPECT_TRUE(on->Enabled()) << on->Name();
  // Cancel now belongs to a game in play: back to the game menu, not the front end.
  w->OpenLoad();
  w->Click(*w->c.load.loadcancel);
  w->Run(1000);
  EXPECT_FALSE(w->ui.closeRequested);
  EXPECT_TRUE(shell::IsShown(*w->c.menu.gamemenu));
}

TEST(LoadDialogOnOpen, ADamagedFileLeavesTheDialogUp) {
  const fs::path folder = test_support::Folder();
  test_support::Spit(folder / "bad.sav", "1,2,3\r\n");
  auto w = OpenedForLoading(folder);
  ASSERT_TRUE(w->ClickEntry(*w->c.load.loadlist, "bad.sav"));
  w->Click(*w->c.load.loadbutton);
  w->Run(500);
  EXPECT_TRUE(w->ui.messageBox.visible);
  EXPECT_TRUE(shell::IsShown(*w->c.load.frameload));
  EXPECT_FALSE(shell::IsShown(*w->c.load.Frametoload));
  for (shell::Widget* hidden : {w->c.top.topbar, w->c.side.sidePanel, w->c.tile.tileinfo})
    EXPECT_FALSE(shell::IsShown(*hidden)) << hidden->name;
  EXPECT_FALSE(w->c.Timer2->Enabled());
  // loadPending stays 1 after the failure, which is why Cancel still leads back to the front end.
  EXPECT_EQ(w->session.loadPending, 1);
  // And Cancel still leads back to the front end.
  w->ClickMessageOk();
  w->Click(*w->c.load.loadcancel);
  w->Run(500);
  EXPECT_TRUE(w->ui.closeRequested);
}

TEST(LoadDialog, APuzzleGetsItsGoalBarAndTimerBack) {
  const fs::path folder = test_support::Folder();
  {
    auto saver = std::make_unique<SaveLoadWindow>(folder);
    // Saved as mode 22 with map size 8; the load must restore that mode's goal caption and start
    // its timer.
    saver->session.gameMode = 22;
    saver->session.mapSize = 8;
    saver->SaveAs("puzzle");
  }
  // Loaded into an open-play game from the game menu and into a window opened for loading.
  for (bool fromFrontEnd : {false, true}) {
    auto w = fromFrontEnd ? OpenedForLoading(folder) : std::make_unique<SaveLoadWindow>(folder);
    if (fromFrontEnd) {
      ASSERT_TRUE(w->ClickEntry(*w->c.load.loadlist, "puzzle.sav"));
      w->Click(*w->c.load.loadbutton);
      w->Run(500);
    } else {
      w->Load("puzzle.sav");
    }
    EXPECT_EQ(w->session.gameMode, 22);
    EXPECT_EQ(w->c.bars.goalCaption->caption, "Goal: 1600 golds in one year");
    EXPECT_TRUE(w->c.puzzleGoalTimer->Enabled());
    w->Run(1000);
    // The goal bar must be visible within a second of loading, on both paths.
    EXPECT_TRUE(shell::IsShown(*w->c.bars.Frame21)) << fromFrontEnd;
  }
}

TEST(LoadDialog, APuzzleGoalBarIsPutAwayWhileLoading) {
  auto w = MakeWindow();
  w->session.gameMode = 22;
  w->c.bars.Frame21->visible = true;
  w->c.puzzleGoalTimer->SetEnabled(true);
  w->SaveAs("p");
  w->OpenLoad();
  ASSERT_TRUE(w->ClickEntry(*w->c.load.loadlist, "p.sav"));
  w->Click(*w->c.load.loadbutton);
  // Both are put away at the click itself, before the 500 ms load delay has passed.
  EXPECT_FALSE(shell::IsShown(*w->c.bars.Frame21));
  EXPECT_FALSE(w->c.puzzleGoalTimer->Enabled());
}

TEST(LoadDialog, TheHintsStartOverWithTheLoadedGame) {
  const fs::path folder = test_support::Folder();
  {
    auto saver = std::make_unique<SaveLoadWindow>(folder);
    saver->session.gameMode = 23;  // puzzle 4: 200 people
    saver->SaveAs("puzzle");
  }
  // Campaign mission 1 with its last hint shown.
  auto w = std::make_unique<SaveLoadWindow>(folder);
  w->session.gameMode = 1;
  // Three F3 presses reach the last hint, whose button reads "SHOW SOLUTION".
  for (int i = 0; i < 3; ++i) w->PressKey("F3");
  ASSERT_EQ(w->c.info.bilgiHint->caption, "SHOW SOLUTION");
  w->Click(*w->c.info.bilgiOk);

  w->Load("puzzle.sav");
  ASSERT_EQ(w->session.gameMode, 23);
  w->Click(*w->c.side.Label3);  // GOALS
  EXPECT_EQ(w->c.info.bilgiHint->caption, "HINT");
  w->PressKey("F3");
  // For the loaded game the hint count restarts at 1 of 3 and reports its population against the
  // goal of 200.
  EXPECT_EQ(w->c.info.bilgilabel->caption, "Hint 1 of 3\n\nPopulation 0 of 200");
}

// ---- Double click, and an empty list

TEST(LoadList, ASecondClickOnTheSameEntrySoonLoadsIt) {
  struct Case {
    const char* what;
    const char* second;  // the entry the second click is on
    int afterMs;
    bool loads;
  };
  // A second click counts as a double click up to 500 ms inclusive: at 500 ms it loads, at 501 it
  // does not. A second click on another entry never loads.
  const Case cases[] = {
      {"at once", "a.sav", 0, true},
      {"within half a second", "a.sav", 500, true},
      {"later", "a.sav", 501, false},
      {"on another entry", "b.sav", 100, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto w = MakeWindow();
    w->SaveAs("a");
    w->SaveAs("b");
    w->OpenLoad();
    ASSERT_TRUE(w->ClickEntry(*w->c.load.loadlist, "a.sav"));
    EXPECT_FALSE(shell::IsShown(*w->c.load.Frametoload));
    w->Run(c.afterMs);
    ASSERT_TRUE(w->ClickEntry(*w->c.load.loadlist, c.second));
    EXPECT_EQ(shell::IsShown(*w->c.load.Frametoload), c.loads);
    // A double click starts the same delayed load as the load button, and the 500 ms run below
    // finishes it.
    EXPECT_EQ(w->game.controls.delayedLoadTimer->Enabled(), c.loads);
    if (c.loads) {
      w->Run(500);
      EXPECT_FALSE(shell::IsShown(*w->c.load.frameload));
      EXPECT_TRUE(shell::IsShown(*w->c.top.topbar));
    }
  }
}

TEST(LoadList, ClicksBelowTheLastEntryLoadNothing) {
  auto w = MakeWindow();
  w->SaveAs("a");
  w->OpenLoad();
  ASSERT_TRUE(w->ClickEntry(*w->c.load.loadlist, "a.sav"));
  const shell::Widget& list = *w->c.load.loadlist;
  // Two quick clicks on the empty rows under the one entry: the entry stays chosen, nothing loads.
  for (int k = 0; k < 2; ++k)
    shell::MouseDown(w->ui, shell::WindowX(list) + 20, shell::WindowY(list) + 2 + 5 * shell::kListRowHeight);
  // The entry stays selected, since the empty rows take no selection.
  EXPECT_EQ(list.selected, 0);
  EXPECT_FALSE(shell::IsShown(*w->c.load.Frametoload));
  // Nor does a click on the entry after them count as the second of a pair.
  ASSERT_TRUE(w->ClickEntry(*w->c.load.loadlist, "a.sav"));
  EXPECT_FALSE(shell::IsShown(*w->c.load.Frametoload));
}

TEST(SavedGameLists, SayWhenThereIsNoSavedGameYet) {
  auto w = MakeWindow();
  w->OpenLoad();
  EXPECT_TRUE(shell::IsShown(*w->c.load.loadempty));
  EXPECT_EQ(w->c.load.loadempty->caption, "No saved games yet.");
  w->Click(*w->c.load.loadcancel);
  w->OpenSave();
  EXPECT_TRUE(shell::IsShown(*w->c.save.saveempty));
  shell::TextTyped(w->ui, "first");
  // After saving "first", both dialogs must drop their empty-list notices and list first.sav.
  w->Click(*w->c.save.savebutton);

  w->OpenSave();
  EXPECT_FALSE(shell::IsShown(*w->c.save.saveempty));
  w->Click(*w->c.save.savecancel);
  w->OpenLoad();
  EXPECT_FALSE(shell::IsShown(*w->c.load.loadempty));
  EXPECT_TRUE(w->ClickEntry(*w->c.load.loadlist, "first.sav"));
}

}  // namespace
}  // namespace setup_test
