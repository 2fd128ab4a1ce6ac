/*
 * Tests what a judged campaign mission leaves behind: on a win, a continuation file for the next
 * mission holding the city, and config.dat's campaign progress, raised only by a first win. They
 * also cover mission 10 ending as soon as its population is reached, the return to the front end
 * after the window's delay, and a result acted on only once. Each test builds a Mission in a
 * folder of its own and sets the town's figures. It then runs CheckMissionGoals or the tick,
 * followed by Keep(), before reading the session, the reported events and the files.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "missions/goal_check.h"
#include "missions/mission_fixture.h"
#include "persistence/game_file.h"
#include "persistence/progress_file.h"

namespace {

using mission_test::MakeMission;
using mission_test::Mission;

// A town that wins mission `n` when judged in its deadline year.
std::unique_ptr<Mission> WinningTown(int n, int deadline, const std::filesystem::path& dir) {
  // MakeMission's year becomes session.currentYear, so the town is judged in the deadline year
  // passed in.
  auto t = MakeMission(n, deadline, dir);
  test_support::WinningFigures(t->s);
  return t;
}

// ---- The continuation file

TEST(CampaignWin, LeavesTheCityToTheNextMission) {
  struct Case {
    int mission, deadline;
  };
  const auto dir = test_support::Folder();
  // Each mission is paired with its deadline year; the win writes a file named for the next
  // mission, up to mission9's mission10.dat.
  for (Case c : {Case{1, 1717}, {3, 1720}, {6, 1725}, {9, 1730}}) {
    SCOPED_TRACE(testing::Message() << "mission " << c.mission);
    auto t = WinningTown(c.mission, c.deadline, dir / std::to_string(c.mission));
    // A gold value with a half shows the amount is carried into the file exactly, not rounded.
    t->s.gold = 7123.5;
    t->s.currentMonth = 1;
    missions::CheckMissionGoals(t->world);
    t->Keep();
    const std::string name = "mission" + std::to_string(c.mission + 1) + ".dat";
    ASSERT_TRUE(t->Exists(name));

    core::GameState read{};
    core::Session readSession;
    // The continuation is read back as both state and session: the mode is the next mission's,
    // while the year stays the deadline year the win was judged in.
    ASSERT_TRUE(persistence::ReadGameFile(read, readSession, t->folder / name).ok());
    EXPECT_EQ(readSession.gameMode, c.mission + 1);
    EXPECT_EQ(readSession.currentYear, c.deadline);
    EXPECT_EQ(read.gold, 7123.5);
    EXPECT_EQ(read.population, 2000);
    EXPECT_EQ(read.currentMonth, 1);
  }
}

TEST(CampaignWin, ReplacesAnOlderContinuationFile) {
  auto t = WinningTown(2, 1719, test_support::Folder());
  // The older file is not a game file at all, so reading mission3.dat back as a game of mode 3
  // shows the win wrote over it.
  test_support::Spit(t->folder / "mission3.dat", "an older city\r\n");
  missions::CheckMissionGoals(t->world);
  t->Keep();
  core::GameState read{};
  core::Session readSession;
  ASSERT_TRUE(persistence::ReadGameFile(read, readSession, t->folder / "mission3.dat").ok());
  EXPECT_EQ(readSession.gameMode, 3);
}

// ---- The progress file

TEST(CampaignWin, TheFirstWinRaisesTheProgressAndKeepsThePuzzleFlagsOfTheFile) {
  auto t = WinningTown(4, 1721, test_support::Folder());
  // The first field is the campaign progress, then one flag per puzzle; winning mission 4 at
  // stored progress 4 gives 5 and copies the ten flags unchanged.
  t->SetProgressFile("4,1,0,1,0,0,0,0,0,0,1\r\n");
  // What this run holds in memory does not go into the file: the flags are taken as stored.
  t->session.campaignProgress = 2;
  t->session.puzzleSolved = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
  missions::CheckMissionGoals(t->world);
  t->Keep();
  EXPECT_EQ(t->Progress(), "5,1,0,1,0,0,0,0,0,0,1\r\n");
  // missionReplayed is set, and 0 on a first win, the newest mission being the one just won.
  EXPECT_TRUE(t->session.missionReplayed.isSet);
  EXPECT_EQ(t->session.missionReplayed, 0);
}

TEST(CampaignWin, AFirstWinWithoutAProgressFileCreatesIt) {
  auto t = WinningTown(1, 1717, test_support::Folder());
  missions::CheckMissionGoals(t->world);
  t->Keep();
  // With no file, mission 1's win writes progress 2 and all ten puzzle flags 0, ending with CRLF.
  EXPECT_EQ(t->Progress(), "2,0,0,0,0,0,0,0,0,0,0\r\n");
  EXPECT_EQ(t->session.missionReplayed, 0);
}

TEST(CampaignWin, AReplayNeverLowersTheProgress) {
  struct Case {
    // stored is the progress already in the file; missionReplayed is what the win must leave in
    // the session.
    int mission, deadline, stored;
    double missionReplayed;
  };
  // The file ends its line with LF alone, as no write of the game does: any rewrite would show.
  const Case cases[] = {
      {3, 1720, 5, 1},  // an older mission than the newest one open: the front end opens on the main menu
      {2, 1719, 3, 0},  // the newest mission won again: its briefing opens again
      {1, 1717, 11, 1},
  };
  const auto dir = test_support::Folder();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mission " << c.mission << " at progress " << c.stored);
    auto t = WinningTown(c.mission, c.deadline, dir / std::to_string(c.mission));
    // The second field sets puzzle 1's flag, which must also survive untouched.
    const std::string stored = std::to_string(c.stored) + ",0,1,0,0,0,0,0,0,0,0\n";
    t->SetProgressFile(stored);
    missions::CheckMissionGoals(t->world);
    t->Keep();
    EXPECT_EQ(t->Result(), "MISSION COMPLETED");
    // The same bytes, LF ending included, show the file was not rewritten: a stored progress above
    // the mission is never lowered.
    EXPECT_EQ(t->Progress(), stored);
    // Traced: mission 2 at progress 3 is the newest mission open (3 = 2 + 1), so 0; mission 3 at 5
    // and mission 1 at 11 are older, so 1.
    EXPECT_EQ(t->session.missionReplayed, c.missionReplayed);
    // The continuation is written all the same: the next mission continues the latest city.
    const std::string next = "mission" + std::to_string(c.mission + 1) + ".dat";
    core::GameState read{};
    core::Session readSession;
    ASSERT_TRUE(persistence::ReadGameFile(read, readSession, t->folder / next).ok());
    EXPECT_EQ(readSession.gameMode, c.mission + 1);
  }
}

TEST(CampaignWin, ADamagedProgressFileCountsAsAFreshStart) {
  auto t = WinningTown(1, 1717, test_support::Folder());
  // A progress that cannot be read is treated as no file: mission 1's win writes progress 2 with
  // every flag cleared.
  t->SetProgressFile("garbage\r\n");
  missions::CheckMissionGoals(t->world);
  t->Keep();
  EXPECT_EQ(t->Progress(), "2,0,0,0,0,0,0,0,0,0,0\r\n");
}

// ---- Mission 10

TEST(CampaignWin, MissionTenEndsTheMomentItsPopulationIsReachedAtAnyDate) {
  struct Case {
    int year;
    int month;
  };
  const auto dir = test_support::Folder();
  // January, July and December across different years all end the mission, so no date enters the
  // check.
  for (Case c : {Case{1730, 1}, {1730, 7}, {1734, 12}}) {
    SCOPED_TRACE(testing::Message() << c.month << " / " << c.year);
    auto t = MakeMission(10, c.year, dir / (std::to_string(c.year) + "." + std::to_string(c.month)));
    t->SetProgressFile("10,0,0,0,0,0,0,1,0,0,0\r\n");
    t->s.currentMonth = c.month;
    t->s.monthTick = 3;
    t->s.population = 1249;
    t->s.housingCapacity = 1250;  // one more person this tick
    t->s.foodStored = 0;
    // One tick grows the town from 1249 to 1250 and judges it within the same tick.
    t->Ticks(1);
    EXPECT_EQ(t->s.population, 1250);
    EXPECT_EQ(t->Result(), "MISSION COMPLETED");
    // The mode moves on to 11, the mode after the last mission.
    EXPECT_EQ(t->session.gameMode, 11);
    EXPECT_EQ(t->session.missionReplayed, 0);
    // Progress goes from 10 to 11 with puzzle 7's flag kept; no continuation file follows the last
    // mission.
    EXPECT_EQ(t->Progress(), "11,0,0,0,0,0,0,1,0,0,0\r\n");
    EXPECT_FALSE(t->Exists("mission11.dat"));
  }
}

TEST(CampaignWin, MissionTenGoesOnBelowItsPopulation) {
  auto t = MakeMission(10, 1735, test_support::Folder());
  t->s.population = 1248;
  t->s.housingCapacity = 1249;
  // 1248 grows to 1249, one short of 1250, so no result and the mode stays 10.
  t->Ticks(1);
  EXPECT_EQ(t->s.population, 1249);
  EXPECT_FALSE(t->ResultShown());
  EXPECT_EQ(t->session.gameMode, 10);
}

TEST(CampaignWin, MissionTenWonAgainKeepsTheFinishedCampaign) {
  auto t = MakeMission(10, 1731, test_support::Folder());
  // The campaign is already finished in the file; the LF ending shows it is left byte for byte.
  t->SetProgressFile("11,0,0,0,0,0,0,0,0,0,0\n");
  t->s.population = 1250;
  t->s.housingCapacity = 1250;
  t->Ticks(1);
  EXPECT_EQ(t->Result(), "MISSION COMPLETED");
  EXPECT_EQ(t->session.missionReplayed, 0);
  EXPECT_EQ(t->Progress(), "11,0,0,0,0,0,0,0,0,0,0\n");
}

// ---- The return to the front end

// The result starts the window's delay; when it is over the rules report the return.
TEST(MissionReturn, AWinShowsThePopulationAndReturnsToTheNextBriefing) {
  auto t = WinningTown(5, 1723, test_support::Folder());
  t->s.population = 1600;
  missions::CheckMissionGoals(t->world);
  t->Keep();
  // The top bar is to show the population of the win.
  EXPECT_EQ(t->Values(context::EventKind::population), std::vector<double>{1600});
  EXPECT_EQ(test_support::Reported(t->reported, context::EventKind::result),
            std::vector<std::string>{"MISSION COMPLETED"});
  EXPECT_TRUE(t->Started(context::GameTimer::missionReturn));
  EXPECT_EQ(t->Count(context::EventKind::returnToFrontEnd), 0);
  // returnToCampaign is only set by the return that runs after the missionReturn timer's delay.
  EXPECT_EQ(t->session.returnToCampaign, 0) << "not before the delay";

  t->s.population = 1700;  // the second that follows still changes the town
  t->Return();
  EXPECT_EQ(t->session.returnToCampaign, 1);
  // The return reports the population again, so the second value is 1700, taken after the result.
  EXPECT_EQ(t->Values(context::EventKind::population), (std::vector<double>{1600, 1700}));
  // The return stops its own timer, so it cannot run a second time.
  EXPECT_TRUE(t->Stopped(context::GameTimer::missionReturn)) << "once only";
  EXPECT_EQ(t->Count(context::EventKind::returnToFrontEnd), 1);
}

TEST(MissionReturn, ALossReturnsToTheFrontEndAndNothingElse) {
  // Judged in its deadline year with 999 people, mission 4 fails.
  auto t = MakeMission(4, 1721, test_support::Folder());
  t->s.population = 999;
  missions::CheckMissionGoals(t->world);
  t->Keep();
  EXPECT_EQ(test_support::Reported(t->reported, context::EventKind::result),
            std::vector<std::string>{"MISSION FAILED"});
  const std::vector<double> populations = t->Values(context::EventKind::population);
  t->s.population = 1700;
  t->Return();
  EXPECT_EQ(t->Count(context::EventKind::returnToFrontEnd), 1);
  EXPECT_EQ(t->session.returnToCampaign, 0);
  // After a loss, the return reports no population: the list still equals the one taken at the
  // result.
  EXPECT_EQ(t->Values(context::EventKind::population), populations) << "the top bar keeps what it showed";
  EXPECT_FALSE(t->Exists("config.dat"));
  // A loss writes neither the progress file nor a continuation.
  EXPECT_FALSE(t->Exists("mission5.dat"));
}

TEST(MissionReturn, AFailedWriteStillReturns) {
  const auto dir = test_support::Folder();
  // A plain file stands where the data folder's parent must be, so every write under it fails.
  test_support::Spit(dir / "not-a-folder", "x");
  auto t = WinningTown(2, 1719, dir);
  t->world.dataFolder = (dir / "not-a-folder" / "inside").string();
  missions::CheckMissionGoals(t->world);
  t->Keep();
  EXPECT_EQ(t->Result(), "MISSION COMPLETED");
  // The mode still moves on to mission 3 although nothing could be written.
  EXPECT_EQ(t->session.gameMode, 3);
  t->Return();
  EXPECT_EQ(t->Count(context::EventKind::returnToFrontEnd), 1);
  EXPECT_EQ(t->session.returnToCampaign, 1);
}

// ---- One result per game

TEST(MissionResult, StopsTheTickAndIsNotJudgedAgain) {
  for (bool win : {true, false}) {
    SCOPED_TRACE(win ? "won" : "lost");
    auto t = WinningTown(1, 1716, test_support::Folder());
    if (!win) {
      t->s.population = 10;
      t->s.housingCapacity = 10;
    }
    // With mission 1, this month end is the one that judges it, so the single tick below brings
    // the result.
    t->s.currentMonth = 12;
    t->AtMonthEnd();
    t->Ticks(1);  // the month end, judged
    ASSERT_EQ(t->Result(), win ? "MISSION COMPLETED" : "MISSION FAILED");
    // The result stops both the month tick and the puzzle check timer, and starts the return's
    // delay.
    EXPECT_TRUE(t->Stopped(context::GameTimer::monthTick));
    EXPECT_TRUE(t->Stopped(context::GameTimer::puzzleGoals));
    EXPECT_TRUE(t->Started(context::GameTimer::missionReturn));
    const std::string progress = win ? t->Progress() : "";

    // Whatever happens before the window closes is not judged again.
    t->reported.clear();
    // The figures are turned to the opposite outcome, so a second judgement would show if it ran.
    t->s.population = win ? 10 : 2000;
    missions::CheckMissionGoals(t->world);
    t->Keep();
    EXPECT_EQ(t->Result(), win ? "MISSION COMPLETED" : "MISSION FAILED");
    EXPECT_TRUE(t->reported.empty());
    // A win has already moved the mode to 2; the check that follows sees the result shown and does
    // nothing.
    EXPECT_EQ(t->session.gameMode, win ? 2 : 1);
    if (win) {
      EXPECT_EQ(t->Progress(), progress);
    } else {
      EXPECT_FALSE(t->Exists("config.dat"));
    }
  }
}

TEST(MissionResult, TheLastMissionIsNotWonTwice) {
  auto t = MakeMission(10, 1731, test_support::Folder());
  t->s.population = 1250;
  t->s.housingCapacity = 1250;
  t->Ticks(1);
  ASSERT_EQ(t->Result(), "MISSION COMPLETED");
  // Removing config.dat and setting the mode by hand shows the second check writes nothing.
  std::filesystem::remove(t->folder / "config.dat");
  t->session.gameMode = 11;
  missions::CheckMissionGoals(t->world);
  t->Keep();
  EXPECT_FALSE(t->Exists("config.dat"));
}

}  // namespace
