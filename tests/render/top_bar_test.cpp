#include "render/top_bar.h"

#include <gtest/gtest.h>

#include "support/game_window_fixture.h"

namespace {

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
    w->Run(199);
    EXPECT_EQ(w->game.controls.top.para1->caption, "Gold:") << "not before the first tick";
    w->Run(1);
    EXPECT_EQ(w->game.controls.top.para1->caption, c.gold);
    EXPECT_EQ(w->game.controls.top.FoodS->caption, c.food);
  }
}

TEST(TopBarTick, ResetsTheCopyCounter) {
  auto w = test_support::MakeGameWindow();
  w->game.state.blitCount = 150;
  w->Run(200);
  EXPECT_EQ(w->game.state.blitCount, 0);
}

TEST(TopBar, PopulationIsShownAsStored) {
  struct Case {
    double population;
    const char* caption;
  };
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
  EXPECT_EQ(w->game.controls.top.tarih->caption, "Date: 3 / 1715");
}

}  // namespace
