#include <gtest/gtest.h>

#include "support/test_game.h"
#include "window/opening.h"

namespace {

using testing_support::TestGame;

struct Mode {
  int gameMode;
  int mapSize;
  std::int16_t newMapPending;
  std::int16_t campaignStartPending;
};

// Opens the game window as the front end would after the player's choice.
std::unique_ptr<TestGame> Open(Mode m, int moneyLevel = 2) {
  auto t = testing_support::MakeTestGame();
  t->session.gameMode = m.gameMode;
  t->session.currentYear = 1715;
  t->session.mapSize = static_cast<std::int16_t>(m.mapSize);
  t->session.newMapPending = m.newMapPending;
  t->session.campaignStartPending = m.campaignStartPending;
  t->session.startingMoneyLevel = moneyLevel;
  window::OpenGameWindow(t->game);
  return t;
}

void ClickOn(TestGame& t, const shell::Widget& target) {
  shell::MouseDown(t.ui, shell::WindowX(target) + target.w / 2, shell::WindowY(target) + target.h / 2);
}

TEST(SetUpNewGame, OpenPlayGoldFollowsTheMoneyLevel) {
  for (auto [level, gold, caption] :
       {std::tuple{1, 300, "Gold:300"}, {2, 600, "Gold:600"}, {3, 1000, "Gold:1000"}}) {
    auto t = Open({15, 24, 1, 0}, level);
    EXPECT_EQ(t->game.state.gold, gold) << "level " << level;
    EXPECT_EQ(t->game.controls.top.para1->caption, caption);
  }
}

TEST(SetUpNewGame, StartsTheCalendarToolsAndTopBar) {
  auto t = Open({15, 24, 1, 0});
  const core::GameState& s = t->game.state;
  context::Controls& c = t->game.controls;
  EXPECT_EQ(t->session.newMapPending, 0);
  EXPECT_EQ(c.top.tarih->caption, "Date: 1 / 1715");
  EXPECT_EQ(s.currentMonth, 1);
  EXPECT_EQ(s.currentTool, 8);
  EXPECT_EQ(s.toolFootprint, 1);
  EXPECT_EQ(s.taxRate, 15);
  EXPECT_EQ(s.gameSpeed, 25);
  EXPECT_EQ(s.ticksPerMonth, 30);
  EXPECT_EQ(s.famineState, 1);
  EXPECT_EQ(s.historyColumn, 1);
  EXPECT_EQ(s.nextBuildingId, 1);
  EXPECT_EQ(s.spritesOn, 1);
  EXPECT_EQ(s.farmAnimationOn, 1);
  EXPECT_TRUE(s.population.isSet);
  EXPECT_EQ(s.population, 0);
  EXPECT_TRUE(s.history(-4, 1).isSet);
  EXPECT_TRUE(s.history(50, 18).isSet);
  EXPECT_EQ(s.tallTileWidth, 64);
  EXPECT_EQ(s.tallOffsetY, 16);
  EXPECT_EQ(t->ui.map.left, -592);
  EXPECT_EQ(t->ui.map.top, -228);
  EXPECT_EQ(s.scrollOffsetX, 0);
  for (int x = 0; x <= 31; ++x)
    for (int y = 0; y <= 31; ++y) ASSERT_EQ(s.redrawFlag(x, y), 0);
  for (const shell::OutlineLine& l : t->ui.outline) EXPECT_FALSE(l.visible);
  // The running timers: top bar, pointer, the simulation tick, the music that "Auto play" starts and the
  // walker spawner (walkers are on); the others wait for their owners, the walker mover for the first
  // walker.
  EXPECT_TRUE(c.Timer1->Enabled());
  EXPECT_TRUE(c.Timer5->Enabled());
  EXPECT_TRUE(c.Timer2->Enabled());
  EXPECT_TRUE(c.Timer100->Enabled());
  EXPECT_TRUE(c.Timer7->Enabled());
  for (shell::Timer* timer : {c.Timer4, c.Timer6, c.Timer8, c.Timer12, c.demoTimer, c.puzzleGoalTimer,
                              c.delayedLoadTimer, c.missionReturnTimer, c.cancelledLoadReturnTimer})
    EXPECT_FALSE(timer->Enabled()) << timer->Name();
}

TEST(SetUpNewGame, SoundEffectsComeBackOn) {
  auto t = testing_support::MakeTestGame();
  t->session.newMapPending = 1;
  t->session.soundEffectsOn = 0;
  window::OpenGameWindow(t->game);
  EXPECT_EQ(t->session.soundEffectsOn, 1);
}

TEST(SetUpNewGame, LeavesUntouchedValuesUnset) {
  auto t = Open({15, 24, 1, 0});
  const core::GameState& s = t->game.state;
  for (const core::Number* n :
       {&s.reserved9, &s.reserved10, &s.cursorTileX, &s.cursorTileY, &s.iterL, &s.scratchValue,
        &s.ratingCovered, &s.ratingUncovered, &s.ratingService, &s.maintenanceBill})
    EXPECT_FALSE(n->isSet);
}

TEST(SetUpNewGame, LockedToolsHiddenAndTheOthersClickable) {
  auto t = Open({15, 24, 1, 0});
  context::Controls& c = t->game.controls;
  for (int i : {2, 3, 4, 5})
    EXPECT_FALSE(shell::IsShown(*c.build.command1[static_cast<std::size_t>(i)])) << i;
  // The information panel is shown but waits off the tool list, so every unlocked tool can be chosen.
  EXPECT_TRUE(c.tile.tileinfo->visible);
  for (int i : {0, 1, 6, 7, 8}) {
    ClickOn(*t, *c.build.command1[static_cast<std::size_t>(i)]);
    EXPECT_EQ(t->game.state.currentTool, i + 1);
  }
  ClickOn(*t, *c.build.command1[2]);  // School: locked
  EXPECT_EQ(t->game.state.currentTool, 9);
}

TEST(SetUpNewGame, PuzzleFundsAndGoalCaption) {
  struct Case {
    int puzzle;
    int mapSize;
    int gold;
    const char* goal;
  };
  for (Case c : {Case{1, 4, 2000, "Goal: 60 people"},
                 {3, 8, 300, "Goal: 1600 golds in one year"},
                 {9, 10, 2000, "Goal: Place 24 residences on the map"},
                 {10, 8, 300, "Goal: 2000 golds in one year"}}) {
    auto t = Open({c.puzzle + 19, c.mapSize, 1, 0}, 3);
    EXPECT_EQ(t->game.state.gold, c.gold) << "puzzle " << c.puzzle;
    EXPECT_EQ(t->game.controls.top.para1->caption, "Gold:" + std::to_string(c.gold));
    EXPECT_EQ(t->game.controls.bars.goalCaption->caption, c.goal);
    // The goal check runs from the start; its bar appears at its first second, not at once.
    EXPECT_TRUE(t->game.controls.puzzleGoalTimer->Enabled());
    EXPECT_FALSE(shell::IsShown(*t->game.controls.bars.Frame21));
  }
}

TEST(SetUpNewGame, CampaignFundsOverrideTheMoneyLevel) {
  struct Case {
    int mission;
    int moneyLevel;
    int gold;
  };
  for (Case c : {Case{1, 3, 400}, {4, 1, 800}, {7, 3, 600}, {9, 2, 600}, {9, 3, 1000}, {9, 1, 300}}) {
    SCOPED_TRACE(testing::Message() << "mission " << c.mission << " level " << c.moneyLevel);
    // The campaign's "Play" leaves newMapPending at 0; these missions found a new city anyway.
    auto t = Open({c.mission, 18, 0, 1}, c.moneyLevel);
    EXPECT_EQ(t->session.newMapPending, 0);
    EXPECT_EQ(t->game.state.gold, c.gold);
    EXPECT_EQ(t->game.state.currentTool, 8);
    // The top bar catches up with the override at its next tick.
    shell::AdvanceTo(t->timers, 200);
    EXPECT_EQ(t->game.controls.top.para1->caption, "Gold:" + std::to_string(c.gold));
  }
}

TEST(SetUpNewGame, ContinuingMissionsDoNotStartANewCity) {
  auto t = Open({2, 18, 0, 1});
  EXPECT_FALSE(t->game.state.gold.isSet);
  EXPECT_FALSE(t->game.state.currentTool.isSet);
}

TEST(SetUpNewGame, Demonstration) {
  auto t = Open({16, 28, 1, 0}, 1);
  core::GameState& s = t->game.state;
  context::Controls& c = t->game.controls;
  EXPECT_EQ(s.gold, 1000);
  EXPECT_EQ(s.currentTool, 10);
  EXPECT_EQ(s.demoStep, 0);
  EXPECT_TRUE(c.demoTimer->Enabled());
  EXPECT_FALSE(shell::IsShown(*c.side.sidePanel));
  EXPECT_TRUE(shell::IsShown(*c.bars.Frame20));
  EXPECT_EQ(shell::WindowX(*c.bars.Frame20), 623);
  EXPECT_EQ(shell::WindowY(*c.bars.Frame20), 0);
  // The outline stays hidden while the pointer moves over the map.
  t->platform.pointerX = 300;
  t->platform.pointerY = 300;
  shell::PointerMoved(t->ui, 300, 300);
  shell::AdvanceTo(t->timers, 100);
  for (const shell::OutlineLine& l : t->ui.outline) EXPECT_FALSE(l.visible);
  // A click on the banner ends it.
  ClickOn(*t, *c.bars.bannerTitle);
  EXPECT_TRUE(t->ui.closeRequested);
  EXPECT_EQ(t->platform.musicCommands, std::vector<std::string>{"close canyon"});
}

// The overlays lie over the black band that the new map's drawing paints, so they must come after it.
TEST(OpenGameWindow, PaintsTheMissionOverlaysOverTheNewMap) {
  constexpr std::uint32_t kHills = 0x000200;
  auto t = testing_support::MakeTestGame();
  testing_support::SetSolidPicture(t->pictures, 20, 64, 32, 0x000000);  // outside the map: black
  t->pictures.mask[48] = shell::MakeSurface(1800, 500, kHills);
  t->session.gameMode = 1;
  t->session.currentYear = 1715;
  t->session.mapSize = 18;
  t->session.campaignStartPending = 1;
  window::OpenGameWindow(t->game);
  ASSERT_EQ(t->game.state.tilePicture(0, 0), 20);
  // The middle of tile (0, 0), in the black band and under the hills.
  EXPECT_EQ(t->game.picScroll.At(992, 48), kHills);
}

TEST(OpenGameWindow, ResetsTheMusicUnlessALoadIsPending) {
  for (std::int16_t load : {0, 1}) {
    auto t = testing_support::MakeTestGame();
    t->game.state.musicTicks = 77;
    t->game.state.musicTrack = 3;
    t->session.loadPending = load;
    window::OpenGameWindow(t->game);
    EXPECT_EQ(t->game.state.musicTicks, load ? 77 : 0);
    EXPECT_EQ(t->game.state.musicTrack, load ? 3 : 0);
  }
}

}  // namespace
