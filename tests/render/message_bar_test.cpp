/*
 * Tests the message bar widget haber, driven by the fixture's timers in milliseconds. PostNotice
 * sets the caption at once. The bar shows at the first 250 ms tick and hides at the fifteenth,
 * 3750 ms, leaving messageTicks at 0 and Timer4 disabled. Pressing P shows PAUSED with no count. A
 * notice posted during the pause runs its own count before PAUSED returns, and resuming removes
 * PAUSED but lets a running notice finish.
 */
#include "render/message_bar.h"

#include <gtest/gtest.h>

#include "support/game_window_fixture.h"

namespace {

// A fresh window for each test; At advances the timers to an absolute time, not by a step.
struct MessageBar : testing::Test {
  std::unique_ptr<test_support::GameWindow> w = test_support::MakeGameWindow();
  shell::Widget& haber() { return *w->game.controls.message.haber; }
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

// The second post at 2000 hides at 3750, the first post's end, so the running count continues
// rather than restarting.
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

// The first bar hid at 3750, so the post at 5000 gets a full 3750 ms of its own.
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
  // A count already past fifteen ends at the very first tick.
  w->game.state.messageTicks = 40;  // as a saved game might hold it
  render::PostNotice(w->game, "late");
  At(250);
  EXPECT_FALSE(haber().visible);
  EXPECT_FALSE(w->game.controls.Timer4->Enabled());
}

// --- "PAUSED" --------------------------------------------------------------------------------------------

TEST_F(MessageBar, PausedShowsAtOnceInPlaceOfANoticeAndStaysWithoutACount) {
  render::PostNotice(w->game, "Game saved");
  At(1000);
  w->PressKey("P");
  EXPECT_TRUE(haber().visible);
  EXPECT_EQ(haber().caption, "PAUSED");
  // Ten minutes pass without the bar hiding, since PAUSED runs no count.
  At(600000);
  EXPECT_TRUE(haber().visible);
  EXPECT_EQ(haber().caption, "PAUSED");
  EXPECT_EQ(w->game.state.messageTicks, 0);
}

TEST_F(MessageBar, ANoticeDuringThePauseRunsItsCountThenPausedComesBack) {
  w->PressKey("P");
  At(10000);
  render::PostNotice(w->game, "Not enough gold");
  EXPECT_EQ(haber().caption, "Not enough gold");
  At(10000 + 3749);
  EXPECT_EQ(haber().caption, "Not enough gold");
  At(10000 + 3750);
  EXPECT_TRUE(haber().visible);
  EXPECT_EQ(haber().caption, "PAUSED");
  // A second notice later gets a whole count of its own, and PAUSED comes back again.
  At(20000);
  render::PostNotice(w->game, "Game saved");
  At(20000 + 3749);
  EXPECT_EQ(haber().caption, "Game saved");
  At(20000 + 3750);
  EXPECT_EQ(haber().caption, "PAUSED");
  At(100000);
  EXPECT_TRUE(haber().visible);
  EXPECT_EQ(haber().caption, "PAUSED");
}

TEST_F(MessageBar, ResumingTakesPausedAwayButLetsANoticeRunOut) {
  w->PressKey("P");
  At(5000);
  w->PressKey("P");
  EXPECT_FALSE(haber().visible);

  w->PressKey("P");
  render::PostNotice(w->game, "Game saved");
  At(5000 + 1000);
  w->PressKey("P");
  EXPECT_TRUE(haber().visible);
  EXPECT_EQ(haber().caption, "Game saved");
  At(5000 + 3750);
  EXPECT_FALSE(haber().visible);
  EXPECT_FALSE(w->game.controls.Timer4->Enabled());
}

}  // namespace
