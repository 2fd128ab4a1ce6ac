// The screen's side of the rules' report: each event shown as the window shows it, in the order reported,
// and the report emptied.
#include "render/report.h"

#include <gtest/gtest.h>

#include <memory>

#include "context/report.h"
#include "support/game_window_fixture.h"

namespace {

struct Report : testing::Test {
  std::unique_ptr<test_support::GameWindow> w = test_support::MakeGameWindow();
  context::Game& game = w->game;
  context::Controls& c = game.controls;
};

TEST_F(Report, NothingIsShownUntilTheWindowShowsTheReport) {
  context::ReportNotice(game, "Area is not empty");
  context::ReportInformation(game, "Theft!");
  EXPECT_NE(c.haber->caption, "Area is not empty");
  EXPECT_FALSE(c.Timer4->Enabled());
  EXPECT_FALSE(c.bilgi->visible);
  EXPECT_EQ(game.report.size(), 2u);
}

TEST_F(Report, ANoticeGoesOnTheMessageBarAndTheLaterOfTwoStays) {
  context::ReportNotice(game, "Switch to normal view first");
  context::ReportNotice(game, "You don't have enough money");
  render::ShowReport(game);
  EXPECT_EQ(c.haber->caption, "You don't have enough money");
  EXPECT_TRUE(c.Timer4->Enabled());
  EXPECT_TRUE(game.report.empty());
}

TEST_F(Report, InformationOpensTheBoxAtItsPlace) {
  context::ReportInformation(game, "Theft! 250 golds are stolen from your treasury.");
  render::ShowReport(game);
  EXPECT_TRUE(c.bilgi->visible);
  EXPECT_EQ(c.bilgi->x, 200);
  EXPECT_EQ(c.bilgi->y, 200);
  EXPECT_EQ(c.bilgilabel->caption, "Theft! 250 golds are stolen from your treasury.");
}

// Order counts: "PAUSED" shown after a notice replaces it at once; a notice after "PAUSED" takes the bar.
TEST_F(Report, EventsShowInTheOrderReported) {
  struct Case {
    const char* name;
    void (*report)(context::Game&);
    const char* caption;
  };
  const Case cases[] = {
      {"notice, then paused",
       [](context::Game& g) {
         context::ReportNotice(g, "Game saved");
         context::ReportPaused(g, true);
       },
       "PAUSED"},
      {"paused, then notice",
       [](context::Game& g) {
         context::ReportPaused(g, true);
         context::ReportNotice(g, "Game saved");
       },
       "Game saved"},
      {"paused, then hidden",
       [](context::Game& g) {
         context::ReportPaused(g, true);
         context::ReportPaused(g, false);
       },
       ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    auto fresh = test_support::MakeGameWindow();
    k.report(fresh->game);
    render::ShowReport(fresh->game);
    const shell::Widget& bar = *fresh->game.controls.haber;
    EXPECT_EQ(bar.visible ? bar.caption : "", k.caption);
  }
}

}  // namespace
