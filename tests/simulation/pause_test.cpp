// The pause as a rule: the player's pause holds the game's time with "PAUSED" on the bar, where the game is
// the player's to pause; the window away holds the music, and the game's time too while the player's
// options ask for it. The window does the holding (tests/window/pause_test.cpp); the rules say what to hold.
#include "simulation/pause.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "missions/mission_end.h"
#include "support/test_world.h"

namespace {

using test_support::TestWorld;

// What the rules reported of the pause: each event's kind, and whether it holds (time and music).
using Said = std::vector<std::pair<context::EventKind, bool>>;

Said PauseEvents(const context::Report& report) {
  Said said;
  for (const context::Event& e : report)
    if (e.kind == context::EventKind::pausedShown || e.kind == context::EventKind::pausedHidden ||
        e.kind == context::EventKind::gameTimeHeld || e.kind == context::EventKind::musicHeld)
      said.push_back({e.kind, e.running});
  return said;
}

constexpr auto kTime = context::EventKind::gameTimeHeld, kMusic = context::EventKind::musicHeld,
               kShown = context::EventKind::pausedShown, kHidden = context::EventKind::pausedHidden;

std::unique_ptr<TestWorld> OpenPlay() {
  auto t = std::make_unique<TestWorld>();
  t->session.gameMode = core::kOpenPlayMode;
  return t;
}

TEST(Pause, HoldsTheGamesTimeWithPausedOnTheBarUntilTheResume) {
  auto t = OpenPlay();
  simulation::TogglePause(t->world);
  EXPECT_TRUE(t->world.paused);
  EXPECT_EQ(PauseEvents(t->world.report), (Said{{kTime, true}, {kShown, false}}));
  t->world.report.clear();
  simulation::TogglePause(t->world);
  EXPECT_FALSE(t->world.paused);
  EXPECT_EQ(PauseEvents(t->world.report), (Said{{kTime, false}, {kHidden, false}}));
  // Ending a pause that is not there says nothing.
  t->world.report.clear();
  simulation::EndPause(t->world);
  EXPECT_FALSE(t->world.paused);
  EXPECT_TRUE(t->world.report.empty());
}

TEST(Pause, IsRefusedWhereTheGameIsNotThePlayers) {
  struct Case {
    const char* name;
    void (*prepare)(TestWorld&);
  };
  const Case cases[] = {
      {"the mission result is shown",
       [](TestWorld& t) { missions::ShowMissionResult(t.world, context::Result::failed, 1); }},
      {"the window waits for a game to load", [](TestWorld& t) { t.session.loadPending = 1; }},
      {"the demonstration", [](TestWorld& t) { t.session.gameMode = core::kDemonstrationMode; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto t = OpenPlay();
    c.prepare(*t);
    t->world.report.clear();
    simulation::TogglePause(t->world);
    EXPECT_FALSE(t->world.paused);
    EXPECT_TRUE(t->world.report.empty()) << "no PAUSED, nothing held";
  }
}

// --- Away: the window lost the focus ---------------------------------------------------------------------

TEST(AwayRule, HoldsTheMusicAndTheGamesTimeUntilTheFocusComesBack) {
  auto t = OpenPlay();
  t->session.options.pauseWhenAway = true;
  simulation::WindowFocusChanged(t->world, false);
  EXPECT_EQ(PauseEvents(t->world.report), (Said{{kTime, true}, {kMusic, true}}));
  EXPECT_FALSE(t->world.paused) << "not the player's pause";
  EXPECT_TRUE(t->world.away.held);
  t->world.report.clear();
  simulation::WindowFocusChanged(t->world, false);
  EXPECT_TRUE(t->world.report.empty()) << "away once";
  simulation::WindowFocusChanged(t->world, true);
  EXPECT_EQ(PauseEvents(t->world.report), (Said{{kTime, false}, {kMusic, false}}));
  EXPECT_FALSE(t->world.away.held);
}

TEST(AwayRule, OffByDefaultNothingIsHeld) {
  auto t = OpenPlay();
  ASSERT_FALSE(t->session.options.pauseWhenAway);
  simulation::WindowFocusChanged(t->world, false);
  EXPECT_FALSE(t->world.away.held);
  simulation::WindowFocusChanged(t->world, true);
  EXPECT_TRUE(t->world.report.empty());
}

// The focus back ends only the pause it began: the player's own pause stays, before or while away.
TEST(AwayRule, ThePlayersOwnPauseOutlastsTheFocusBack) {
  for (bool pausedFirst : {true, false}) {
    SCOPED_TRACE(pausedFirst ? "paused, then away" : "away, then paused");
    auto t = OpenPlay();
    t->session.options.pauseWhenAway = true;
    if (pausedFirst) simulation::TogglePause(t->world);
    simulation::WindowFocusChanged(t->world, false);
    if (!pausedFirst) simulation::TogglePause(t->world);
    t->world.report.clear();
    simulation::WindowFocusChanged(t->world, true);
    EXPECT_TRUE(t->world.paused);
    EXPECT_EQ(PauseEvents(t->world.report), (Said{{kTime, true}, {kMusic, false}}))
        << "the game's time stays held; the music plays in a paused game";
    t->world.report.clear();
    simulation::TogglePause(t->world);
    EXPECT_EQ(PauseEvents(t->world.report), (Said{{kTime, false}, {kHidden, false}}));
  }
}

// Where the game cannot be paused its time goes on while away; the music waits all the same.
TEST(AwayRule, AGameThatCannotBePausedHoldsOnlyItsMusic) {
  auto t = OpenPlay();
  t->session.options.pauseWhenAway = true;
  t->session.gameMode = core::kDemonstrationMode;
  simulation::WindowFocusChanged(t->world, false);
  EXPECT_EQ(PauseEvents(t->world.report), (Said{{kTime, false}, {kMusic, true}}));
  EXPECT_TRUE(t->world.away.held);
  EXPECT_FALSE(t->world.away.gameTime);
}

}  // namespace
