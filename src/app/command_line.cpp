/*
 * This code turns the program's arguments into a CommandLine, and it rejects unknown options, bad
 * values and conflicting combinations with a message in error. The other functions take that
 * result and build on it. ReplayCommand writes a recording back as a headless shell command.
 * OptionsFolder picks the folder of the options file from the options and the environment.
 * DisplayInForce and FitDisplayToScreen decide the window that is actually used. Because
 * ParseCommandLine first resets out, any option that is not given keeps the CommandLine default.
 */
#include "app/command_line.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "render/texts.h"
#include "window/replay.h"

namespace app {

namespace {

template <typename T>
bool ParseWhole(const std::string& text, T& value) {
  // A leading sign is refused by hand because from_chars accepts '-' for signed types. The end
  // check makes "12x" fail, and a value that overflows T fails through the error code.
  if (text.empty() || text[0] == '+' || text[0] == '-') return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

bool ParseNewGame(const std::string& text, setup::NewGameChoice& choice, std::string& error) {
  if (text == "open") {
    choice = {setup::NewGameKind::Open, 0};
    return true;
  }
  if (text == "demo") {
    choice = {setup::NewGameKind::Demo, 0};
    return true;
  }
  // If there is no colon, substr(0, npos) is the whole text, and the colon check sends a bare
  // "puzzle" to the general error below.
  std::size_t colon = text.find(':');
  std::string kind = text.substr(0, colon);
  if (colon != std::string::npos && (kind == "puzzle" || kind == "campaign")) {
    int n = 0;
    // For example, "campaign:3" gives Campaign with mission 3, while "puzzle:0" and "puzzle:11"
    // are both refused.
    if (!ParseWhole(text.substr(colon + 1), n) || n < 1 || n > setup::kMissionCount) {
      error = "--new-game " + kind + ":N needs a mission number from 1 to 10, not '" +
              text.substr(colon + 1) + "'";
      return false;
    }
    choice = {kind == "puzzle" ? setup::NewGameKind::Puzzle : setup::NewGameKind::Campaign, n};
    return true;
  }
  error = "--new-game takes open, demo, puzzle:N or campaign:N, not '" + text + "'";
  return false;
}

// This is the inverse of ParseNewGame, so ReplayCommand can write the choice back in the form the
// parser accepts; for example, Puzzle with mission 4 gives "puzzle:4".
std::string NewGameText(const setup::NewGameChoice& choice) {
  switch (choice.kind) {
    case setup::NewGameKind::Open:
      return "open";
    case setup::NewGameKind::Demo:
      return "demo";
    case setup::NewGameKind::Puzzle:
      return "puzzle:" + std::to_string(choice.mission);
    case setup::NewGameKind::Campaign:
      return "campaign:" + std::to_string(choice.mission);
  }
  return {};
}

// One word of a shell command line: as it is when the shell leaves it alone, else in single quotes.
std::string ShellWord(const std::string& text) {
  // Text is left unquoted only when every character is in the set, and empty text counts as not
  // plain, so it becomes ''.
  const bool plain = !text.empty() && text.find_first_not_of(
                                          "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                          "0123456789_-+=.,:/@%") == std::string::npos;
  if (plain) return text;
  std::string quoted = "'";
  // Each single quote closes the quoting, adds an escaped quote and reopens it; for example, it's
  // becomes 'it'\''s'.
  for (char ch : text) quoted += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
  return quoted + "'";
}

}  // namespace

bool ParseCommandLine(const std::vector<std::string>& args, CommandLine& out, std::string& error) {
  out = CommandLine{};
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // The lambda consumes the next argument by advancing i. A missing or empty next argument is an
    // error that names the option. An option given twice keeps its last value.
    auto value = [&](std::string& into) {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        error = arg + " needs a value";
        return false;
      }
      into = args[++i];
      return true;
    };
    std::string v;
    if (arg == "--data-dir") {
      if (!value(out.dataDir)) return false;
    } else if (arg == "--config-dir") {
      if (!value(out.configDir)) return false;
    } else if (arg == "--assets") {
      if (!value(out.assetsDir)) return false;
    } else if (arg == "--windowed") {
      out.windowed = true;
    } else if (arg == "--scale") {
      if (!value(v)) return false;
      // Scale 0 is refused here, so a scale above 0 in the result always means --scale was given.
      if (!ParseWhole(v, out.scale) || out.scale < 1 || out.scale > kMaxScale) {
        error = "--scale needs a whole number from 1 to " + std::to_string(kMaxScale) + ", not '" + v + "'";
        return false;
      }
    } else if (arg == "--seed") {
      if (!value(v)) return false;
      std::uint64_t seed = 0;
      if (!ParseWhole(v, seed)) {
        error = "--seed needs a whole number from 0 to 18446744073709551615, not '" + v + "'";
        return false;
      }
      out.seed = seed;
    } else if (arg == "--new-game") {
      if (!value(v)) return false;
      setup::NewGameChoice choice;
      if (!ParseNewGame(v, choice, error)) return false;
      out.newGame = choice;
    } else if (arg == "--headless") {
      out.headless = true;
    } else if (arg == "--script") {
      if (!value(out.script)) return false;
    } else if (arg == "--record") {
      if (!value(out.record)) return false;
    } else if (arg == "--replay") {
      if (!value(out.replay)) return false;
    } else if (arg == "--replay-pace") {
      if (!value(v)) return false;
      // The pace has to match one of kReplayPaces character for character, so "050" or "100.0" is
      // refused.
      const auto* pace = std::find_if(std::begin(window::kReplayPaces), std::end(window::kReplayPaces),
                                      [&v](int p) { return std::to_string(p) == v; });
      if (pace == std::end(window::kReplayPaces)) {
        error = "--replay-pace needs one of 25, 50, 100, 200, 400, 800, 1600, not '" + v + "'";
        return false;
      }
      out.replayPace = *pace;
    } else if (arg == "--version") {
      out.version = true;
    } else if (arg == "--help" || arg == "-h") {
      out.help = true;
    } else if (!arg.empty() && arg[0] == '-') {
      error = "unknown option '" + arg + "'";
      return false;
    } else {
      error = "unexpected argument '" + arg + "'";
      return false;
    }
  }
  // These cross-checks run only after every argument has been read, so the order of the options on
  // the line does not matter.
  if (!out.script.empty() && !out.headless) {
    error = "--script runs only with --headless";
    return false;
  }
  // A replay is watched: a headless run plays a script with --script, and what the player does while a
  // replay plays only steers it, so there is nothing to record.
  if (out.replay.empty() && out.replayPace != 100) {
    error = "--replay-pace sets the pace of --replay";
    return false;
  }
  if (!out.replay.empty() && (out.headless || !out.record.empty())) {
    error = out.headless ? "--replay plays in a window; a headless run takes --script"
                         : "--replay cannot be recorded";
    return false;
  }
  // A headless run has no player: without a script nothing would ever close the window, and the
  // virtual clock would race on for good.
  if (out.headless && out.script.empty() && !out.help && !out.version) {
    error = "--headless needs --script FILE";
    return false;
  }
  return true;
}

// The recording file becomes the script, and the seed is always written out. The new game, data
// folder and options folder are added only when set; for example, record "my game.txt" with seed 7
// gives "... --script 'my game.txt' --seed 7".
std::string ReplayCommand(const CommandLine& options, std::uint64_t seed, const std::string& optionsFolder) {
  std::string command =
      "varnholt --headless --script " + ShellWord(options.record) + " --seed " + std::to_string(seed);
  if (options.newGame) command += " --new-game " + NewGameText(*options.newGame);
  if (!options.dataDir.empty()) command += " --data-dir " + ShellWord(options.dataDir);
  // The keys, edge scrolling, the pauses while away and behind menus and the autosave change what a
  // replay does.
  if (!optionsFolder.empty()) command += " --config-dir " + ShellWord(optionsFolder);
  return command;
}

std::string OptionsFolder(const CommandLine& options, const char* xdgConfigHome, const char* home) {
  // The order is: an explicit --config-dir, then nothing for a headless run, then XDG_CONFIG_HOME
  // only when it is an absolute path, then HOME when it is not empty, and otherwise an empty
  // result.
  if (!options.configDir.empty()) return options.configDir;
  if (options.headless) return {};
  if (xdgConfigHome != nullptr && xdgConfigHome[0] == '/') return std::string(xdgConfigHome) + "/varnholt";
  if (home != nullptr && home[0] != '\0') return std::string(home) + "/.config/varnholt";
  return {};
}

core::Display DisplayInForce(const CommandLine& options, const core::Display& chosen) {
  core::Display display = chosen;
  // Either --windowed or --scale forces a window for this run, and a given scale replaces the
  // chosen one without touching the saved choice.
  if (options.windowed || options.scale > 0) display.fullScreen = false;
  if (options.scale > 0) display.scale = options.scale;
  return display;
}

namespace {

// "3200 x 2400": the window of scale N.
std::string WindowSizeText(int scale) {
  return std::to_string(800 * scale) + " x " + std::to_string(600 * scale);
}

}  // namespace

// When the asked scale fits, nothing changes and the result is empty. Otherwise the scale drops to
// the largest that fits, and full screen says nothing. A --scale request gets the message returned
// without keeping it, while a scale from the options file is also appended to
// session.optionsProblem, separated by a blank line. For example, asking 4 when the largest is 2
// names 3200 x 2400 and 1600 x 1200.
std::string FitDisplayToScreen(const CommandLine& options, core::Session& session, int largestScale) {
  const int asked = session.display.scale;
  if (asked <= largestScale) return {};
  session.display.scale = largestScale;
  if (session.display.fullScreen) return {};
  const std::string told =
      render::Format(render::TextId::windowTooLarge, {WindowSizeText(asked), WindowSizeText(largestScale)});
  if (options.scale > 0) return "--scale " + std::to_string(asked) + " asks for " + told;
  const std::string said = render::Format(render::TextId::optionsAskFor, {told});
  std::string& problem = session.optionsProblem;
  problem += (problem.empty() ? "" : "\n\n") + said;
  return said;
}

// The result points to a string literal, so it stays valid for the whole run and must not be
// freed.
const char* UsageText() {
  return "usage: varnholt [--data-dir DIR] [--config-dir DIR] [--assets DIR] [--windowed] [--scale N]\n"
         "                [--seed N] [--new-game open|demo|puzzle:N|campaign:N]\n"
         "                [--headless --script FILE] [--record FILE] [--replay FILE [--replay-pace N]]\n"
         "                [--version] [--help]\n"
         "  --data-dir DIR   folder of saved games and progress (default $XDG_DATA_HOME/varnholt)\n"
         "  --config-dir DIR folder of the options file varnholt.ini (default $XDG_CONFIG_HOME/varnholt;\n"
         "                   a headless run reads and writes one only when given this)\n"
         "  --assets DIR     folder of pictures, sounds and music\n"
         "  --windowed       a window instead of full screen, for this run only\n"
         "  --scale N        a window of 800N x 600N pixels (1 to 8), for this run only\n"
         "  --seed N         seed of the random source, for a reproducible run\n"
         "  --new-game MODE  skip the front end: open, demo, puzzle:N or campaign:N (N = 1..10)\n"
         "  --headless       run without a display or sound, on a virtual clock (with --script)\n"
         "  --script FILE    commands for a headless run (wait, move, click, type, key, save,\n"
         "                   screenshot, dump-ui, quit)\n"
         "  --record FILE    write what the player does as a headless script that replays the game\n"
         "  --replay FILE    play a headless script or a recording in the window at real time; the\n"
         "                   speed keys set its pace, P holds it, T takes over (a recording's seed is used)\n"
         "  --replay-pace N  the replay's pace to begin with, in percent of real time (25 .. 1600)\n"
         "  --version        print the version\n"
         "  --help           print this text\n";
}

}  // namespace app
