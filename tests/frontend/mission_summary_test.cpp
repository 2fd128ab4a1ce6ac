// The summary bar after a mission's result: what it says, its three choices, and that it leaves every
// page beneath it working as before.
#include <string>
#include <vector>

#include "front_end_fixture.h"

namespace frontend_test {
namespace {

using core::GoalMeasure;

// The front end as a mission's end leaves it: the outcome, and the way back the rules asked for.
void ReturnFrom(FrontEndTest& t, core::MissionOutcome outcome, int progress) {
  t.WriteProgress(
      progress, outcome.won && outcome.mode >= 20 ? std::vector<int>{outcome.mode - 19} : std::vector<int>{});
  const bool puzzle = outcome.mode >= core::kFirstPuzzleMode;
  t.session.returnToPuzzleList = puzzle ? 1 : 0;
  t.session.returnToCampaign = !puzzle && outcome.won ? 1 : 0;
  t.session.lastOutcome = std::move(outcome);
  t.Open();
}

const core::MissionOutcome kCampaignFailed{
    1, false, 1717, 1, {{GoalMeasure::population, 345, 500}, {GoalMeasure::food, 1177.9, 1500}}};
const core::MissionOutcome kCampaignWon{
    1, true, 1717, 1, {{GoalMeasure::population, 612, 500}, {GoalMeasure::food, 1500, 1500}}};
const core::MissionOutcome kPuzzleFailed{22, false, 1716, 1, {{GoalMeasure::gold, 1599, 1600}}};
const core::MissionOutcome kPuzzleWon{20, true, 1715, 7, {{GoalMeasure::population, 61, 60}}};

TEST_F(FrontEndTest, TheSummaryTellsTheOutcomeInFiguresOverThePageTheFrontEndOpensOn) {
  struct Case {
    const char* what;
    core::MissionOutcome outcome;
    int progress;
    const char* page;
    std::string title, figures;
  };
  const Case cases[] = {
      {"failed campaign mission", kCampaignFailed, 1, "main", "Campaign mission 1: MISSION FAILED",
       "Judged 1 / 1717: Population 345 of 500; Food 1177 of 1500"},
      {"won campaign mission", kCampaignWon, 2, "briefing", "Campaign mission 1: MISSION COMPLETED",
       "Judged 1 / 1717: Population 612 of 500; Food 1500 of 1500"},
      {"failed puzzle", kPuzzleFailed, 1, "puzzlelist", "Puzzle 3: MISSION FAILED",
       "Judged 1 / 1716: Gold 1599 of 1600"},
      {"won puzzle", kPuzzleWon, 1, "puzzlelist", "Puzzle 1: MISSION COMPLETED",
       "Judged 7 / 1715: Population 61 of 60"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ReturnFrom(*this, c.outcome, c.progress);
    EXPECT_TRUE(Shown(c.page));
    ASSERT_TRUE(Shown("summary"));
    EXPECT_EQ(W("summarytitle").caption, c.title);
    EXPECT_EQ(W("summaryfigures").caption, c.figures);
    EXPECT_TRUE(Shown("summaryretry"));
    EXPECT_TRUE(Shown("summarymainmenu"));
    EXPECT_EQ(Shown("summarycontinue"), c.outcome.won);
    // Told once: the next opening has nothing to tell.
    EXPECT_EQ(session.lastOutcome.mode, 0);
    Open();
    EXPECT_FALSE(Shown("summary"));
  }
}

TEST_F(FrontEndTest, NoSummaryWithoutAMissionsOutcome) {
  for (int mode : {0, core::kOpenPlayMode, core::kDemonstrationMode}) {
    session.lastOutcome = {mode, true, 1716, 1, {}};
    Open();
    EXPECT_FALSE(Shown("summary")) << mode;
    EXPECT_TRUE(Shown("main")) << mode;
  }
}

TEST_F(FrontEndTest, RetryChoosesTheMissionAgainAsItsListDoes) {
  // A campaign mission: its briefing, from the list's story.
  for (const core::MissionOutcome& outcome : {kCampaignFailed, kCampaignWon}) {
    ReturnFrom(*this, outcome, outcome.won ? 2 : 1);
    Click("summaryretry");
    EXPECT_FALSE(Shown("summary"));
    EXPECT_FALSE(Shown("main"));
    ASSERT_TRUE(Shown("briefing"));
    EXPECT_EQ(W("brieftitle").caption, "MISSION 1");
    EXPECT_EQ(frontEnd->selectedMission, 0);
    Click("briefplay");
    Run(500);
    EXPECT_EQ(session.campaignStartPending, 1);
    EXPECT_EQ(session.gameMode, 1);
  }
  // A puzzle: started at once, as a click on its entry.
  for (const core::MissionOutcome& outcome : {kPuzzleFailed, kPuzzleWon}) {
    ReturnFrom(*this, outcome, 1);
    Click("summaryretry");
    EXPECT_FALSE(Shown("summary"));
    EXPECT_FALSE(Shown("puzzlelist"));
    EXPECT_TRUE(Shown("lblloading"));
    EXPECT_EQ(session.gameMode, outcome.mode);
    Run(500);
    EXPECT_EQ(session.newMapPending, 1);
    EXPECT_TRUE(ui->closeRequested);
    session.newMapPending = 0;
  }
}

TEST_F(FrontEndTest, ContinueGoesOnWhereAWinLeadsAndMainMenuHome) {
  // After a campaign win, the next briefing, also when the player had gone elsewhere meanwhile.
  ReturnFrom(*this, kCampaignWon, 2);
  ClickAll({"briefcancel", "cmcancel"});
  ASSERT_TRUE(Shown("summary"));
  Click("summarycontinue");
  EXPECT_FALSE(Shown("summary"));
  EXPECT_FALSE(Shown("startnew"));
  ASSERT_TRUE(Shown("briefing"));
  EXPECT_EQ(W("brieftitle").caption, "MISSION 2");
  EXPECT_TRUE(Shown("briefplay"));

  // The last mission won: the campaign's end.
  ReturnFrom(*this, {10, true, 1733, 4, {{GoalMeasure::population, 1300, 1250}}}, 11);
  Click("summarycontinue");
  EXPECT_TRUE(Shown("briefing"));
  EXPECT_FALSE(Shown("briefplay"));

  // After a puzzle win, the puzzle list.
  ReturnFrom(*this, kPuzzleWon, 1);
  Click("pzcancel");
  Click("summarycontinue");
  EXPECT_TRUE(Shown("puzzlelist"));
  EXPECT_FALSE(Shown("startnew"));

  for (const core::MissionOutcome& outcome : {kCampaignWon, kPuzzleFailed}) {
    ReturnFrom(*this, outcome, 2);
    Click("summarymainmenu");
    EXPECT_FALSE(Shown("summary"));
    for (const std::string& panel : kPanels) EXPECT_EQ(Shown(panel), panel == "main") << panel;
  }
}

TEST_F(FrontEndTest, EscapeTakesTheSummaryAwayFirst) {
  ReturnFrom(*this, kCampaignWon, 2);
  shell::KeyPressed(*ui, "Escape");
  EXPECT_FALSE(Shown("summary"));
  EXPECT_TRUE(Shown("briefing"));
  shell::KeyPressed(*ui, "Escape");
  EXPECT_TRUE(Shown("campaignlist"));
}

TEST_F(FrontEndTest, TheSummaryCoversNoControlOfAnyPage) {
  ReturnFrom(*this, kCampaignWon, 2);
  const shell::Widget& bar = W("summary");
  const int barTop = shell::WindowY(bar), barLeft = shell::WindowX(bar);
  for (const shell::Widget& w : ui->widgets) {
    if (w.name == "frontback" || w.name == "vtitle" || w.name == "summary" || w.name == "quitnote" ||
        w.parent == &bar)
      continue;
    const int left = shell::WindowX(w), top = shell::WindowY(w);
    const bool apart =
        top + w.h <= barTop || top >= barTop + bar.h || left + w.w <= barLeft || left >= barLeft + bar.w;
    EXPECT_TRUE(apart) << w.name << " at " << left << "," << top << " " << w.w << "x" << w.h;
  }
  // A page's own control still takes its click with the bar shown, and the bar stays.
  Click("briefcancel");
  EXPECT_TRUE(Shown("campaignlist"));
  EXPECT_TRUE(Shown("summary"));
}

TEST_F(FrontEndTest, AGameStartedFromThePageTakesTheSummaryAway) {
  ReturnFrom(*this, kCampaignWon, 2);
  Click("briefplay");
  EXPECT_FALSE(Shown("summary"));
  EXPECT_TRUE(Shown("lblloading"));
}

TEST_F(FrontEndTest, AfterQuitANoteNamesTheFileThatKeepsTheGame) {
  struct Case {
    core::Session::QuitKeeping kept;
    const char* note;  // "" for none
  };
  const Case cases[] = {
      {{"autosave2.sav", ""}, "Your game was kept as autosave2.sav: LOAD GAME brings it back."},
      {{"", "Permission denied"}, "Your game could not be kept: Permission denied"},
      {{"", ""}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    session.quitKeeping = c.kept;
    Open();
    const bool told = *c.note != '\0';
    EXPECT_EQ(Shown("quitnote"), told);
    EXPECT_TRUE(Shown("main"));
    if (!told) continue;
    EXPECT_EQ(W("quitnote").caption, c.note);
    // Escape takes it away and leaves the menu; the next opening has nothing to tell.
    shell::KeyPressed(*ui, "Escape");
    EXPECT_FALSE(Shown("quitnote"));
    EXPECT_TRUE(Shown("main"));
    Open();
    EXPECT_FALSE(Shown("quitnote"));
  }
}

}  // namespace
}  // namespace frontend_test
