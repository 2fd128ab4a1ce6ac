// The rules behind the status report: its month brought up to date, and the tax rate the player sets.
#include "simulation/status_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simulation/tick_fixture.h"

namespace {

using tick_test::MakeSettlement;

TEST(TaxRate, StepsOfFiveWithinZeroToThirtyAndTheNewRateReported) {
  struct Case {
    double from;
    bool raise;
    double to;
  };
  const Case cases[] = {{15, false, 10}, {5, false, 0},  {0, false, 0},
                        {15, true, 20},  {25, true, 30}, {30, true, 30}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.from << (k.raise ? " >" : " <"));
    auto t = MakeSettlement();
    t->s.taxRate = k.from;
    if (k.raise) {
      simulation::RaiseTaxRate(t->world);
    } else {
      simulation::LowerTaxRate(t->world);
    }
    t->Keep();
    EXPECT_EQ(t->s.taxRate, k.to);
    EXPECT_EQ(t->Values(context::EventKind::taxRate), std::vector<double>{k.to});
    EXPECT_TRUE(test_support::Reported(t->reported, context::EventKind::sound).empty()) << "silent";
  }
}

// The redraw follows the housing only in the normal view; an access view keeps its colours.
TEST(TaxRate, TheMapIsRedrawnOnlyInTheNormalView) {
  for (int view : {0, 2}) {
    SCOPED_TRACE(view);
    auto t = MakeSettlement();
    t->s.viewMode = view;
    simulation::RaiseTaxRate(t->world);
    int redraws = 0;
    for (const context::Event& e : t->world.report) redraws += e.kind == context::EventKind::redraw ? 1 : 0;
    EXPECT_EQ(redraws, view == 0 ? 1 : 0);
  }
}

TEST(StatusUpToDate, WritesTheMonthsColumnAndRecomputesTheRatingsWithAClick) {
  for (int effects : {1, 0}) {
    SCOPED_TRACE(effects);
    auto t = MakeSettlement();
    t->session.soundEffectsOn = effects;
    t->s.historyColumn = 6;
    t->s.population = 75;
    t->s.history(5, 1) = 60;
    t->s.marketRating = 77;  // left by the last tick; no residence on this map earns it now
    simulation::BringStatusUpToDate(t->world);
    t->Keep();
    EXPECT_EQ(t->s.history(6, 1), 75);
    EXPECT_EQ(t->s.history(6, 2), 15);
    EXPECT_EQ(t->s.history(6, 10), 77) << "the column holds the ratings as they were";
    EXPECT_EQ(t->s.marketRating, 0);
    EXPECT_EQ(test_support::Reported(t->reported, context::EventKind::sound),
              effects == 1 ? std::vector<std::string>{"sound1.wav"} : std::vector<std::string>{});
    EXPECT_EQ(t->reported.size(), effects == 1 ? 1u : 0u) << "the panel is the window's";
  }
}

}  // namespace
