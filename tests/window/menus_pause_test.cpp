// The pause behind the game window's menus and boxes: with the player's option on, the game menu, the
// save and load dialogs, the GOALS box and a message box hold the game's timers while they are open, as
// the player's pause would, and the game goes on from where it stood once the last of them is gone; with
// the option off (the default) the game's time runs on behind them as it always has.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "setup/hand_over.h"
#include "setup/save_load_fixture.h"
#include "support/program_fixture.h"
#include "support/temp_files.h"
#include "window/menu_hold.h"
#include "window/opening.h"
#include "window/program.h"

namespace {

namespace fs = std::filesystem;
using test_support::ProgramTest;

struct Window : setup_test::SaveLoadWindow {
  explicit Window(bool option, fs::path folder = test_support::Folder()) : SaveLoadWindow(std::move(folder)) {
    session.options.pauseBehindMenus = option;
  }
  // The options kept where they cannot be written: changing one shows a message box (and only that) over
  // the options panel.
  void ShowAMessageBox() {
    test_support::Spit(folder / "taken", "a file where the options folder should be");
    session.optionsFolder = (folder / "taken").string();
    PressKey("O");
    Click(*game.optionsPanel.edgeScrolling);
  }
  // Whether the game's time moves on in `ms` of the clock: the month tick counts on, its timer running.
  bool TimeRuns(int ms = 2000) {
    const double tick = s.monthTick;
    Run(ms);
    EXPECT_EQ(c.Timer2->Running(), s.monthTick != tick) << "the tick's timer and the tick agree";
    return s.monthTick != tick;
  }
};

struct Holder {
  const char* name;
  void (*open)(Window&);
  void (*close)(Window&);  // everything it opened closed again
};

const Holder kHolders[] = {
    {"the game menu", [](Window& w) { w.Click(*w.c.side.gmmenu); },
     [](Window& w) { w.Click(*w.c.menu.gmClose); }},
    {"the save dialog", [](Window& w) { w.OpenSave(); },
     [](Window& w) {
       shell::TextTyped(w.ui, "town");
       w.Click(*w.c.save.savebutton);
     }},
    {"the load dialog", [](Window& w) { w.OpenLoad(); },
     [](Window& w) {
       w.PressKey("Escape");  // its Cancel, back to the game menu
       w.PressKey("Escape");
     }},
    {"the GOALS box", [](Window& w) { w.Click(*w.c.side.Label3); },
     [](Window& w) { w.Click(*w.c.info.bilgiOk); }},
    {"a message box", [](Window& w) { w.ShowAMessageBox(); }, [](Window& w) { w.ClickMessageOk(); }},
};

TEST(MenusPause, EachMenuAndBoxHoldsTheGamesTimeWhileOpenWithTheOptionOn) {
  for (const Holder& h : kHolders) {
    SCOPED_TRACE(h.name);
    auto w = std::make_unique<Window>(true);
    ASSERT_TRUE(w->TimeRuns());
    h.open(*w);
    ASSERT_TRUE(window::MenuOrBoxOpen(w->game));
    EXPECT_FALSE(w->TimeRuns(60000));
    for (shell::Timer* timer : {w->c.Timer2, w->c.Timer6, w->c.Timer7, w->c.Timer8, w->c.Timer12})
      EXPECT_TRUE(timer->Held()) << timer->Name();
    EXPECT_TRUE(w->c.Timer1->Running()) << "the interface's time goes on";
    EXPECT_FALSE(w->game.paused) << "not the player's pause";
    EXPECT_NE(w->c.message.haber->caption, "PAUSED");
    h.close(*w);
    ASSERT_FALSE(window::MenuOrBoxOpen(w->game));
    // Let go at the moment it closes, not at some later tick.
    for (const shell::Timer& timer : w->game.timers.timers) EXPECT_FALSE(timer.Held()) << timer.Name();
    EXPECT_TRUE(w->TimeRuns());
  }
}

TEST(MenusPause, OffByDefaultTheGamesTimeRunsOnBehindThem) {
  for (const Holder& h : kHolders) {
    SCOPED_TRACE(h.name);
    auto w = std::make_unique<Window>(false);
    h.open(*w);
    ASSERT_TRUE(window::MenuOrBoxOpen(w->game));
    EXPECT_TRUE(w->TimeRuns());
    for (const shell::Timer& timer : w->game.timers.timers) EXPECT_FALSE(timer.Held()) << timer.Name();
    h.close(*w);
  }
}

// Held, the game takes up exactly where it stood: the same game as one whose menu never opened.
TEST(MenusPause, TheGameGoesOnAsIfTheTimeBehindTheMenuHadNotPassed) {
  auto held = std::make_unique<Window>(true);
  auto running = std::make_unique<Window>(true, held->folder);
  held->BuildTown();
  running->BuildTown();
  held->Run(400);
  running->Run(400);
  ASSERT_EQ(setup_test::FirstDifference(held->Text(), running->Text()), "");
  held->Click(*held->c.side.gmmenu);
  held->Run(600000);
  held->Click(*held->c.menu.gmClose);
  held->Run(90000);
  running->Run(90000);
  ASSERT_GT(running->s.currentMonth, 1) << "a month end lies in the stretch";
  EXPECT_EQ(setup_test::FirstDifference(held->Text(), running->Text()), "");
}

// Ten minutes in the save dialog write the very bytes the same game writes after ten minutes held by the
// player's pause or by the window away: the hold leaves nothing in the game that those do not.
TEST(MenusPause, AGameSavedAfterALongHoldIsTheGameAnyPauseWouldSave) {
  struct Case {
    const char* name;
    void (*hold)(Window&);  // before the save dialog opens, in a window without the option
  };
  const Case cases[] = {
      {"the player's pause", [](Window& w) { w.PressKey("P"); }},
      {"the window away",
       [](Window& w) {
         w.session.options.pauseWhenAway = true;
         shell::Deliver(w.ui, shell::FocusEvent(false));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto behindMenu = std::make_unique<Window>(true);
    auto paused = std::make_unique<Window>(false, behindMenu->folder);
    for (Window* w : {behindMenu.get(), paused.get()}) {
      w->BuildTown();
      w->Run(400);
    }
    c.hold(*paused);
    for (Window* w : {behindMenu.get(), paused.get()}) {
      w->OpenSave();
      w->Run(600000);
      shell::TextTyped(w->ui, w == paused.get() ? "paused" : "held");
      w->Click(*w->c.save.savebutton);
      ASSERT_FALSE(w->c.save.framesave->visible);
    }
    const std::string held = test_support::Slurp(behindMenu->folder / "held.sav");
    ASSERT_FALSE(held.empty());
    EXPECT_EQ(setup_test::FirstDifference(held, test_support::Slurp(paused->folder / "paused.sav")), "");
  }
}

// A message box over the save dialog, which gives way to the game menu: the time holds until all are gone.
TEST(MenusPause, TimeHoldsUntilTheLastOfSeveralIsGone) {
  auto w = std::make_unique<Window>(true);
  w->OpenSave();
  w->Click(*w->c.save.savebutton);  // no name
  ASSERT_TRUE(w->ui.messageBox.visible);
  EXPECT_FALSE(w->TimeRuns());
  w->ClickMessageOk();
  ASSERT_TRUE(w->c.save.framesave->visible);
  EXPECT_FALSE(w->TimeRuns());
  w->Click(*w->c.save.savecancel);
  ASSERT_TRUE(w->c.menu.gamemenu->visible);
  EXPECT_FALSE(w->TimeRuns());
  w->Click(*w->c.menu.gmClose);
  EXPECT_TRUE(w->TimeRuns());
}

// Loading from the dialog: the game it replaces stands still through "Loading game..", and the game
// loaded runs from the moment it is there.
TEST(MenusPause, TheLoadingNoticeHoldsAsTheLoadDialogDoes) {
  auto w = std::make_unique<Window>(true);
  w->SaveAs("town");
  w->OpenLoad();
  ASSERT_TRUE(w->ClickEntry(*w->c.load.loadlist, "town.sav"));
  w->Click(*w->c.load.loadbutton);
  ASSERT_TRUE(w->c.load.Frametoload->visible);
  EXPECT_FALSE(w->c.Timer2->Running());
  w->Run(500);
  ASSERT_FALSE(w->c.load.Frametoload->visible) << "loaded";
  EXPECT_TRUE(w->TimeRuns());
}

// The player's own pause stays when the menu closes, whether it came before the menu or under it.
TEST(MenusPause, ThePlayersPauseOutlastsTheMenu) {
  for (bool pausedFirst : {true, false}) {
    SCOPED_TRACE(pausedFirst ? "paused, then the menu" : "the menu, then paused");
    auto w = std::make_unique<Window>(true);
    if (pausedFirst) w->PressKey("P");
    w->Click(*w->c.side.gmmenu);
    if (!pausedFirst) w->PressKey("P");
    w->Click(*w->c.menu.gmClose);
    EXPECT_TRUE(w->game.paused);
    EXPECT_EQ(w->c.message.haber->caption, "PAUSED");
    EXPECT_FALSE(w->TimeRuns());
    w->PressKey("P");
    EXPECT_TRUE(w->TimeRuns());
  }
}

// The option switched on the options panel while the GOALS box is open holds the time at once, and
// switched off lets it go at once.
TEST(MenusPause, TheOptionSwitchedWhileABoxIsOpenCountsAtOnce) {
  auto w = std::make_unique<Window>(false);
  w->Click(*w->c.side.Label3);
  w->PressKey("O");
  ASSERT_TRUE(w->c.info.bilgi->visible);
  w->Click(*w->game.optionsPanel.pauseBehindMenus);
  ASSERT_TRUE(w->session.options.pauseBehindMenus);
  EXPECT_FALSE(w->c.Timer2->Running());
  EXPECT_FALSE(w->TimeRuns());
  w->Click(*w->game.optionsPanel.pauseBehindMenus);
  EXPECT_TRUE(w->c.Timer2->Running());
  EXPECT_TRUE(w->TimeRuns());
}

// The demonstration is a show: a box over it (the options that cannot be written) holds nothing.
TEST(MenusPause, TheDemonstrationPlaysOnBehindABox) {
  auto t = testing_support::MakeTestGame();
  t->session.gameMode = core::kDemonstrationMode;
  t->session.currentYear = 1715;
  t->session.mapSize = 28;
  t->session.newMapPending = 1;
  t->session.options.pauseBehindMenus = true;
  const fs::path folder = test_support::Folder();
  test_support::Spit(folder / "taken", "a file where the options folder should be");
  t->session.optionsFolder = (folder / "taken").string();
  window::OpenGameWindow(t->game);
  shell::AdvanceTo(t->timers, 10000);
  t->ui.onKeyDown("O");
  const shell::Widget& edge = *t->game.optionsPanel.edgeScrolling;
  shell::MouseDown(t->ui, shell::WindowX(edge) + edge.w / 2, shell::WindowY(edge) + edge.h / 2);
  ASSERT_TRUE(t->ui.messageBox.visible);
  shell::AdvanceTo(t->timers, 40000);
  EXPECT_EQ(t->game.state.demoStep, 40);
  EXPECT_FALSE(t->game.controls.demoTimer->Held());
}

// A game opened from the command line over a damaged options file says so in a box at once: the game
// stands still behind it from its first moment until it is read.
TEST_F(ProgramTest, AGameOpenedUnderTheOptionsFilesBoxStartsHeld) {
  session.options.pauseBehindMenus = true;
  session.optionsProblem = "The options file f, line 2: music-volume = 35 is not 0 to 100 in steps of 10.";
  window::OpenFirstWindow(program, setup::NewGameChoice{});
  ASSERT_TRUE(program.game);
  ASSERT_TRUE(program.ui->messageBox.visible);
  const context::Game& game = *program.game;
  EXPECT_TRUE(game.controls.Timer2->Held());
  shell::AdvanceTo(*program.timers, 10000);
  EXPECT_EQ(game.state.monthTick, 0);
  shell::KeyPressed(*program.ui, "Return");
  EXPECT_FALSE(game.controls.Timer2->Held());
  shell::AdvanceTo(*program.timers, 12000);
  EXPECT_EQ(game.state.monthTick, 2);
}

}  // namespace
