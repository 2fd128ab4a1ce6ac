/*
 * Checks the top bar captions. A periodic tick writes the gold and food figures and resets
 * blitCount. ShowPopulation and ShowDate are called directly. The windows advance by simulated
 * milliseconds through Run, and the first top-bar update comes at 200.
 */
#include "render/top_bar.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/game_window_fixture.h"
#include "support/settlement_window.h"

namespace {

// Values are rounded down, not truncated: 599.9 becomes 599, -0.5 becomes -1, and -0.0 prints as
// 0.
TEST(TopBarTick, ShowsGoldAndFoodRoundedDown) {
  struct Case {
    double value;
    const char* gold;
    const char* food;
  };
  const Case cases[] = {
      {599.9, "Gold:599", "Food:599"},
      {-0.5, "Gold:-1", "Food:-1"},
      {0, "Gold:0", "Food:0"},
      {-0.0, "Gold:0", "Food:0"},
      {1e6, "Gold:1000000", "Food:1000000"},
      {-1200, "Gold:-1200", "Food:-1200"},
  };
  for (const Case& c : cases) {
    auto w = test_support::MakeGameWindow();
    w->game.state.gold = c.value;
    w->game.state.foodStored = c.value;
    // After 199 ms the caption is unchanged, and one more millisecond brings the update.
    w->Run(199);
    EXPECT_EQ(w->game.controls.top.para1->caption, "Gold:") << "not before the first tick";
    w->Run(1);
    EXPECT_EQ(w->game.controls.top.para1->caption, c.gold);
    EXPECT_EQ(w->game.controls.top.FoodS->caption, c.food);
  }
}

// The month tick books the maintenance into the treasury without a word to the top bar: the bar's own tick
// shows the gold, negative and fractional as it may be.
TEST(TopBarTick, ShowsTheGoldTheMonthTickBooked) {
  auto t = std::make_unique<test_support::SettlementWindow>();
  test_support::PutBuilding(t->s, core::Kind::market, 2, 2, 1);
  test_support::PutBuilding(t->s, core::Kind::school, 6, 2, 2);
  test_support::PutBuilding(t->s, core::Kind::farm, 10, 10, 3);
  test_support::PutBuilding(t->s, core::Kind::farm, 20, 20, 4);
  t->s.ticksPerMonth = 25;
  t->s.gold = 10;
  t->Ticks(2);
  // Two month ticks at 25 ticks a month move the gold from 10 to -1.2.
  EXPECT_DOUBLE_EQ(t->s.gold, 10 - 11.2);
  EXPECT_EQ(t->game.controls.top.para1->caption, "Gold:") << "the top bar's own tick shows the gold";
  t->Run(200);
  // The top bar's tick rounds -1.2 down to -2.
  EXPECT_EQ(t->game.controls.top.para1->caption, "Gold:-2");
}

TEST(TopBarTick, ResetsTheCopyCounter) {
  auto w = test_support::MakeGameWindow();
  // The top-bar tick puts blitCount back to 0.
  w->game.state.blitCount = 150;
  w->Run(200);
  EXPECT_EQ(w->game.state.blitCount, 0);
}

TEST(TopBar, PopulationIsShownAsStored) {
  struct Case {
    double population;
    const char* caption;
  };
  // The population keeps its fraction, has no trailing zeros and is never shown in exponent form.
  // For example, 1e6 prints as 1000000.
  for (Case c : {Case{12.5, "Population:12.5"},
                 {1e6, "Population:1000000"},
                 {0.1, "Population:0.1"},
                 {1234567.25, "Population:1234567.25"},
                 {0, "Population:0"}}) {
    auto w = test_support::MakeGameWindow();
    w->game.state.population = c.population;
    render::ShowPopulation(w->game);
    EXPECT_EQ(w->game.controls.top.pop1->caption, c.caption);
  }
}

TEST(TopBar, DateReadsMonthSlashYear) {
  auto w = test_support::MakeGameWindow();
  w->game.state.currentMonth = 3;
  w->session.currentYear = 1715;
  render::ShowDate(w->game);
  // The date reads as month, a spaced slash, then the session year.
  EXPECT_EQ(w->game.controls.top.tarih->caption, "Date: 3 / 1715");
}

}  // namespace
