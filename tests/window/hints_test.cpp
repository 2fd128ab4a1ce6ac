// A mission's hints in the game window: HINT in the goals box and the hint key step through three grades
// (the goal in figures, what the proven run builds, SHOW SOLUTION), read from the game the shipped winning
// run wins with.
#include "setup/hints.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "context/report.h"
#include "core/catalogue.h"
#include "persistence/game_file.h"
#include "render/goals_box.h"
#include "render/hint_texts.h"
#include "render/report.h"
#include "setup/solutions.h"
#include "support/settlement_window.h"
#include "support/temp_files.h"

namespace {

using test_support::MissionWindow;

// The winning runs shipped with the game, in the source tree.
const std::filesystem::path kShippedSolutions = std::filesystem::path(VARNHOLT_SOURCE_ASSETS) / "solutions";

// Presses the mouse at the middle of the widget in window pixels, so the ui hands the press to
// whatever is on top there; a 60 x 20 button at window (200, 300) is pressed at (230, 310).
void ClickOn(MissionWindow& w, const shell::Widget& target) {
  shell::MouseDown(w.ui, shell::WindowX(target) + target.w / 2, shell::WindowY(target) + target.h / 2);
}

// In these tests a press on the side panel's Label3 opens the goals box; the tests check that
// bilgi is shown right after it.
void ClickGoals(MissionWindow& w) {
  ClickOn(w, *w.game.controls.side.Label3);
}

// A full press and release through the ui, so the key's handler runs as it does for the player's
// key.
void Press(MissionWindow& w, const std::string& key) {
  shell::KeyPressed(w.ui, key);
  shell::KeyReleased(w.ui, key);
}

// Points the window at the shipped winning runs, so the second grade reads real won games; a test
// that wants other files sets solutionsFolder again afterwards.
std::unique_ptr<MissionWindow> Mission(int gameMode, int year, const std::filesystem::path& folder) {
  auto w = test_support::MakeMissionWindow(gameMode, year, folder);
  w->game.solutionsFolder = kShippedSolutions.string();
  return w;
}

// The label's caption is the whole text the info box shows: goals, hint or information.
const std::string& BoxText(const MissionWindow& w) {
  return w.game.controls.info.bilgilabel->caption;
}

// The one button whose caption the tests follow from HINT to SHOW SOLUTION.
const shell::Widget& HintButton(const MissionWindow& w) {
  return *w.game.controls.info.bilgiHint;
}

// What a won game holds by kind, counted by each building's first tile (a farm's, a road tile's own).
struct WonGame {
  // Indexed by the kind cast to size_t, one count per kind, all zero to start.
  std::array<int, core::kindCount> buildings{};
  double taxRate = 0;
};

// The state record is held on the heap because it is large; a failed read is a non-fatal test
// failure that names the file and the reason.
WonGame ReadWonGame(const std::filesystem::path& file) {
  auto state = std::make_unique<core::GameState>();
  core::Session session;
  const persistence::FileResult read = persistence::ReadGameFile(*state, session, file);
  EXPECT_TRUE(read.ok()) << file << ": " << read.error;
  WonGame won;
  // Scans x and y from 0 to 30, the 31 x 31 board of these games.
  for (int x = 0; x <= 30; ++x)
    for (int y = 0; y <= 30; ++y) {
      const double code = state->tileCode(x, y);
      const core::Kind kind = core::KindOf(code);
      // A building several tiles wide counts once, at the tile whose code equals its kind's origin
      // code; empty tiles are never counted.
      if (kind != core::Kind::empty && code == core::OriginCode(kind))
        ++won.buildings[static_cast<std::size_t>(kind)];
    }
  won.taxRate = state->taxRate;
  return won;
}

// ---- The HINT button

TEST(HintButton, BesideOkInTheGoalsOfACampaignMissionOrAPuzzleOnly) {
  // Modes 1, 10, 20 and 29 stand for missions and puzzles; open play, the demonstration and the
  // finished campaign get no button.
  struct Case {
    int gameMode;
    bool shown;
  };
  const Case cases[] = {
      {1, true},
      {10, true},
      {20, true},
      {29, true},
      {core::kOpenPlayMode, false},
      {core::kDemonstrationMode, false},
      {core::kCampaignFinishedMode, false},
  };
  // All the cases share one folder, since none of them writes progress that another reads.
  const auto dir = test_support::Folder();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "game mode " << c.gameMode);
    auto w = Mission(c.gameMode, 1715, dir);
    ClickGoals(*w);
    ASSERT_TRUE(shell::IsShown(*w->game.controls.info.bilgi));
    // Whether the button can be clicked is what tells if it is there.
    EXPECT_EQ(shell::IsClickable(HintButton(*w)), c.shown);
    if (c.shown) {
      EXPECT_EQ(HintButton(*w).caption, "HINT");
    }
  }
}

TEST(HintButton, AnInformationInTheBoxHidesIt) {
  auto w = Mission(1, 1715, test_support::Folder());
  ClickGoals(*w);
  ASSERT_TRUE(shell::IsClickable(HintButton(*w)));
  context::ReportInformation(w->game, context::Message::churchUnlocked);
  // Shows the report as the window does after a handler; without this step the information would
  // not reach the box.
  render::ShowReport(w->game);
  EXPECT_TRUE(shell::IsShown(*w->game.controls.info.bilgi));
  // The information replaces the goals, so the box no longer holds any hint text.
  EXPECT_EQ(BoxText(*w).find("Hint"), std::string::npos) << BoxText(*w);
  EXPECT_FALSE(shell::IsClickable(HintButton(*w)));
  // A click where it stood does nothing.
  const std::string information = BoxText(*w);
  ClickOn(*w, HintButton(*w));
  EXPECT_EQ(BoxText(*w), information);
  // A click on the spot where the button stood neither shows a hint nor raises the grade from 0.
  EXPECT_EQ(w->game.hintGrade, 0);

  // A hint shown, then an information: the button goes with the hint, and comes back with the goals.
  Press(*w, "F3");
  ASSERT_TRUE(shell::IsClickable(HintButton(*w)));
  context::ReportInformation(w->game, context::Message::schoolUnlocked);
  render::ShowReport(w->game);
  EXPECT_FALSE(shell::IsClickable(HintButton(*w)));
  ClickGoals(*w);
  EXPECT_TRUE(shell::IsClickable(HintButton(*w)));
}

// ---- The goals box's figures

TEST(GoalsBox, AMissionsGoalsShowTheTownsFiguresBelowItsWordsInATallerBox) {
  // Each case lists only the figures the mission judges: mode 10 shows population alone, mode 22
  // gold and its date.
  struct Case {
    int gameMode;
    int year;
    std::vector<std::string> lines;  // what the box says below the mission's own words
  };
  const Case cases[] = {
      {1, 1715, {"Population 0 of 500", "Food 0 of 1500", "judged 1 / 1717; 23 months left"}},
      {2,
       1718,
       {"Population 0 of 1000", "Gold 600 of 2500", "Religion rating 0 of 75",
        "judged 1 / 1719; 11 months left"}},
      {10, 1730, {"Population 0 of 1250"}},
      {20, 1715, {"Population 0 of 60"}},
      {22, 1715, {"Gold 600 of 1600", "judged 1 / 1716; 11 months left"}},
  };
  const auto dir = test_support::Folder();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "game mode " << c.gameMode);
    auto w = Mission(c.gameMode, c.year, dir);
    // Gold is fixed at 600 and the month at 1, so the lines read "Gold 600 of ..." and "judged 1 /
    // ...".
    w->game.state.gold = 600;
    w->game.state.currentMonth = 1;
    ClickGoals(*w);
    const std::string own = *render::GoalsText(c.gameMode);
    // The mission's own words, a blank line, then one figure per line; for mode 20 that is own +
    // "\n\nPopulation 0 of 60".
    std::string expected = own + "\n";
    for (const std::string& line : c.lines) expected += "\n" + line;
    EXPECT_EQ(BoxText(*w), expected);
    const shell::Widget& box = *w->game.controls.info.bilgi;
    const shell::Widget& ok = *w->game.controls.info.bilgiOk;
    // 153 is the plain box's height; the figures make it taller, OK stays inside the box, and HINT
    // sits on OK's row.
    EXPECT_GT(box.h, 153);
    EXPECT_LE(ok.y + ok.h, box.h);
    EXPECT_EQ(HintButton(*w).y, ok.y);
  }
}

TEST(GoalsBox, OpenPlayAndAnInformationKeepTheBoxAsItWas) {
  const auto dir = test_support::Folder();
  auto open = Mission(core::kOpenPlayMode, 1715, dir);
  ClickGoals(*open);
  EXPECT_EQ(BoxText(*open), *render::GoalsText(core::kOpenPlayMode));
  EXPECT_EQ(open->game.controls.info.bilgi->h, 153);

  // A mission's tall box goes back to its size for the next information.
  auto w = Mission(1, 1715, dir);
  ClickGoals(*w);
  // OK's top is taken in the tall box, to show it moves up once the box shrinks.
  const int buttonsTop = w->game.controls.info.bilgiOk->y;
  context::ReportInformation(w->game, context::Message::churchUnlocked);
  render::ShowReport(w->game);
  EXPECT_EQ(w->game.controls.info.bilgi->h, 153);
  EXPECT_LT(w->game.controls.info.bilgiOk->y, buttonsTop);
  // The buttons keep the same bottom edge in both boxes: the tall box's OK ends where open play's
  // OK ends.
  EXPECT_EQ(w->game.controls.info.bilgiOk->y + w->game.controls.info.bilgiOk->h,
            open->game.controls.info.bilgiOk->y + open->game.controls.info.bilgiOk->h);
}

// ---- The three grades

TEST(Hints, HintAndTheHintKeyStepThroughTheGradesAndStayAtTheLast) {
  struct Case {
    int gameMode;
    int year, month;
    double population, food, gold;
    std::string figures;  // the first grade's hint
  };
  // Each case's first-grade text uses only the figures its mission judges; mode 22 in month 12
  // reads "judged at the end of this month".
  const Case cases[] = {
      {1, 1715, 3, 123, 456, 0, "Population 123 of 500; Food 456 of 1500; 21 months left"},
      {10, 1731, 5, 1100, 0, 0, "Population 1100 of 1250"},
      {22, 1715, 12, 40, 0, 987, "Gold 987 of 1600; judged at the end of this month"},
  };
  const auto dir = test_support::Folder();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "game mode " << c.gameMode);
    // Each mode gets a folder of its own below the shared one.
    auto w = Mission(c.gameMode, c.year, dir / std::to_string(c.gameMode));
    core::GameState& s = w->game.state;
    s.currentMonth = c.month;
    s.population = c.population;
    s.foodStored = c.food;
    s.gold = c.gold;
    const context::Controls& ui = w->game.controls;

    // The key opens the box with the first grade.
    Press(*w, "F3");
    EXPECT_TRUE(shell::IsShown(*ui.info.bilgi));
    // The key opens the box at (200, 200).
    EXPECT_EQ(ui.info.bilgi->x, 200);
    EXPECT_EQ(ui.info.bilgi->y, 200);
    EXPECT_EQ(BoxText(*w), "Hint 1 of 3\n\n" + c.figures);
    EXPECT_EQ(HintButton(*w).caption, "HINT");
    // Opening by the key plays the one sound, sound1.wav.
    EXPECT_EQ(w->platform.effects, std::vector<std::string>{"sound1.wav"});

    // HINT shows the second: what the proven run builds.
    ClickOn(*w, HintButton(*w));
    // Reads the same shipped file the hint reads, so the expected second grade is built from it
    // with RunBuildsText.
    const WonGame won = ReadWonGame(kShippedSolutions / setup::SolutionWonFileName(c.gameMode));
    EXPECT_EQ(BoxText(*w), "Hint 2 of 3\n\n" + render::RunBuildsText(won.buildings, won.taxRate));
    EXPECT_EQ(HintButton(*w).caption, "HINT");

    // The key shows the third, and the button turns into SHOW SOLUTION.
    Press(*w, "F3");
    const std::string last =
        "Hint 3 of 3\n\nStill stuck? SHOW SOLUTION plays the proven run from the mission's start; T takes "
        "over whenever you like.";
    EXPECT_EQ(BoxText(*w), last);
    EXPECT_EQ(HintButton(*w).caption, "SHOW SOLUTION");

    // The last grade stays, and the game goes on.
    Press(*w, "F3");
    EXPECT_EQ(BoxText(*w), last);
    EXPECT_EQ(HintButton(*w).caption, "SHOW SOLUTION");
    // Further presses neither raise the grade past 3 nor ask for the solution or close the window.
    EXPECT_EQ(w->game.hintGrade, 3);
    EXPECT_EQ(w->session.solutionPending, 0);
    EXPECT_FALSE(w->ui.closeRequested);

    // Closed and opened again from GOALS: the goals, and SHOW SOLUTION beside OK.
    ClickOn(*w, *ui.info.bilgiOk);
    EXPECT_FALSE(shell::IsShown(*ui.info.bilgi));
    ClickGoals(*w);
    // value_or keeps a missing goals text from being dereferenced; it makes the comparison fail
    // instead.
    const std::string own = render::GoalsText(c.gameMode).value_or("?");
    // The goals' own words and a blank line open the box again, and the grade keeps SHOW SOLUTION
    // beside OK.
    EXPECT_EQ(BoxText(*w).substr(0, own.size() + 2), own + "\n\n");
    EXPECT_EQ(HintButton(*w).caption, "SHOW SOLUTION");
  }
}

TEST(Hints, ShowSolutionAsksForTheMissionsSolution) {
  for (int mode : {3, 27}) {
    SCOPED_TRACE(testing::Message() << "game mode " << mode);
    auto w = Mission(mode, 1715, test_support::Folder());
    // GOALS, then HINT three times: the three grades, by the button alone.
    ClickGoals(*w);
    // The button alone walks the grades 1 to 3, its caption still HINT before each click.
    for (int grade = 1; grade <= 3; ++grade) {
      ASSERT_EQ(HintButton(*w).caption, "HINT") << grade;
      ClickOn(*w, HintButton(*w));
      ASSERT_EQ(w->game.hintGrade, grade);
    }
    ASSERT_EQ(HintButton(*w).caption, "SHOW SOLUTION");
    EXPECT_EQ(w->session.solutionPending, 0);
    // Sounds are cleared so that only the SHOW SOLUTION click's sound is checked.
    w->platform.effects.clear();
    ClickOn(*w, HintButton(*w));
    // The pending solution is the mission's own mode, and the window asks to close for it.
    EXPECT_EQ(w->session.solutionPending, mode);
    EXPECT_TRUE(w->ui.closeRequested) << "the window closes for the solution";
    EXPECT_EQ(w->platform.effects, std::vector<std::string>{"sound1.wav"});
  }
}

TEST(Hints, EveryMissionsSecondHintReadsItsShippedWonGame) {
  const auto dir = test_support::Folder();
  // Every mode up to the last puzzle mode that is a mission; two presses of the key reach the
  // second grade.
  for (int mode = 1; mode <= core::kLastPuzzleMode; ++mode) {
    if (!core::IsMissionMode(mode)) continue;
    SCOPED_TRACE(testing::Message() << "game mode " << mode);
    auto w = Mission(mode, 1715, dir);
    Press(*w, "F3");
    Press(*w, "F3");
    const WonGame won = ReadWonGame(kShippedSolutions / setup::SolutionWonFileName(mode));
    // Every winning run houses its people along roads.
    EXPECT_GT(won.buildings[static_cast<std::size_t>(core::Kind::residence)], 0);
    // Every shipped run has at least one residence and one road tile counted at its origin.
    EXPECT_GT(won.buildings[static_cast<std::size_t>(core::Kind::road)], 0);
    EXPECT_EQ(BoxText(*w), "Hint 2 of 3\n\n" + render::RunBuildsText(won.buildings, won.taxRate));
  }
}

TEST(Hints, AWonGameThatCannotBeReadIsSaidSoAndTheHintsGoOn) {
  const std::string prefix = "Hint 2 of 3\n\nThe proven run cannot be read: ";
  struct Case {
    const char* what;
    const char* contents;  // null: no file
  };
  for (const Case& c : {Case{"missing", nullptr}, Case{"damaged", "not a saved game\n"}, Case{"empty", ""}}) {
    SCOPED_TRACE(c.what);
    // A fresh folder per case, so a file left by the damaged case cannot reach the missing case.
    const auto folder = test_support::Folder();
    const int mode = 21;
    // The missing case writes nothing; the other two write their contents under the name the hint
    // looks for.
    if (c.contents != nullptr) test_support::Spit(folder / setup::SolutionWonFileName(mode), c.contents);
    // The mission's data folder is a subfolder, kept apart from the solutions folder set on the
    // next line.
    auto w = Mission(mode, 1715, folder / "data");
    w->game.solutionsFolder = folder.string();
    Press(*w, "F3");
    Press(*w, "F3");
    const std::string& text = BoxText(*w);
    ASSERT_EQ(text.substr(0, prefix.size()), prefix) << text;
    // The prefix is followed by the reason the read failed.
    EXPECT_GT(text.size(), prefix.size()) << "the reason is told";
    EXPECT_TRUE(shell::IsShown(*w->game.controls.info.bilgi));
    Press(*w, "F3");
    // The third grade still follows after an unreadable run.
    EXPECT_EQ(w->game.hintGrade, 3);
    EXPECT_EQ(HintButton(*w).caption, "SHOW SOLUTION");
  }
}

// ---- The hint key

TEST(HintKey, DoesNothingOutsideACampaignMissionOrAPuzzle) {
  const auto dir = test_support::Folder();
  for (int mode : {core::kOpenPlayMode, core::kDemonstrationMode, core::kCampaignFinishedMode}) {
    SCOPED_TRACE(testing::Message() << "game mode " << mode);
    auto w = Mission(mode, 1715, dir);
    // A caption set beforehand shows that the key leaves the box's text alone in these modes.
    w->game.controls.info.bilgilabel->caption = "an earlier notice";
    Press(*w, "F3");
    EXPECT_FALSE(shell::IsShown(*w->game.controls.info.bilgi));
    EXPECT_EQ(BoxText(*w), "an earlier notice");
    EXPECT_FALSE(HintButton(*w).visible);
    EXPECT_EQ(w->game.hintGrade, 0);
    EXPECT_TRUE(w->platform.effects.empty());
  }
}

TEST(HintKey, TheKeyThePlayerBindsItTo) {
  auto w = Mission(1, 1715, test_support::Folder());
  // The hint action is rebound to F4 in the session's options, so F3 then opens nothing.
  w->session.options.keys.keys[static_cast<std::size_t>(core::KeyAction::hint)] = "F4";
  Press(*w, "F3");
  EXPECT_FALSE(shell::IsShown(*w->game.controls.info.bilgi));
  Press(*w, "F4");
  EXPECT_TRUE(shell::IsShown(*w->game.controls.info.bilgi));
  EXPECT_EQ(w->game.hintGrade, 1);
}

}  // namespace
