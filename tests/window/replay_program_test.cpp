// Replays in the program's windows: the player's input steers a replay (its pace, its pause, taking
// over) and reaches nothing else; a mission's proven run is watched in a world of its own, which never
// touches the player's folder, and taking over makes the game the player's.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/catalogue.h"
#include "setup/game_menu.h"
#include "shell/script.h"
#include "support/program_fixture.h"
#include "support/temp_files.h"
#include "window/program.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSolutions = fs::path(VARNHOLT_SOURCE_DIR) / "assets" / "solutions";

std::vector<shell::ScriptCommand> Parse(const std::string& text) {
  std::vector<shell::ScriptCommand> commands;
  shell::ScriptError error;
  EXPECT_TRUE(shell::ParseScript(text, commands, error)) << error.reason;
  return commands;
}

struct ReplayProgram : test_support::ProgramTest {
  ReplayProgram() { program.solutionsFolder = kSolutions.string(); }

  void Replay(const std::string& script) {
    program.replaying = std::make_unique<window::Replaying>();
    program.replaying->script.commands = Parse(script);
    program.replaying->name = "mine.txt";
  }
  void Key(const std::string& key) {
    shell::Deliver(*program.ui, shell::KeyEvent(shell::InputKind::KeyDown, key));
    if (program.ui) shell::Deliver(*program.ui, shell::KeyEvent(shell::InputKind::KeyUp, key));
  }
  void Click(int x, int y) {
    shell::Deliver(*program.ui, shell::PointerEvent(shell::InputKind::ButtonDown, x, y));
    shell::Deliver(*program.ui, shell::PointerEvent(shell::InputKind::ButtonUp, x, y));
  }
  void ClickOn(const std::string& name) {
    const shell::Widget& w = program.ui->Get(name);
    ASSERT_TRUE(shell::IsShown(w)) << name;
    Click(shell::WindowX(w) + w.w / 2, shell::WindowY(w) + w.h / 2);
  }
  // Runs the windows' clock on by `ms`, letting the next window take its turn as the backend does.
  void Run(std::int64_t ms) {
    const std::int64_t until = program.timers->now + ms;
    while (program.timers->now < until) {
      shell::AdvanceClock(*program.ui, *program.timers, until - program.timers->now);
      if (!program.ui->closeRequested) break;
      ASSERT_TRUE(window::OpenNextWindow(program));
    }
  }
  bool Shown(const std::string& name) {
    const shell::Widget* w = program.ui->Find(name);
    return w != nullptr && shell::IsShown(*w);
  }
};

TEST_F(ReplayProgram, ThePlayersKeysSetThePaceAndHoldIt) {
  Replay("wait 100000\n");
  window::OpenFirstWindow(program, std::nullopt);
  ASSERT_TRUE(Shown("replayline"));
  EXPECT_EQ(program.ui->Get("replaysaid").caption,
            "mine.txt plays at 100 %. + / -: faster / slower, P: pause.");
  struct Case {
    const char* key;
    int pace;
  };
  // Up to the fastest, which stays, down to the slowest, which stays; the pause holds and lets go.
  const Case cases[] = {{"+", 200}, {"Keypad +", 400}, {"=", 800},     {"+", 1600}, {"+", 1600},
                        {"-", 800}, {"P", 0},          {"Pause", 800}, {"-", 400},  {"-", 200},
                        {"-", 100}, {"-", 50},         {"-", 25},      {"-", 25}};
  for (const Case& c : cases) {
    Key(c.key);
    EXPECT_EQ(platform.paces.back(), c.pace) << c.key;
  }
  Key("P");
  EXPECT_EQ(program.ui->Get("replaysaid").caption, "mine.txt is held. P: go on, + / -: faster / slower.");
}

TEST_F(ReplayProgram, ThePlayersOtherInputReachesNothing) {
  Replay("wait 100000\n");
  window::OpenFirstWindow(program, std::nullopt);
  ClickOn("mainnew");  // NEW GAME, with the replay playing
  Key("Escape");
  Run(2000);
  EXPECT_TRUE(Shown("main")) << "the front end stays where the replay left it";
  EXPECT_FALSE(Shown("startnew"));
  EXPECT_TRUE(program.replaying);
}

TEST_F(ReplayProgram, TakingOverHandsTheWindowToThePlayer) {
  for (const bool byKey : {true, false}) {
    SCOPED_TRACE(byKey ? "the key" : "the button");
    Replay("wait 100\nclick 400 235\nwait 100000\n");  // NEW GAME, then nothing
    window::OpenFirstWindow(program, std::nullopt);
    Run(1000);
    ASSERT_TRUE(Shown("startnew")) << "the replay's own click reached the window";
    if (byKey) {
      Key("t");
    } else {
      ClickOn("replaytakeover");
    }
    EXPECT_FALSE(program.replaying);
    EXPECT_FALSE(Shown("replayline"));
    EXPECT_EQ(platform.paces.back(), shell::kPlayerPace);
    EXPECT_EQ(program.timers->playback.due, -1);
    // The player's input reaches the window now.
    ClickOn("stback");
    EXPECT_TRUE(Shown("main"));
  }
}

TEST_F(ReplayProgram, AScriptAtItsEndLeavesThePlayerPlaying) {
  Replay("wait 50\nclick 400 235\n");
  window::OpenFirstWindow(program, std::nullopt);
  Run(100);
  EXPECT_FALSE(program.replaying);
  EXPECT_FALSE(program.ui->divert);
  EXPECT_TRUE(Shown("startnew"));
}

// A puzzle's run, asked for in the game menu of the player's own game of it. The run chooses its puzzle
// on the front end as the shipped ones do (NEW GAME, PUZZLE PLAY, puzzle 2), then does what the test
// gives it in the game window.
constexpr const char* kToPuzzle2 =
    "move 700 300\nwait 200\nclick 400 235\nwait 100\nclick 400 219\nwait 100\n"
    "click 411 185\nwait 600\n";

struct WatchPuzzle : ReplayProgram {
  void Watch(const std::string& inGame) {
    const fs::path solutions = folder.parent_path() / (folder.filename().string() + ".solutions");
    fs::create_directories(solutions);
    test_support::Spit(solutions / "puzzle02.txt", kToPuzzle2 + inGame);
    program.solutionsFolder = solutions.string();
    window::OpenFirstWindow(program, setup::NewGameChoice{setup::NewGameKind::Puzzle, 2});
    ASSERT_TRUE(program.game);
    session.options.autosave = false;
    session.options.keys.keys[static_cast<std::size_t>(core::KeyAction::road)] = "Q";
    setup::ShowSolution(*program.game);
    ASSERT_TRUE(program.ui->closeRequested);
    ASSERT_TRUE(window::OpenNextWindow(program));
    ASSERT_TRUE(program.game);
    ASSERT_TRUE(program.watch);
  }
  bool PlayersFolderEmpty() { return fs::is_empty(folder); }
};

TEST_F(WatchPuzzle, PlaysInAWorldOfItsOwn) {
  // GAME MENU, then QUIT GAME.
  Watch("click 712 529\nwait 100\nclick 358 354\n");
  EXPECT_EQ(&program.game->session, &program.watch->session);
  EXPECT_EQ(program.game->session.gameMode, 21);
  const fs::path own = program.game->dataFolder;
  EXPECT_NE(own, folder);
  EXPECT_TRUE(fs::is_directory(own));
  // The run was proven with every option as it comes, whatever the player's.
  EXPECT_EQ(program.game->session.options.keys, core::DefaultKeyBindings());
  EXPECT_TRUE(program.game->session.options.autosave);
  EXPECT_TRUE(Shown("replayline"));
  EXPECT_EQ(program.ui->Get("replayhowto").caption,
            "TAKE OVER or T: play on from here; the result counts as yours.");
  // Watched to its end, the run's game closes with it: nothing of it is left, and the player is back at
  // the list the solution was asked for from.
  Run(2000);
  EXPECT_FALSE(program.watch);
  EXPECT_FALSE(program.replaying);
  EXPECT_FALSE(program.game);
  EXPECT_FALSE(fs::exists(own)) << "the watch's own folder goes with it";
  EXPECT_TRUE(PlayersFolderEmpty());
  EXPECT_TRUE(Shown("puzzlelist"));
  EXPECT_EQ(platform.paces.back(), shell::kPlayerPace);
}

TEST_F(WatchPuzzle, TakingOverMakesTheGameThePlayers) {
  // The farm tool, then time.
  Watch("key F\nwait 100000\n");
  Run(20000);
  EXPECT_EQ(program.game->state.currentTool, static_cast<int>(core::Tool::farm))
      << "the run's own key arrived";
  const fs::path own = program.game->dataFolder;
  const double population = program.game->state.population;
  Key("T");
  ASSERT_TRUE(program.game);
  EXPECT_FALSE(program.replaying);
  EXPECT_EQ(program.game->dataFolder, folder.string());
  EXPECT_FALSE(fs::exists(own));
  EXPECT_EQ(program.game->session.options, session.options) << "the player's options from now on";
  EXPECT_EQ(program.game->state.population, population) << "the game goes on from where the run was";
  // The player's game ends as any game: its session is the program's again.
  setup::QuitGame(*program.game);
  ASSERT_TRUE(window::OpenNextWindow(program));
  EXPECT_FALSE(program.watch);
  ASSERT_TRUE(program.frontEnd);
  EXPECT_EQ(&program.frontEnd->session, &session);
  EXPECT_FALSE(session.options.autosave) << "the player's own options came back with it";
}

TEST_F(ReplayProgram, ASolutionThatCannotBePlayedIsSaidOnTheFrontEnd) {
  program.solutionsFolder = (folder / "none").string();
  window::OpenFirstWindow(program, setup::NewGameChoice{setup::NewGameKind::Campaign, 3});
  setup::ShowSolution(*program.game);
  ASSERT_TRUE(window::OpenNextWindow(program));
  EXPECT_FALSE(program.watch);
  EXPECT_FALSE(program.replaying);
  ASSERT_TRUE(program.frontEnd);
  ASSERT_TRUE(program.ui->messageBox.visible);
  EXPECT_NE(program.ui->messageBox.text.find("The solution cannot be played: "), std::string::npos)
      << program.ui->messageBox.text;
  EXPECT_NE(program.ui->messageBox.text.find("campaign03.txt"), std::string::npos)
      << program.ui->messageBox.text;
}

}  // namespace
