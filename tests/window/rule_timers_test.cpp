// The game window's timers that run the rules: the month tick every second (Timer2), the removal of what
// is still cut off from the roads seven and a half seconds after the warning (Timer8, whose wait a second
// warning does not restart), the earthquake's steps every 30 ms (Timer12).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "simulation/events.h"
#include "support/settlement_window.h"
#include "support/town_window.h"

namespace {

using test_support::MakeTownWindow;

constexpr const char* kWarning = "Some buildings lost their road access";

TEST(Calendar, TimerTwoRunsTheTickEverySecond) {
  auto t = std::make_unique<test_support::SettlementWindow>();
  t->game.controls.Timer2->SetEnabled(true);
  t->s.housingCapacity = 48;
  t->Run(999);
  EXPECT_EQ(t->s.population, 0);
  t->Run(1);
  EXPECT_EQ(t->s.population, 9);
  t->Run(2000);
  EXPECT_EQ(t->s.population, 22);
  EXPECT_EQ(t->s.monthTick, 3);
}

// Timer12 takes the earthquake's sixty steps, one every 30 ms, and the map moves left and back with them.
TEST(Earthquake, TimerTwelveShakesTheMapEveryThirtyMilliseconds) {
  auto t = std::make_unique<test_support::SettlementWindow>(3);
  t->PointerAt(400, 300);  // away from the edges, where the pointer would scroll the map
  const int left = t->ui.map.left;
  t->s.currentMonth = 3;
  simulation::StartEarthquake(t->game);
  t->Show();
  ASSERT_TRUE(t->game.controls.Timer12->Enabled());
  t->Run(30);
  EXPECT_EQ(t->ui.map.left, left - 32);
  t->Run(30);
  EXPECT_EQ(t->ui.map.left, left);
  t->Run(30 * 57);
  EXPECT_EQ(t->ui.map.left, left - 32);
  EXPECT_TRUE(t->game.controls.Timer12->Enabled());
  EXPECT_EQ(t->s.quakeReportPending, 0);
  t->Run(30);  // the 60th step
  EXPECT_EQ(t->ui.map.left, left);
  EXPECT_FALSE(t->game.controls.Timer12->Enabled());
  EXPECT_EQ(t->s.quakeReportPending, 1);
}

TEST(RoadDeadline, TheCutOffBuildingGoesSevenAndAHalfSecondsAfterTheWarning) {
  auto t = MakeTownWindow();
  t->Roads({{9, 10}});
  t->Click(2, 10, 10);
  t->Click(7, 9, 10);
  EXPECT_EQ(t->game.controls.message.haber->caption, kWarning);
  EXPECT_TRUE(t->game.controls.Timer8->Enabled());
  t->platform.effects.clear();
  t->Run(7499);
  EXPECT_EQ(t->s.tileCode(10, 10), 21);
  t->Run(1);
  EXPECT_EQ(t->s.tileCode(10, 10), 0);
  EXPECT_EQ(t->s.tileCode(11, 11), 0);
  EXPECT_FALSE(t->game.controls.Timer8->Enabled());
  EXPECT_TRUE(t->platform.effects.empty());
}

// A second warning while the wait runs keeps the running wait: both buildings go at the first deadline.
TEST(RoadAccess, ASecondWarningDoesNotRestartTheWait) {
  auto t = MakeTownWindow();
  t->Roads({{9, 10}, {19, 10}});
  t->Click(2, 10, 10);
  t->Click(2, 20, 10);
  t->Click(7, 9, 10);
  t->Run(5000);
  t->Click(7, 19, 10);
  EXPECT_EQ(t->Notice(), kWarning);
  t->Run(2500);
  for (int x : {10, 11, 20, 21})
    for (int y : {10, 11}) {
      EXPECT_EQ(t->s.tileCode(x, y), 0) << x << "," << y;
      EXPECT_EQ(t->s.tilePicture(x, y), 0) << x << "," << y;
      EXPECT_EQ(t->s.drawOnTop(x, y), 0) << x << "," << y;
    }
}

}  // namespace
