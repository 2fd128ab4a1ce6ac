// The pause in the game window: the game's timers stand still while the player looks, builds and changes
// settings, and go on from where they stood; the window away holds them and the music.
#include "simulation/pause.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "render/report.h"
#include "setup/save_load_fixture.h"
#include "simulation/events.h"
#include "support/test_game.h"
#include "window/opening.h"

namespace {

// The small town of the save-and-load tests, running with its walkers on the roads.
struct Town : setup_test::SaveLoadWindow {
  explicit Town(std::filesystem::path folder = test_support::Folder()) : SaveLoadWindow(std::move(folder)) {
    BuildTown();
    c.Timer7->SetEnabled(true);  // the walkers, as a new game starts them
    for (int i = 0; i < 120 && ActiveWalkers() == 0; ++i) Run(1000);
  }

  int ActiveWalkers() const {
    int n = 0;
    for (int i = 1; i <= 10; ++i) n += s.walkerActive[i] == 1 ? 1 : 0;
    return n;
  }
  // Every walker table, slot by slot.
  std::vector<double> Walkers() const {
    std::vector<double> all;
    for (const auto* table :
         {&s.walkerStartX, &s.walkerStartY, &s.walkerDirection, &s.walkerFrame, &s.walkerOffsetX,
          &s.walkerOffsetY, &s.walkerStepsX, &s.walkerStepsY, &s.walkerActive, &s.walkerEnding})
      for (int i = 1; i <= 10; ++i) all.push_back((*table)[i]);
    return all;
  }
  // The player's P.
  void Pause() { PressKey("P"); }
  void Place(core::Tool tool, int x, int y) {
    s.currentTool = static_cast<int>(tool);
    s.cursorTileX = x;
    s.cursorTileY = y;
    construction::MapClick(game);
    render::ShowReport(game);  // as the window does after the press
  }
  void OpenPreferences() { Click(*c.side.Command5); }
};

// Everything of a game that time could change: the saved record, the walkers and the map as drawn.
struct Moment {
  std::string saved;
  std::vector<double> walkers;
  std::vector<std::uint32_t> map;
};

Moment Take(const Town& t) {
  return {t.Text(), t.Walkers(), t.game.picScroll.pixels};
}

void ExpectSame(const Moment& a, const Moment& b) {
  EXPECT_EQ(setup_test::FirstDifference(a.saved, b.saved), "");
  EXPECT_EQ(a.walkers, b.walkers);
  EXPECT_TRUE(a.map == b.map) << "the map surface changed";
}

// --- Time stands still ----------------------------------------------------------------------------------

TEST(PausedGame, StandsStillOverTwoYearsOfTheClock) {
  auto t = std::make_unique<Town>();
  ASSERT_GT(t->ActiveWalkers(), 0);
  ASSERT_GT(t->s.population, 0);
  t->Pause();
  ASSERT_TRUE(t->game.paused);
  const Moment before = Take(*t);
  const double month = t->s.currentMonth, food = t->s.foodStored, population = t->s.population;
  t->Run(600000);
  EXPECT_EQ(t->s.currentMonth, month);
  EXPECT_EQ(t->s.population, population);
  EXPECT_EQ(t->s.foodStored, food);
  ExpectSame(before, Take(*t));
  for (shell::Timer* timer : {t->c.Timer2, t->c.Timer6, t->c.Timer7, t->c.Timer8, t->c.Timer12})
    EXPECT_FALSE(timer->Running()) << timer->Name();
  // What is not the game's time goes on.
  for (shell::Timer* timer : {t->c.Timer1, t->c.Timer5}) EXPECT_TRUE(timer->Running()) << timer->Name();
}

// Every timer of the game window says whose time it keeps; the pause holds the game's and nothing else.
TEST(PausedGame, HoldsTheTimersMarkedGameTimeAndNoOther) {
  const std::pair<const char*, shell::TimeKind> marks[] = {
      {"Timer2", shell::TimeKind::game},   // the month tick
      {"Timer6", shell::TimeKind::game},   // walkers moving
      {"Timer7", shell::TimeKind::game},   // walkers setting out
      {"Timer8", shell::TimeKind::game},   // a cut-off building's deadline
      {"Timer12", shell::TimeKind::game},  // the earthquake
      {"puzzleGoalTimer", shell::TimeKind::game},
      {"demoTimer", shell::TimeKind::game},
      {"Timer1", shell::TimeKind::interface},    // the top bar
      {"Timer4", shell::TimeKind::interface},    // the message bar
      {"Timer5", shell::TimeKind::interface},    // pointer, scrolling and hover
      {"Timer100", shell::TimeKind::interface},  // the music
      {"delayedLoadTimer", shell::TimeKind::interface},
      {"missionReturnTimer", shell::TimeKind::interface},
      {"cancelledLoadReturnTimer", shell::TimeKind::interface},
      {"toolTipTimer", shell::TimeKind::interface},  // a tool label's tip: the player reads it paused too
  };
  auto t = std::make_unique<Town>();
  ASSERT_EQ(t->game.timers.timers.size(), std::size(marks)) << "a new timer needs its mark in this table";
  for (auto [name, kind] : marks) {
    const shell::Timer* timer = t->game.timers.Find(name);
    ASSERT_NE(timer, nullptr) << name;
    EXPECT_EQ(timer->Kind(), kind) << name;
  }
  t->Pause();
  for (const shell::Timer& timer : t->game.timers.timers)
    EXPECT_EQ(timer.Held(), timer.Kind() == shell::TimeKind::game) << timer.Name();
  t->Pause();
  for (const shell::Timer& timer : t->game.timers.timers) EXPECT_FALSE(timer.Held()) << timer.Name();
}

TEST(PausedGame, ResumedItGoesOnAsIfTheTimeBetweenHadNotPassed) {
  // Two towns alike to the last random draw; one is paused for ten minutes in the middle of a second.
  auto paused = std::make_unique<Town>();
  auto running = std::make_unique<Town>(paused->folder);
  paused->Run(400);
  running->Run(400);
  ASSERT_EQ(setup_test::FirstDifference(paused->Text(), running->Text()), "");
  paused->Pause();
  paused->Run(600000);
  paused->Pause();
  EXPECT_FALSE(paused->game.paused);
  EXPECT_FALSE(paused->c.message.haber->visible);
  paused->Run(90000);
  running->Run(90000);
  ASSERT_GT(running->s.currentMonth, 1) << "a month end lies in the stretch";
  ExpectSame(Take(*running), Take(*paused));
}

// --- The player goes on playing -------------------------------------------------------------------------

TEST(PausedGame, BuildingAndDemolishingChangeTheTownAndTheTreasury) {
  auto t = std::make_unique<Town>();
  t->Pause();
  const double gold = t->s.gold, capacity = t->s.housingCapacity, population = t->s.population;

  // A residence beside the market and the roads: paid, served, and shown by the information tool.
  t->Place(core::Tool::residence, 13, 15);
  EXPECT_EQ(t->s.gold, gold - 10);
  EXPECT_EQ(t->s.tileCode(13, 15), core::OriginCode(core::Kind::residence));
  EXPECT_GT(t->s.housingCapacity, capacity);
  t->Place(core::Tool::info, 13, 15);
  EXPECT_EQ(t->c.tile.marlbl->caption, "Market access:Yes");
  EXPECT_NE(t->c.tile.poplbl->caption, "Max. housing:-");

  // Demolished (for nothing), the tiles are bare again and the capacity is what it was.
  t->Place(core::Tool::demolish, 14, 16);
  EXPECT_EQ(t->s.tileCode(13, 15), 0);
  EXPECT_EQ(t->s.tileCode(14, 16), 0);
  EXPECT_EQ(t->s.housingCapacity, capacity);
  EXPECT_EQ(t->s.gold, gold - 10);

  // Nobody moved in meanwhile: that waits for the tick.
  t->Run(60000);
  EXPECT_EQ(t->s.population, population);
}

TEST(PausedGame, ABuildingCutOffFromItsRoadWaitsForTheResume) {
  auto t = std::make_unique<Town>();
  t->Pause();
  // The residence at (11, 12) and the market below the road have only these two road tiles.
  t->Place(core::Tool::demolish, 11, 14);
  t->Place(core::Tool::demolish, 12, 14);
  ASSERT_TRUE(t->c.Timer8->Enabled());
  t->Run(60000);
  EXPECT_EQ(t->s.tileCode(11, 12), core::OriginCode(core::Kind::residence)) << "removed during the pause";
  t->Pause();
  t->Run(7499);
  EXPECT_EQ(t->s.tileCode(11, 12), core::OriginCode(core::Kind::residence));
  t->Run(1);
  EXPECT_EQ(t->s.tileCode(11, 12), 0);
}

TEST(PausedGame, AnEarthquakeStopsShakingUntilTheResume) {
  auto t = std::make_unique<Town>();
  t->session.gameMode = 3;
  t->s.currentMonth = 3;
  simulation::StartEarthquake(t->game);
  render::ShowReport(t->game);
  t->Run(300);
  t->Pause();
  const double steps = t->s.quakeTicks;
  ASSERT_GT(steps, 0);
  t->Run(60000);
  EXPECT_EQ(t->s.quakeTicks, steps);
  t->Pause();
  t->Run(1799 - 30 * static_cast<int>(steps));
  EXPECT_TRUE(t->c.Timer12->Enabled());
  t->Run(30);
  EXPECT_FALSE(t->c.Timer12->Enabled()) << "the quake ends its sixty steps after the resume";
}

// --- Settings changed while paused ----------------------------------------------------------------------

TEST(PausedGame, WalkersSwitchedOnWaitForTheResumeAndSwitchedOffStayOff) {
  auto t = std::make_unique<Town>();
  t->OpenPreferences();
  t->Pause();
  t->Click(*t->c.prefs.spriteonoff);
  EXPECT_EQ(t->ActiveWalkers(), 0) << "switching off takes them away at once";
  t->Click(*t->c.prefs.spriteonoff);
  EXPECT_TRUE(t->c.Timer7->Enabled());
  t->Run(60000);
  EXPECT_EQ(t->ActiveWalkers(), 0) << "switched on while paused, nobody walks yet";
  t->Pause();
  t->Run(30000);
  EXPECT_GT(t->ActiveWalkers(), 0);

  t->Pause();
  t->Click(*t->c.prefs.spriteonoff);
  t->Pause();
  t->Run(30000);
  EXPECT_EQ(t->ActiveWalkers(), 0);
  EXPECT_FALSE(t->c.Timer7->Running());
  EXPECT_FALSE(t->c.Timer6->Running());
}

TEST(PausedGame, TheGameSpeedChangedWhilePausedWaitsForTheResumeAndThenHolds) {
  auto t = std::make_unique<Town>();
  t->OpenPreferences();
  t->Pause();
  const double tick = t->s.monthTick, month = t->s.currentMonth;
  t->Click(*t->c.prefs.gamespeedplus);
  ASSERT_EQ(t->c.prefs.gamespeed->caption, "Fast");
  t->Click(*t->c.prefs.gamespeedminus);
  t->Click(*t->c.prefs.gamespeedplus);
  t->Run(120000);
  EXPECT_FALSE(t->c.Timer2->Running());
  EXPECT_EQ(t->s.monthTick, tick);
  EXPECT_EQ(t->s.currentMonth, month);
  t->Pause();
  // The month runs out at its old length, the next lasts 16 ticks.
  for (int i = 0; i < 100 && t->s.currentMonth == month; ++i) t->Run(1000);
  EXPECT_EQ(t->s.ticksPerMonth, 16);
  t->Run(15000);
  EXPECT_EQ(t->s.currentMonth, month + 1);
  t->Run(1000);
  EXPECT_EQ(t->s.currentMonth, month + 2);
}

// --- Games that cannot be paused ------------------------------------------------------------------------

TEST(Pause, TheDemonstrationPlaysOn) {
  auto t = testing_support::MakeTestGame();
  t->session.gameMode = core::kDemonstrationMode;
  t->session.currentYear = 1715;
  t->session.mapSize = 28;
  t->session.newMapPending = 1;
  window::OpenGameWindow(t->game);
  shell::AdvanceTo(t->timers, 10000);
  simulation::TogglePause(t->game);
  EXPECT_FALSE(t->game.paused);
  EXPECT_FALSE(t->game.controls.message.haber->visible);
  shell::AdvanceTo(t->timers, 40000);
  EXPECT_EQ(t->game.state.demoStep, 40);
  EXPECT_EQ(t->game.state.currentMonth, 2) << "the simulation ran on";
}

// --- Away: the window lost the focus ---------------------------------------------------------------------

void Away(Town& t, bool away) {
  shell::Deliver(t.ui, shell::FocusEvent(!away));
}

// A town whose music plays, with the player's options pausing the game while the window is away.
std::unique_ptr<Town> TownPausingWhenAway() {
  auto t = std::make_unique<Town>();
  t->session.options.pauseWhenAway = true;
  t->c.Timer100->SetEnabled(true);
  t->Run(3000);
  t->platform.musicCommands.clear();
  return t;
}

TEST(PauseWhenAway, TheGameAndItsMusicWaitForTheFocusToComeBack) {
  auto t = TownPausingWhenAway();
  Away(*t, true);
  EXPECT_EQ(t->platform.musicCommands, std::vector<std::string>{"pause canyon"});
  EXPECT_FALSE(t->game.paused) << "not the player's pause";
  EXPECT_NE(t->c.message.haber->caption, "PAUSED");
  const Moment before = Take(*t);
  const double musicTicks = t->s.musicTicks;
  t->Run(600000);
  ExpectSame(before, Take(*t));
  EXPECT_EQ(t->s.musicTicks, musicTicks) << "no tune starts over the held one";
  EXPECT_EQ(t->platform.musicCommands.size(), 1u);

  Away(*t, false);
  EXPECT_EQ(t->platform.musicCommands.back(), "resume canyon");
  const double tick = t->s.monthTick;
  t->Run(2000);
  EXPECT_NE(t->s.monthTick, tick);
  EXPECT_EQ(t->s.musicTicks, musicTicks + 2);
}

TEST(PauseWhenAway, OffByDefaultTheGameGoesOn) {
  auto t = std::make_unique<Town>();
  ASSERT_FALSE(t->session.options.pauseWhenAway);
  t->c.Timer100->SetEnabled(true);
  Away(*t, true);
  const double tick = t->s.monthTick, musicTicks = t->s.musicTicks;
  t->Run(2000);
  EXPECT_NE(t->s.monthTick, tick);
  EXPECT_EQ(t->s.musicTicks, musicTicks + 2);
  EXPECT_TRUE(t->platform.musicCommands.empty() ||
              t->platform.musicCommands.back().rfind("pause", 0) == std::string::npos);
  Away(*t, false);
  EXPECT_TRUE(t->platform.musicCommands.empty() ||
              t->platform.musicCommands.back().rfind("resume", 0) == std::string::npos);
}

// The focus back ends only the pause it began: the player's own pause stays, before or while away.
TEST(PauseWhenAway, ThePlayersOwnPauseOutlastsTheFocusBack) {
  for (bool pausedFirst : {true, false}) {
    SCOPED_TRACE(pausedFirst ? "paused, then away" : "away, then paused");
    auto t = TownPausingWhenAway();
    if (pausedFirst) t->Pause();
    Away(*t, true);
    if (!pausedFirst) t->Pause();
    Away(*t, false);
    EXPECT_TRUE(t->game.paused);
    EXPECT_EQ(t->c.message.haber->caption, "PAUSED");
    EXPECT_EQ(t->platform.musicCommands.back(), "resume canyon") << "the music plays in a paused game";
    const double tick = t->s.monthTick;
    t->Run(5000);
    EXPECT_EQ(t->s.monthTick, tick);
    t->Pause();
    t->Run(2000);
    EXPECT_NE(t->s.monthTick, tick);
  }
}

// Where the game cannot be paused its time goes on while away; the music waits all the same.
TEST(PauseWhenAway, AGameThatCannotBePausedHoldsOnlyItsMusic) {
  auto t = TownPausingWhenAway();
  t->session.gameMode = core::kDemonstrationMode;
  Away(*t, true);
  const double tick = t->s.monthTick, musicTicks = t->s.musicTicks;
  t->Run(2000);
  EXPECT_NE(t->s.monthTick, tick);
  EXPECT_EQ(t->s.musicTicks, musicTicks);
  EXPECT_EQ(t->platform.musicCommands, std::vector<std::string>{"pause canyon"});
}

// A game window that opens while the window system has the focus elsewhere (the front end handed over
// while the player was away) starts as the game would have gone on: held.
TEST(PauseWhenAway, AGameOpenedWhileAwayStartsHeld) {
  auto t = testing_support::MakeTestGame();
  t->session.options.pauseWhenAway = true;
  t->session.currentYear = 1715;
  t->session.newMapPending = 1;
  t->ui.focused = false;
  window::OpenGameWindow(t->game);
  EXPECT_TRUE(t->game.away.held);
  shell::AdvanceTo(t->timers, 10000);
  EXPECT_EQ(t->game.state.monthTick, 0);
  shell::Deliver(t->ui, shell::FocusEvent(true));
  shell::AdvanceTo(t->timers, 12000);
  EXPECT_EQ(t->game.state.monthTick, 2);
}

}  // namespace
