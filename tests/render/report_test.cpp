// The screen's side of the rules' report: each event shown as the window shows it, in the order reported,
// and the report emptied.
#include "render/report.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "context/report.h"
#include "core/catalogue.h"
#include "support/game_window_fixture.h"

namespace {

// Each test gets a new game window, and game and c are references into it. Members initialise in
// declaration order, so w must stay first: moved below them, the references would bind through a
// null pointer.
struct Report : testing::Test {
  std::unique_ptr<test_support::GameWindow> w = test_support::MakeGameWindow();
  context::Game& game = w->game;
  context::Controls& c = game.controls;
};

// Reporting only queues events in game.report. The bar caption, the message timer and the
// information box stay as they were until render::ShowReport runs.
TEST_F(Report, NothingIsShownUntilTheWindowShowsTheReport) {
  context::ReportNotice(game, context::Message::areaNotEmpty);
  context::ReportInformation(game, context::Message::theft, 250);
  EXPECT_NE(c.message.haber->caption, "Area is not empty");
  EXPECT_FALSE(c.Timer4->Enabled());
  EXPECT_FALSE(c.info.bilgi->visible);
  // Two reports give two entries; a notice and an information event are not merged.
  EXPECT_EQ(game.report.size(), 2u);
}

TEST_F(Report, ANoticeGoesOnTheMessageBarAndTheLaterOfTwoStays) {
  context::ReportNotice(game, context::Message::switchToNormalView);
  context::ReportNotice(game, context::Message::notEnoughMoney);
  // Both notices are shown in order, so the second caption overwrites the first. Showing a notice
  // also enables Timer4, and the queue is emptied afterwards.
  render::ShowReport(game);
  EXPECT_EQ(c.message.haber->caption, "You don't have enough money");
  EXPECT_TRUE(c.Timer4->Enabled());
  EXPECT_TRUE(game.report.empty());
}

TEST_F(Report, InformationOpensTheBoxAtItsPlace) {
  context::ReportInformation(game, context::Message::theft, 250);
  render::ShowReport(game);
  // The information box is moved to (200, 200) when shown, and its label gets the message with the
  // reported amount, here 250, filled in.
  EXPECT_TRUE(c.info.bilgi->visible);
  EXPECT_EQ(c.info.bilgi->x, 200);
  EXPECT_EQ(c.info.bilgi->y, 200);
  EXPECT_EQ(c.info.bilgilabel->caption, "Theft! 250 golds are stolen from your treasury.");
}

// Order counts: "PAUSED" shown after a notice replaces it at once; a notice after "PAUSED" takes the bar.
TEST_F(Report, EventsShowInTheOrderReported) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing and so convert
    // to it.
    void (*report)(context::Game&);
    const char* caption;
  };
  const Case cases[] = {
      {"notice, then paused",
       [](context::Game& g) {
         context::ReportNotice(g, context::Message::areaNotEmpty);
         context::ReportPaused(g, true);
       },
       "PAUSED"},
      {"paused, then notice",
       [](context::Game& g) {
         context::ReportPaused(g, true);
         context::ReportNotice(g, context::Message::areaNotEmpty);
       },
       "Area is not empty"},
      {"paused, then hidden",
       [](context::Game& g) {
         context::ReportPaused(g, true);
         context::ReportPaused(g, false);
       },
       ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // A new window for each case, so events and bar state from an earlier case cannot leak into
    // the next.
    auto fresh = test_support::MakeGameWindow();
    k.report(fresh->game);
    render::ShowReport(fresh->game);
    const shell::Widget& bar = *fresh->game.controls.message.haber;
    // A hidden bar counts as an empty caption, which is how "paused, then hidden" expects "".
    EXPECT_EQ(bar.visible ? bar.caption : "", k.caption);
  }
}

// --- Redraws and walkers: the state moves on at once, the map when the report is shown ----------------

// Surface pixel at the middle of the flat diamond of tile (x, y).
std::pair<int, int> FlatCentre(int x, int y) {
  // Worked example: tile (4, 5) gives 32 * (4 - 5) + 992 = 960 and 16 * (4 + 5) + 48 = 192, so
  // pixel (960, 192).
  return {32 * (x - y) + 992, 16 * (x + y) + 48};
}

TEST_F(Report, ARedrawClearsTheFlagsAtOnceAndNamesTheTilesItWillPaint) {
  struct Case {
    const char* name;
    context::TallPass pass;
    int clearLast;
    double reservedAfter;
  };
  const Case cases[] = {
      {"plain, 30", context::TallPass::kPlain, 30, 7},
      {"after construction, 31", context::TallPass::kAfterConstruction, 31, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    auto fresh = test_support::MakeGameWindow();
    core::GameState& s = fresh->game.state;
    // Both reserved values start at 7 so the case shows which pass resets them: the plain pass
    // keeps 7, the after-construction pass sets 0.
    s.reserved1 = 7;
    s.reserved2 = 7;
    s.redrawFlag(2, 3) = 1;
    s.redrawFlag(31, 31) = 1;
    // The flag at (35, 0) is beyond the board, so it is neither listed nor cleared.
    s.redrawFlag(35, 0) = 1;  // beyond the board: neither painted nor cleared
    // The flags are read and cleared now, not when the report is shown. The flag at (31, 31) is
    // cleared only when clearLast is 31, yet the tile is listed in both cases.
    context::ReportRedraw(fresh->game, k.pass, k.clearLast);
    ASSERT_EQ(fresh->game.report.size(), 1u);
    const context::Event& e = fresh->game.report[0];
    EXPECT_EQ(e.kind, context::EventKind::redraw);
    EXPECT_EQ(e.pass, k.pass);
    // Tiles are listed as x * 64 + y, so (2, 3) is 131 and (31, 31) is 2015.
    EXPECT_EQ(e.tiles, (std::vector<std::uint16_t>{2 * 64 + 3, 31 * 64 + 31}));
    EXPECT_EQ(s.redrawFlag(2, 3), 0);
    EXPECT_EQ(s.redrawFlag(31, 31), k.clearLast == 31 ? 0 : 1);
    EXPECT_EQ(s.redrawFlag(35, 0), 1);
    EXPECT_EQ(s.reserved1, k.reservedAfter);
    EXPECT_EQ(s.reserved2, k.reservedAfter);
  }
}

TEST_F(Report, ARedrawPaintsTheTilesOfItsTimeAndLeavesLaterFlagsForTheNext) {
  core::GameState& s = game.state;
  testing_support::SetSolidPicture(w->pictures, 3, 64, 32, 0x123456);
  s.tilePicture(4, 5) = 3;
  s.tilePicture(6, 5) = 3;
  s.redrawFlag(4, 5) = 1;
  context::ReportRedraw(game, context::TallPass::kPlain, 30);
  s.redrawFlag(6, 5) = 1;  // flagged after the report: waits for a redraw of its own
  render::ShowReport(game);
  const auto [x1, y1] = FlatCentre(4, 5);
  const auto [x2, y2] = FlatCentre(6, 5);
  EXPECT_EQ(game.picScroll.At(x1, y1), 0x123456u);
  // Tile (6, 5) centres at (1024, 224): 32 * 1 + 992 and 16 * 11 + 48. It must stay unpainted
  // because it was flagged only after the report.
  EXPECT_NE(game.picScroll.At(x2, y2), 0x123456u);
  EXPECT_EQ(s.redrawFlag(6, 5), 1);
  EXPECT_EQ(s.redrawFlag(4, 5), 0);
}

TEST_F(Report, WalkersLeaveTheTablesAtOnceAndTheMapWhenShown) {
  core::GameState& s = game.state;
  constexpr std::uint32_t kPatch = 0x00FF00;
  // Picture 56 is made a solid 12 x 17 patch, so a painted walker shows as a known colour over a
  // known area.
  testing_support::SetSolidPicture(w->pictures, 56, 12, 17, kPatch);
  s.walkerActive[4] = 1, s.walkerStartX[4] = 3, s.walkerStartY[4] = 5, s.walkerDirection[4] = 1;
  s.walkerOffsetX[4] = 10, s.walkerOffsetY[4] = -5;
  // The walker tables are cleared at once, while the map is repainted only by ShowReport.
  context::ReportWalkersRemoved(game);
  EXPECT_EQ(s.walkerActive[4], 0);
  EXPECT_EQ(s.walkerStartX[4], 0);
  EXPECT_NE(game.picScroll.At(928, 161), kPatch);
  render::ShowReport(game);
  // Along y from (3, 5): 32 (3 - 5) + 980 + 10, 16 (3 + 5) + 38 - 5.
  EXPECT_EQ(game.picScroll.At(926, 161), kPatch);
  // (937, 177) is (926 + 11, 161 + 16), the last pixel of the 12 x 17 patch, so the whole patch is
  // placed.
  EXPECT_EQ(game.picScroll.At(937, 177), kPatch);
}

// --- The top bar shows the values of the moment they were reported ---------------------------------------

TEST_F(Report, PopulationAndDateShowTheirValuesAsReported) {
  core::GameState& s = game.state;
  s.population = 120;
  s.currentMonth = 3;
  w->session.currentYear = 1716;
  context::ReportPopulation(game);
  context::ReportDate(game);
  s.population = 150;
  s.currentMonth = 4;
  render::ShowReport(game);
  EXPECT_EQ(c.top.pop1->caption, "Population:120");
  EXPECT_EQ(c.top.tarih->caption, "Date: 3 / 1716");
}

// --- Sounds follow the player's switch as it was when the rule played them ------------------------------

TEST_F(Report, ASoundIsReportedOnlyWhileSoundEffectsAreOn) {
  for (int on : {1, 0}) {
    SCOPED_TRACE(on);
    auto fresh = test_support::MakeGameWindow();
    fresh->session.soundEffectsOn = on;
    // The switch is read here. With sound effects off, no effect is queued, whatever the switch
    // holds at ShowReport.
    context::ReportSound(fresh->game, "sound3.wav");
    fresh->session.soundEffectsOn = 1 - on;  // a switch after the rule changes nothing of it
    render::ShowReport(fresh->game);
    EXPECT_EQ(fresh->platform.effects,
              on == 1 ? std::vector<std::string>{"sound3.wav"} : std::vector<std::string>{});
  }
}

// --- Timers start where the handler that reported them ran ----------------------------------------------

TEST_F(Report, ATimerStartsOrStopsWhenTheReportIsShown) {
  // Running 1000 ms first gives the clock a value that is not zero, so the due time shows the
  // start time plus the 7500 ms interval.
  w->Run(1000);
  context::ReportTimer(game, context::GameTimer::roadDeadline, true);
  EXPECT_FALSE(c.Timer8->Enabled());
  render::ShowReport(game);
  ASSERT_TRUE(c.Timer8->Enabled());
  EXPECT_EQ(c.Timer8->Due(), 1000 + 7500);
  // Stopping the month tick disables Timer2.
  context::ReportTimer(game, context::GameTimer::monthTick, false);
  render::ShowReport(game);
  EXPECT_FALSE(c.Timer2->Enabled());
}

// --- Held time: the game's timers and the music wait only once the report is shown ------------------------

TEST_F(Report, HeldGameTimeHoldsTheGameTimersAndLeavesTheInterfaceOnes) {
  context::ReportGameTimeHeld(game, true);
  EXPECT_FALSE(c.Timer2->Held());
  render::ShowReport(game);
  EXPECT_TRUE(c.Timer2->Held());
  // Timer5 is the pointer tick and is not held with the game's timers.
  EXPECT_FALSE(c.Timer5->Held());
  context::ReportGameTimeHeld(game, false);
  render::ShowReport(game);
  EXPECT_FALSE(c.Timer2->Held());
}

TEST_F(Report, HeldMusicPausesTheTuneAndItsSchedule) {
  context::ReportMusicHeld(game, true);
  context::ReportMusicHeld(game, false);
  context::ReportMusicHeld(game, true);
  render::ShowReport(game);
  // Each report adds one command in order; a pause followed by a resume is not cancelled out.
  EXPECT_EQ(w->platform.musicCommands,
            (std::vector<std::string>{"pause canyon", "resume canyon", "pause canyon"}));
  // After the last report the music schedule timer is left held.
  EXPECT_TRUE(c.Timer100->Held());
}

// --- Panels the rules change: view caption, tax rate, status columns, tile information, mission panels ----

TEST_F(Report, TheViewCaptionNamesTheReportedView) {
  const char* captions[] = {"Normal view",   "Market access", "School access",
                            "Tavern access", "Church access", "Doctor access"};
  // Counting down from 5 makes each caption differ from the one before, so a caption left over
  // from a stale view would fail.
  for (int view = 5; view >= 0; --view) {
    game.state.viewMode = 3;  // the caption follows the event, not the state
    context::ReportViewChanged(game, view);
    render::ShowReport(game);
    EXPECT_EQ(c.side.currentview->caption, captions[view]);
  }
}

TEST_F(Report, TheTaxRateShowsTheReportedValue) {
  game.state.taxRate = 20;
  context::ReportTaxRate(game);
  game.state.taxRate = 25;
  render::ShowReport(game);
  // The rate is taken when reported, so 20 shows, not the later 25.
  EXPECT_EQ(c.status.showtaxrate->caption, "20");
}

// A new history column shows in the status report only while it is open; a closed one is filled when it
// opens.
TEST_F(Report, HistoryShowsOnlyInAnOpenStatusReport) {
  core::GameState& s = game.state;
  s.historyColumn = 1;
  s.currentMonth = 1;
  w->session.currentYear = 1715;
  s.history(1, 1) = 77;
  context::ReportHistoryWritten(game);
  render::ShowReport(game);
  // With the status frame hidden, showing the history leaves the label at "0".
  EXPECT_EQ(c.status.stlbl[0][0]->caption, "0");
  c.status.statusframe->visible = true;
  // Once the frame is open, a new report fills the column with history(1, 1) and labels the month
  // as "month/year".
  context::ReportHistoryWritten(game);
  render::ShowReport(game);
  EXPECT_EQ(c.status.stlbl[0][0]->caption, "77");
  EXPECT_EQ(c.status.monlbl[0]->caption, "1/1715");
}

TEST_F(Report, ATileDescriptionFillsTheInformationPanel) {
  using A = context::Access;
  // The five access values map in order to the market, school, tavern, church and doctor labels,
  // shown as Yes or No.
  const context::TileDescription d{
      11, static_cast<int>(core::ResidenceLevel::house), 42, {A::yes, A::no, A::yes, A::no, A::yes}, 3};
  context::ReportTileDescribed(game, d);
  render::ShowReport(game);
  const std::vector<std::string> shown{
      c.build.namlbl->caption, c.tile.buildsize->caption, c.tile.mailbl->caption, c.tile.poplbl->caption,
      c.tile.marlbl->caption,  c.tile.schlbl->caption,    c.tile.tavlbl->caption, c.tile.chulbl->caption,
      c.tile.doclbl->caption,  c.tile.totlbl->caption};
  EXPECT_EQ(shown, (std::vector<std::string>{"HOUSE", "Effect area:-", "Maintenance:0", "Max. housing:42",
                                             "Market access:Yes", "School access:No", "Tavern access:Yes",
                                             "Church access:No", "Doctor access:Yes", "Total:Good"}));
}

TEST_F(Report, TheResultPanelOpensAtItsPlaceWithTheResult) {
  // Any earlier position, here (3, 4), is replaced by (200, 200) when the panel is shown.
  c.result.mscompfrm->x = 3;
  c.result.mscompfrm->y = 4;
  context::ReportResult(game, context::Result::failed);
  // The panel stays hidden until the report is shown.
  EXPECT_FALSE(c.result.mscompfrm->visible);
  render::ShowReport(game);
  EXPECT_TRUE(c.result.mscompfrm->visible);
  EXPECT_EQ(c.result.mscompfrm->x, 200);
  EXPECT_EQ(c.result.mscompfrm->y, 200);
  EXPECT_EQ(c.result.mscompCaption->caption, "MISSION FAILED");
}

TEST_F(Report, TheGoalBarShowsAtItsPlaceOrHidesAndTakesItsCaption) {
  // The goal bar is moved to (100, 560) when shown, wherever it was before.
  c.bars.Frame21->x = 7;
  c.bars.Frame21->y = 9;
  context::ReportGoalBar(game, true);
  context::ReportGoalProgress(game, 2, 3);
  render::ShowReport(game);
  EXPECT_TRUE(c.bars.Frame21->visible);
  EXPECT_EQ(c.bars.Frame21->x, 100);
  EXPECT_EQ(c.bars.Frame21->y, 560);
  // The caption shows the second progress value, 3, as the current count.
  EXPECT_EQ(c.bars.goalCaption->caption, "Goal: Place 22 residences on the map (current:3)");
  context::ReportGoalBar(game, false);
  render::ShowReport(game);
  // Hiding the bar needs a later report of its own, followed by a show.
  EXPECT_FALSE(c.bars.Frame21->visible);
}

}  // namespace
