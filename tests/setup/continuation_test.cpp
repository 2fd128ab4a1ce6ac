// Campaign missions that continue the previous city from its continuation file.
#include "setup/continuation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "save_load_fixture.h"

namespace setup_test {
namespace {

namespace fs = std::filesystem;

// The city a won mission leaves: mission N's win writes "mission(N+1).dat" with the next mode, in the
// year and month of the win, with a history of its months.
void WriteContinuation(const fs::path& folder, int nextMission) {
  // Builds a town in a new window and stamps it with the values the mission start must later read
  // or reset.
  auto w = std::make_unique<SaveLoadWindow>(folder);
  w->BuildTown();
  w->session.gameMode = nextMission;
  w->session.currentYear = 1716;
  w->s.currentMonth = 9;
  w->s.gold = 9000;
  w->s.foodStored = 4000;
  // Gives almost every history cell a nonzero value (column 3, row 2 gives 4.0). The later
  // all-zero check therefore shows that starting a mission clears the history rather than keeping
  // the file's.
  for (int c = -4; c <= 50; ++c)
    for (int r = 1; r <= 18; ++r) w->s.history(c, r) = c + r * 0.5;
  const auto written =
      persistence::WriteGameFile(w->s, w->session, folder / setup::ContinuationFileName(nextMission));
  // written.error carries the writer's reason into the failure message.
  ASSERT_TRUE(written.ok()) << written.error;
}

// Sets up a campaign start for the mission. Year 1700 and gold 1 serve as markers that show
// whether the file's values replaced them; the continuation load then runs at once.
std::unique_ptr<SaveLoadWindow> StartMission(const fs::path& folder, int mission) {
  auto w = std::make_unique<SaveLoadWindow>(folder);
  w->session.gameMode = mission;
  w->session.currentYear = 1700;  // the briefing's year, which the file's replaces
  w->session.campaignStartPending = 1;
  w->s.gold = 1;
  setup::LoadMissionContinuation(w->game);
  return w;
}

TEST(Continuation, FileNamesOfTheContinuingMissions) {
  for (int mode = 0; mode <= 30; ++mode) {
    // Exactly six modes continue a city: 2, 3, 5, 6, 8 and 10. Every other mode from 0 to 30 must
    // get an empty name, e.g. mode 4 gives "" and mode 5 gives "mission5.dat".
    const bool continues = mode == 2 || mode == 3 || mode == 5 || mode == 6 || mode == 8 || mode == 10;
    EXPECT_EQ(setup::ContinuationFileName(mode), continues ? "mission" + std::to_string(mode) + ".dat" : "")
        << mode;
  }
}

TEST(Continuation, EachMissionTakesItsShareAndStartsInJanuary) {
  struct Case {
    int mission;
    double food, gold;
    int year;
  };
  // The file always holds 9000 gold, 4000 food and the year 1716. Each row shows what its mission
  // turns these into: mission 2 gets 2500 food and the year 1717, mission 6 gets 3000 gold, and
  // missions 8 and 10 keep the file's values.
  const Case cases[] = {
      {2, 2500, 9000, 1717}, {3, 4000, 6500, 1719}, {5, 4000, 9000, 1721},
      {6, 4000, 3000, 1723}, {8, 4000, 9000, 1716}, {10, 4000, 9000, 1716},
  };
  for (const Case& c : cases) {
    const fs::path folder = test_support::Folder();
    WriteContinuation(folder, c.mission);
    auto w = StartMission(folder, c.mission);
    // A visible message box means the load failed; its text is streamed so the reader's reason
    // appears in the failure.
    ASSERT_FALSE(w->ui.messageBox.visible) << w->ui.messageBox.text;
    EXPECT_EQ(w->session.gameMode, c.mission);
    EXPECT_DOUBLE_EQ(w->s.foodStored, c.food) << c.mission;
    EXPECT_DOUBLE_EQ(w->s.gold, c.gold) << c.mission;
    EXPECT_EQ(w->session.currentYear, c.year) << c.mission;
    EXPECT_EQ(w->s.currentMonth, 1) << c.mission;
    for (int col = -4; col <= 50; ++col)
      for (int r = 1; r <= 18; ++r) ASSERT_EQ(w->s.history(col, r), 0) << c.mission << " " << col << "," << r;
    EXPECT_EQ(w->session.campaignStartPending, 0);
    // The month is reset to 1, so the caption reads e.g. "Date: 1 / 1717" for mission 2.
    EXPECT_EQ(w->c.top.tarih->caption, "Date: 1 / " + std::to_string(c.year));
    EXPECT_GT(w->s.population, 0) << "the city itself is there";
    // Tool 10 is the same tool a load from the load dialog selects.
    EXPECT_EQ(w->s.currentTool, 10);
    EXPECT_EQ(w->c.message.haber->caption, "Game loaded");
  }
}

// The file is read only for a continuing mode and only while campaignStartPending is set. Modes 1,
// 4 and 15 keep the marker gold 1 even though mission2.dat exists. Mode 2 without the flag keeps
// gold at 5000 rather than the file's 9000.
TEST(Continuation, OnlyForAContinuingMissionFromItsBriefing) {
  const fs::path folder = test_support::Folder();
  WriteContinuation(folder, 2);
  for (int mission : {1, 4, 15}) {
    auto w = StartMission(folder, mission);
    EXPECT_DOUBLE_EQ(w->s.gold, 1) << mission;
    EXPECT_FALSE(w->ui.messageBox.visible);
  }
  auto w = std::make_unique<SaveLoadWindow>(folder);
  w->session.gameMode = 2;
  w->session.campaignStartPending = 0;
  setup::LoadMissionContinuation(w->game);
  EXPECT_DOUBLE_EQ(w->s.gold, 5000);
}

TEST(Continuation, AMissingOrDamagedFileLeadsBackToTheFrontEnd) {
  for (const char* what : {"missing", "damaged"}) {
    const fs::path folder = test_support::Folder();
    // The damaged file is one short line, and its message must cite a "line". A missing file's
    // message must cite "No such file" instead.
    if (what == std::string("damaged")) test_support::Spit(folder / "mission3.dat", "3,8,0,900\r\n");
    auto w = StartMission(folder, 3);
    ASSERT_TRUE(w->ui.messageBox.visible) << what;
    EXPECT_NE(w->ui.messageBox.text.find("mission3.dat"), std::string::npos) << w->ui.messageBox.text;
    EXPECT_NE(w->ui.messageBox.text.find(what == std::string("missing") ? "No such file" : "line"),
              std::string::npos)
        << w->ui.messageBox.text;
    // Gold stays at the marker 1, so a damaged file is not partly applied.
    EXPECT_DOUBLE_EQ(w->s.gold, 1) << "nothing half read";
    EXPECT_EQ(w->session.campaignStartPending, 0);
    for (shell::Widget* hidden : {w->c.top.topbar, w->c.side.sidePanel})
      EXPECT_FALSE(shell::IsShown(*hidden)) << hidden->name;
    // The failed start leaves the top bar and side panel hidden and Timer2 stopped.
    EXPECT_FALSE(w->c.Timer2->Enabled());
    // The window waits for the player to read the message, then returns.
    w->Run(3000);
    EXPECT_FALSE(w->ui.closeRequested) << what;
    w->ClickMessageOk();
    w->Run(500);
    EXPECT_TRUE(w->ui.closeRequested) << what;
    EXPECT_EQ(w->platform.musicCommands, std::vector<std::string>{"close canyon"});
  }
}

}  // namespace
}  // namespace setup_test
