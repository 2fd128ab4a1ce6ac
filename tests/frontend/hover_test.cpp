// The hover tick: the highlighted menu entry, its sound, and the description box.
#include <string>
#include <vector>

#include "front_end_fixture.h"

namespace frontend_test {
namespace {

// This order only serves the scan in Yellow. The hover numbers in the zone tests follow their own
// numbering.
const std::vector<std::string> kMainEntries{"mainnew",     "mainload",    "mainhelp",
                                            "mainoptions", "maincredits", "mainquit"};
const std::vector<std::string> kStartEntries{"stcampaign", "stpuzzle", "stopen", "stback"};

// The one entry drawn yellow, or "" when all are black.
std::string Yellow(FrontEndTest& t, const std::vector<std::string>& entries) {
  // Every entry must be black or yellow, and at most one may be yellow. A second yellow entry
  // fails the test, and the scan keeps the last one found.
  std::string found;
  for (const std::string& name : entries) {
    const shell::Colour c = t.W(name).textColour;
    EXPECT_TRUE(c == shell::kBlack || c == shell::kYellow) << name;
    if (c == shell::kYellow) {
      EXPECT_EQ(found, "") << "two entries highlighted";
      found = name;
    }
  }
  return found;
}

// The edges are traced from the cases. The entry column runs from x 330 to 470. Each entry's zone
// is 26 px tall, and the zones start 40 px apart at y 219, 259, 299, 339, 379 and 419. For
// example, NEW GAME covers 219 to 244, so 218 and 245 fall outside it.
TEST_F(FrontEndTest, MainMenuHoverZones) {
  struct Case {
    int x, y;
    std::string entry;
    int mainHover;
  };
  const Case cases[] = {
      {400, 250, "", 0},  // between NEW GAME and LOAD GAME
      {330, 219, "mainnew", 1},
      {470, 244, "mainnew", 1},
      {400, 218, "", 0},
      {400, 245, "", 0},
      {400, 259, "mainload", 2},
      {400, 284, "mainload", 2},
      {400, 299, "mainhelp", 3},
      {400, 324, "mainhelp", 3},
      {400, 338, "", 0},
      {400, 339, "mainoptions", 4},
      {400, 364, "mainoptions", 4},
      {400, 365, "", 0},
      {400, 379, "maincredits", 5},
      {400, 404, "maincredits", 5},
      {400, 419, "mainquit", 6},
      {400, 444, "mainquit", 6},
      {400, 445, "", 0},
  };
  for (const Case& c : cases) {
    // Each case opens a fresh window, which clears the platform's record, so at most one hover
    // sound can be counted.
    Open();
    PointAt(c.x, c.y);
    const std::string where = std::to_string(c.x) + "," + std::to_string(c.y);
    EXPECT_EQ(Yellow(*this, kMainEntries), c.entry) << where;
    EXPECT_EQ(frontEnd->mainHover, c.mainHover) << where;
    EXPECT_EQ(Count("sound2.wav"), c.entry.empty() ? 0 : 1) << where;
  }
}

TEST_F(FrontEndTest, OutsideTheEntryColumnEverythingTurnsBlackAndTheHoverStays) {
  // 329 and 471 lie one pixel outside each edge of the column.
  for (int x : {329, 471}) {
    Open();
    PointAt(400, 230);
    ASSERT_EQ(Yellow(*this, kMainEntries), "mainnew");
    PointAt(x, 230);
    EXPECT_EQ(Yellow(*this, kMainEntries), "") << x;
    EXPECT_EQ(frontEnd->mainHover, 1) << x;
    // Back on the entry it lights up again, with its sound.
    PointAt(400, 230);
    EXPECT_EQ(Yellow(*this, kMainEntries), "mainnew") << x;
    EXPECT_EQ(Count("sound2.wav"), 2) << x;
  }
}

// Ten further ticks on the same entry, and a move within it from y 230 to 235, play nothing more.
// Each change to a new entry plays one sound, and moving onto the gap plays none.
TEST_F(FrontEndTest, HoverSoundOncePerEntryChange) {
  Open();
  PointAt(400, 230);
  Run(300);  // ten more ticks on the same entry
  PointAt(400, 235);
  EXPECT_EQ(Count("sound2.wav"), 1);
  PointAt(400, 270);  // straight on to LOAD GAME
  EXPECT_EQ(Yellow(*this, kMainEntries), "mainload");
  Run(300);
  EXPECT_EQ(Count("sound2.wav"), 2);
  PointAt(400, 250);
  EXPECT_EQ(Yellow(*this, kMainEntries), "");
  EXPECT_EQ(Count("sound2.wav"), 2);
}

// With the pointer at rest the front end need not wake up for its hover tick; a move wakes it again.
TEST_F(FrontEndTest, APointerAtRestLetsTheHoverTickWait) {
  Open();
  // Timer5 is the hover timer whose waiting state this test watches.
  shell::Timer& hover = *timers->Find("Timer5");
  PointAt(400, 230);
  EXPECT_FALSE(hover.waitsForInput) << "the tick that saw the pointer arrive";
  Run(30);
  // The second tick with the pointer unchanged lets the timer wait for input. A move onto LOAD
  // GAME clears the wait and is picked up at once.
  EXPECT_TRUE(hover.waitsForInput);
  PointAt(400, 270);
  EXPECT_FALSE(hover.waitsForInput);
  EXPECT_EQ(Yellow(*this, kMainEntries), "mainload");
}

TEST_F(FrontEndTest, WithSoundEffectsOffTheHoverIsSilentButHighlights) {
  Open();
  session.soundEffectsOn = 0;
  PointAt(400, 230);
  EXPECT_EQ(Yellow(*this, kMainEntries), "mainnew");
  EXPECT_EQ(Count("sound2.wav"), 0);
  Click("mainnew");
  // Only the click sound plays, because soundEffectsOn silences the hover sound but not clicks.
  EXPECT_EQ(platform.effects, std::vector<std::string>{"sound1.wav"});
}

// Each zone here is 21 px tall, for example 169 to 189 for the campaign entry. The startHover
// numbers are campaign 1, open play 2, back 3 and puzzle 4, which differs from the menu's order.
TEST_F(FrontEndTest, NewGameMenuHoverZones) {
  struct Case {
    int x, y;
    std::string entry;
    int startHover;
  };
  const Case cases[] = {
      {400, 169, "stcampaign", 1}, {400, 189, "stcampaign", 1}, {400, 168, "", 0},
      {400, 190, "", 0},           {400, 209, "stpuzzle", 4},   {400, 229, "stpuzzle", 4},
      {400, 249, "stopen", 2},     {400, 269, "stopen", 2},     {400, 409, "stback", 3},
      {470, 429, "stback", 3},     {400, 430, "", 0},
  };
  for (const Case& c : cases) {
    Open();
    Click("mainnew");
    // The record is cleared after the click, so the click's own sound is not counted as a hover
    // sound.
    platform.effects.clear();
    PointAt(c.x, c.y);
    const std::string where = std::to_string(c.x) + "," + std::to_string(c.y);
    EXPECT_EQ(Yellow(*this, kStartEntries), c.entry) << where;
    EXPECT_EQ(frontEnd->startHover, c.startHover) << where;
    EXPECT_EQ(Count("sound2.wav"), c.entry.empty() ? 0 : 1) << where;
  }
}

TEST_F(FrontEndTest, HiddenMenusDoNotFollowThePointer) {
  Open();
  Click("mainnew");
  // NEW GAME's zone of the main menu, which is hidden now.
  PointAt(400, 230);
  // The main menu's zones are ignored while it is hidden, so mainHover keeps its opening value of
  // 0.
  EXPECT_EQ(Yellow(*this, kMainEntries), "");
  EXPECT_EQ(frontEnd->mainHover, 0);
}

TEST_F(FrontEndTest, DescriptionBoxFollowsTheEntryUnderThePointer) {
  Open();
  Click("mainnew");
  struct Case {
    std::string entry;
    std::string text;
  };
  const Case cases[] = {
      {"stcampaign", " In the campaign mode you are offered ten missions with increasing difficulty"},
      {"stopen",
       "In the open play mode, there are no specific goals to be met,you can build your city as you like"},
      {"stpuzzle", "This is a funny but difficult mode,consists of ten challenging missions"},
      {"stback", "Back to main menu"},
  };
  for (const Case& c : cases) {
    PointAt(c.entry);
    EXPECT_EQ(W("Label4").caption, c.text) << c.entry;
    // On the menu's own background the box empties.
    shell::Widget& menu = W("startnew");
    // The point is 5 px inside the menu's top-left corner, clear of its entries.
    PointAt(shell::WindowX(menu) + 5, shell::WindowY(menu) + 5);
    EXPECT_EQ(W("Label4").caption, "") << c.entry;
  }
}

}  // namespace
}  // namespace frontend_test
