// The VIEW MODE box of the game window: each letter chooses its view with a click sound and names it in the
// caption; the legend and the puzzle goal bar follow the view.
#include "render/view_mode_box.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "shell/toolkit/ui.h"
#include "simulation/view_town.h"
#include "support/town_window.h"

namespace {

// The town of the view tests in a game window, with the letters to click.
struct LetterTown : test_support::TownWindow, view_test::ViewTownPlan {
  LetterTown() {
    view_test::BuildViewTown(*this);
    // Clears the sounds made while the town was built, so each test sees only its own letter
    // clicks.
    platform.effects.clear();
  }
  // The player's click on the letter seer(i), through the window's input dispatch.
  void Letter(int i) {
    const shell::Widget& letter = *game.controls.side.seer[static_cast<std::size_t>(i)];
    // Clicks the letter's centre through the dispatch, so the letter is hit-tested like a real
    // click.
    shell::MouseDown(ui, shell::WindowX(letter) + letter.w / 2, shell::WindowY(letter) + letter.h / 2);
  }
};

std::unique_ptr<LetterTown> MakeLetterTown() {
  return std::make_unique<LetterTown>();
}

// The letters come in view-mode order, so index i selects viewMode i.
constexpr const char* kLetters[] = {"N", "M", "S", "T", "C", "D"};

TEST(ViewLetters, EachLetterChoosesItsViewAndCaption) {
  const char* captions[] = {"Normal view",   "Market access", "School access",
                            "Tavern access", "Church access", "Doctor access"};
  // Each letter is checked in its own new town, so every row records a single sound1.wav.
  for (int i = 0; i <= 5; ++i) {
    SCOPED_TRACE(kLetters[i]);
    auto t = MakeLetterTown();
    t->Letter(i);
    EXPECT_EQ(t->s.viewMode, i);
    EXPECT_EQ(t->game.controls.side.currentview->caption, captions[i]);
    EXPECT_EQ(t->platform.effects, std::vector<std::string>{"sound1.wav"});
  }
}

TEST(ViewLetters, SilentWhenSoundEffectsAreOff) {
  auto t = MakeLetterTown();
  t->session.soundEffectsOn = 0;
  t->Letter(1);
  t->Letter(0);
  // Going back to letter 0 restores the normal view, and neither click makes a sound.
  EXPECT_EQ(t->s.viewMode, 0);
  EXPECT_TRUE(t->platform.effects.empty());
}

TEST(ViewLetters, LegendAndGoalBar) {
  struct Case {
    const char* what;
    int gameMode;
    bool statusOpen, legendBefore, goalBarBefore;
    int letter;
    bool legendAfter, goalBarAfter;
  };
  // In this table, letters 1 to 5 show the legend unless the status report is open, and they hide
  // the goal bar. Letter 0 hides the legend, and shows the goal bar only in the rows for modes 20,
  // 23 and 29.
  const Case cases[] = {
      {"access view in open play", 15, false, false, false, 1, true, false},
      {"access view over the status report", 15, true, false, false, 2, false, false},
      {"access view in a puzzle", 23, false, false, true, 3, true, false},
      {"access view in a puzzle over the status report", 23, true, false, true, 5, false, false},
      {"first puzzle", 20, false, false, true, 4, true, false},
      {"normal view in open play", 15, false, true, false, 0, false, false},
      {"normal view in a puzzle", 23, false, true, false, 0, false, true},
      {"normal view in the first puzzle", 20, false, true, false, 0, false, true},
      {"normal view in a puzzle, bar already shown", 29, false, false, true, 0, false, true},
      {"normal view in a campaign mission", 10, false, true, false, 0, false, false},
      {"normal view in the demonstration", 16, false, true, false, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto t = MakeLetterTown();
    context::Controls& ctl = t->game.controls;
    t->session.gameMode = c.gameMode;
    ctl.status.statusframe->visible = c.statusOpen;
    ctl.bars.Frame13->visible = c.legendBefore;
    ctl.bars.Frame21->visible = c.goalBarBefore;
    ctl.bars.Frame13->x = 5;
    // Moving the legend to (5, 7) first shows that showing it also puts it back at (100, 520).
    ctl.bars.Frame13->y = 7;
    t->Letter(c.letter);
    EXPECT_EQ(ctl.bars.Frame13->visible, c.legendAfter);
    EXPECT_EQ(ctl.bars.Frame21->visible, c.goalBarAfter);
    // Choosing a view never opens or closes the status report.
    EXPECT_EQ(ctl.status.statusframe->visible, c.statusOpen);
    if (c.legendAfter) {
      EXPECT_EQ(ctl.bars.Frame13->x, 100);
      EXPECT_EQ(ctl.bars.Frame13->y, 520);
    }
  }
}

TEST(ViewLetters, NormalViewAfterAnAccessViewInAPuzzle) {
  auto t = MakeLetterTown();
  context::Controls& ctl = t->game.controls;
  t->session.gameMode = 21;
  ctl.bars.Frame21->visible = true;
  t->Letter(1);
  // A second access view keeps the legend shown and the goal bar hidden.
  t->Letter(3);
  EXPECT_TRUE(ctl.bars.Frame13->visible);
  EXPECT_FALSE(ctl.bars.Frame21->visible);
  // Letter 0 reverses both, bringing the puzzle goal bar back.
  t->Letter(0);
  EXPECT_FALSE(ctl.bars.Frame13->visible);
  EXPECT_TRUE(ctl.bars.Frame21->visible);
  EXPECT_EQ(t->Picture(LetterTown::kMarket), 8);
}

TEST(Legend, FourLinesInsideTheBar) {
  auto t = MakeLetterTown();
  const shell::Widget* bar = t->game.controls.bars.Frame13;
  std::vector<std::string> captions;
  // Collects the legend's children in widget order and checks that each lies entirely inside the
  // bar.
  for (const shell::Widget& w : t->ui.widgets) {
    if (w.parent != bar) continue;
    captions.push_back(w.caption);
    EXPECT_GE(w.x, 0) << w.caption;
    EXPECT_GE(w.y, 0) << w.caption;
    EXPECT_LE(w.x + w.w, bar->w) << w.caption;
    EXPECT_LE(w.y + w.h, bar->h) << w.caption;
  }
  const std::vector<std::string> expected{
      "LEGEND:", "Blue:Residences which have access to the selected building   ",
      "Red:Residences which do not have access to the selected building   ",
      "Grey:Non residential buildings"};
  // Both the order and the exact captions count, including the trailing spaces.
  EXPECT_EQ(captions, expected);
}

}  // namespace
