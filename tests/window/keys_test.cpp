// The game window's keys through the window's input dispatch: the tool letters, Escape and Return, F1's
// key help, and what a message box, a focused text box and the demonstration leave over.
#include "window/keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "render/goals_box.h"
#include "render/message_bar.h"
#include "render/preferences_panel.h"
#include "render/status_report_panel.h"
#include "render/tool_box.h"
#include "setup/game_menu.h"
#include "setup/load_dialog.h"
#include "setup/save_dialog.h"
#include "shell/toolkit/drop_down.h"
#include "support/game_window_fixture.h"
#include "support/temp_files.h"
#include "support/test_game.h"
#include "window/game_window.h"

namespace {

using test_support::GameWindow;

void Press(GameWindow& w, const std::string& key) {
  shell::KeyPressed(w.ui, key);
  shell::KeyReleased(w.ui, key);
}

void ClickOn(GameWindow& w, const shell::Widget& target) {
  shell::MouseDown(w.ui, shell::WindowX(target) + target.w / 2, shell::WindowY(target) + target.h / 2);
}

// What a tool choice leaves behind, to hold a key's result against the click's.
struct ToolChoice {
  int tool;
  double footprint;
  std::string current, price, mode;
  bool tileInfoShown;
  std::string notice;
  std::vector<std::string> effects;
  bool operator==(const ToolChoice&) const = default;
};

ToolChoice Choice(const GameWindow& w) {
  const context::Controls& c = w.game.controls;
  return {static_cast<int>(w.game.state.currentTool),
          w.game.state.toolFootprint,
          c.build.buildcurrent->caption,
          c.build.buildprice->caption,
          c.build.Label4->caption,
          shell::IsShown(*c.tile.tileinfo),
          c.message.haber->caption,
          w.platform.effects};
}

TEST(ToolKeys, EachChoosesItsToolAsAClickOnItsLabelDoes) {
  struct Case {
    const char* key;
    int tool;
    const char* current;
  };
  const Case cases[] = {
      {"R", 8, "Current:Road"},   {"H", 1, "Current:House"},    {"F", 9, "Current:Farm"},
      {"M", 2, "Current:Market"}, {"S", 3, "Current:School"},   {"T", 4, "Current:Tavern"},
      {"C", 5, "Current:Church"}, {"D", 6, "Current:Doctor"},   {"X", 7, "Current:Demolish"},
      {"h", 1, "Current:House"},  {"x", 7, "Current:Demolish"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    auto byKey = test_support::MakeGameWindow();
    auto byClick = test_support::MakeGameWindow();
    // Start from another tool, so that choosing this one changes something.
    byKey->game.state.currentTool = byClick->game.state.currentTool = c.tool == 9 ? 8 : 9;
    Press(*byKey, c.key);
    ClickOn(*byClick, *byClick->game.controls.build.command1[static_cast<std::size_t>(c.tool - 1)]);
    EXPECT_EQ(byKey->game.state.currentTool, c.tool);
    EXPECT_EQ(byKey->game.controls.build.buildcurrent->caption.rfind(c.current, 0), 0u)
        << byKey->game.controls.build.buildcurrent->caption;
    EXPECT_EQ(byKey->platform.effects, std::vector<std::string>{"sound2.wav"});
    EXPECT_EQ(Choice(*byKey), Choice(*byClick));
  }
}

TEST(ToolKeys, IChoosesTheInformationToolAsINFODoes) {
  auto byKey = test_support::MakeGameWindow();
  auto byClick = test_support::MakeGameWindow();
  Press(*byKey, "I");
  ClickOn(*byClick, *byClick->game.controls.build.inform);
  EXPECT_EQ(byKey->game.state.currentTool, 10);
  EXPECT_EQ(byKey->game.controls.build.Label4->caption, "INFO MODE");
  EXPECT_TRUE(shell::IsShown(*byKey->game.controls.tile.tileinfo));
  EXPECT_EQ(Choice(*byKey), Choice(*byClick));
}

// The information panel covers the tool labels: a tool's key goes back to BUILD mode first, as the
// player would click BUILD and then the label.
TEST(ToolKeys, FromInfoModeABuildToolKeyGoesBackToBuildMode) {
  auto byKey = test_support::MakeGameWindow();
  auto byClick = test_support::MakeGameWindow();
  Press(*byKey, "I");
  ClickOn(*byClick, *byClick->game.controls.build.inform);
  Press(*byKey, "F");
  ClickOn(*byClick, *byClick->game.controls.build.building);
  ClickOn(*byClick, *byClick->game.controls.build.command1[8]);
  EXPECT_EQ(byKey->game.state.currentTool, 9);
  EXPECT_EQ(byKey->game.controls.build.Label4->caption, "BUILD MODE");
  EXPECT_FALSE(shell::IsShown(*byKey->game.controls.tile.tileinfo));
  EXPECT_EQ(Choice(*byKey), Choice(*byClick));
}

TEST(ToolKeys, ALockedToolIgnoresItsKey) {
  auto w = test_support::MakeGameWindow();
  render::HideLockedTools(w->game);
  w->game.state.currentTool = 8;
  for (const char* key : {"S", "T", "C", "D", "s"}) {
    Press(*w, key);
    EXPECT_EQ(w->game.state.currentTool, 8) << key;
  }
  EXPECT_TRUE(w->platform.effects.empty());
  // Unlocked, it answers.
  w->game.controls.build.command1[2]->visible = true;
  Press(*w, "S");
  EXPECT_EQ(w->game.state.currentTool, 3);
}

// A box that takes the keys leaves the window none: no tool, no help, no screenshot, no scrolling.
TEST(WindowKeys, IgnoredUnderAMessageBoxAndWhileTheNameBoxHasFocus) {
  for (const char* setupCase : {"message box", "name box"}) {
    for (const char* key : {"R", "I", "F1", "F12", "Left", "Down"}) {
      SCOPED_TRACE(std::string(setupCase) + " " + key);
      auto w = test_support::MakeGameWindow();
      w->PointerAt(400, 300);  // away from the edges
      w->game.dataFolder = test_support::Folder().string();
      if (std::string(setupCase) == "message box") {
        shell::ShowMessageBox(w->ui, "text", "title");
      } else {
        setup::OpenSaveDialog(w->game);
      }
      w->platform.effects.clear();
      w->game.state.currentTool = 9;
      shell::KeyPressed(w->ui, key);
      w->Run(100);
      shell::KeyReleased(w->ui, key);
      EXPECT_EQ(w->game.state.currentTool, 9);
      EXPECT_FALSE(w->game.controls.keys.keyhelp->visible);
      EXPECT_TRUE(w->platform.screenshots.empty());
      EXPECT_EQ(w->ui.map.left, -592);
      EXPECT_EQ(w->ui.map.top, -228);
      EXPECT_TRUE(w->platform.effects.empty());
    }
  }
}

TEST(WindowKeys, TheDemonstrationAnswersOnlyEscapeF1AndF12) {
  auto w = test_support::MakeGameWindow();
  w->game.dataFolder = test_support::Folder().string();
  w->PointerAt(400, 300);
  w->session.gameMode = core::kDemonstrationMode;
  w->game.controls.bars.Frame20->visible = true;
  w->game.state.currentTool = 10;
  for (const char* key : {"R", "H", "X", "Left", "Up", "Return", "P", "Pause"}) {
    shell::KeyPressed(w->ui, key);
    w->Run(100);
    shell::KeyReleased(w->ui, key);
    EXPECT_EQ(w->game.state.currentTool, 10) << key;
    EXPECT_EQ(w->ui.map.left, -592) << key;
    EXPECT_EQ(w->ui.map.top, -228) << key;
    EXPECT_FALSE(w->game.paused) << key;
  }
  Press(*w, "F1");
  EXPECT_TRUE(w->game.controls.keys.keyhelp->visible);
  Press(*w, "F12");
  EXPECT_EQ(w->platform.screenshots.size(), 1u);
  // Escape closes the help first, then ends the show as the banner does.
  Press(*w, "Escape");
  EXPECT_FALSE(w->game.controls.keys.keyhelp->visible);
  EXPECT_FALSE(w->ui.closeRequested);
  Press(*w, "Escape");
  EXPECT_TRUE(w->ui.closeRequested);
  EXPECT_FALSE(w->game.controls.demoTimer->Enabled());
}

// Which of the panels Escape closes are shown, in drawing order.
std::string ShownPanels(const GameWindow& w) {
  const context::Controls& c = w.game.controls;
  std::string shown;
  for (const shell::Widget* p : {c.menu.gamemenu, c.prefs.showpref, c.status.statusframe, c.info.bilgi,
                                 c.save.framesave, c.load.frameload, c.keys.keyhelp})
    if (shell::IsShown(*p)) shown += (shown.empty() ? "" : " ") + p->name;
  return shown;
}

// P and the Pause key each stop the game's time and start it again; the month tick does not run between.
TEST(PauseKeys, PAndPauseStopAndRestartTheGame) {
  for (const char* key : {"P", "p", "Pause"}) {
    SCOPED_TRACE(key);
    auto w = test_support::MakeGameWindow();
    Press(*w, key);
    EXPECT_TRUE(w->game.paused);
    EXPECT_EQ(w->game.controls.message.haber->caption, "PAUSED");
    const double tick = w->game.state.monthTick;
    w->Run(5000);
    EXPECT_EQ(w->game.state.monthTick, tick) << "the month does not go on while paused";
    Press(*w, key);
    EXPECT_FALSE(w->game.paused);
    w->Run(5000);
    EXPECT_NE(w->game.state.monthTick, tick);
  }
  // While the save name box has the focus, P is a letter of the name.
  auto w = test_support::MakeGameWindow();
  w->ui.focus = w->game.controls.save.savename;
  w->game.controls.save.framesave->visible = true;
  Press(*w, "P");
  EXPECT_FALSE(w->game.paused);
}

TEST(EscapeKey, ClosesThePanelsFromTheTopDownThenOpensTheGameMenu) {
  auto w = test_support::MakeGameWindow();
  w->game.dataFolder = test_support::Folder().string();
  context::Game& g = w->game;
  g.state.viewMode = 1;  // a view mode whose legend the status report hides while it is open
  Press(*w, "F1");       // the help draws over whatever opens after it
  render::OpenPreferences(g);
  render::OpenStatusReport(g);
  render::ShowGoals(g);
  setup::OpenGameMenu(g);
  setup::OpenSaveDialog(g);  // hides the menu; the name box has the focus
  ASSERT_EQ(ShownPanels(*w), "showpref statusframe bilgi framesave keyhelp");
  const char* after[] = {
      "showpref statusframe bilgi framesave",
      "gamemenu showpref statusframe bilgi",  // Cancel's way: the game menu comes back
      "gamemenu showpref statusframe",
      "gamemenu showpref",
      "gamemenu",
      "",
      "gamemenu",  // nothing open: GAME MENU's way
  };
  for (const char* want : after) {
    Press(*w, "Escape");
    EXPECT_EQ(ShownPanels(*w), want);
    if (std::string(want) == "gamemenu showpref") {
      EXPECT_TRUE(g.controls.bars.Frame13->visible) << "the legend is back";
    }
  }
}

// An open drop-down list lies on top of everything: Escape closes the list alone (the panel under it
// stays, no game menu opens), and Up and Down move its highlight instead of the map.
TEST(EscapeKey, ClosesAnOpenDropDownListBeforeThePanelItIsOn) {
  auto w = test_support::MakeGameWindow();
  context::Game& g = w->game;
  render::OpenPreferences(g);
  ClickOn(*w, *g.controls.prefs.Combo1);
  ASSERT_EQ(shell::OpenDropDown(w->ui), g.controls.prefs.Combo1);
  const std::pair<int, int> view{w->ui.map.left, w->ui.map.top};
  Press(*w, "Down");
  EXPECT_EQ(shell::HighlightedEntry(w->ui), 1);
  EXPECT_EQ((std::pair<int, int>{w->ui.map.left, w->ui.map.top}), view);
  Press(*w, "Escape");
  EXPECT_EQ(shell::OpenDropDown(w->ui), nullptr);
  EXPECT_EQ(ShownPanels(*w), "showpref");
  Press(*w, "Escape");
  EXPECT_EQ(ShownPanels(*w), "");
  Press(*w, "Escape");
  EXPECT_EQ(ShownPanels(*w), "gamemenu");
}

TEST(EscapeKey, CancelsTheLoadDialogAsItsCancelDoes) {
  auto w = test_support::MakeGameWindow();
  w->game.dataFolder = test_support::Folder().string();
  setup::OpenGameMenu(w->game);
  setup::OpenLoadDialog(w->game);
  w->platform.effects.clear();
  Press(*w, "Escape");
  EXPECT_EQ(ShownPanels(*w), "gamemenu");
  EXPECT_EQ(w->platform.effects, std::vector<std::string>{"sound1.wav"});

  // A window opened to load a game goes back to the front end, half a second later.
  auto opened = test_support::MakeGameWindow();
  opened->game.dataFolder = test_support::Folder().string();
  opened->session.loadPending = 1;
  setup::ShowLoadDialogOnOpen(opened->game);
  Press(*opened, "Escape");
  EXPECT_EQ(ShownPanels(*opened), "");
  EXPECT_TRUE(opened->game.controls.cancelledLoadReturnTimer->Enabled());
  // With the side panel hidden there is no game menu to open.
  Press(*opened, "Escape");
  EXPECT_EQ(ShownPanels(*opened), "");
}

TEST(ReturnKey, SavesFromTheNameBoxAsSaveDoes) {
  auto w = test_support::MakeGameWindow();
  const std::filesystem::path folder = test_support::Folder();
  w->game.dataFolder = folder.string();
  setup::OpenGameMenu(w->game);
  setup::OpenSaveDialog(w->game);
  shell::TextTyped(w->ui, "town");
  Press(*w, "Return");
  EXPECT_TRUE(std::filesystem::exists(folder / "town.sav"));
  EXPECT_FALSE(w->game.controls.save.framesave->visible);
  EXPECT_EQ(w->game.controls.message.haber->caption, "Game saved");

  // Keypad Enter too; a refused name leaves the dialog open with the message box, which Return then closes.
  setup::OpenGameMenu(w->game);
  setup::OpenSaveDialog(w->game);
  shell::TextTyped(w->ui, "../out");
  Press(*w, "Keypad Enter");
  EXPECT_TRUE(w->ui.messageBox.visible);
  EXPECT_TRUE(w->game.controls.save.framesave->visible);
  Press(*w, "Return");
  EXPECT_FALSE(w->ui.messageBox.visible);
  EXPECT_TRUE(w->game.controls.save.framesave->visible);

  // Without the name box's focus Return saves nothing.
  w->ui.focus = nullptr;
  shell::TextTyped(w->ui, "x");
  w->game.controls.save.savename->caption = "other";
  Press(*w, "Return");
  EXPECT_FALSE(std::filesystem::exists(folder / "other.sav"));
}

TEST(KeyHelp, F1ShowsAndHidesItAndItsCloseButtonClosesIt) {
  auto w = test_support::MakeGameWindow();
  shell::Widget& help = *w->game.controls.keys.keyhelp;
  Press(*w, "F1");
  EXPECT_TRUE(shell::IsShown(help));
  EXPECT_EQ(w->platform.effects, std::vector<std::string>{"sound1.wav"});
  Press(*w, "F1");
  EXPECT_FALSE(shell::IsShown(help));
  Press(*w, "F1");
  ClickOn(*w, *w->game.controls.keys.keyhelpClose);
  EXPECT_FALSE(shell::IsShown(help));
}

// It stands over the map between the top bar and the bottom edge, clear of the side panel, and over
// every other panel there.
TEST(KeyHelp, FitsOverTheMapAndDrawsOverTheOtherPanels) {
  auto w = test_support::MakeGameWindow();
  const context::Controls& c = w->game.controls;
  const shell::Widget& help = *c.keys.keyhelp;
  EXPECT_GE(help.x, 0);
  EXPECT_GE(help.y, 37);
  EXPECT_LE(help.x + help.w, c.side.sidePanel->x);
  EXPECT_LE(help.y + help.h, 600);
  render::OpenStatusReport(w->game);
  Press(*w, "F1");
  const shell::Widget* top = shell::WidgetAt(w->ui, help.x + 60, help.y + 200);
  ASSERT_NE(top, nullptr);
  while (top->parent != nullptr) top = top->parent;
  EXPECT_EQ(top, &help);
  // Every key the window answers is listed.
  std::string listed;
  for (const shell::Widget& wd : w->ui.widgets)
    if (wd.name.rfind("keyname(", 0) == 0) listed += wd.caption + "|";
  for (const char* key : {"Arrow keys", " R|", " H|", " F|", " M|", " S|", " T|", " C|", " D|", " X|", " I|",
                          "Escape", "F1|", "F12", "Pause", "Alt+Enter", "wheel", "Shift+wheel", "Middle"})
    EXPECT_NE(listed.find(key), std::string::npos) << key;
}

// --- The player's keys ----------------------------------------------------------------------------------

// A game window made with these keys in the player's options, as the program makes it after reading them.
struct BoundWindow : testing_support::TestGame {
  explicit BoundWindow(const std::vector<std::pair<core::KeyAction, const char*>>& keys) {
    for (const auto& [action, key] : keys) session.options.keys.keys[static_cast<std::size_t>(action)] = key;
    window::CreateGameWindow(game);
  }
  void Press(const std::string& key) {
    shell::KeyPressed(ui, key);
    shell::KeyReleased(ui, key);
  }
};

TEST(BoundKeys, EachActionAnswersItsNewKeyAndTheOldOneNothing) {
  using core::KeyAction;
  BoundWindow w({{KeyAction::road, "Q"},
                 {KeyAction::keyList, "K"},
                 {KeyAction::scrollLeft, "A"},
                 {KeyAction::pause, "Space"},
                 {KeyAction::residence, "R"}});
  w.game.state.currentTool = 9;
  w.Press("q");
  EXPECT_EQ(w.game.state.currentTool, 8) << "road";
  w.Press("R");
  EXPECT_EQ(w.game.state.currentTool, 1) << "the residence took the road's old key";
  w.Press("H");
  EXPECT_EQ(w.game.state.currentTool, 1) << "the residence's old key does nothing";
  w.Press("F1");
  EXPECT_FALSE(w.game.controls.keys.keyhelp->visible);
  w.Press("K");
  EXPECT_TRUE(w.game.controls.keys.keyhelp->visible);
  w.Press("K");
  w.Press("A");
  EXPECT_EQ(w.ui.map.left, -592 + 64);
  w.Press("Left");
  EXPECT_EQ(w.ui.map.left, -592 + 64);
  w.Press("Space");
  EXPECT_TRUE(w.game.paused);
  w.Press("Pause");
  EXPECT_FALSE(w.game.paused) << "a second key stays with its action";
}

// Escape cancels a dialog whatever the menu's key, and no key reaches the game behind a dialog: with the
// menu on M and Escape given to Demolish, Escape still cancels the save dialog from its name box and the
// load dialog, and neither Escape nor a tool's key picks a tool behind them.
TEST(BoundKeys, EscapeCancelsADialogAndNoGameKeyActsBehindIt) {
  using core::KeyAction;
  BoundWindow w({{KeyAction::menu, "M"}, {KeyAction::demolish, "Escape"}});
  w.game.dataFolder = test_support::Folder().string();
  const context::Controls& c = w.game.controls;
  struct Case {
    const char* dialog;
    void (*open)(context::Game&);
    const shell::Widget* frame;
  };
  for (const Case& d : {Case{"save", setup::OpenSaveDialog, c.save.framesave},
                        Case{"load", setup::OpenLoadDialog, c.load.frameload}}) {
    for (const char* key : {"R", "P", "Escape"}) {
      SCOPED_TRACE(std::string(d.dialog) + " " + key);
      w.game.paused = false;
      w.game.state.currentTool = 9;
      d.open(w.game);
      ASSERT_TRUE(shell::IsShown(*d.frame));
      w.Press(key);
      EXPECT_EQ(w.game.state.currentTool, 9) << "no tool chosen behind the dialog";
      EXPECT_FALSE(w.game.paused);
      EXPECT_EQ(shell::IsShown(*d.frame), std::string(key) != "Escape");
      if (shell::IsShown(*d.frame)) {
        w.Press("Escape");
        EXPECT_FALSE(shell::IsShown(*d.frame));
      }
      w.game.controls.menu.gamemenu->visible = false;
    }
  }
  // With no dialog open, Escape is Demolish's key.
  w.Press("Escape");
  EXPECT_EQ(w.game.state.currentTool, static_cast<int>(core::Tool::demolish));
}

// F1 lists the keys in force.
TEST(BoundKeys, TheKeyListShowsTheKeysInForce) {
  using core::KeyAction;
  BoundWindow w({{KeyAction::road, "Q"},
                 {KeyAction::scrollLeft, "Keypad 4"},
                 {KeyAction::pause, "Space"},
                 {KeyAction::options, "F9"}});
  std::vector<std::pair<std::string, std::string>> rows;
  for (std::size_t i = 0;; ++i) {
    const std::string n = "(" + std::to_string(i) + ")";
    const shell::Widget* key = w.ui.Find("keyname" + n);
    if (key == nullptr) break;
    rows.emplace_back(key->caption, w.ui.Get("keyaction" + n).caption);
  }
  const std::pair<std::string, std::string> want[] = {
      {" Keypad 4, Right, Up, Down", " Scroll left, right, up, down"},
      {" Q", " Road"},
      {" H", " Residence"},
      {" Space, Pause", " Pause"},
      {" +, =, Keypad +", " Faster game"},
      {" -, Keypad -", " Slower game"},
      {" F9", " Options"},
      {" Alt+Enter", " Full screen / window"},
  };
  for (const auto& row : want)
    EXPECT_NE(std::find(rows.begin(), rows.end(), row), rows.end()) << row.first << row.second;
  EXPECT_EQ(std::find(rows.begin(), rows.end(), std::pair<std::string, std::string>{" R", " Road"}),
            rows.end());
}

// + and - (and = and the keypad's) change the game speed as ">" and "<" of the preferences do, from the
// same speeds to the same speeds, for the next month; the message bar tells the speed, and an open panel
// shows it.
TEST(SpeedKeys, DoWhatThePreferencesButtonsDo) {
  struct Case {
    double start;
    const char* key;
    double end;
    const char* name;
  };
  const Case cases[] = {
      {25, "+", 16, "Fast"}, {34, "=", 25, "Normal"}, {25, "Keypad +", 16, "Fast"},
      {16, "+", 16, "Fast"}, {25, "-", 34, "Slow"},   {16, "Keypad -", 25, "Normal"},
      {34, "-", 34, "Slow"}, {30, "+", 16, "Fast"},   {30, "-", 34, "Slow"},
  };
  for (const Case& c : cases) {
    for (bool panelOpen : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.start << " " << c.key << (panelOpen ? " panel open" : ""));
      auto byKey = test_support::MakeGameWindow();
      auto byButton = test_support::MakeGameWindow();
      for (GameWindow* w : {byKey.get(), byButton.get()}) {
        w->game.state.gameSpeed = c.start;
        w->game.state.ticksPerMonth = 30;
      }
      ClickOn(*byButton, *byButton->game.controls.side.Command5);
      const bool faster = c.end < c.start || (c.end == c.start && c.start == 16);
      ClickOn(*byButton, faster ? *byButton->game.controls.prefs.gamespeedplus
                                : *byButton->game.controls.prefs.gamespeedminus);
      if (panelOpen) ClickOn(*byKey, *byKey->game.controls.side.Command5);
      byKey->game.controls.prefs.gamespeed->caption = "(unwritten)";
      Press(*byKey, c.key);
      EXPECT_EQ(byKey->game.state.gameSpeed, c.end);
      EXPECT_EQ(byKey->game.state.gameSpeed, byButton->game.state.gameSpeed);
      EXPECT_EQ(byKey->game.state.ticksPerMonth, 30) << "the running month keeps its length";
      EXPECT_EQ(byKey->game.controls.message.haber->caption, std::string("Game speed: ") + c.name);
      EXPECT_EQ(byKey->game.controls.prefs.gamespeed->caption, c.name);
    }
  }
  // Not in the demonstration, nor under a message box.
  auto demo = test_support::MakeGameWindow();
  demo->session.gameMode = core::kDemonstrationMode;
  demo->game.state.gameSpeed = 25;
  Press(*demo, "+");
  EXPECT_EQ(demo->game.state.gameSpeed, 25);
  auto boxed = test_support::MakeGameWindow();
  boxed->game.state.gameSpeed = 25;
  shell::ShowMessageBox(boxed->ui, "text", "title");
  Press(*boxed, "-");
  EXPECT_EQ(boxed->game.state.gameSpeed, 25);
}

// O shows and hides the options panel, OPTIONS in the game menu opens it in the menu's place, and Escape
// closes it as its X does; the demonstration has it too.
TEST(OptionsKey, OAndTheGameMenuOpenThePanelAndEscapeClosesIt) {
  auto w = test_support::MakeGameWindow();
  const shell::Widget& panel = *w->game.optionsPanel.frame;
  Press(*w, "O");
  EXPECT_TRUE(shell::IsShown(panel));
  EXPECT_EQ(w->platform.effects, std::vector<std::string>{"sound1.wav"});
  EXPECT_EQ(w->game.optionsPanel.music->caption, "100 %");
  Press(*w, "o");
  EXPECT_FALSE(shell::IsShown(panel));

  ClickOn(*w, *w->game.controls.side.gmmenu);
  ClickOn(*w, *w->game.optionsPanel.gameMenuEntry);
  EXPECT_TRUE(shell::IsShown(panel));
  EXPECT_FALSE(shell::IsShown(*w->game.controls.menu.gamemenu));
  Press(*w, "F1");
  EXPECT_EQ(ShownPanels(*w), "keyhelp") << "the key list over it";
  Press(*w, "Escape");
  EXPECT_TRUE(shell::IsShown(panel));
  Press(*w, "Escape");
  EXPECT_FALSE(shell::IsShown(panel));
  Press(*w, "Escape");
  EXPECT_EQ(ShownPanels(*w), "gamemenu");

  // Silent with the sound effects off.
  auto quiet = test_support::MakeGameWindow();
  quiet->session.soundEffectsOn = 0;
  Press(*quiet, "O");
  EXPECT_TRUE(shell::IsShown(*quiet->game.optionsPanel.frame));
  EXPECT_TRUE(quiet->platform.effects.empty());

  auto demo = test_support::MakeGameWindow();
  demo->session.gameMode = core::kDemonstrationMode;
  Press(*demo, "O");
  EXPECT_TRUE(shell::IsShown(*demo->game.optionsPanel.frame));
}

}  // namespace

namespace {

// Return, Keypad Enter and Space close the information box on top as its OK does; not a box under
// another panel, and not Space where the player gave it an action.
TEST(ConfirmKeys, CloseTheInformationBoxOnTop) {
  for (const char* key : {"Return", "Keypad Enter", "Space"}) {
    SCOPED_TRACE(key);
    auto w = test_support::MakeGameWindow();
    context::Game& g = w->game;
    render::ShowGoals(g);
    ASSERT_EQ(ShownPanels(*w), "bilgi");
    // Under the key list the box stays, and so does the list.
    Press(*w, "F1");
    Press(*w, key);
    EXPECT_EQ(ShownPanels(*w), "bilgi keyhelp");
    Press(*w, "F1");
    Press(*w, key);
    EXPECT_EQ(ShownPanels(*w), "");
    // A notice in the box goes the same way.
    render::ShowInformation(g, "a notice");
    Press(*w, key);
    EXPECT_EQ(ShownPanels(*w), "");
  }
  auto w = test_support::MakeGameWindow();
  w->game.session.options.keys.keys[static_cast<std::size_t>(core::KeyAction::pause)] = "Space";
  render::ShowGoals(w->game);
  Press(*w, "Space");
  EXPECT_EQ(ShownPanels(*w), "bilgi");
  EXPECT_TRUE(w->game.paused) << "Space is the player's pause";
}

}  // namespace
