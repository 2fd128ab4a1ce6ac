#pragma once
// The program's command line:
//   varnholt [--data-dir DIR] [--config-dir DIR] [--assets DIR] [--windowed] [--scale N] [--seed N]
//            [--new-game open|demo|puzzle:N|campaign:N] [--headless --script FILE] [--record FILE]
//            [--replay FILE [--replay-pace PERCENT]] [--version] [--help]
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/options.h"
#include "core/session.h"
#include "setup/hand_over.h"

namespace app {

struct CommandLine {
  std::string dataDir;    // empty: the default data folder
  std::string configDir;  // empty: the default folder of the options file (none in a headless run)
  std::string assetsDir;  // empty: the installed or source assets
  bool windowed = false;
  int scale = 0;  // 0: not given
  std::optional<std::uint64_t> seed;
  std::optional<setup::NewGameChoice> newGame;
  bool headless = false;
  std::string script;    // empty: none
  std::string record;    // empty: no recording
  std::string replay;    // empty: the player plays; else a script or recording played in the window
  int replayPace = 100;  // the replay's pace to begin with, in percent of real time
  bool version = false;
  bool help = false;
};

inline constexpr int kMaxScale = 8;

// Parses the arguments after the program name. On a bad argument returns false and puts a one-line
// reason into `error`.
bool ParseCommandLine(const std::vector<std::string>& args, CommandLine& out, std::string& error);

// The command that replays a recording of this run: the headless game on the recording's own file, with
// the seed the run used and the options that change what a replay does (the first game, the data folder,
// and the folder of the options file the run read, `optionsFolder`, empty when it read none).
std::string ReplayCommand(const CommandLine& options, std::uint64_t seed, const std::string& optionsFolder);

// The folder of the options file: --config-dir, else for a run with a display $XDG_CONFIG_HOME/varnholt
// (an absolute path only) or $HOME/.config/varnholt. Empty, so that no options file is read or written,
// for a headless run without --config-dir (tests never touch the player's own) and when neither variable
// helps. The variables are passed in as getenv gives them (null when unset).
std::string OptionsFolder(const CommandLine& options, const char* xdgConfigHome, const char* home);

// The display in force for this run: the options' own, unless the command line asks for a window
// (--windowed, or --scale N for a window of that scale). The command line's choice is never written back.
core::Display DisplayInForce(const CommandLine& options, const core::Display& chosen);

// A window larger than the screen holds (`largestScale`, the N of 800N x 600N) is made the largest that
// fits, as the backend opens it. When the options file asked for it, the first window tells the player
// (through the session's options problem); the file keeps its value, for a larger screen. Returns what
// to say on standard error, empty when nothing changed. In full screen the size waits for a window, and
// nothing is said.
std::string FitDisplayToScreen(const CommandLine& options, core::Session& session, int largestScale);

// The usage text printed by --help and after a bad argument.
const char* UsageText();

// Exit code for a bad command line.
inline constexpr int kBadCommandLineExit = 2;

}  // namespace app
