#pragma once
// The program's command line:
//   varnholt [--data-dir DIR] [--assets DIR] [--windowed] [--scale N] [--seed N]
//            [--new-game open|demo|puzzle:N|campaign:N] [--headless --script FILE] [--version] [--help]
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
  bool version = false;
  bool help = false;
};

inline constexpr int kMaxScale = 8;

// Parses the arguments after the program name. On a bad argument returns false and puts a one-line
// reason into `error`.
bool ParseCommandLine(const std::vector<std::string>& args, CommandLine& out, std::string& error);

// The usage text printed by --help and after a bad argument.
const char* UsageText();

// Exit code for a bad command line.
inline constexpr int kBadCommandLineExit = 2;

}  // namespace app
