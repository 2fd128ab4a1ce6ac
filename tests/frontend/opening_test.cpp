// What every opening of the front end does: the defaults, the progress file and its damage report.
#include <string>

#include "front_end_fixture.h"

namespace frontend_test {
namespace {

TEST_F(FrontEndTest, EveryOpeningPutsTheDefaultsBack) {
  // Runs the same checks with the puzzle-list flag off and then on, so the defaults must come back
  // whichever panel the opening ends up showing.
  for (bool toPuzzles : {false, true}) {
    // What a game may have left behind.
    session.gameMode = 22;
    session.mapSize = 8;
    session.landFertility = 0.8;
    session.startingMoneyLevel = 3;
    session.difficultyPercent = 284;
    session.loadPending = 1;
    session.soundEffectsOn = 0;
    session.returnToPuzzleList = toPuzzles ? 1 : 0;
    Open();
    // The flag only chooses the panel; every other expectation below is the same in both passes.
    EXPECT_EQ(Shown("puzzlelist"), toPuzzles);
    EXPECT_EQ(session.gameMode, 15);
    EXPECT_EQ(session.mapSize, 24);
    EXPECT_DOUBLE_EQ(session.landFertility, 1);
    EXPECT_EQ(session.startingMoneyLevel, 2);
    EXPECT_EQ(session.difficultyPercent, 100);
    EXPECT_EQ(session.loadPending, 0);
    EXPECT_DOUBLE_EQ(session.soundEffectsOn, 1);
    // The 100% caption matches the reset percent, so the label must be refreshed on opening rather
    // than still showing the 284% left in the session.
    EXPECT_EQ(W("lbloveralldifficulty").caption, "Overall difficulty:100%");
    // The middle box of each group is ticked, and the boxes that give the left-over 284% figure
    // (size 0, fertility 2, money 0) are empty.
    for (const char* box : {"chksize(1)", "chkfertility(1)", "chkmoney(1)"}) EXPECT_EQ(W(box).caption, "X");
    for (const char* box : {"chksize(0)", "chkfertility(2)", "chkmoney(0)"}) EXPECT_EQ(W(box).caption, "");
    EXPECT_FALSE(Shown("lblloading"));
    for (const char* timer : {"Timer1", "Timer2", "Timer3", "Timer4"})
      EXPECT_FALSE(timers->Find(timer)->Enabled()) << timer;
    // Of the five timers, only Timer5 is expected to run after opening, with an interval of 30.
    EXPECT_TRUE(timers->Find("Timer5")->Enabled());
    EXPECT_EQ(timers->Find("Timer5")->Interval(), 30);
  }
}

TEST_F(FrontEndTest, ProgressIsReadAtEveryOpening) {
  // Progress 4 with puzzle 7 solved; the flag for puzzle 7 sits at index 6, so the flags are
  // indexed from zero.
  WriteProgress(4, {7});
  Open();
  EXPECT_EQ(session.campaignProgress, 4);
  EXPECT_EQ(session.puzzleSolved[6], 1);
  // The file is rewritten with no puzzles solved, so the flag cleared on the second opening proves
  // the file is read again each time.
  WriteProgress(6);
  Open();
  EXPECT_EQ(session.campaignProgress, 6);
  EXPECT_EQ(session.puzzleSolved[6], 0);
  EXPECT_FALSE(ui->messageBox.visible);
}

TEST_F(FrontEndTest, ADamagedProgressFileIsReportedOncePerRun) {
  // A file with three comma-separated items where eleven are expected; the message must name the
  // file and both counts.
  test_support::Spit(folder / "config.dat", "3,1,0\r\n");
  Open();
  ASSERT_TRUE(ui->messageBox.visible);
  EXPECT_NE(ui->messageBox.text.find("config.dat"), std::string::npos);
  EXPECT_NE(ui->messageBox.text.find("3 items instead of 11"), std::string::npos);
  // A damaged file leaves the campaign at 1, the same as a fresh start.
  EXPECT_EQ(session.campaignProgress, 1);
  EXPECT_TRUE(Shown("main"));
  // The box is modal: the menu beneath does not take the click.
  Click("mainnew");
  EXPECT_TRUE(Shown("main"));
  // After a game, the same file is not reported again.
  Open();
  EXPECT_FALSE(ui->messageBox.visible);
  EXPECT_EQ(session.campaignProgress, 1);
}

TEST_F(FrontEndTest, AMissingProgressFileIsAFreshStartWithoutAMessage) {
  // Progress 7 is set first so that the reset to 1 shows the missing file was noticed; keeping the
  // session's old value would fail.
  session.campaignProgress = 7;
  Open();
  EXPECT_FALSE(ui->messageBox.visible);
  EXPECT_EQ(session.campaignProgress, 1);
  EXPECT_FALSE(session.progressDamageReported);
}

}  // namespace
}  // namespace frontend_test
