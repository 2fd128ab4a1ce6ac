// The command line: every valid form, and the bad arguments that end the program with exit code 2.
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace app {
namespace {

CommandLine Parse(std::vector<std::string> args) {
  CommandLine out;
  std::string error;
  EXPECT_TRUE(ParseCommandLine(args, out, error)) << error;
  return out;
}

TEST(CommandLineParse, ValidArguments) {
  CommandLine all =
      Parse({"--data-dir", "/tmp/d", "--assets", "/opt/a", "--windowed", "--scale", "2", "--seed",
             "18446744073709551615", "--new-game", "campaign:10", "--headless", "--script", "s.txt"});
  EXPECT_EQ(all.dataDir, "/tmp/d");
  EXPECT_EQ(Parse({"--config-dir", "/tmp/c"}).configDir, "/tmp/c");
  EXPECT_EQ(all.assetsDir, "/opt/a");
  EXPECT_TRUE(all.windowed);
  EXPECT_EQ(all.scale, 2);
  ASSERT_TRUE(all.seed.has_value());
  EXPECT_EQ(*all.seed, 18446744073709551615ull);
  ASSERT_TRUE(all.newGame.has_value());
  EXPECT_EQ(all.newGame->kind, setup::NewGameKind::Campaign);
  EXPECT_EQ(all.newGame->mission, 10);
  EXPECT_TRUE(all.headless);
  EXPECT_EQ(all.script, "s.txt");
  EXPECT_TRUE(all.record.empty());

  CommandLine none = Parse({});
  EXPECT_FALSE(none.windowed);
  EXPECT_EQ(none.scale, 0);
  EXPECT_FALSE(none.seed.has_value());
  EXPECT_FALSE(none.newGame.has_value());
  EXPECT_FALSE(none.headless);

  struct Mode {
    const char* text;
    setup::NewGameKind kind;
    int mission;
  } modes[] = {{"open", setup::NewGameKind::Open, 0},
               {"demo", setup::NewGameKind::Demo, 0},
               {"puzzle:1", setup::NewGameKind::Puzzle, 1},
               {"puzzle:10", setup::NewGameKind::Puzzle, 10},
               {"campaign:1", setup::NewGameKind::Campaign, 1}};
  for (const Mode& m : modes) {
    CommandLine c = Parse({"--new-game", m.text});
    ASSERT_TRUE(c.newGame.has_value()) << m.text;
    EXPECT_EQ(c.newGame->kind, m.kind) << m.text;
    EXPECT_EQ(c.newGame->mission, m.mission) << m.text;
  }
  EXPECT_TRUE(Parse({"--help"}).help);
  EXPECT_TRUE(Parse({"--version"}).version);
  EXPECT_TRUE(Parse({"--headless", "--help"}).help);
  EXPECT_EQ(Parse({"--seed", "0"}).seed, 0u);
  EXPECT_EQ(Parse({"--scale", "8"}).scale, 8);
  EXPECT_EQ(Parse({"--record", "bug.txt"}).record, "bug.txt");
  // A headless run records what its script delivered: scripts normalised, and the recorder's own test.
  CommandLine recordedScript = Parse({"--headless", "--script", "a.txt", "--record", "b.txt"});
  EXPECT_EQ(recordedScript.record, "b.txt");
  EXPECT_EQ(recordedScript.script, "a.txt");
}

// The first line of a recording names the command that replays it: the seed the run used, and the
// options that change what a replay does.
TEST(CommandLineReplay, NamesTheSeedTheFirstGameAndTheDataFolder) {
  struct Case {
    std::vector<std::string> args;
    std::uint64_t seed;
    const char* command;
    std::string optionsFolder = {};  // the folder of the options file the run read
  } cases[] = {
      {{"--record", "r.txt"},
       1712345678901234567ull,
       "varnholt --headless --script r.txt --seed 1712345678901234567"},
      {{"--windowed", "--scale", "2", "--assets", "/opt/a", "--seed", "5", "--record", "/tmp/r.txt",
        "--new-game", "open", "--data-dir", "/tmp/rd"},
       5,
       "varnholt --headless --script /tmp/r.txt --seed 5 --new-game open --data-dir /tmp/rd"},
      {{"--new-game", "puzzle:3", "--record", "r.txt"},
       0,
       "varnholt --headless --script r.txt --seed 0 --new-game puzzle:3"},
      {{"--new-game", "campaign:10", "--record", "r.txt"},
       7,
       "varnholt --headless --script r.txt --seed 7 --new-game campaign:10"},
      {{"--new-game", "demo", "--record", "r.txt"},
       7,
       "varnholt --headless --script r.txt --seed 7 --new-game demo"},
      // Words the shell would split or read are quoted.
      {{"--record", "my bug.txt", "--data-dir", "/home/o'neil/$games"},
       2,
       "varnholt --headless --script 'my bug.txt' --seed 2 --data-dir '/home/o'\\''neil/$games'"},
      // The keys and the other options that change a game come from the options file the run read.
      {{"--record", "r.txt"},
       3,
       "varnholt --headless --script r.txt --seed 3 --config-dir '/home/me/.config/my varnholt'",
       "/home/me/.config/my varnholt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    EXPECT_EQ(ReplayCommand(Parse(c.args), c.seed, c.optionsFolder), c.command);
  }
}

// The options file's folder: --config-dir, else the XDG folder of a run with a display; a headless run
// touches none unless it is given one, so tests never read or write the player's own.
TEST(CommandLineOptions, FolderOfTheOptionsFile) {
  struct Case {
    std::vector<std::string> args;
    const char* xdg;
    const char* home;
    const char* folder;
  } cases[] = {
      {{}, "/x/config", "/home/me", "/x/config/varnholt"},
      {{}, nullptr, "/home/me", "/home/me/.config/varnholt"},
      {{}, "relative/config", "/home/me", "/home/me/.config/varnholt"},  // not absolute: ignored
      {{}, "", "", ""},
      {{}, nullptr, nullptr, ""},
      {{"--config-dir", "/tmp/c"}, "/x/config", "/home/me", "/tmp/c"},
      {{"--headless", "--script", "s.txt"}, "/x/config", "/home/me", ""},
      {{"--headless", "--script", "s.txt", "--config-dir", "/tmp/c"}, nullptr, nullptr, "/tmp/c"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    EXPECT_EQ(OptionsFolder(Parse(c.args), c.xdg, c.home), c.folder);
  }
}

// --windowed and --scale give this run a window; the options' own display stays what it was.
TEST(CommandLineOptions, WindowedAndScaleOverrideTheDisplayForTheRunOnly) {
  struct Case {
    std::vector<std::string> args;
    core::Display chosen;
    core::Display inForce;
  } cases[] = {
      {{}, {true, 2}, {true, 2}},
      {{}, {false, core::kFitScale}, {false, core::kFitScale}},
      {{"--windowed"}, {true, 2}, {false, 2}},
      {{"--scale", "3"}, {true, 2}, {false, 3}},
      {{"--scale", "6", "--windowed"}, {false, 1}, {false, 6}},
  };
  for (const Case& c : cases) {
    const core::Display chosen = c.chosen;
    EXPECT_EQ(DisplayInForce(Parse(c.args), chosen), c.inForce);
  }
}

TEST(CommandLineParse, BadArgumentsGiveAOneLineReason) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {{"--fullscreen"}, "unknown option '--fullscreen'"},
      {{"-x"}, "unknown option '-x'"},
      {{"game.sav"}, "unexpected argument 'game.sav'"},
      {{"--data-dir"}, "--data-dir needs a value"},
      {{"--config-dir"}, "--config-dir needs a value"},
      {{"--assets", ""}, "--assets needs a value"},
      {{"--seed"}, "--seed needs a value"},
      {{"--scale", "0"}, "--scale needs a whole number from 1 to 8, not '0'"},
      {{"--scale", "abc"}, "--scale needs a whole number from 1 to 8, not 'abc'"},
      {{"--scale", "9"}, "--scale needs a whole number from 1 to 8, not '9'"},
      {{"--scale", "-1"}, "--scale needs a whole number from 1 to 8, not '-1'"},
      {{"--scale", "2x"}, "--scale needs a whole number from 1 to 8, not '2x'"},
      {{"--seed", "-3"}, "--seed needs a whole number from 0 to 18446744073709551615, not '-3'"},
      {{"--seed", "18446744073709551616"},
       "--seed needs a whole number from 0 to 18446744073709551615, not '18446744073709551616'"},
      {{"--new-game", "puzzle:11"}, "--new-game puzzle:N needs a mission number from 1 to 10, not '11'"},
      {{"--new-game", "campaign:0"}, "--new-game campaign:N needs a mission number from 1 to 10, not '0'"},
      {{"--new-game", "campaign:"}, "--new-game campaign:N needs a mission number from 1 to 10, not ''"},
      {{"--new-game", "puzzle"}, "--new-game takes open, demo, puzzle:N or campaign:N, not 'puzzle'"},
      {{"--new-game", "Open"}, "--new-game takes open, demo, puzzle:N or campaign:N, not 'Open'"},
      {{"--new-game"}, "--new-game needs a value"},
      {{"--script", "s.txt"}, "--script runs only with --headless"},
      {{"--headless", "--script"}, "--script needs a value"},
      {{"--record"}, "--record needs a value"},
      {{"--record", ""}, "--record needs a value"},
      {{"--headless"}, "--headless needs --script FILE"},
      {{"--new-game", "demo", "--headless", "--seed", "1"}, "--headless needs --script FILE"},
  };
  for (const Case& c : cases) {
    CommandLine out;
    std::string error;
    EXPECT_FALSE(ParseCommandLine(c.args, out, error)) << c.error;
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
}  // namespace app

namespace app {
namespace {

// A window larger than the screen holds is made the largest that fits; a file that asked for it is told
// once by the first window, the command line on standard error, and full screen waits silently.
TEST(FitDisplayToScreen, ALargerWindowGetsTheLargestThatFitsAndIsToldOnce) {
  struct Case {
    const char* what;
    std::vector<std::string> args;
    core::Display display;
    int largest;
    int scaleInForce;
    std::string problem;  // what the first window tells
    std::string said;     // the start of what standard error says
  };
  const std::string fileSays =
      "The options file asks for a window of 3200 x 2400; the largest that fits this screen, 1600 x 1200, "
      "is used.";
  const Case cases[] = {
      {"the file's window that fits", {}, {false, 2}, 2, 2, "", ""},
      {"the largest that fits", {}, {false, core::kFitScale}, 1, core::kFitScale, "", ""},
      {"the file's window too large", {}, {false, 4}, 2, 2, fileSays, fileSays},
      {"full screen", {}, {true, 4}, 2, 2, "", ""},
      {"the command line's",
       {"--scale", "4"},
       {false, 4},
       2,
       2,
       "",
       "--scale 4 asks for a window of 3200 x 2400"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CommandLine options;
    std::string error;
    ASSERT_TRUE(ParseCommandLine(c.args, options, error)) << error;
    core::Session session;
    session.display = c.display;
    session.options.display = c.display;
    const std::string said = FitDisplayToScreen(options, session, c.largest);
    EXPECT_EQ(session.display.scale, c.scaleInForce);
    EXPECT_EQ(session.options.display.scale, c.display.scale) << "the file keeps what it asked for";
    EXPECT_EQ(session.optionsProblem, c.problem);
    EXPECT_EQ(said.rfind(c.said, 0), 0u) << said;
    EXPECT_EQ(said.empty(), c.said.empty()) << said;
  }
}

}  // namespace
}  // namespace app
