#include "render/message_bar.h"

#include <gtest/gtest.h>

#include "support/game_window_fixture.h"

namespace {

struct MessageBar : testing::Test {
  std::unique_ptr<test_support::GameWindow> w = test_support::MakeGameWindow();
  shell::Widget& haber() { return *w->game.controls.haber; }
  void At(std::int64_t ms) { shell::AdvanceTo(w->timers, ms); }
};

TEST_F(MessageBar, ShownFromTheFirstTickUntilTheFifteenth) {
  EXPECT_FALSE(haber().visible);
  render::PostNotice(w->game, "Game saved");
  EXPECT_EQ(haber().caption, "Game saved");
  At(249);
  EXPECT_FALSE(haber().visible);
  At(250);
  EXPECT_TRUE(haber().visible);
  At(3749);
  EXPECT_TRUE(haber().visible);
  At(3750);
  EXPECT_FALSE(haber().visible);
  EXPECT_EQ(w->game.state.messageTicks, 0);
  EXPECT_FALSE(w->game.controls.Timer4->Enabled());
}

TEST_F(MessageBar, ASecondPostKeepsTheRunningCount) {
  render::PostNotice(w->game, "first");
  At(2000);
  render::PostNotice(w->game, "second");
  EXPECT_EQ(haber().caption, "second");
  At(2000 + 1749);
  EXPECT_TRUE(haber().visible);
  At(2000 + 1750);
  EXPECT_FALSE(haber().visible);
}

TEST_F(MessageBar, APostAfterTheBarWentStartsAFreshCount) {
  render::PostNotice(w->game, "first");
  At(5000);
  render::PostNotice(w->game, "again");
  At(5000 + 3749);
  EXPECT_TRUE(haber().visible);
  At(5000 + 3750);
  EXPECT_FALSE(haber().visible);
}

TEST_F(MessageBar, ACountBeyondTheEndStillEnds) {
  w->game.state.messageTicks = 40;  // as a saved game might hold it
  render::PostNotice(w->game, "late");
  At(250);
  EXPECT_FALSE(haber().visible);
  EXPECT_FALSE(w->game.controls.Timer4->Enabled());
}

}  // namespace
