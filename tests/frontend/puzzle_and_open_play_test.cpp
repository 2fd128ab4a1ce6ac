// The puzzle list's marks and hover, and the open-play options with their difficulty figure.
#include <array>
#include <string>
#include <vector>

#include "front_end_fixture.h"
#include "frontend/open_play.h"

namespace frontend_test {
namespace {

// Builds indexed widget names such as "pmark(3)" from a base name and a number.
std::string Puzzle(const char* what, int n) {
  return std::string(what).append("(").append(std::to_string(n)).append(")");
}

TEST_F(FrontEndTest, PuzzleMarksFollowTheSolvedFlags) {
  // Puzzles 1, 4 and 10 are solved; the loop below walks puzzle numbers 1 to 10, so each of the
  // other seven must show "dot".
  WriteProgress(3, {1, 4, 10});
  Open();
  ClickAll({"mainnew", "stpuzzle"});
  for (int n = 1; n <= 10; ++n) {
    const bool solved = n == 1 || n == 4 || n == 10;
    EXPECT_EQ(W(Puzzle("pmark", n)).picture, solved ? "tick" : "dot") << n;
    EXPECT_TRUE(Shown(Puzzle("pmark", n))) << n;
  }
  // The captions are compared exactly: "Mission 10" carries a leading space and "Mission 9" does
  // not.
  EXPECT_EQ(W("pmission(9)").caption, "Mission 9");
  EXPECT_EQ(W("pmission(10)").caption, " Mission 10");
}

TEST_F(FrontEndTest, AfterAPuzzleTheFrontEndOpensOnThePuzzleList) {
  WriteProgress(1, {2});
  session.returnToPuzzleList = 1;
  Open();
  // kPanels holds every panel name, so this checks that the puzzle list is the only panel shown.
  for (const std::string& panel : kPanels) EXPECT_EQ(Shown(panel), panel == "puzzlelist") << panel;
  EXPECT_EQ(W("pmark(2)").picture, "tick");
  EXPECT_EQ(W("pmark(3)").picture, "dot");
  // The opening clears the flag, so the next opening returns to the main menu unless a puzzle sets
  // the flag again.
  EXPECT_EQ(session.returnToPuzzleList, 0);
}

TEST_F(FrontEndTest, PuzzleHoverBordersTheLabelWithOneClick) {
  Open();
  ClickAll({"mainnew", "stpuzzle"});
  // Drops the sounds recorded while navigating, so that only the hover sounds are counted.
  platform.effects.clear();
  PointAt("pmission(3)");
  // Lets time pass after pointing; the label must then have a border and exactly one sound1.wav
  // must have played.
  Run(300);
  EXPECT_TRUE(W("pmission(3)").border);
  EXPECT_EQ(platform.effects, std::vector<std::string>{"sound1.wav"});
  PointAt("pmission(5)");
  EXPECT_FALSE(W("pmission(3)").border);
  EXPECT_TRUE(W("pmission(5)").border);
  // Moving to a second label moves the border and plays one more sound, two in total.
  EXPECT_EQ(Count("sound1.wav"), 2);
}

TEST_F(FrontEndTest, APuzzleUnderThePointerShowsItsGoalBesideTheList) {
  struct Case {
    int puzzle;
    const char* goal;
  };
  const Case cases[] = {
      {1, "Goal: 60 people"},
      {2, "Goal: Place 22 residences on the map"},
      {3, "Goal: 1600 golds in one year"},
      {10, "Goal: 2000 golds in one year"},
  };
  Open();
  ClickAll({"mainnew", "stpuzzle"});
  // The goal panel is shown as soon as the list opens, but stays blank until a puzzle is pointed
  // at.
  EXPECT_TRUE(Shown("puzzlegoal"));
  EXPECT_EQ(W("puzzlegoal").caption, "");
  for (const Case& c : cases) {
    PointAt("pmission(" + std::to_string(c.puzzle) + ")");
    EXPECT_EQ(W("puzzlegoal").caption, c.goal) << c.puzzle;
  }
  // It stays with the last puzzle pointed at, as its border does, and covers no entry of the list.
  PointAt("puznote1");
  EXPECT_EQ(W("puzzlegoal").caption, "Goal: 2000 golds in one year");
  const shell::Widget& goal = W("puzzlegoal");
  // Each mission label's right edge (x + w) must lie at or to the left of the goal panel's x.
  for (int n = 1; n <= 10; ++n) {
    const shell::Widget& label = W("pmission(" + std::to_string(n) + ")");
    EXPECT_LE(label.x + label.w, goal.x) << n;
  }
}

TEST(DifficultyPercent, RoundsToNearestWithTiesToEven) {
  struct Case {
    std::array<int, 3> factors;  // map, fertility, money in hundredths
    int percent;
  };
  const Case cases[] = {
      {{100, 100, 100}, 100}, {{175, 135, 120}, 284},  // 283.5
      {{65, 80, 85}, 44},                              // 44.2
      {{175, 100, 85}, 149},                           // 148.75
      {{100, 35, 350}, 122},                           // 122.5 goes down to the even neighbour
      {{100, 50, 247}, 124},                           // 123.5 goes up
      {{65, 135, 120}, 105},                           // 105.3
  };
  // A failure reports the expected percent, so the failing case can be identified.
  for (const Case& c : cases) EXPECT_EQ(frontend::DifficultyPercent(c.factors), c.percent) << c.percent;
}

TEST_F(FrontEndTest, OptionsShowTheDifficulty) {
  struct Case {
    std::vector<std::string> clicks;
    const char* caption;
  };
  // From the cases: size box 0 gives a factor of 175 and box 2 gives 65, fertility box 2 gives 135
  // and box 0 gives 80, money box 0 gives 120 and box 2 gives 85; so 175 × 100 × 85 gives 148.75,
  // shown as 149.
  const Case cases[] = {
      {{}, "Overall difficulty:100%"},
      {{"chksize(0)", "chkfertility(2)", "chkmoney(0)"}, "Overall difficulty:284%"},
      {{"chksize(2)", "chkfertility(0)", "chkmoneytext(2)"}, "Overall difficulty:44%"},
      {{"chksizetext(0)", "chkmoney(2)"}, "Overall difficulty:149%"},
  };
  for (const Case& c : cases) {
    Open();
    ClickAll({"mainnew", "stopen"});
    platform.effects.clear();
    // The "text" names click the caption beside a box; the figures show that they tick the same
    // box.
    ClickAll(c.clicks);
    EXPECT_EQ(W("lbloveralldifficulty").caption, c.caption);
    // The boxes take clicks without a sound.
    EXPECT_TRUE(platform.effects.empty()) << c.caption;
  }
}

TEST_F(FrontEndTest, ABoxTurnedOnAppliesItsRowAndUnticksItsGroup) {
  Open();
  ClickAll({"mainnew", "stopen"});
  EXPECT_EQ(W("chksize(1)").caption, "X");  // Medium shows as chosen ...
  EXPECT_EQ(session.mapSize, 24);           // ... although the map is the opening's default
  Click("chksize(0)");
  // Boxes 0, 1 and 2 give sizes 16, 22 and 28; none of them gives the opening's 24.
  EXPECT_EQ(session.mapSize, 16);
  EXPECT_EQ(W("chksize(0)").caption, "X");
  EXPECT_EQ(W("chksize(1)").caption, "");
  EXPECT_EQ(W("chksize(2)").caption, "");
  Click("chksize(1)");
  EXPECT_EQ(session.mapSize, 22);
  Click("chksizetext(2)");
  EXPECT_EQ(session.mapSize, 28);
  EXPECT_EQ(W("chksize(2)").caption, "X");
  EXPECT_EQ(W("chksize(1)").caption, "");
}

TEST_F(FrontEndTest, ABoxTurnedOffChangesNothingElse) {
  Open();
  // Ticking fertility box 2 sets fertility to 0.8 and the figure to 135%.
  ClickAll({"mainnew", "stopen", "chkfertility(2)"});
  ASSERT_DOUBLE_EQ(session.landFertility, 0.8);
  ASSERT_EQ(W("lbloveralldifficulty").caption, "Overall difficulty:135%");
  // Clicking the ticked box again unticks it but keeps its value and the figure; all three boxes
  // of the group are then empty.
  Click("chkfertility(2)");
  EXPECT_DOUBLE_EQ(session.landFertility, 0.8);
  EXPECT_EQ(W("lbloveralldifficulty").caption, "Overall difficulty:135%");
  EXPECT_EQ(session.difficultyPercent, 135);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(W(Puzzle("chkfertility", i)).caption, "") << i;
  // Turning off the default box keeps the opening's value.
  Click("chkmoney(1)");
  EXPECT_EQ(session.startingMoneyLevel, 2);
  EXPECT_EQ(W("chkmoney(1)").caption, "");
}

}  // namespace
}  // namespace frontend_test
