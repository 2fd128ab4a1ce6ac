/*
 * Tests CheckPuzzleGoals for puzzle modes 20 to 29. Population puzzles are solved as soon as the
 * town is big enough, and residence puzzles count tent tiles four to a residence and show the
 * count. Gold puzzles are decided only in 1716. A win sets the puzzle's flag in config.dat from
 * the stored progress, and either result returns to the puzzle list after the window's delay. Each
 * test builds a fresh Puzzle in its own folder, sets the town, runs the check and then Keep(), and
 * reads the result, session flags, reported events and timers. A result stops the check, and a
 * second check changes nothing.
 */
#include "missions/puzzle_goals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "missions/mission_fixture.h"

namespace {

using mission_test::MakeMission;

// The kinds of the events among `kinds`, in the order reported.
std::vector<context::EventKind> Kinds(const context::Report& r,
                                      std::initializer_list<context::EventKind> kinds) {
  // The order of the report is kept, and any event kind not asked for is dropped.
  std::vector<context::EventKind> out;
  for (const context::Event& e : r)
    if (std::find(kinds.begin(), kinds.end(), e.kind) != kinds.end()) out.push_back(e.kind);
  return out;
}
using mission_test::Mission;

// Puzzle mission N is game mode N + 19; every puzzle starts in 1715.
std::unique_ptr<Mission> Puzzle(int n, const std::filesystem::path& dir, int year = 1715) {
  // So puzzle 1 is mode 20 and puzzle 10 is mode 29.
  return MakeMission(n + 19, year, dir);
}

// Tents placed side by side from the top left of the map: `tiles` tent tiles in all.
void PutTentTiles(Mission& t, int tiles) {
  // Rows are 30 tiles wide: 88 tiles fill rows 0 and 1 and put 28 in row 2, all within columns 0
  // to 29.
  for (int i = 0; i < tiles; ++i) t.s.tilePicture(i % 30, i / 30) = 4;
}

// ---- Population puzzles

TEST(PuzzleGoals, PopulationPuzzlesAreSolvedTheMomentTheTownIsBigEnough) {
  struct Case {
    int puzzle, people;
  };
  const auto dir = test_support::Folder();
  // people is each puzzle's exact target; one fewer is checked first and must not solve it.
  for (Case c : {Case{1, 60}, {4, 200}, {7, 450}, {8, 900}}) {
    SCOPED_TRACE(testing::Message() << "puzzle " << c.puzzle);
    auto t = Puzzle(c.puzzle, dir / std::to_string(c.puzzle));
    t->s.population = c.people - 1;
    missions::CheckPuzzleGoals(t->world);
    t->Keep();
    EXPECT_FALSE(t->ResultShown());
    t->s.population = c.people;
    missions::CheckPuzzleGoals(t->world);
    t->Keep();
    EXPECT_EQ(t->Result(), "MISSION COMPLETED");
    // puzzleSolved is indexed from zero, so puzzle 4's flag is element 3.
    EXPECT_EQ(t->session.puzzleSolved[static_cast<std::size_t>(c.puzzle - 1)], 1);
    EXPECT_EQ(t->session.returnToPuzzleList, 1);
  }
}

// ---- Residence puzzles

TEST(PuzzleGoals, ResidencePuzzlesCountTheTentsAndShowTheCount) {
  struct Case {
    int puzzle;
    int tentTiles;
    const char* caption;
    bool solved;
  };
  // The count shown is tent tiles divided by four: 87 tiles show 21.75, below 22, so unsolved,
  // while 100 tiles show 25, at least 24, so solved.
  const Case cases[] = {
      {2, 88, "Goal: Place 22 residences on the map (current:22)", true},
      {2, 87, "Goal: Place 22 residences on the map (current:21.75)", false},
      {2, 0, "Goal: Place 22 residences on the map (current:0)", false},
      {5, 92, "Goal: Place 23 residences on the map (current:23)", true},
      {5, 88, "Goal: Place 23 residences on the map (current:22)", false},
      {9, 96, "Goal: Place 24 residences on the map (current:24)", true},
      {9, 100, "Goal: Place 24 residences on the map (current:25)", true},
      {9, 95, "Goal: Place 24 residences on the map (current:23.75)", false},
  };
  const auto dir = test_support::Folder();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "puzzle " << c.puzzle << " with " << c.tentTiles << " tent tiles");
    auto t = Puzzle(c.puzzle, dir / std::to_string(c.puzzle));
    PutTentTiles(*t, c.tentTiles);
    missions::CheckPuzzleGoals(t->world);
    t->Keep();
    // tmpCount keeps the raw tile count, not the number of residences.
    EXPECT_EQ(t->s.tmpCount, c.tentTiles);
    EXPECT_EQ(test_support::LastReported(t->reported, context::EventKind::goalProgress), c.caption);
    EXPECT_EQ(t->Result(), c.solved ? "MISSION COMPLETED" : "");
  }
}

TEST(PuzzleGoals, HousesAndTilesOffTheMapDoNotCount) {
  auto t = Puzzle(2, test_support::Folder());
  // 21 tents of 2 by 2 tiles, ten to a row, fill rows 0 to 5 and give 84 tent tiles.
  for (int i = 0; i < 21; ++i) t->PutResidence(core::ResidenceLevel::tent, 2 * (i % 10), 2 * (i / 10));
  // The house and the apartment add nothing to the count.
  t->PutResidence(core::ResidenceLevel::house, 0, 20);
  t->PutResidence(core::ResidenceLevel::apartment, 4, 20);
  // Tiles in column 31, in row 31 and at (35, 35) are not counted, so the count stays at 21.
  t->s.tilePicture(31, 0) = 4;
  t->s.tilePicture(0, 31) = 4;
  t->s.tilePicture(35, 35) = 4;
  missions::CheckPuzzleGoals(t->world);
  t->Keep();
  EXPECT_EQ(test_support::LastReported(t->reported, context::EventKind::goalProgress),
            "Goal: Place 22 residences on the map (current:21)");
  EXPECT_FALSE(t->ResultShown());

  // The twenty-second tent solves it.
  t->PutResidence(core::ResidenceLevel::tent, 20, 20);
  missions::CheckPuzzleGoals(t->world);
  t->Keep();
  EXPECT_EQ(t->Result(), "MISSION COMPLETED");
}

// ---- Gold puzzles

TEST(PuzzleGoals, GoldPuzzlesAreDecidedInTheFirstSecondOf1716) {
  struct Case {
    int puzzle, gold;
  };
  const auto dir = test_support::Folder();
  // Puzzles 3, 6 and 10 with their gold targets, each checked just at the target and one below it.
  for (Case c : {Case{3, 1600}, {6, 1050}, {10, 2000}}) {
    SCOPED_TRACE(testing::Message() << "puzzle " << c.puzzle);
    auto before = Puzzle(c.puzzle, dir / (std::to_string(c.puzzle) + ".before"), 1715);
    before->s.gold = 100000;
    missions::CheckPuzzleGoals(before->world);
    before->Keep();
    // Even 100000 gold in 1715 gives no result: the gold puzzles are judged only in 1716.
    EXPECT_FALSE(before->ResultShown()) << "1715 decides nothing";

    auto solved = Puzzle(c.puzzle, dir / (std::to_string(c.puzzle) + ".solved"), 1716);
    solved->s.gold = c.gold;
    missions::CheckPuzzleGoals(solved->world);
    solved->Keep();
    EXPECT_EQ(solved->Result(), "MISSION COMPLETED");
    EXPECT_EQ(solved->session.puzzleSolved[static_cast<std::size_t>(c.puzzle - 1)], 1);

    auto failed = Puzzle(c.puzzle, dir / (std::to_string(c.puzzle) + ".failed"), 1716);
    failed->s.gold = c.gold - 1;
    missions::CheckPuzzleGoals(failed->world);
    failed->Keep();
    EXPECT_EQ(failed->Result(), "MISSION FAILED");
    EXPECT_EQ(failed->session.puzzleSolved[static_cast<std::size_t>(c.puzzle - 1)], 0);
    // Failing sets no flag, yet still sets returnToPuzzleList.
    EXPECT_EQ(failed->session.returnToPuzzleList, 1);
  }
}

TEST(PuzzleGoals, TheOtherPuzzlesNeverFail) {
  const auto dir = test_support::Folder();
  // Every puzzle but 3, 6 and 10, in 1716 and deep in debt, gets no result at all.
  for (int puzzle : {1, 2, 4, 5, 7, 8, 9}) {
    auto t = Puzzle(puzzle, dir / std::to_string(puzzle), 1716);
    t->s.gold = -5000;
    missions::CheckPuzzleGoals(t->world);
    t->Keep();
    EXPECT_FALSE(t->ResultShown()) << "puzzle " << puzzle;
  }
}

// ---- The progress file

TEST(PuzzleSolved, MarksThePuzzleWithTheStoredCampaignProgress) {
  auto t = Puzzle(4, test_support::Folder());
  t->SetProgressFile("6,1,0,0,0,0,0,0,0,0,1\r\n");
  // The front end read the file when it opened; the campaign progress in memory does not matter.
  t->session.campaignProgress = 2;
  t->session.puzzleSolved = {1, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  t->s.population = 200;
  missions::CheckPuzzleGoals(t->world);
  t->Keep();
  // Puzzle 4's flag is the fifth field; the stored 6 is kept, not the 2 in memory.
  EXPECT_EQ(t->Progress(), "6,1,0,0,1,0,0,0,0,0,1\r\n");
}

TEST(PuzzleSolved, WithoutAProgressFileStartsOneAtProgressOne) {
  // 2500 gold reaches puzzle 10's 2000 in 1716; with no file, progress 1 is written with only the
  // last flag set.
  auto t = Puzzle(10, test_support::Folder(), 1716);
  t->s.gold = 2500;
  missions::CheckPuzzleGoals(t->world);
  t->Keep();
  EXPECT_EQ(t->Progress(), "1,0,0,0,0,0,0,0,0,0,1\r\n");
}

TEST(PuzzleFailed, WritesNothingAndASolvedPuzzleStaysSolved) {
  auto t = Puzzle(3, test_support::Folder(), 1716);
  const std::string stored = "4,0,0,1,0,0,0,0,0,0,0\n";  // LF alone: any rewrite would show
  t->SetProgressFile(stored);
  // The flag already in memory is not cleared by a failure.
  t->session.puzzleSolved[2] = 1;
  t->s.gold = 1599;
  missions::CheckPuzzleGoals(t->world);
  t->Keep();
  EXPECT_EQ(t->Result(), "MISSION FAILED");
  EXPECT_EQ(t->session.puzzleSolved[2], 1);
  EXPECT_EQ(t->Progress(), stored);
}

// ---- The return to the puzzle list

TEST(PuzzleReturn, BackToThePuzzleListWhenTheDelayAfterTheResultIsOver) {
  struct Case {
    int gold;
    const char* result;
  };
  const auto dir = test_support::Folder();
  // 1600 solves puzzle 3 and 1599 fails it; both results must lead back to the puzzle list.
  for (Case c : {Case{1600, "MISSION COMPLETED"}, {1599, "MISSION FAILED"}}) {
    SCOPED_TRACE(c.result);
    auto t = Puzzle(3, dir / c.result, 1716);
    t->s.gold = c.gold;
    t->s.population = 40;
    missions::CheckPuzzleGoals(t->world);
    t->Keep();
    ASSERT_EQ(t->Result(), c.result);
    // The result reports the population once.
    EXPECT_EQ(t->Values(context::EventKind::population), std::vector<double>{40});
    // The result stops the once-a-second check; the return waits for Return().
    EXPECT_TRUE(t->Stopped(context::GameTimer::puzzleGoals));
    EXPECT_EQ(t->Count(context::EventKind::returnToFrontEnd), 0);
    t->Return();
    EXPECT_EQ(t->Count(context::EventKind::returnToFrontEnd), 1);
    EXPECT_EQ(t->session.returnToPuzzleList, 1);
    // A puzzle never sets the campaign return.
    EXPECT_EQ(t->session.returnToCampaign, 0);
  }
}

TEST(PuzzleReturn, AFailedWriteStillReturns) {
  const auto dir = test_support::Folder();
  // A plain file stands where the data folder's parent must be, so the progress write fails; the
  // win and the return go on regardless.
  test_support::Spit(dir / "not-a-folder", "x");
  auto t = Puzzle(1, dir);
  t->world.dataFolder = (dir / "not-a-folder" / "inside").string();
  t->s.population = 60;
  missions::CheckPuzzleGoals(t->world);
  t->Keep();
  EXPECT_EQ(t->Result(), "MISSION COMPLETED");
  t->Return();
  EXPECT_EQ(t->Count(context::EventKind::returnToFrontEnd), 1);
  EXPECT_EQ(t->session.returnToPuzzleList, 1);
}

TEST(PuzzleResult, IsActedOnOnce) {
  auto t = Puzzle(1, test_support::Folder());
  t->SetProgressFile("3,0,0,0,0,0,0,0,0,0,0\r\n");
  t->s.population = 60;
  missions::CheckPuzzleGoals(t->world);
  t->Keep();
  ASSERT_EQ(t->Result(), "MISSION COMPLETED");
  EXPECT_TRUE(t->Stopped(context::GameTimer::monthTick));
  EXPECT_TRUE(t->Stopped(context::GameTimer::puzzleGoals));
  // A second judgement, should anything run one before the window closes, changes nothing.
  std::filesystem::remove(t->folder / "config.dat");
  t->session.returnToPuzzleList = 0;
  missions::CheckPuzzleGoals(t->world);
  t->Keep();
  EXPECT_FALSE(t->Exists("config.dat"));
  EXPECT_EQ(t->session.returnToPuzzleList, 0);
}

// ---- The goal bar

TEST(PuzzleGoalBar, ShownOnlyInTheNormalView) {
  const auto dir = test_support::Folder();
  // Only view 0 reports the goal bar shown; the other views report neither shown nor hidden.
  for (int view : {0, 1, 3, 5}) {
    auto t = Puzzle(1, dir);
    t->s.viewMode = view;
    missions::CheckPuzzleGoals(t->world);
    const auto bar =
        Kinds(t->world.report, {context::EventKind::goalBarShown, context::EventKind::goalBarHidden});
    EXPECT_EQ(bar,
              view == 0 ? std::vector{context::EventKind::goalBarShown} : std::vector<context::EventKind>{})
        << "view " << view;
    t->Keep();
    // The check's timer keeps running in every view.
    EXPECT_FALSE(t->Stopped(context::GameTimer::puzzleGoals)) << "the check goes on";
  }
}

TEST(PuzzleGoalBar, OutsideThePuzzlesTheCheckHidesTheBarAndStops) {
  const auto dir = test_support::Folder();
  for (int mode : {1, 10, 11, 15, 16, 19}) {
    SCOPED_TRACE(testing::Message() << "mode " << mode);
    auto t = MakeMission(mode, 1716, dir);
    // Large figures show that no goal is judged outside the puzzles.
    t->s.population = 5000;
    t->s.gold = 5000;
    missions::CheckPuzzleGoals(t->world);
    const context::Report& r = t->world.report;
    // Exactly two events are reported: the bar hidden, then the puzzle check timer stopped.
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].kind, context::EventKind::goalBarHidden);
    EXPECT_EQ(r[1].kind, context::EventKind::timer);
    EXPECT_EQ(r[1].timer, context::GameTimer::puzzleGoals);
    EXPECT_FALSE(r[1].running);
    EXPECT_FALSE(t->ResultShown());
  }
}

}  // namespace
