// What each way to play hands over to the game window.
#include "setup/hand_over.h"

#include <gtest/gtest.h>

namespace setup {
namespace {

// Session fields that HandOverNewGame must produce for one choice.
struct Expected {
  NewGameChoice choice;
  int gameMode, currentYear, mapSize;
  double landFertility;
  int newMapPending, campaignStartPending;
};

TEST(HandOver, EachChoiceSetsModeYearMapAndFlags) {
  // Puzzle n maps to mode 19 + n (1 gives 20, 10 gives 29) and campaign mission n to mode n. Open
  // play is mode 15 and the demo mode 16. Non-campaign choices set newMapPending, while campaign
  // choices set campaignStartPending instead.
  const Expected table[] = {
      {{NewGameKind::Open, 0}, 15, 1715, 24, 1.0, 1, 0},
      {{NewGameKind::Demo, 0}, 16, 1715, 28, 1.2, 1, 0},
      {{NewGameKind::Puzzle, 1}, 20, 1715, 4, 1.0, 1, 0},
      {{NewGameKind::Puzzle, 2}, 21, 1715, 10, 1.0, 1, 0},
      {{NewGameKind::Puzzle, 3}, 22, 1715, 8, 1.0, 1, 0},
      {{NewGameKind::Puzzle, 4}, 23, 1715, 6, 1.0, 1, 0},
      {{NewGameKind::Puzzle, 6}, 25, 1715, 6, 1.0, 1, 0},
      {{NewGameKind::Puzzle, 10}, 29, 1715, 8, 1.0, 1, 0},
      {{NewGameKind::Campaign, 1}, 1, 1715, 18, 1.2, 0, 1},
      {{NewGameKind::Campaign, 3}, 3, 1719, 18, 1.2, 0, 1},
      {{NewGameKind::Campaign, 4}, 4, 1720, 22, 1.0, 0, 1},
      {{NewGameKind::Campaign, 6}, 6, 1723, 22, 1.0, 0, 1},
      {{NewGameKind::Campaign, 7}, 7, 1725, 18, 0.8, 0, 1},
      {{NewGameKind::Campaign, 9}, 9, 1729, 12, 0.8, 0, 1},
      {{NewGameKind::Campaign, 10}, 10, 1730, 12, 0.8, 0, 1},
  };
  for (const Expected& e : table) {
    // A new session for each row, so no row sees another's results.
    core::Session s;
    // Leftovers of an earlier game that the choice must override.
    s.gameMode = 3;
    s.mapSize = 6;
    s.landFertility = 0.8;
    s.startingMoneyLevel = 3;
    s.loadPending = 1;
    s.newMapPending = 7;
    s.campaignStartPending = 7;
    // Set so that a choice which clears the return flag can be told apart from one that leaves it.
    s.returnToCampaign = 1;
    // The expectations below are checked only after the hand-over reports success.
    ASSERT_TRUE(HandOverNewGame(s, e.choice));
    std::string what =
        std::to_string(static_cast<int>(e.choice.kind)) + ":" + std::to_string(e.choice.mission);
    EXPECT_EQ(s.gameMode, e.gameMode) << what;
    EXPECT_EQ(s.currentYear, e.currentYear) << what;
    EXPECT_EQ(s.mapSize, e.mapSize) << what;
    EXPECT_DOUBLE_EQ(s.landFertility, e.landFertility) << what;
    EXPECT_EQ(s.newMapPending, e.newMapPending) << what;
    EXPECT_EQ(s.campaignStartPending, e.campaignStartPending) << what;
    EXPECT_EQ(s.loadPending, 0) << what;
    EXPECT_EQ(s.startingMoneyLevel, 2) << what;  // the front end's default money level
    EXPECT_DOUBLE_EQ(s.soundEffectsOn, 1) << what;
    // The campaign's "Play" leaves the return flag alone; every other choice clears it.
    EXPECT_EQ(s.returnToCampaign, e.choice.kind == NewGameKind::Campaign ? 1 : 0) << what;
  }
}

TEST(HandOver, MissionOutOfRangeChangesNothing) {
  // Puzzle numbers 0 and 11 fall outside 1..10, and campaign missions 0 and -1 are below 1. Each
  // must be refused with false and leave the session unchanged.
  for (NewGameChoice bad :
       {NewGameChoice{NewGameKind::Puzzle, 0}, NewGameChoice{NewGameKind::Puzzle, 11},
        NewGameChoice{NewGameKind::Campaign, 0}, NewGameChoice{NewGameKind::Campaign, -1}}) {
    core::Session s;
    s.gameMode = 3;
    s.mapSize = 6;
    EXPECT_FALSE(HandOverNewGame(s, bad));
    EXPECT_EQ(s.gameMode, 3);
    EXPECT_EQ(s.mapSize, 6);
  }
}

}  // namespace
}  // namespace setup
