// Moving between the panels, handing over to the game window, and leaving the program.
#include <string>
#include <vector>

#include "front_end_fixture.h"
#include "render/options_layout.h"

namespace frontend_test {
namespace {

std::string Joined(const std::vector<std::string>& clicks) {
  std::string s;
  for (const std::string& c : clicks) s.append(c).append(" ");
  return s;
}

TEST_F(FrontEndTest, EachEntryShowsItsPanelAndHidesTheOneItWasOn) {
  struct Case {
    std::vector<std::string> clicks;
    std::string shown;
  };
  const Case cases[] = {
      {{}, "main"},
      {{"mainnew"}, "startnew"},
      {{"maincredits"}, "Frame10"},
      {{"maincredits", "creditsok"}, "main"},
      {{"mainoptions"}, "options"},
      {{"mainoptions", "optclose"}, "main"},
      {{"mainnew", "stback"}, "main"},
      {{"mainnew", "stcampaign"}, "campaignlist"},
      {{"mainnew", "stpuzzle"}, "puzzlelist"},
      {{"mainnew", "stopen"}, "openplay"},
      {{"mainnew", "stcampaign", "cmcancel"}, "startnew"},
      {{"mainnew", "stpuzzle", "pzcancel"}, "startnew"},
      {{"mainnew", "stopen", "opcancel"}, "startnew"},
      {{"mainnew", "stcampaign", "cmission(1)"}, "briefing"},
      {{"mainnew", "stcampaign", "cmission(1)", "briefcancel"}, "campaignlist"},
  };
  for (const Case& c : cases) {
    Open();
    platform.effects.clear();
    ClickAll(c.clicks);
    const std::string what = Joined(c.clicks);
    for (const std::string& panel : kPanels) EXPECT_EQ(Shown(panel), panel == c.shown) << what << panel;
    shell::Widget& p = W(c.shown);
    EXPECT_EQ(p.x, (800 - p.w) / 2) << what;
    // The options panel stays where a panel of its first height is centred: its language row, laid out
    // when it first opens, grows it downwards, so that recorded clicks on its controls still meet them.
    const int height = c.shown == "options" ? render::kOptionsPanelH : p.h;
    EXPECT_EQ(p.y, (600 - height) / 2) << what;
    // Every click sounds, and nothing else does.
    EXPECT_EQ(platform.effects, std::vector<std::string>(c.clicks.size(), "sound1.wav")) << what;
    EXPECT_FALSE(ui->closeRequested) << what;
  }
}

TEST_F(FrontEndTest, PanelsHaveTheirSizes) {
  Open();
  struct Size {
    const char* name;
    int w, h;
  };
  for (Size s : {Size{"main", 233, 353}, Size{"startnew", 233, 337}, Size{"Frame10", 393, 369},
                 Size{"lblloading", 281, 73}, Size{"command7", 321, 49}}) {
    EXPECT_EQ(W(s.name).w, s.w) << s.name;
    EXPECT_EQ(W(s.name).h, s.h) << s.name;
  }
  // The main menu's entries lie where the hover zones expect them.
  EXPECT_EQ(shell::WindowX(W("mainnew")), 283 + 40);
  EXPECT_EQ(shell::WindowY(W("mainnew")), 123 + 96);
  EXPECT_EQ(shell::WindowY(W("mainoptions")), 123 + 216);
  EXPECT_EQ(shell::WindowY(W("mainquit")), 123 + 296);
  EXPECT_EQ(shell::WindowY(W("stback")), 131 + 272);
  EXPECT_EQ(W("vtitle").caption, "VARNHOLT");
  EXPECT_EQ(W("vtitle").fontFace, "serif");
  EXPECT_EQ(W("vtitle").fontPoints, 60.0f);
  EXPECT_EQ(W("vtitle").textColour, (shell::Colour{203, 221, 241}));
  // A disabled label is drawn grey whatever its colour: the title must stay enabled to show its own.
  EXPECT_TRUE(W("vtitle").enabled);
}

TEST_F(FrontEndTest, CreditsNameTheGameAndItsTeam) {
  Open();
  Click("maincredits");
  std::string text;
  for (const shell::Widget& w : ui->widgets)
    if (w.parent == &W("Frame10")) text.append(w.caption).append("\n");
  EXPECT_NE(text.find("VARNHOLT CREDITS"), std::string::npos);
  EXPECT_NE(text.find("the Varnholt team"), std::string::npos);
  EXPECT_EQ(W("creditsok").caption, "Ok");
}

struct HandOverCase {
  std::string what;
  std::vector<std::string> clicks;
  int progress;
  const char* timer;  // the hand-over timer the choice starts
  int gameMode, currentYear, mapSize;
  double landFertility;
  int startingMoneyLevel;
  int newMapPending, campaignStartPending, loadPending, returnToCampaign;
};

TEST_F(FrontEndTest, ChoicesHandOverTheirValuesAndCloseAfterHalfASecond) {
  const HandOverCase cases[] = {
      {"campaign 1",
       {"mainnew", "stcampaign", "cmission(1)", "briefplay"},
       1,
       "Timer3",
       1,
       1715,
       18,
       1.2,
       2,
       0,
       1,
       0,
       1},
      {"campaign 4",
       {"mainnew", "stcampaign", "cmission(4)", "briefplay"},
       5,
       "Timer3",
       4,
       1720,
       22,
       1.0,
       2,
       0,
       1,
       0,
       1},
      {"campaign 9 keeps the money level",
       {"mainnew", "stopen", "chkmoney(0)", "opcancel", "stcampaign", "cmission(9)", "briefplay"},
       11,
       "Timer3",
       9,
       1729,
       12,
       0.8,
       1,
       0,
       1,
       0,
       1},
      {"puzzle 3", {"mainnew", "stpuzzle", "pmission(3)"}, 1, "Timer2", 22, 1715, 8, 1.0, 2, 1, 0, 0, 0},
      {"puzzle 1 keeps the fertility chosen",
       {"mainnew", "stopen", "chkfertility(0)", "opcancel", "stpuzzle", "pmission(1)"},
       1,
       "Timer2",
       20,
       1715,
       4,
       1.2,
       2,
       1,
       0,
       0,
       0},
      {"open play untouched", {"mainnew", "stopen", "opplay"}, 1, "Timer2", 15, 1715, 24, 1.0, 2, 1, 0, 0, 0},
      {"open play with options",
       {"mainnew", "stopen", "chksize(0)", "chkfertilitytext(2)", "chkmoney(2)", "opplay"},
       1,
       "Timer2",
       15,
       1715,
       16,
       0.8,
       3,
       1,
       0,
       0,
       0},
      {"demo", {"mainhelp"}, 1, "Timer2", 16, 1715, 28, 1.2, 2, 1, 0, 0, 0},
      // Loading keeps the year and map of the session; the load flag comes with the timer.
      {"load", {"mainload"}, 1, "Timer4", 15, 1733, 24, 1.0, 2, 0, 0, 1, 1},
  };
  for (const HandOverCase& c : cases) {
    WriteProgress(c.progress);
    session.returnToCampaign = 0;
    Open();
    // Leftovers of an earlier game that the choice must override (or keep).
    session.currentYear = 1733;
    session.returnToCampaign = 1;
    session.newMapPending = 0;
    session.campaignStartPending = 0;
    ClickAll(c.clicks);
    EXPECT_TRUE(Shown("lblloading")) << c.what;
    EXPECT_EQ(W("lblloading").caption, "Please wait while loading...") << c.what;
    EXPECT_TRUE(timers->Find(c.timer)->Enabled()) << c.what;
    Run(499);
    EXPECT_FALSE(ui->closeRequested) << c.what;
    EXPECT_EQ(session.loadPending, 0) << c.what;
    Run(1);
    EXPECT_TRUE(ui->closeRequested) << c.what;
    EXPECT_FALSE(ui->quitRequested) << c.what;
    EXPECT_EQ(session.gameMode, c.gameMode) << c.what;
    EXPECT_EQ(session.currentYear, c.currentYear) << c.what;
    EXPECT_EQ(session.mapSize, c.mapSize) << c.what;
    EXPECT_DOUBLE_EQ(session.landFertility, c.landFertility) << c.what;
    EXPECT_EQ(session.startingMoneyLevel, c.startingMoneyLevel) << c.what;
    EXPECT_EQ(session.newMapPending, c.newMapPending) << c.what;
    EXPECT_EQ(session.campaignStartPending, c.campaignStartPending) << c.what;
    EXPECT_EQ(session.loadPending, c.loadPending) << c.what;
    EXPECT_EQ(session.returnToCampaign, c.returnToCampaign) << c.what;
    // The window is closing: its timers have stopped.
    for (const shell::Timer& t : timers->timers) EXPECT_FALSE(t.Enabled()) << c.what << t.Name();
  }
}

TEST_F(FrontEndTest, ExitGameEndsTheProgramAtOnce) {
  Open();
  Click("mainquit");
  EXPECT_TRUE(ui->closeRequested);
  EXPECT_TRUE(ui->quitRequested);
  EXPECT_EQ(platform.effects, std::vector<std::string>{"sound1.wav"});
}

TEST_F(FrontEndTest, ClickSoundPlaysWithSoundEffectsOff) {
  Open();
  session.soundEffectsOn = 0;
  ClickAll({"mainnew", "stback"});
  EXPECT_EQ(Count("sound1.wav"), 2);
}

// Escape goes back one page, as that page's own back button does; on the main menu it does nothing.
TEST_F(FrontEndTest, EscapeGoesBackOnePage) {
  struct Case {
    const char* what;
    std::vector<std::string> clicks;  // from the main menu to the page
    const char* page;
    const char* back;  // the page shown after Escape
  };
  WriteProgress(1);
  const Case cases[] = {
      {"the options", {"mainoptions"}, "options", "main"},
      {"the credits", {"maincredits"}, "Frame10", "main"},
      {"the new-game menu", {"mainnew"}, "startnew", "main"},
      {"the campaign list", {"mainnew", "stcampaign"}, "campaignlist", "startnew"},
      {"a briefing", {"mainnew", "stcampaign", "cmission(1)"}, "briefing", "campaignlist"},
      {"the puzzle list", {"mainnew", "stpuzzle"}, "puzzlelist", "startnew"},
      {"the open-play choices", {"mainnew", "stopen"}, "openplay", "startnew"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open();
    ClickAll(c.clicks);
    ASSERT_TRUE(Shown(c.page));
    shell::KeyPressed(*ui, "Escape");
    EXPECT_FALSE(Shown(c.page));
    EXPECT_TRUE(Shown(c.back));
    for (const std::string& panel : kPanels) {
      if (panel != c.back) {
        EXPECT_FALSE(Shown(panel)) << panel;
      }
    }
  }
  // The main menu is the first page: Escape leaves it as it is, and the program goes on.
  Open();
  shell::KeyPressed(*ui, "Escape");
  EXPECT_TRUE(Shown("main"));
  EXPECT_FALSE(ui->closeRequested);
  // A message box takes Escape first: it closes, and the page stays.
  ClickAll({"mainnew"});
  shell::ShowMessageBox(*ui, "text", "title");
  shell::KeyPressed(*ui, "Escape");
  EXPECT_FALSE(ui->messageBox.visible);
  EXPECT_TRUE(Shown("startnew"));
}

}  // namespace
}  // namespace frontend_test
