// The options panel: each control changes its option at once, applies it (the display, the volumes) and
// keeps it in the options file; what the command line chose for the run only is never written; the same
// panel opens from the front end; Alt+Enter is remembered; a damaged file is told once.
#include "options/options_panel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frontend/front_end_fixture.h"
#include "persistence/options_file.h"
#include "render/options_layout.h"
#include "shell/toolkit/drop_down.h"
#include "support/game_window_fixture.h"
#include "support/program_fixture.h"
#include "support/temp_files.h"
#include "window/program.h"

namespace {

namespace fs = std::filesystem;
using test_support::GameWindow;

void ClickOn(shell::Ui& ui, const shell::Widget& target) {
  ASSERT_TRUE(shell::IsShown(target)) << target.name;
  shell::MouseDown(ui, shell::WindowX(target) + target.w / 2, shell::WindowY(target) + target.h / 2);
}

// Opens a drop-down and clicks its entry, as the player chooses.
void Choose(shell::Ui& ui, shell::Widget& dropDown, const std::string& entry) {
  ClickOn(ui, dropDown);
  ASSERT_EQ(shell::OpenDropDown(ui), &dropDown);
  for (int i = 0; i < static_cast<int>(dropDown.items.size()); ++i) {
    if (dropDown.items[static_cast<std::size_t>(i)] != entry) continue;
    const shell::Rect row = shell::DropDownRow(dropDown, i);
    shell::MouseDown(ui, row.x + row.w / 2, row.y + row.h / 2);
    return;
  }
  FAIL() << "no entry " << entry;
}

// A game window whose options are kept in a folder of its own, with the panel open.
std::unique_ptr<GameWindow> WindowWithOptions(fs::path folder) {
  auto w = test_support::MakeGameWindow();
  w->session.optionsFolder = folder.string();
  shell::KeyPressed(w->ui, "O");
  w->platform.effects.clear();
  return w;
}

std::string FileLine(const fs::path& folder, const std::string& name) {
  const std::string text = test_support::Slurp(folder / "varnholt.ini");
  const std::size_t at = text.find("\n" + name + " = ");
  if (at == std::string::npos) return "(none)";
  return text.substr(at + 1, text.find('\n', at + 1) - at - 1);
}

TEST(OptionsPanel, EachControlChangesItsOptionAtOnceAndKeepsIt) {
  struct Case {
    const char* what;
    std::function<void(GameWindow&)> act;
    std::function<bool(const core::Session&)> changed;
    std::string caption;  // of the control that shows the option, after
    std::function<std::string(const GameWindow&)> shown;
    std::string fileLine;
    std::vector<std::pair<int, int>> volumes;
    std::vector<std::pair<bool, int>> displays;
    std::vector<std::string> effects;
  };
  auto panel = [](GameWindow& w) -> context::OptionsPanel& { return w.game.optionsPanel; };
  const Case cases[] = {
      {"music down",
       [&](GameWindow& w) { ClickOn(w.ui, *panel(w).musicDown); },
       [](const core::Session& s) { return s.options.musicVolume == 90; },
       "90 %",
       [](const GameWindow& w) { return w.game.optionsPanel.music->caption; },
       "music-volume = 90",
       {{90, 100}},
       {},
       {}},
      {"effects down, with a sample",
       [&](GameWindow& w) { ClickOn(w.ui, *panel(w).effectsDown); },
       [](const core::Session& s) { return s.options.effectsVolume == 90; },
       "90 %",
       [](const GameWindow& w) { return w.game.optionsPanel.effects->caption; },
       "effects-volume = 90",
       {{100, 90}},
       {},
       {"sound3.wav"}},
      {"edge scrolling",
       [&](GameWindow& w) { ClickOn(w.ui, *panel(w).edgeScrolling); },
       [](const core::Session& s) { return !s.options.edgeScrolling; },
       "Off",
       [](const GameWindow& w) { return w.game.optionsPanel.edgeScrolling->caption; },
       "edge-scrolling = off",
       {},
       {},
       {}},
      {"pause when away",
       [&](GameWindow& w) { ClickOn(w.ui, *panel(w).pauseWhenAway); },
       [](const core::Session& s) { return s.options.pauseWhenAway; },
       "On",
       [](const GameWindow& w) { return w.game.optionsPanel.pauseWhenAway->caption; },
       "pause-when-away = on",
       {},
       {},
       {}},
      {"pause behind menus and boxes",
       [&](GameWindow& w) { ClickOn(w.ui, *panel(w).pauseBehindMenus); },
       [](const core::Session& s) { return s.options.pauseBehindMenus; },
       "On",
       [](const GameWindow& w) { return w.game.optionsPanel.pauseBehindMenus->caption; },
       "pause-behind-menus = on",
       {},
       {},
       {}},
      {"autosave",
       [&](GameWindow& w) { ClickOn(w.ui, *panel(w).autosave); },
       [](const core::Session& s) { return !s.options.autosave; },
       "Off",
       [](const GameWindow& w) { return w.game.optionsPanel.autosave->caption; },
       "autosave = off",
       {},
       {},
       {}},
      {"a window",
       [&](GameWindow& w) { Choose(w.ui, *panel(w).display, "Window"); },
       [](const core::Session& s) { return !s.options.display.fullScreen && !s.display.fullScreen; },
       "Window",
       [](const GameWindow& w) { return shell::SelectedItem(*w.game.optionsPanel.display); },
       "display = window",
       {},
       {{false, 1}},
       {}},
      {"a scale, shown once in a window",
       [&](GameWindow& w) { Choose(w.ui, *panel(w).scale, "1600 x 1200"); },
       [](const core::Session& s) { return s.options.display.scale == 2 && s.display.scale == 2; },
       "1600 x 1200",
       [](const GameWindow& w) { return shell::SelectedItem(*w.game.optionsPanel.scale); },
       "window-scale = 2",
       {},
       {{true, 2}},
       {}},
      {"the largest that fits",
       [&](GameWindow& w) { Choose(w.ui, *panel(w).scale, "Largest that fits"); },
       [](const core::Session& s) { return s.options.display.scale == core::kFitScale; },
       "Largest that fits",
       [](const GameWindow& w) { return shell::SelectedItem(*w.game.optionsPanel.scale); },
       "window-scale = fit",
       {},
       {{true, core::kFitScale}},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path folder = test_support::Folder() / "config";
    auto w = WindowWithOptions(folder);
    c.act(*w);
    EXPECT_TRUE(c.changed(w->session));
    EXPECT_EQ(c.shown(*w), c.caption);
    EXPECT_EQ(FileLine(folder, c.fileLine.substr(0, c.fileLine.find(" = "))), c.fileLine);
    EXPECT_EQ(w->platform.volumes, c.volumes);
    EXPECT_EQ(w->platform.displays, c.displays);
    EXPECT_EQ(w->platform.effects, c.effects) << "the game window's panel is silent but for the sample";
    // The file reads back as the options in force.
    core::Options read;
    EXPECT_EQ(persistence::ReadOptionsFile(folder, read, nullptr).state, persistence::OptionsState::read);
    EXPECT_EQ(read, w->session.options);
  }
}

// The volumes step by 10 from 100 down to 0 and stop at both ends, where a click changes and writes
// nothing and the effects play no sample.
TEST(OptionsPanel, VolumesStepByTenAndStopAtTheirEnds) {
  const fs::path folder = test_support::Folder();
  auto w = WindowWithOptions(folder);
  context::OptionsPanel& p = w->game.optionsPanel;
  ClickOn(w->ui, *p.effectsUp);
  EXPECT_TRUE(w->platform.volumes.empty());
  EXPECT_TRUE(w->platform.effects.empty());
  EXPECT_FALSE(fs::exists(folder / "varnholt.ini"));
  for (int i = 1; i <= 11; ++i) ClickOn(w->ui, *p.musicDown);
  EXPECT_EQ(w->session.options.musicVolume, 0);
  EXPECT_EQ(p.music->caption, "0 %");
  EXPECT_EQ(w->platform.volumes.size(), 10u);
  EXPECT_EQ(w->platform.volumes.back(), (std::pair<int, int>{0, 100}));
  ClickOn(w->ui, *p.musicUp);
  EXPECT_EQ(w->platform.volumes.back(), (std::pair<int, int>{10, 100}));
  EXPECT_EQ(FileLine(folder, "music-volume"), "music-volume = 10");
}

// --windowed and --scale hold for their run: the panel shows the display in force, a change of another
// option writes the display the player chose, and a choice on the panel is the player's own.
TEST(OptionsPanel, TheCommandLinesDisplayIsNeverWritten) {
  const fs::path folder = test_support::Folder();
  auto w = test_support::MakeGameWindow();
  w->session.optionsFolder = folder.string();
  w->session.display = {false, 6};  // --scale 6 over a file that says full screen at scale 1
  context::OptionsPanel& p = w->game.optionsPanel;
  shell::KeyPressed(w->ui, "O");
  EXPECT_EQ(shell::SelectedItem(*p.display), "Window");
  EXPECT_EQ(p.scale->selected, -1) << "scale 6 is none of the panel's";
  ClickOn(w->ui, *p.musicDown);
  EXPECT_EQ(FileLine(folder, "display"), "display = full-screen");
  EXPECT_EQ(FileLine(folder, "window-scale"), "window-scale = 1");
  // Choosing the window that is shown already changes nothing.
  Choose(w->ui, *p.display, "Window");
  EXPECT_TRUE(w->platform.displays.empty());
  EXPECT_EQ(FileLine(folder, "display"), "display = full-screen");
  Choose(w->ui, *p.display, "Full screen");
  EXPECT_EQ(w->platform.displays, (std::vector<std::pair<bool, int>>{{true, 6}}));
  EXPECT_EQ(FileLine(folder, "display"), "display = full-screen");
  Choose(w->ui, *p.display, "Window");
  EXPECT_EQ(w->platform.displays.back(), (std::pair<bool, int>{false, 6})) << "this run's scale";
  EXPECT_EQ(FileLine(folder, "display"), "display = window");
  EXPECT_EQ(FileLine(folder, "window-scale"), "window-scale = 1");
}

// The size list offers only the windows the screen holds, and the largest that fits; each entry still
// chooses its own size.
TEST(OptionsPanel, TheSizeListOffersOnlyTheWindowsThatFit) {
  struct Case {
    int largest;
    std::vector<std::string> entries;
  };
  const Case cases[] = {
      {1, {"800 x 600", "Largest that fits"}},
      {2, {"800 x 600", "1600 x 1200", "Largest that fits"}},
      {4, {"800 x 600", "1600 x 1200", "2400 x 1800", "3200 x 2400", "Largest that fits"}},
      {7, {"800 x 600", "1600 x 1200", "2400 x 1800", "3200 x 2400", "Largest that fits"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.largest);
    const fs::path folder = test_support::Folder();
    auto w = test_support::MakeGameWindow();
    w->platform.largestScale = c.largest;
    w->session.optionsFolder = folder.string();
    w->session.display = {false, 1};
    shell::KeyPressed(w->ui, "O");
    context::OptionsPanel& p = w->game.optionsPanel;
    EXPECT_EQ(p.scale->items, c.entries);
    EXPECT_EQ(shell::SelectedItem(*p.scale), "800 x 600");
    Choose(w->ui, *p.scale, "Largest that fits");
    EXPECT_EQ(w->platform.displays.back(), (std::pair<bool, int>{false, core::kFitScale}));
    EXPECT_EQ(FileLine(folder, "window-scale"), "window-scale = fit");
    Choose(w->ui, *p.scale, c.entries[c.entries.size() - 2]);
    const int last = static_cast<int>(c.entries.size()) - 1;
    EXPECT_EQ(w->platform.displays.back(), (std::pair<bool, int>{false, last}));
    EXPECT_EQ(FileLine(folder, "window-scale"), "window-scale = " + std::to_string(last));
  }
}

// The panel names the key that lists the keys, whichever it is.
TEST(OptionsPanel, NamesTheKeyListsKeyInForce) {
  for (const char* key : {"F1", "K"}) {
    SCOPED_TRACE(key);
    auto w = test_support::MakeGameWindow();
    w->session.options.keys.keys[static_cast<std::size_t>(core::KeyAction::keyList)] = key;
    shell::KeyPressed(w->ui, "O");
    EXPECT_EQ(w->game.optionsPanel.keys->caption,
              std::string("Keys: ") + key + " in a game lists them; varnholt.ini sets them");
  }
}

// A headless run without --config-dir keeps its options in memory only.
TEST(OptionsPanel, WithoutAnOptionsFolderNothingIsWritten) {
  const fs::path folder = test_support::Folder();
  auto w = WindowWithOptions("");
  w->game.dataFolder = folder.string();
  ClickOn(w->ui, *w->game.optionsPanel.autosave);
  EXPECT_FALSE(w->session.options.autosave);
  EXPECT_TRUE(fs::is_empty(folder));
  EXPECT_FALSE(w->ui.messageBox.visible);
}

// A file that cannot be written is told once a run; the options hold all the same.
TEST(OptionsPanel, AFailedWriteIsToldOnce) {
  const fs::path folder = test_support::Folder();
  test_support::Spit(folder / "taken", "a file where the folder should be");
  auto w = WindowWithOptions(folder / "taken");
  ClickOn(w->ui, *w->game.optionsPanel.edgeScrolling);
  EXPECT_FALSE(w->session.options.edgeScrolling);
  ASSERT_TRUE(w->ui.messageBox.visible);
  EXPECT_EQ(w->ui.messageBox.title, "Options");
  EXPECT_EQ(w->ui.messageBox.text.rfind("The options cannot be saved: ", 0), 0u) << w->ui.messageBox.text;
  shell::KeyPressed(w->ui, "Return");
  ClickOn(w->ui, *w->game.optionsPanel.edgeScrolling);
  EXPECT_TRUE(w->session.options.edgeScrolling);
  EXPECT_FALSE(w->ui.messageBox.visible);
}

TEST(OptionsPanel, SitsOverTheMapInTheGameWindowAndInTheMiddleOfTheFrontEnd) {
  auto w = test_support::MakeGameWindow();
  const shell::Widget& frame = *w->game.optionsPanel.frame;
  EXPECT_EQ(frame.caption, "OPTIONS");
  EXPECT_FALSE(frame.visible);
  EXPECT_GE(frame.y, 37);
  EXPECT_LE(frame.x + frame.w, w->game.controls.side.sidePanel->x);
  EXPECT_LE(frame.y + frame.h, 600);
  // Every control lies inside the panel; the drop-downs' lists too.
  for (const shell::Widget& wd : w->ui.widgets) {
    const shell::Widget* top = &wd;
    while (top->parent != nullptr) top = top->parent;
    if (top != &frame || &wd == &frame) continue;
    EXPECT_GE(shell::WindowX(wd), frame.x) << wd.name;
    EXPECT_LE(shell::WindowX(wd) + wd.w, frame.x + frame.w) << wd.name;
    EXPECT_LE(shell::WindowY(wd) + wd.h, frame.y + frame.h) << wd.name;
    if (wd.kind == shell::WidgetKind::DropDown) {
      const shell::Rect list = shell::DropDownListArea(wd);
      EXPECT_LE(list.y + list.h, 600) << wd.name;
    }
  }
}

// --- The front end ----------------------------------------------------------------------------------------

using frontend_test::FrontEndTest;

// OPTIONS in the main menu's free row opens the panel, drawn and hovered like the other entries; its
// buttons click as every front-end button does, and X brings the main menu back.
TEST_F(FrontEndTest, OptionsEntryOpensThePanelAndXBringsTheMainMenuBack) {
  session.optionsFolder = (folder / "config").string();
  Open();
  shell::Widget& entry = W("mainoptions");
  EXPECT_EQ(entry.caption, "OPTIONS");
  EXPECT_EQ(entry.picture, W("mainhelp").picture);
  EXPECT_EQ(entry.x, W("mainhelp").x);
  EXPECT_EQ(entry.y, W("mainhelp").y + 40);
  PointAt("mainoptions");
  EXPECT_EQ(entry.textColour, shell::kYellow);
  EXPECT_EQ(Count("sound2.wav"), 1);
  Click("mainoptions");
  EXPECT_TRUE(Shown("options"));
  EXPECT_FALSE(Shown("main"));
  EXPECT_EQ(W("options").x, (800 - render::kOptionsPanelW) / 2);
  EXPECT_EQ(W("options").y, (600 - render::kOptionsPanelH) / 2);
  EXPECT_EQ(W("optmusic").caption, "100 %");
  platform.effects.clear();
  Click("optmusicminus");
  Click("opteffectsminus");
  Click("optautosave");
  EXPECT_EQ(platform.effects,
            (std::vector<std::string>{"sound1.wav", "sound1.wav", "sound3.wav", "sound1.wav"}));
  EXPECT_EQ(platform.volumes, (std::vector<std::pair<int, int>>{{90, 100}, {90, 90}}));
  EXPECT_EQ(FileLine(folder / "config", "autosave"), "autosave = off");
  Click("optclose");
  EXPECT_FALSE(Shown("options"));
  EXPECT_TRUE(Shown("main"));
  // The options outlive the window: the next front end shows them.
  Open();
  Click("mainoptions");
  EXPECT_EQ(W("optmusic").caption, "90 %");
  EXPECT_EQ(W("optautosave").caption, "Off");
}

// --- The program: Alt+Enter, and a damaged file told once --------------------------------------------------

using test_support::ProgramTest;

TEST_F(ProgramTest, AltEnterIsRememberedAndShownOnAnOpenPanel) {
  session.optionsFolder = (folder / "config").string();
  window::OpenFirstWindow(program, std::nullopt);
  ClickOn(*program.ui, program.ui->Get("mainoptions"));
  window::DisplaySwitched(program, false);
  EXPECT_FALSE(session.options.display.fullScreen);
  EXPECT_FALSE(session.display.fullScreen);
  EXPECT_EQ(FileLine(folder / "config", "display"), "display = window");
  EXPECT_EQ(shell::SelectedItem(program.ui->Get("optdisplay")), "Window");
  EXPECT_TRUE(platform.displays.empty()) << "the backend has switched already";
  window::DisplaySwitched(program, true);
  EXPECT_EQ(FileLine(folder / "config", "display"), "display = full-screen");
  EXPECT_EQ(shell::SelectedItem(program.ui->Get("optdisplay")), "Full screen");
}

TEST_F(ProgramTest, ADamagedOptionsFileIsToldByTheFirstWindowOnly) {
  const std::string problem = "The options file f, line 2: music-volume = 35 is not 0 to 100 in steps of 10.";
  session.optionsProblem = problem;
  window::OpenFirstWindow(program, std::nullopt);
  EXPECT_TRUE(program.ui->messageBox.visible);
  EXPECT_EQ(program.ui->messageBox.title, "Options");
  EXPECT_EQ(program.ui->messageBox.text, problem);
  // The next window says nothing more.
  program.ui->closeRequested = true;
  program.session.newMapPending = 1;
  ASSERT_TRUE(window::OpenNextWindow(program));
  ASSERT_TRUE(program.game);
  EXPECT_FALSE(program.ui->messageBox.visible);

  // Beside a damaged progress file, the one box tells both.
  core::Session other;
  other.optionsProblem = "The options file f: there is no version line.";
  fs::create_directories(folder / "progress");
  test_support::Spit(folder / "progress" / "config.dat", "garbage\r\n");
  window::Program second{other, pictures, platform, random, (folder / "progress").string(), {}, {}, {}, {}};
  window::OpenFirstWindow(second, std::nullopt);
  ASSERT_TRUE(second.ui->messageBox.visible);
  EXPECT_NE(second.ui->messageBox.text.find("progress file"), std::string::npos)
      << second.ui->messageBox.text;
  EXPECT_NE(second.ui->messageBox.text.find("no version line"), std::string::npos)
      << second.ui->messageBox.text;
}

}  // namespace
