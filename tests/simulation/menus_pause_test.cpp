// The pause behind the window's menus and boxes as a rule: with the player's option on, a menu or box in
// front of the game holds its time, where the game is the player's to pause, and the last one closed lets
// it go unless the player's own pause or the window away still holds it. Nothing else is held or shown:
// no music, no "PAUSED". The window says what is open (tests/window/menus_pause_test.cpp).
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "missions/mission_end.h"
#include "simulation/pause.h"
#include "support/test_world.h"

namespace {

using test_support::TestWorld;

// What the rules reported of the pause: each event's kind, and whether it holds.
using Said = std::vector<std::pair<context::EventKind, bool>>;

Said PauseEvents(const context::Report& report) {
  Said said;
  for (const context::Event& e : report)
    if (e.kind == context::EventKind::pausedShown || e.kind == context::EventKind::pausedHidden ||
        e.kind == context::EventKind::gameTimeHeld || e.kind == context::EventKind::musicHeld)
      said.push_back({e.kind, e.running});
  return said;
}

constexpr auto kTime = context::EventKind::gameTimeHeld, kHidden = context::EventKind::pausedHidden;

std::unique_ptr<TestWorld> OpenPlay(bool option) {
  auto t = std::make_unique<TestWorld>();
  t->session.gameMode = core::kOpenPlayMode;
  t->session.options.pauseBehindMenus = option;
  return t;
}

// Says what the window shows, and what the rules made of it; the report starts empty each time.
Said Shown(TestWorld& t, bool shown) {
  t.world.report.clear();
  simulation::MenusShown(t.world, shown);
  return PauseEvents(t.world.report);
}

TEST(MenusPauseRule, HoldsTheGamesTimeWhileAMenuIsShownAndOnlyWithTheOption) {
  struct Case {
    const char* name;
    bool option;
    Said opened, again, closed;  // what a menu shown, shown still and gone says
  };
  const Case cases[] = {
      {"on", true, {{kTime, true}}, {}, {{kTime, false}}},
      {"off, as by default", false, {}, {}, {}},
  };
  ASSERT_FALSE(core::Options{}.pauseBehindMenus) << "off unless the player asks";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto t = OpenPlay(c.option);
    EXPECT_EQ(Shown(*t, true), c.opened);
    EXPECT_EQ(t->world.heldBehindMenus, c.option);
    EXPECT_EQ(Shown(*t, true), c.again) << "a second box over the first changes nothing";
    EXPECT_EQ(Shown(*t, false), c.closed);
    EXPECT_FALSE(t->world.heldBehindMenus);
    EXPECT_FALSE(t->world.paused) << "never the player's pause";
  }
}

// The window asks after every handler: the option switched while a box is shown holds or lets go at once.
TEST(MenusPauseRule, TheOptionSwitchedWhileABoxIsShownCountsAtOnce) {
  auto t = OpenPlay(false);
  EXPECT_EQ(Shown(*t, true), Said{});
  t->session.options.pauseBehindMenus = true;
  EXPECT_EQ(Shown(*t, true), (Said{{kTime, true}}));
  t->session.options.pauseBehindMenus = false;
  EXPECT_EQ(Shown(*t, true), (Said{{kTime, false}}));
}

TEST(MenusPauseRule, HoldsNothingWhereTheGameIsNotThePlayersToPause) {
  struct Case {
    const char* name;
    void (*prepare)(TestWorld&);
  };
  const Case cases[] = {
      {"the mission result is shown",
       [](TestWorld& t) { missions::ShowMissionResult(t.world, context::Result::completed, 1); }},
      {"the window waits for a game to load", [](TestWorld& t) { t.session.loadPending = 1; }},
      {"the demonstration", [](TestWorld& t) { t.session.gameMode = core::kDemonstrationMode; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto t = OpenPlay(true);
    c.prepare(*t);
    EXPECT_EQ(Shown(*t, true), Said{});
    EXPECT_FALSE(t->world.heldBehindMenus);
    EXPECT_EQ(Shown(*t, false), Said{});
  }
  // A result that comes while a box is shown lets the time go: the return to the front end must come.
  auto t = OpenPlay(true);
  Shown(*t, true);
  missions::ShowMissionResult(t->world, context::Result::failed, 1);
  EXPECT_EQ(Shown(*t, true), (Said{{kTime, false}}));
}

// The last box gone lets go only of its own hold: the player's pause, or the window away, still holds.
TEST(MenusPauseRule, ThePlayersPauseAndTheWindowAwayOutlastTheBoxes) {
  struct Case {
    const char* name;
    void (*holdToo)(context::World&);  // while the box is shown
    Said closed;                       // the box gone
    void (*letGo)(context::World&);    // then the other hold ends
    Said released;
  };
  const Case cases[] = {
      {"the player's pause",
       [](context::World& w) { simulation::TogglePause(w); },
       {{kTime, true}},
       [](context::World& w) { simulation::TogglePause(w); },
       {{kTime, false}, {kHidden, false}}},
      {"the window away",
       [](context::World& w) { simulation::WindowFocusChanged(w, false); },
       {{kTime, true}},
       [](context::World& w) { simulation::WindowFocusChanged(w, true); },
       {{kTime, false}, {context::EventKind::musicHeld, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto t = OpenPlay(true);
    t->session.options.pauseWhenAway = true;
    Shown(*t, true);
    c.holdToo(t->world);
    EXPECT_EQ(Shown(*t, false), c.closed);
    t->world.report.clear();
    c.letGo(t->world);
    EXPECT_EQ(PauseEvents(t->world.report), c.released);
  }
  // The other way round: the player's resume under a box leaves the box's hold.
  auto t = OpenPlay(true);
  simulation::TogglePause(t->world);
  Shown(*t, true);
  t->world.report.clear();
  simulation::TogglePause(t->world);
  EXPECT_EQ(PauseEvents(t->world.report), (Said{{kTime, true}, {kHidden, false}}));
  EXPECT_EQ(Shown(*t, false), (Said{{kTime, false}}));
}

}  // namespace
