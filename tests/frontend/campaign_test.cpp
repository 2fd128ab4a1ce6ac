// The campaign list: details, the lock rule, and which briefing the front end shows.
#include <algorithm>
#include <string>
#include <vector>

#include "front_end_fixture.h"

namespace frontend_test {
namespace {

// Builds the widget name of mission n's row in the list, for example "cmission(4)" for n = 4. The
// numbers run from 1 to 10, as the tests' loops use them.
std::string Mission(int n) {
  return std::string("cmission(").append(std::to_string(n)).append(")");
}

// The progress file is written before Open, so the front end that Open builds afresh sees this
// progress. The two clicks then go from the main menu through NEW GAME to the campaign list.
void OpenCampaignList(FrontEndTest& t, int progress) {
  t.WriteProgress(progress);
  t.Open();
  t.ClickAll({"mainnew", "stcampaign"});
}

// Each caption is compared character for character, so mission 4's trailing space is part of its
// expected fertility text.
TEST_F(FrontEndTest, DetailsOfTheMissionUnderThePointer) {
  struct Case {
    int mission;
    const char* difficulty;
    const char* mapSize;
    const char* fertility;
  };
  const Case cases[] = {
      {1, "Difficulty: Easy", "Map size: Small", "Land fertiliy: Good"},
      {3, "Difficulty: Easy", "Map size: Small", "Land fertiliy: Good"},
      {4, "Difficulty: Intermediate", "Map size: Medium", "Land fertiliy: Normal "},
      {5, "Difficulty: Intermediate", "Map size: Medium", "Land fertiliy: Normal"},
      {6, "Difficulty: Intermediate", "Map size: Medium", "Land fertiliy: Normal"},
      {7, "Difficulty: Hard", "Map size: Small", "Land fertiliy: Bad"},
      {9, "Difficulty: Very Hard", "Map size: Very Small", "Land fertiliy: Bad"},
      {10, "Difficulty: Very Hard", "Map size: Very Small", "Land fertiliy: Bad"},
  };
  // The list is opened once. Each PointAt then moves the pointer and runs one 30 ms hover tick, so
  // the labels always reflect the last mission pointed at.
  OpenCampaignList(*this, 5);
  for (const Case& c : cases) {
    PointAt(Mission(c.mission));
    EXPECT_EQ(W("lbldifficulty").caption, c.difficulty) << c.mission;
    EXPECT_EQ(W("lblmapsize").caption, c.mapSize) << c.mission;
    EXPECT_EQ(W("lblfertility").caption, c.fertility) << c.mission;
    // Progress 5: missions 1..4 are won.
    EXPECT_EQ(W("lblstatus").caption, c.mission <= 4 ? "Status: COMPLETED" : "Status: NOT COMPLETED")
        << c.mission;
    // Only the row under the pointer has a border. For example, pointing at mission 5 sets the
    // border of cmission(5) and clears it on the other nine rows.
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(W(Mission(n)).border, n == c.mission) << c.mission << " " << n;
  }
  // Onto the list's background: no border, the bare captions.
  shell::Widget& list = W("missionlist");
  // The point is taken from the list's own window position, 2 px in from its left edge and 3 px up
  // from its bottom, so it falls inside the list wherever the list is placed.
  PointAt(shell::WindowX(list) + 2, shell::WindowY(list) + list.h - 3);
  EXPECT_EQ(W("lbldifficulty").caption, "Difficulty: ");
  EXPECT_EQ(W("lblmapsize").caption, "Map size: ");
  EXPECT_EQ(W("lblfertility").caption, "Land fertiliy: ");
  EXPECT_EQ(W("lblstatus").caption, "Status: ");
  for (int n = 1; n <= 10; ++n) EXPECT_FALSE(W(Mission(n)).border) << n;
}

// Nothing is pointed at yet, so the status line describes mission 1. At progress 1 no mission has
// been won, so it reads NOT COMPLETED. At progress 2 and 11 mission 1 has been won.
TEST_F(FrontEndTest, ListStatusLineOnOpeningTellsAboutTheFirstMission) {
  for (int progress : {1, 2, 11}) {
    OpenCampaignList(*this, progress);
    EXPECT_EQ(W("lblstatus").caption, progress < 2 ? "Status: NOT COMPLETED" : "Status: COMPLETED")
        << progress;
  }
}

// At progress 11 missions 1 to 10 all count as won, mission 10 included.
TEST_F(FrontEndTest, WithTheCampaignFinishedEveryMissionIsCompleted) {
  OpenCampaignList(*this, 11);
  for (int n = 1; n <= 10; ++n) {
    PointAt(Mission(n));
    EXPECT_EQ(W("lblstatus").caption, "Status: COMPLETED") << n;
  }
}

// The cases check the lock rule: a mission n is open when n < progress, and mission 1 is always
// open. At progress 1 only mission 1 is open, at progress 11 all ten are, and progress 5 checks
// the edge, where mission 5 is open and mission 6 is locked.
TEST_F(FrontEndTest, LockedMissionsShowTheNoticeForAWhile) {
  struct Case {
    int progress;
    int mission;
    bool locked;
  };
  std::vector<Case> cases;
  for (int n = 1; n <= 10; ++n) {
    cases.push_back({1, n, n != 1});
    cases.push_back({11, n, false});
  }
  cases.push_back({5, 5, false});
  cases.push_back({5, 6, true});
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.progress) + ":" + std::to_string(c.mission);
    OpenCampaignList(*this, c.progress);
    Click(Mission(c.mission));
    EXPECT_EQ(Shown("command7"), c.locked) << what;
    EXPECT_EQ(Shown("campaignlist"), c.locked) << what;
    EXPECT_EQ(Shown("briefing"), !c.locked) << what;
    // The notice stays shown through 1249 ms and is gone at 1250 ms. The campaign list stays shown
    // the whole time.
    if (c.locked) {
      EXPECT_EQ(W("command7").caption, "Complete the previous missions first") << what;
      Run(1249);
      EXPECT_TRUE(Shown("command7")) << what;
      Run(1);
      EXPECT_FALSE(Shown("command7")) << what;
      EXPECT_TRUE(Shown("campaignlist")) << what;
    } else {
      EXPECT_EQ(W("brieftitle").caption, std::string("MISSION ").append(std::to_string(c.mission))) << what;
      // selectedMission counts from 0, so clicking mission 4 selects 3.
      EXPECT_EQ(frontEnd->selectedMission, c.mission - 1) << what;
    }
  }
}

// At progress p, the missions from p + 1 to 10 show a padlock. At progress 10 mission 10 is
// already open, so there is no padlock, as at 11.
TEST_F(FrontEndTest, APadlockBesideEachMissionNotOpenYet) {
  struct Case {
    int progress;
    std::vector<int> locked;
  };
  const Case cases[] = {
      {1, {2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {5, {6, 7, 8, 9, 10}},
      {10, {}},
      {11, {}},
  };
  for (const Case& c : cases) {
    OpenCampaignList(*this, c.progress);
    for (int n = 1; n <= 10; ++n) {
      // A mission is expected to be locked only if the case lists its number.
      const bool locked = std::find(c.locked.begin(), c.locked.end(), n) != c.locked.end();
      EXPECT_EQ(Shown("cmlock(" + std::to_string(n) + ")"), locked) << c.progress << ":" << n;
    }
  }
  // The mission's label takes a click on its padlock: the notice, as a click anywhere on the row.
  OpenCampaignList(*this, 1);
  // At progress 1, mission 4 is locked, so clicking its padlock raises the same notice as clicking
  // its row.
  Click("cmlock(4)");
  EXPECT_TRUE(Shown("command7"));
  // Captions stay as they are.
  EXPECT_EQ(W("cmission(4)").caption, " PART 2: City in the coast");
}

TEST_F(FrontEndTest, CancelOfTheListHidesTheNotice) {
  OpenCampaignList(*this, 1);
  Click("cmission(2)");
  ASSERT_TRUE(Shown("command7"));
  Click("cmcancel");
  EXPECT_FALSE(Shown("command7"));
  EXPECT_TRUE(Shown("startnew"));
}

// The list is opened at progress 11 so that every mission in the cases can be clicked. The story
// only has to contain its fragment, while the goal must match exactly, leading space included.
TEST_F(FrontEndTest, BriefingFromTheListTellsTheStoryAsChosen) {
  struct Case {
    int mission;
    const char* storyPart;
    const char* goal;
  };
  const Case cases[] = {
      {1, "I,your mighty king,heard", " 500 people and 1500 food in two years"},
      {2, "Not bad,you founded a pretty village",
       " 1000 people, 2500 golds and religion rating > 75% in two years"},
      {3, "Well,if we think you are not noble", " 1000 people,2000 food and 2000 golds in one year"},
      {10, "if you achieve one last mission...", " 1250 people"},
  };
  for (const Case& c : cases) {
    OpenCampaignList(*this, 11);
    Click(Mission(c.mission));
    EXPECT_NE(W("briefstory").caption.find(c.storyPart), std::string::npos) << c.mission;
    // The story text starts with a four-space indent.
    EXPECT_EQ(W("briefstory").caption.substr(0, 4), "    ") << c.mission;
    EXPECT_EQ(W("briefgoal").caption, c.goal) << c.mission;
    EXPECT_TRUE(Shown("briefplay")) << c.mission;
  }
}

// The story fragments differ in wording from the list's briefing of the same mission. This means
// the briefing shown after a win is checked on its own rather than assumed to be the same text.
TEST_F(FrontEndTest, AfterAWinTheFrontEndOpensOnTheNextBriefing) {
  struct Case {
    int progress;  // as the win left it
    const char* title;
    const char* storyPart;
    const char* goal;
  };
  const Case cases[] = {
      {2, "MISSION 2", "Not bad,you build a pretty village",
       " 1000 people, 2500 golds and religion rating > 75% in two years"},
      {3, "MISSION 3", "Well,considering you are not noble",
       " 1000 people,2000 food and 2000 golds in one year"},
      {4, "MISSION 4", "Since you proved yourself", " 1000 people in one year"},
      {11, "CONGRATULATIONS", "you marry with the princess", " You completed the campaign"},
  };
  for (const Case& c : cases) {
    WriteProgress(c.progress);
    // A return to the campaign after a win that was not a replay. Opening with this state shows
    // the briefing for the mission numbered by the progress, or CONGRATULATIONS at progress 11.
    session.returnToCampaign = 1;
    session.missionReplayed = 0;
    Open();
    // Every other panel must be hidden, so the briefing is the only page shown.
    for (const std::string& panel : kPanels) EXPECT_EQ(Shown(panel), panel == "briefing") << c.title << panel;
    EXPECT_EQ(W("brieftitle").caption, c.title);
    EXPECT_NE(W("briefstory").caption.find(c.storyPart), std::string::npos) << c.title;
    EXPECT_EQ(W("briefgoal").caption, c.goal);
    EXPECT_EQ(session.returnToCampaign, 0) << c.title;
    // For example, progress 4 opens MISSION 4 and selects index 3.
    EXPECT_EQ(frontEnd->selectedMission, c.progress - 1) << c.title;
  }
}

TEST_F(FrontEndTest, TheFinishedCampaignOffersNothingToPlay) {
  WriteProgress(11);
  session.returnToCampaign = 1;
  Open();
  EXPECT_FALSE(Shown("briefplay"));
  // Its Cancel leads back to the list, where any mission can be replayed.
  Click("briefcancel");
  // Progress 11 leaves every mission unlocked, so mission 10 opens its briefing and can be played
  // again.
  Click("cmission(10)");
  EXPECT_EQ(W("brieftitle").caption, "MISSION 10");
  EXPECT_TRUE(Shown("briefplay"));
}

TEST_F(FrontEndTest, AReplayedMissionReturnsToTheMainMenu) {
  WriteProgress(6);
  session.returnToCampaign = 1;
  // A replay flag set alongside the return flag sends the front end to the main menu instead of a
  // briefing, and the return flag is still cleared.
  session.missionReplayed = 1;
  Open();
  for (const std::string& panel : kPanels) EXPECT_EQ(Shown(panel), panel == "main") << panel;
  EXPECT_EQ(session.returnToCampaign, 0);
}

}  // namespace
}  // namespace frontend_test
