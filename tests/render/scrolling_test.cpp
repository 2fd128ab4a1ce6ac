#include "render/scrolling.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/catalogue.h"
#include "core/key_bindings.h"
#include "support/game_window_fixture.h"

namespace {

struct EdgeCase {
  const char* edge;
  int pointerX, pointerY;
  int steps;              // steps from the centred position to the limit
  int stepLeft, stepTop;  // how one step moves the surface
  int finalLeft, finalTop;
  int finalOffsetX, finalOffsetY;
};

TEST(EdgeScrolling, StopsAtEachEdgeLimit) {
  const EdgeCase cases[] = {
      {"left", 0, 300, 9, 64, 0, -16, -228, -576, 0},
      {"right", 799, 300, 12, -64, 0, -1360, -228, 768, 0},
      {"top", 300, 0, 8, 0, 32, -592, 28, 0, -256},
      {"bottom", 300, 599, 7, 0, -32, -592, -452, 0, 224},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.edge);
    auto w = test_support::MakeGameWindow();
    w->PointerAt(c.pointerX, c.pointerY);
    // One step per 25 ms tick: one tick short of the limit the map is still one step away.
    w->Run(25 * (c.steps - 1));
    EXPECT_EQ(w->ui.map.left, c.finalLeft - c.stepLeft);
    EXPECT_EQ(w->ui.map.top, c.finalTop - c.stepTop);
    w->Run(25);
    EXPECT_EQ(w->ui.map.left, c.finalLeft);
    EXPECT_EQ(w->ui.map.top, c.finalTop);
    // Held much longer, it stays there.
    w->Run(25 * 40);
    EXPECT_EQ(w->ui.map.left, c.finalLeft);
    EXPECT_EQ(w->ui.map.top, c.finalTop);
    EXPECT_EQ(w->game.state.scrollOffsetX, c.finalOffsetX);
    EXPECT_EQ(w->game.state.scrollOffsetY, c.finalOffsetY);
  }
}

TEST(EdgeScrolling, PointerAwayFromTheEdgesMovesNothing) {
  auto w = test_support::MakeGameWindow();
  for (auto [x, y] : {std::pair{10, 300}, {795, 300}, {300, 10}, {300, 595}}) {
    w->PointerAt(x, y);
    w->Run(250);
    EXPECT_EQ(w->ui.map.left, -592) << x << "," << y;
    EXPECT_EQ(w->ui.map.top, -228) << x << "," << y;
  }
}

TEST(EdgeScrolling, CornerScrollsBothWays) {
  auto w = test_support::MakeGameWindow();
  w->PointerAt(0, 0);
  w->Run(25);
  EXPECT_EQ(w->ui.map.left, -528);
  EXPECT_EQ(w->ui.map.top, -196);
}

// A pointer at rest away from the edges lets the window sleep between the player's moves; at an edge it
// keeps scrolling, and a move wakes the tick again.
TEST(PointerTick, APointerAtRestWaitsForInput) {
  struct Case {
    const char* where;
    int x, y;
    bool waits;
  };
  for (const Case& c : {Case{"middle", 400, 300, true}, Case{"left edge", 5, 300, false},
                        Case{"right edge", 796, 300, false}, Case{"top edge", 400, 9, false},
                        Case{"bottom edge", 400, 596, false}, Case{"side panel", 700, 300, true}}) {
    SCOPED_TRACE(c.where);
    auto w = test_support::MakeGameWindow();
    shell::Timer& t5 = *w->game.controls.Timer5;
    w->PointerAt(c.x, c.y);
    w->Run(25);
    EXPECT_FALSE(t5.waitsForInput) << "the first tick sees the pointer arrive";
    w->Run(25);
    EXPECT_EQ(t5.waitsForInput, c.waits);
    w->PointerAt(c.x + 1, c.y);
    w->Run(25);
    EXPECT_FALSE(t5.waitsForInput) << "moved";
  }
}

// With edge scrolling off in the player's options the pointer at an edge or corner moves nothing and lets
// the window sleep; the arrow keys, the wheel and the drag still scroll.
TEST(EdgeScrolling, OffInTheOptionsThePointerAtAnEdgeMovesNothing) {
  for (auto [x, y] : {std::pair{0, 300}, {799, 300}, {300, 0}, {300, 599}, {0, 0}}) {
    SCOPED_TRACE(testing::Message() << x << "," << y);
    auto w = test_support::MakeGameWindow();
    w->session.options.edgeScrolling = false;
    w->PointerAt(x, y);
    w->Run(25 * 20);
    EXPECT_EQ(w->ui.map.left, -592);
    EXPECT_EQ(w->ui.map.top, -228);
    EXPECT_TRUE(w->game.controls.Timer5->waitsForInput);
    w->ui.pointerX = x;
    w->ui.pointerY = y;
    shell::KeyPressed(w->ui, "Down");
    w->Run(25);
    shell::KeyReleased(w->ui, "Down");
    EXPECT_EQ(w->ui.map.top, -228 - 2 * 32) << "the arrow: a step at once and one on the tick";
    shell::WheelMoved(w->ui, 300, 300, 1, true);
    EXPECT_EQ(w->ui.map.left, -592 + 64) << "the wheel";
    shell::Deliver(w->ui,
                   shell::PointerEvent(shell::InputKind::ButtonDown, 300, 300, shell::MouseButton::Middle));
    shell::Deliver(w->ui, shell::PointerEvent(shell::InputKind::Move, 310, 300));
    EXPECT_EQ(w->ui.map.left, -592 + 64 + 10) << "the drag";
  }
  // Turned on again, the edge scrolls on the next tick.
  auto w = test_support::MakeGameWindow();
  w->session.options.edgeScrolling = false;
  w->PointerAt(0, 300);
  w->Run(100);
  w->session.options.edgeScrolling = true;
  w->Run(25);
  EXPECT_EQ(w->ui.map.left, -592 + 64);
}

TEST(PointerTick, StoresThePointerAndTheQueryResult) {
  auto w = test_support::MakeGameWindow();
  w->PointerAt(123, 456);
  w->Run(25);
  EXPECT_EQ(w->game.state.pointerX, 123);
  EXPECT_EQ(w->game.state.pointerY, 456);
  EXPECT_EQ(w->game.state.scratchValue, 1);
  EXPECT_TRUE(w->game.state.scratchValue.isSet);
}

}  // namespace

namespace {

// ---- Home: the view back on the town

void Build(core::GameState& s, int x, int y) {
  s.tileCode(x, y) = core::OriginCode(core::Kind::road);
}

TEST(CentreViewOnTown, PutsTheMiddleOfTheTownWhereTheMapsMiddleOpens) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> built;
    int left, top;  // where the map surface goes
  };
  const Case cases[] = {
      {"no town: the map's middle", {}, -592, -228},
      {"a town around (15, 15)", {{14, 15}, {16, 15}}, -592, -228},
      // One tile along x is 32 pixels right and 16 down on the surface.
      {"a town around (17, 15)", {{17, 15}}, -592 - 64, -228 - 32},
      {"a town around (15, 12)", {{15, 11}, {15, 13}}, -592 - 96, -228 + 48},
      // Far off, the view goes as far as its limits let it.
      {"a town in the far corner", {{29, 29}}, -592, -228 - 7 * 32},
      {"a town at the left edge", {{2, 28}}, -592 + 9 * 64, -228},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto w = test_support::MakeGameWindow();
    for (auto [x, y] : c.built) Build(w->game.state, x, y);
    // Scrolled away first.
    render::ScrollView(w->game, -3 * 64, 4 * 32);
    render::CentreViewOnTown(w->game);
    EXPECT_EQ(w->ui.map.left, c.left);
    EXPECT_EQ(w->ui.map.top, c.top);
    EXPECT_EQ(w->game.state.scrollOffsetX, -592 - c.left);
    EXPECT_EQ(w->game.state.scrollOffsetY, -228 - c.top);
  }
}

TEST(CentreViewOnTown, HomeByDefaultAndListedWithTheKeys) {
  auto w = test_support::MakeGameWindow();
  Build(w->game.state, 17, 15);
  shell::KeyPressed(w->ui, "Home");
  EXPECT_EQ(w->ui.map.left, -592 - 64);
  EXPECT_EQ(core::KeysOf(w->session.options.keys, core::KeyAction::centre), std::vector<std::string>{"Home"});
}

}  // namespace
