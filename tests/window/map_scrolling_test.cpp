// The arrow keys, the wheel and the middle-button drag move the view as edge scrolling does: by its
// steps, within its limits, with the cursor outline kept on the tile under the pointer.
#include <gtest/gtest.h>

#include <string>

#include "render/picking.h"
#include "render/scrolling.h"
#include "support/game_window_fixture.h"

namespace {

using test_support::GameWindow;

std::unique_ptr<GameWindow> WindowWithPointerAt(int x, int y) {
  auto w = test_support::MakeGameWindow();
  w->PointerAt(x, y);
  w->ui.pointerX = x;
  w->ui.pointerY = y;
  return w;
}

struct Position {
  int left, top;
  bool operator==(const Position&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Position& p) {
  return out << "(" << p.left << ", " << p.top << ")";
}
Position MapAt(const GameWindow& w) {
  return {w.ui.map.left, w.ui.map.top};
}

// Held from the centred map, an arrow moves it a step at once and a step on every pointer tick until the
// limit, and no further; the scroll offsets follow.
TEST(ArrowKeys, HeldTheyScrollStepByStepToTheLimit) {
  struct Case {
    const char* key;
    int steps;  // from the centred position to the limit
    Position step, limit;
  };
  const Case cases[] = {
      {"Left", 9, {64, 0}, {-16, -228}},
      {"Right", 12, {-64, 0}, {-1360, -228}},
      {"Up", 8, {0, 32}, {-592, 28}},
      {"Down", 7, {0, -32}, {-592, -452}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    auto w = WindowWithPointerAt(300, 300);
    w->Run(25);
    shell::KeyPressed(w->ui, c.key);
    EXPECT_EQ(MapAt(*w), (Position{-592 + c.step.left, -228 + c.step.top})) << "a step at once";
    w->Run(25 * (c.steps - 2));
    EXPECT_EQ(MapAt(*w), (Position{c.limit.left - c.step.left, c.limit.top - c.step.top})) << "one short";
    w->Run(25);
    EXPECT_EQ(MapAt(*w), c.limit);
    w->Run(25 * 20);
    EXPECT_EQ(MapAt(*w), c.limit) << "held on at the limit";
    EXPECT_EQ(w->game.state.scrollOffsetX, -(c.limit.left + 592));
    EXPECT_EQ(w->game.state.scrollOffsetY, -(c.limit.top + 228));
  }
}

TEST(ArrowKeys, ReleasedTheyStopAndTwoHeldScrollDiagonally) {
  auto w = WindowWithPointerAt(300, 300);
  shell::KeyPressed(w->ui, "Right");
  w->Run(50);  // the step at once and two ticks
  shell::KeyReleased(w->ui, "Right");
  w->Run(250);
  EXPECT_EQ(MapAt(*w), (Position{-592 - 3 * 64, -228}));

  shell::KeyPressed(w->ui, "Left");
  shell::KeyPressed(w->ui, "Up");
  w->Run(25);
  EXPECT_EQ(MapAt(*w), (Position{-592 - 64, -228 + 2 * 32}));
  shell::KeyReleased(w->ui, "Up");
  w->Run(25);
  EXPECT_EQ(MapAt(*w), (Position{-592, -228 + 2 * 32}));
  shell::KeyReleased(w->ui, "Left");
  w->Run(100);
  EXPECT_EQ(MapAt(*w), (Position{-592, -228 + 2 * 32}));
}

// The pointer tick sleeps while the pointer rests; a held arrow keeps it awake until it is released.
TEST(ArrowKeys, AHeldArrowKeepsThePointerTickAwake) {
  auto w = WindowWithPointerAt(300, 300);
  shell::Timer& t5 = *w->game.controls.Timer5;
  w->Run(50);
  ASSERT_TRUE(t5.waitsForInput);
  shell::KeyPressed(w->ui, "Down");
  shell::InputArrived(w->timers);  // what the event loop does with every input event
  w->Run(100);
  EXPECT_FALSE(t5.waitsForInput);
  shell::KeyReleased(w->ui, "Down");
  w->Run(25);
  EXPECT_TRUE(t5.waitsForInput);
}

TEST(ArrowKeys, TheMessageBoxHoldsTheMapStill) {
  auto w = WindowWithPointerAt(300, 300);
  shell::KeyPressed(w->ui, "Left");
  shell::ShowMessageBox(w->ui, "text", "title");
  w->Run(100);
  EXPECT_EQ(MapAt(*w), (Position{-592 + 64, -228}));
  shell::KeyPressed(w->ui, "Return");  // OK
  w->Run(25);
  EXPECT_EQ(MapAt(*w), (Position{-592 + 2 * 64, -228})) << "still held";
}

TEST(Wheel, StepsUpAndDownOrWithShiftLeftAndRightWithinTheLimits) {
  struct Case {
    int notches;
    bool shift;
    Position want;
  };
  const Case cases[] = {
      {1, false, {-592, -228 + 32}},   // away from the player: the view moves up
      {-2, false, {-592, -228 - 64}},  // towards: down
      {1, true, {-592 + 64, -228}},    // away with Shift: left
      {-3, true, {-592 - 192, -228}},  // towards with Shift: right
      {100, false, {-592, 28}},       {-100, false, {-592, -452}},
      {100, true, {-16, -228}},       {-100, true, {-1360, -228}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.notches << (c.shift ? " shift" : ""));
    auto w = WindowWithPointerAt(300, 300);
    shell::WheelMoved(w->ui, 300, 300, c.notches, c.shift);
    EXPECT_EQ(MapAt(*w), c.want);
    EXPECT_EQ(w->game.state.scrollOffsetX, -(c.want.left + 592));
    EXPECT_EQ(w->game.state.scrollOffsetY, -(c.want.top + 228));
  }
}

// The map follows the pointer that drags it, pixel for pixel, up to the limits, and only while the
// middle button holds it.
TEST(MiddleDrag, TheMapFollowsThePointerWithinTheLimits) {
  auto w = WindowWithPointerAt(300, 300);
  shell::Deliver(w->ui,
                 shell::PointerEvent(shell::InputKind::ButtonDown, 300, 300, shell::MouseButton::Middle));
  shell::Deliver(w->ui, shell::PointerEvent(shell::InputKind::Move, 337, 283));
  EXPECT_EQ(MapAt(*w), (Position{-592 + 37, -228 - 17}));
  EXPECT_EQ(w->game.state.scrollOffsetX, -37);
  EXPECT_EQ(w->game.state.scrollOffsetY, 17);
  shell::Deliver(w->ui, shell::PointerEvent(shell::InputKind::Move, 599, 10));
  EXPECT_EQ(MapAt(*w), (Position{-592 + 299, -452})) << "the bottom limit";
  shell::Deliver(w->ui, shell::PointerEvent(shell::InputKind::Move, 599, 599));
  shell::Deliver(w->ui, shell::PointerEvent(shell::InputKind::Move, 100, 599));
  EXPECT_EQ(MapAt(*w), (Position{-592 - 200, 28})) << "the top limit, and back left from the right one";
  shell::Deliver(w->ui,
                 shell::PointerEvent(shell::InputKind::ButtonUp, 100, 599, shell::MouseButton::Middle));
  shell::Deliver(w->ui, shell::PointerEvent(shell::InputKind::Move, 300, 300));
  EXPECT_EQ(MapAt(*w), (Position{-592 - 200, 28})) << "released";
  EXPECT_EQ(w->game.state.scrollOffsetX, 200);
  EXPECT_EQ(w->game.state.scrollOffsetY, -256);
}

// Surface pixel of the top vertex of tile (a, b).
std::pair<int, int> TopVertex(double a, double b) {
  return {static_cast<int>(32 * (a - b) + 992), static_cast<int>(16 * (a + b) + 32)};
}

// After any scroll, a pixel drag included, the outline stands on the tile a click at the pointer would
// build on.
TEST(ScrolledOutline, StaysOnTheTileUnderThePointer) {
  struct Case {
    int dragX, dragY;
    int pointerX, pointerY;
  };
  const Case cases[] = {
      {0, 0, 300, 300},    {37, 17, 300, 300},  {-5, 3, 300, 300},  {64, 32, 300, 300},
      {21, -11, 250, 400}, {-40, 25, 420, 180}, {13, 29, 333, 333},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "drag " << c.dragX << "," << c.dragY << " pointer " << c.pointerX
                                    << "," << c.pointerY);
    auto w = WindowWithPointerAt(300, 300);
    w->game.state.toolFootprint = 1;
    w->Run(25);
    shell::Deliver(w->ui,
                   shell::PointerEvent(shell::InputKind::ButtonDown, 300, 300, shell::MouseButton::Middle));
    shell::Deliver(w->ui, shell::PointerEvent(shell::InputKind::Move, 300 + c.dragX, 300 + c.dragY));
    shell::Deliver(w->ui, shell::PointerEvent(shell::InputKind::ButtonUp, 300 + c.dragX, 300 + c.dragY,
                                              shell::MouseButton::Middle));
    w->PointerAt(c.pointerX, c.pointerY);
    w->Run(25);
    core::GameState probe = w->game.state;
    render::PickTile(probe, c.pointerX - w->ui.map.left, c.pointerY - w->ui.map.top);
    const auto [vx, vy] = TopVertex(probe.cursorTileX, probe.cursorTileY);
    EXPECT_TRUE(w->ui.outline[0].visible);
    EXPECT_EQ(w->ui.outline[0].x1, vx);
    EXPECT_EQ(w->ui.outline[0].y1, vy);
  }
}

// The wheel moves the ground under a pointer at rest: the outline moves onto the new tile at once and
// takes its colour from it.
TEST(ScrolledOutline, MovesAndRecoloursWithoutAPointerMove) {
  auto w = WindowWithPointerAt(300, 300);
  w->game.state.toolFootprint = 1;
  w->Run(25);
  ASSERT_EQ(w->ui.outline[0].x1, 896);  // tile (14, 17)
  ASSERT_EQ(w->ui.outline[0].y1, 528);
  ASSERT_EQ(w->ui.outline[0].colour, (shell::Colour{0, 255, 0}));
  w->game.state.tileCode(13, 16) = 7;  // a road one tile up the screen
  shell::WheelMoved(w->ui, 300, 300, 1, false);
  EXPECT_EQ(w->ui.outline[0].x1, 896);
  EXPECT_EQ(w->ui.outline[0].y1, 528 - 32);
  w->Run(25);
  EXPECT_EQ(w->ui.outline[0].colour, (shell::Colour{255, 0, 0}));
}

}  // namespace
