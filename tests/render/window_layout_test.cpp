/*
 * Checks the game window's widget tree as the test fixture builds it. The first test covers each
 * named widget's window position, size and caption. The others cover which panels start hidden,
 * the captions inside dialogs, and the top bar's tooltips and the panels' background colours.
 * Positions are read through shell::WindowX and WindowY, so every expected value is absolute in
 * the window even for widgets nested inside panels. The side panel's negative y shows that a panel
 * may start above the window's top edge. Each test builds its own window, so no test sees
 * another's changes.
 */
#include <gtest/gtest.h>

#include "support/game_window_fixture.h"

namespace {

// Expected placement of one widget, found by its name. The caption is compared exactly, so an
// empty string asserts that the widget carries no caption at all.
struct Placement {
  const char* name;
  int x, y, w, h;  // window pixels
  const char* caption;
};

// The side panel sits at (624, -16) and the BUILD MODE box inside it; what matters to the player is
// where each entry ends up in the window.
TEST(GameWindowLayout, EntriesSitAtTheirWindowPositions) {
  // Rows are independent, so their order does not matter. Nested entries such as the BUILD MODE
  // box are listed at their window positions, not at offsets inside their parent.
  const Placement cases[] = {
      {"topbar", 0, 0, 623, 37, ""},
      {"pop1", 8, 6, 145, 25, "Population:"},
      {"para1", 168, 6, 137, 25, "Gold:"},
      {"FoodS", 320, 6, 137, 25, "Food:"},
      {"tarih", 472, 6, 145, 25, "Date:"},
      {"haber", 168, 48, 329, 33, ""},
      {"sidepanel", 624, -16, 177, 618, ""},
      {"sideframe", 632, 8, 161, 585, ""},
      {"logo", 640, 16, 145, 55, ""},
      {"viewmode", 640, 80, 145, 80, ""},
      {"currentview", 648, 110, 129, 21, "Normal view"},
      {"seer(0)", 640, 136, 25, 25, "N"},
      {"seer(3)", 712, 136, 25, 25, "T"},
      {"seer(5)", 760, 136, 25, 25, "D"},
      {"Statusreport", 640, 168, 145, 34, "STATUS"},
      {"Command5", 640, 208, 145, 34, "PREFERENCES"},
      {"Frame1", 640, 248, 145, 258, ""},
      {"inform", 648, 252, 57, 19, "INFO"},
      {"building", 720, 252, 57, 19, "BUILD"},
      {"Label4", 648, 280, 129, 25, "BUILD MODE"},
      {"buildcurrent", 656, 304, 113, 17, "Current:Road    "},
      {"namlbl", 648, 312, 129, 25, ""},
      {"buildprice", 656, 320, 113, 17, "Price:5"},
      {"command1(7)", 648, 350, 57, 21, "Road"},
      {"command1(0)", 717, 351, 65, 21, "Residence"},
      {"command1(8)", 648, 382, 57, 21, "Farm"},
      {"command1(1)", 720, 382, 57, 21, "Market"},
      {"command1(4)", 649, 414, 57, 21, "Church"},
      {"command1(2)", 720, 414, 57, 21, "School"},
      {"command1(5)", 649, 446, 57, 21, "Doctor"},
      {"command1(3)", 720, 446, 57, 21, "Tavern"},
      {"command1(6)", 648, 477, 129, 21, "Demolish"},
      {"gmmenu", 640, 512, 145, 34, "GAME MENU"},
      {"Label3", 640, 552, 145, 34, "GOALS"},
      {"gamemenu", 250, 210, 217, 229, "GAME MENU"},  // grown by a row for OPTIONS
      {"gmquit", 280, 338, 157, 33, "QUIT GAME"},
      {"gmoptions", 280, 382, 157, 33, "OPTIONS"},
      {"showpref", 200, 200, 265, 241, "PREFERENCES"},
      {"statusframe", 75, 85, 489, 473, "STATUS REPORT"},
      {"bilgi", 200, 200, 297, 153, "GAME MENU"},
      {"mscompfrm", 200, 200, 257, 121, ""},
      {"framesave", 229, 165, 241, 369, "SAVE GAME"},
      {"frameload", 229, 177, 241, 345, "LOAD GAME"},
      {"Frametoload", 275, 263, 249, 73, ""},
      {"Frame13", 100, 520, 433, 65, ""},
      {"Frame21", 100, 560, 409, 25, ""},
      {"Frame20", 623, 0, 178, 37, ""},
  };
  auto w = test_support::MakeGameWindow();
  for (const Placement& p : cases) {
    // Tags every failure in the loop with the widget's name, because the row index alone would not
    // say which entry failed.
    SCOPED_TRACE(p.name);
    shell::Widget* wd = w->ui.Find(p.name);
    // A name that Find cannot resolve fails here, and because this is an ASSERT it also ends the
    // whole test, leaving the rows after it unchecked.
    ASSERT_NE(wd, nullptr);
    // Window coordinates, not parent-relative ones: e.g. the side frame must land at (632, 8) even
    // though the side panel holding it starts at (624, -16).
    EXPECT_EQ(shell::WindowX(*wd), p.x);
    EXPECT_EQ(shell::WindowY(*wd), p.y);
    EXPECT_EQ(wd->w, p.w);
    EXPECT_EQ(wd->h, p.h);
    // Exact string comparison, including trailing spaces: "Current:Road    " must keep its four.
    EXPECT_EQ(wd->caption, p.caption);
  }
}

// Only the listed widgets are checked: the first group must start hidden, the second must start
// shown.
TEST(GameWindowLayout, DialogsAndTheMessageBarWaitHidden) {
  auto w = test_support::MakeGameWindow();
  for (const char* name : {"haber", "gamemenu", "showpref", "statusframe", "bilgi", "mscompfrm", "framesave",
                           "frameload", "Frametoload", "Frame13", "Frame21", "Frame20"}) {
    // There is no SCOPED_TRACE in this loop, so the name is streamed into the failure message
    // instead.
    EXPECT_FALSE(shell::IsShown(w->ui.Get(name))) << name;
  }
  for (const char* name : {"topbar", "sidepanel", "Frame1", "command1(6)", "Label3"})
    EXPECT_TRUE(shell::IsShown(w->ui.Get(name))) << name;
}

// Reaches controls through the game's controls struct rather than by name lookup. It checks their
// captions and that they count as hidden while their panel is hidden.
TEST(GameWindowLayout, DialogContents) {
  auto w = test_support::MakeGameWindow();
  context::Controls& c = w->game.controls;
  EXPECT_EQ(c.menu.gmSave->caption, "SAVE GAME");
  EXPECT_EQ(c.menu.gmLoad->caption, "LOAD GAME");
  EXPECT_EQ(c.menu.gmQuit->caption, "QUIT GAME");
  EXPECT_EQ(c.menu.gmClose->caption, "X");
  EXPECT_EQ(c.info.bilgiOk->caption, "OK");
  EXPECT_EQ(c.bars.bannerEnd->caption, "CLICK HERE TO END");
  EXPECT_EQ(c.bars.bannerTitle->caption, "THE DEMONSTRATION");
  EXPECT_EQ(c.result.mscompCaption->caption, "MISSION COMPLETED");
  // The contents hide and show with their panels.
  for (shell::Widget* d : {c.menu.gmSave, c.menu.gmQuit, c.menu.gmClose, c.info.bilgiOk, c.info.bilgilabel,
                           c.bars.bannerEnd, c.bars.goalCaption})
    EXPECT_FALSE(shell::IsShown(*d)) << d->name;
  // Only the panel's own flag is set, yet its child then counts as shown, so IsShown follows the
  // parent chain rather than the child's flag alone.
  c.menu.gamemenu->visible = true;
  EXPECT_TRUE(shell::IsShown(*c.menu.gmQuit));
}

TEST(GameWindowLayout, TopBarTooltipsAndColours) {
  auto w = test_support::MakeGameWindow();
  context::Controls& c = w->game.controls;
  EXPECT_EQ(c.top.pop1->tooltip, "The population of your settlement");
  EXPECT_EQ(c.top.para1->tooltip, "The amount of gold in the treasury");
  EXPECT_EQ(c.top.FoodS->tooltip, "The amount of food stored");
  // An empty tooltip is asserted for tarih, so adding one there breaks this test.
  EXPECT_EQ(c.top.tarih->tooltip, "");
  EXPECT_EQ(c.side.logo->tooltip, "The maker of this game");
  // The side panel and the message bar share kPanelBlue, while the game menu dialog uses
  // kDialogBlue.
  EXPECT_EQ(c.side.sidePanel->background, shell::kPanelBlue);
  EXPECT_EQ(c.message.haber->background, shell::kPanelBlue);
  EXPECT_EQ(c.menu.gamemenu->background, shell::kDialogBlue);
}

}  // namespace
