#pragma once
// The program's command line:
//   varnholt [--data-dir DIR] [--assets DIR] [--windowed] [--scale N] [--seed N]
//            [--new-game open|demo|puzzle:N|campaign:N] [--headless --script FILE] [--record FILE]
//            [--version] [--help]
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "setup/hand_over.h"

namespace app {

struct CommandLine {
  std::string dataDir;    // empty: the default data folder
  std::string assetsDir;  // empty: the installed or source assets
  bool windowed = false;
  int scale = 0;  // 0: not given
  std::optional<std::uint64_t> seed;
  std::optional<setup::NewGameChoice> newGame;
  bool headless = false;
  std::string script;  // empty: none
  std::string record;  // empty: no recording
  bool version = false;
  bool help = false;
};

inline constexpr int kMaxScale = 8;

// Parses the arguments after the program name. On a bad argument returns false and puts a one-line
// reason into `error`.
bool ParseCommandLine(const std::vector<std::string>& args, CommandLine& out, std::string& error);

// The command that replays a recording of this run: the headless game on the recording's own file, with
// the seed the run used and the options that change what a replay does (the first game, the data folder).
std::string ReplayCommand(const CommandLine& options, std::uint64_t seed);

// The usage text printed by --help and after a bad argument.
const char* UsageText();

// Exit code for a bad command line.
inline constexpr int kBadCommandLineExit = 2;

}  // namespace app
