// The program: reads the command line, opens the front end (or, with --new-game, the game window as the
// front end would for that choice) on the SDL backend, and lets the windows take turns on the real clock,
// or headless on the virtual clock, until the player leaves. With --record every input they receive is
// written down as a headless script that replays the session.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <string_view>

#include "app/command_line.h"
#include "context/game.h"
#include "core/random.h"
#include "core/session.h"
#include "persistence/file_io.h"
#include "persistence/game_file.h"
#include "persistence/options_file.h"
#include "persistence/stale_temporaries.h"
#include "render/language.h"
#include "shell/language.h"
#include "shell/recorder.h"
#include "shell/script.h"
#include "shell/sdl/backend.h"
#include "shell/sdl/sdl_version.h"
#include "window/program.h"

namespace {

namespace fs = std::filesystem;

// $XDG_DATA_HOME/varnholt, or ~/.local/share/varnholt; empty when neither can be known.
std::string DefaultDataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/varnholt";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') return std::string(home) + "/.local/share/varnholt";
  return {};
}

// The folder of the running binary, from its real path; empty on a machine without /proc.
fs::path BinaryFolder() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : exe.parent_path();
}

// The assets folder when --assets names none, found from the executable's real path (/proc/self/exe),
// never from the working folder or the environment: a folder assets/ beside the binary, or the one an
// install put at <prefix>/share/varnholt/assets for <prefix>/bin/varnholt. Only the binary in its own
// build folder uses the source tree's, so that an installed copy never reads a folder at the path where
// it happened to be built (and, as before, a machine without /proc, where nothing else can be known).
std::string DefaultAssetsFolder() {
  std::error_code ec;
  const fs::path bin = BinaryFolder();
  if (bin.empty()) return VARNHOLT_SOURCE_ASSETS;
  const fs::path installed = (bin / "../share/varnholt/assets").lexically_normal();
  for (const fs::path& candidate : {bin / "assets", installed})
    if (fs::is_directory(candidate, ec)) return candidate.lexically_normal().string();
  if (fs::equivalent(bin, VARNHOLT_BUILD_DIR, ec)) return VARNHOLT_SOURCE_ASSETS;
  return installed.string();
}

// The translations: locale/ beside the binary (the build folder), else bin/../share/locale.
std::string DefaultLocaleFolder() {
  std::error_code ec;
  const fs::path bin = BinaryFolder();
  if (bin.empty()) return {};
  if (fs::is_directory(bin / "locale", ec)) return (bin / "locale").string();
  return (bin / "../share/locale").lexically_normal().string();
}

// The day and time on this machine, for the first line of a recording.
std::string LocalDate() {
  const std::tm local = context::LocalTimeNow();
  char text[32] = "";
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return text;
}

// How long each step of the start took, printed when VARNHOLT_TIMING is set, for measuring start-up.
struct StartTiming {
  std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
  bool on = std::getenv("VARNHOLT_TIMING") != nullptr;
};

void PrintAfter(const StartTiming& timing, const char* what, std::chrono::steady_clock::time_point at) {
  std::fprintf(stderr, "varnholt: %s after %lld ms\n", what,
               static_cast<long long>(
                   std::chrono::duration_cast<std::chrono::milliseconds>(at - timing.started).count()));
}

void Mark(const StartTiming& timing, const char* step) {
  if (timing.on) PrintAfter(timing, step, std::chrono::steady_clock::now());
}

// Reads the arguments into `commandLine`. The exit code when the program ends here: a bad argument
// (after the reason and the usage), --help and --version.
std::optional<int> ReadCommandLine(int argc, char** argv, app::CommandLine& commandLine) {
  std::string error;
  if (!app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), commandLine, error)) {
    std::fprintf(stderr, "varnholt: %s\n%s", error.c_str(), app::UsageText());
    return app::kBadCommandLineExit;
  }
  if (commandLine.help) {
    std::fputs(app::UsageText(), stdout);
    return 0;
  }
  if (commandLine.version) {
    std::printf("varnholt %s (%s)\n", VARNHOLT_VERSION, shell::sdl::LinkedSdlVersion().c_str());
    return 0;
  }
  return std::nullopt;
}

// The seed of the game's one random source: given, or chosen by the clock (and then named in the
// recording, so its replay draws the same numbers).
std::uint64_t ChooseSeed(const app::CommandLine& commandLine) {
  return commandLine.seed
             ? *commandLine.seed
             : static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// The session's recording with --record: the file and the recorder writing into it. The recorder's
// `out` is null without one, and once writing has failed.
struct Recording {
  std::string path;
  std::ofstream file;
  shell::Recorder recorder;
};

// A recording that can no longer be written says so once and stops; the game goes on.
void Recorded(Recording& recording, bool ok) {
  if (ok || recording.recorder.out == nullptr) return;
  std::fprintf(stderr, "varnholt: cannot write the recording '%s'; it ends here\n", recording.path.c_str());
  recording.recorder.out = nullptr;
}

// Makes the recording's file before anything else, so a path that cannot take it fails at once. False
// (after saying why) when it cannot be made or would write over the script being played.
bool OpenRecording(const app::CommandLine& commandLine, Recording& recording) {
  recording.path = commandLine.record;
  if (commandLine.record.empty()) return true;
  std::error_code same;
  if (!commandLine.script.empty() && fs::equivalent(commandLine.script, commandLine.record, same)) {
    std::fprintf(stderr, "varnholt: --record %s would write over the --script file\n",
                 commandLine.record.c_str());
    return false;
  }
  std::string error;
  if (!shell::CreateRecordingFile(commandLine.record, recording.file, error)) {
    std::fprintf(stderr, "varnholt: %s\n", error.c_str());
    return false;
  }
  recording.recorder.out = &recording.file;
  return true;
}

// The recording's first line: the version, the day and the command that replays it.
void RecordHeader(Recording& recording, const app::CommandLine& commandLine, std::uint64_t seed,
                  const std::string& optionsFolder) {
  if (recording.recorder.out == nullptr) return;
  Recorded(recording,
           shell::RecordComment(recording.recorder,
                                std::string("varnholt ") + VARNHOLT_VERSION + " recorded " + LocalDate() +
                                    "; replay: " + app::ReplayCommand(commandLine, seed, optionsFolder)));
}

// The data folder, made when missing, with what a save cut short by a kill or a power cut left behind
// cleared away. Empty (after saying why) when it cannot be used.
std::string PrepareDataFolder(const app::CommandLine& commandLine) {
  std::string dataFolder = commandLine.dataDir.empty() ? DefaultDataFolder() : commandLine.dataDir;
  std::error_code ec;
  if (dataFolder.empty() || (fs::create_directories(dataFolder, ec), ec) ||
      !fs::is_directory(dataFolder, ec)) {
    std::fprintf(stderr, "varnholt: cannot use the data folder '%s'%s%s\n", dataFolder.c_str(),
                 ec ? ": " : "", ec ? ec.message().c_str() : "");
    return {};
  }
  persistence::RemoveStaleTemporaryFiles(dataFolder, persistence::IsDataFileName);
  return dataFolder;
}

// A script file read and checked before anything opens, so a typo fails at once: `text` its words and
// `script` its commands. The exit code when the program ends here (after naming the reason): a path that
// is no readable file is a bad argument; a line that cannot be parsed is named with its number, and ends
// the program with `parseExit`.
std::optional<int> ReadScriptFile(const char* option, const std::string& path, std::string& text,
                                  std::vector<shell::ScriptCommand>& script, int parseExit) {
  if (const std::string error = persistence::ReadWholeFile(path, text, shell::kMostScriptBytes);
      !error.empty()) {
    std::fprintf(stderr, "varnholt: %s: %s\n", option, error.c_str());
    return app::kBadCommandLineExit;
  }
  shell::ScriptError scriptError;
  if (!shell::ParseScript(text, script, scriptError)) {
    std::fprintf(stderr, "script:%d: %s\n", scriptError.line, scriptError.reason.c_str());
    return parseExit;
  }
  return std::nullopt;
}

// --script's commands.
std::optional<int> ReadScript(const std::string& path, std::vector<shell::ScriptCommand>& script) {
  if (path.empty()) return std::nullopt;
  std::string text;
  return ReadScriptFile("--script", path, text, script, 1);
}

// The seed a recording names on its first line ("# varnholt ... replay: varnholt ... --seed N ..."), if any.
std::optional<std::uint64_t> RecordedSeed(std::string_view text) {
  const std::string_view first = text.substr(0, text.find('\n'));
  constexpr std::string_view kHeader = "# varnholt ", kSeed = " --seed ";
  const std::size_t at = first.find(kSeed);
  if (!first.starts_with(kHeader) || at == std::string_view::npos) return std::nullopt;
  const char* digits = first.data() + at + kSeed.size();
  const char* last = first.data() + first.size();
  std::uint64_t seed = 0;
  const auto [end, error] = std::from_chars(digits, last, seed);
  if (error != std::errc() || end == digits || (end != last && *end != ' ' && *end != '\r'))
    return std::nullopt;
  return seed;
}

// --replay's commands, checked as --script's are, and their key names besides (a replay has no later
// moment to fail at). Without --seed the replay takes the seed a recording names, so that it draws the
// same numbers. The exit code when the program ends here.
std::optional<int> ReadReplay(const std::string& path, std::vector<shell::ScriptCommand>& script,
                              std::optional<std::uint64_t>& namedSeed) {
  if (path.empty()) return std::nullopt;
  std::string text;
  if (const std::optional<int> exitCode =
          ReadScriptFile("--replay", path, text, script, app::kBadCommandLineExit))
    return exitCode;
  for (const shell::ScriptCommand& c : script) {
    const bool key =
        c.op == shell::ScriptOp::Key || c.op == shell::ScriptOp::KeyDown || c.op == shell::ScriptOp::KeyUp;
    if (key && shell::sdl::KeyName(c.text).empty()) {
      std::fprintf(stderr, "varnholt: --replay: line %d: unknown key name '%s'\n", c.line, c.text.c_str());
      return app::kBadCommandLineExit;
    }
  }
  namedSeed = RecordedSeed(text);
  return std::nullopt;
}

// The player's options, read now (a damaged file is reported and kept to be told in the window) and
// written only when the player changes one, with the display the command line leaves in force.
void ReadPlayerOptions(const app::CommandLine& commandLine, const std::string& optionsFolder,
                       core::Session& session) {
  session.optionsFolder = optionsFolder;
  if (!optionsFolder.empty()) {
    persistence::RemoveStaleTemporaryFiles(optionsFolder, persistence::IsOptionsFileName);
    const persistence::OptionsReading reading =
        persistence::ReadOptionsFile(optionsFolder, session.options, shell::sdl::KeyName);
    if (reading.state == persistence::OptionsState::damaged) {
      std::fprintf(stderr, "varnholt: %s\n", reading.message.c_str());
      session.optionsProblem = reading.message;
    }
  }
  session.display = app::DisplayInForce(commandLine, session.options.display);
}

// The assets folder: --assets, or the one found beside the binary. A missing one is said, not fatal.
std::string FindAssets(const app::CommandLine& commandLine) {
  std::string assets = commandLine.assetsDir.empty() ? DefaultAssetsFolder() : commandLine.assetsDir;
  std::error_code ec;
  if (!fs::is_directory(assets, ec))
    std::fprintf(stderr, "varnholt: no assets folder at %s; pictures and sounds are left out\n",
                 assets.c_str());
  return assets;
}

// Every map picture is decoded when something first draws it: the front end draws none, a game only
// those it shows (most never show the large landscape overlays).
std::unique_ptr<shell::Pictures> LatePictures(const std::string& assets) {
  auto pictures = std::make_unique<shell::Pictures>();
  pictures->tileLate.fill(true);
  pictures->maskLate.fill(true);
  pictures->decodeLate = [assets](shell::Sheet sheet, int n, shell::Surface& into) {
    shell::sdl::DecodePicture(assets, sheet, n, into);
  };
  return pictures;
}

// The platform: the SDL backend with the display and the volumes in force, telling the recording of
// every input it delivers. Null (after saying why) when it cannot open.
std::unique_ptr<shell::sdl::Backend> OpenPlatform(const app::CommandLine& commandLine,
                                                  const core::Session& session, const std::string& assets,
                                                  Recording& recording, const StartTiming& timing) {
  shell::sdl::BackendOptions backendOptions;
  backendOptions.headless = commandLine.headless;
  backendOptions.windowed = !session.display.fullScreen;
  backendOptions.scale = session.display.scale;
  backendOptions.musicVolume = session.options.musicVolume;
  backendOptions.effectsVolume = session.options.effectsVolume;
  backendOptions.assetsDir = assets;
  if (!commandLine.record.empty())
    backendOptions.onInput = [&recording](const shell::InputEvent& event, std::int64_t now) {
      if (recording.recorder.out != nullptr)
        Recorded(recording, shell::RecordInput(recording.recorder, event, now));
    };
  std::string error;
  std::unique_ptr<shell::sdl::Backend> backend = shell::sdl::Backend::Open(backendOptions, error);
  Mark(timing, "window open");
  if (!backend) std::fprintf(stderr, "varnholt: %s\n", error.c_str());
  return backend;
}

// Opens the first window (the front end, or the game the command line chose) and shows it. Alt+Enter is
// the backend's own; the choice it makes is the player's and is remembered.
void ShowFirstWindow(window::Program& program, shell::sdl::Backend& backend,
                     const std::optional<setup::NewGameChoice>& newGame) {
  backend.OnDisplaySwitched([&program](bool fullScreen) { window::DisplaySwitched(program, fullScreen); });
  window::OpenFirstWindow(program, newGame);
  backend.Show(*program.ui, *program.timers, program.pictures);
}

// Once the open window has closed: the next one, shown where the last one closed. False when the
// player has left.
bool ShowNextWindow(window::Program& program, shell::sdl::Backend& backend) {
  if (!window::OpenNextWindow(program)) return false;
  backend.Show(*program.ui, *program.timers, program.pictures);
  return true;
}

// A script's `save`: the running game written with the saved-game writer.
bool SaveRunningGame(const window::Program& program, const std::string& path, std::string& why) {
  if (!program.game) {
    why = "no game is open";
    return false;
  }
  persistence::FileResult result =
      persistence::WriteGameFile(program.game->state, program.game->session, path);
  why = result.error;
  return result.ok();
}

// The windows take turns until the player leaves: on the real clock, or headless on the virtual clock as
// the script says. Returns the program's exit code.
int RunWindows(window::Program& program, shell::sdl::Backend& backend, bool headless,
               const std::vector<shell::ScriptCommand>& script) {
  auto nextWindow = [&program, &backend] { return ShowNextWindow(program, backend); };
  if (!headless) {
    do {
      backend.Run();
    } while (nextWindow());
    return 0;
  }
  auto save = [&program](const std::string& path, std::string& why) {
    return SaveRunningGame(program, path, why);
  };
  return backend.RunScript(script, save, nextWindow, std::cerr);
}

// The end of the run: the recording's last line, and when the first frame was drawn.
void Close(Recording& recording, const window::Program& program, const shell::sdl::Backend& backend,
           const StartTiming& timing) {
  if (recording.recorder.out != nullptr)
    Recorded(recording, shell::RecordEnd(recording.recorder, program.timers->now));
  if (timing.on && backend.FirstFrameAt() != std::chrono::steady_clock::time_point{})
    PrintAfter(timing, "first frame", backend.FirstFrameAt());
}

}  // namespace

int main(int argc, char** argv) {
  const StartTiming timing;
  app::CommandLine commandLine;
  if (const std::optional<int> exitCode = ReadCommandLine(argc, argv, commandLine)) return *exitCode;
  std::vector<shell::ScriptCommand> script;
  if (const std::optional<int> exitCode = ReadScript(commandLine.script, script)) return *exitCode;
  std::vector<shell::ScriptCommand> replay;
  std::optional<std::uint64_t> namedSeed;
  if (const std::optional<int> exitCode = ReadReplay(commandLine.replay, replay, namedSeed)) return *exitCode;
  if (!commandLine.seed) commandLine.seed = namedSeed;
  const std::uint64_t seed = ChooseSeed(commandLine);

  Recording recording;
  if (!OpenRecording(commandLine, recording)) return app::kBadCommandLineExit;
  const std::string optionsFolder =
      app::OptionsFolder(commandLine, std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
  RecordHeader(recording, commandLine, seed, optionsFolder);

  const std::string dataFolder = PrepareDataFolder(commandLine);
  if (dataFolder.empty()) return 1;

  core::Session session;
  ReadPlayerOptions(commandLine, optionsFolder, session);
  shell::StartTranslation(DefaultLocaleFolder());
  render::UseLanguageOption(session.options.language);
  core::Random random;
  core::Seed(random, seed);

  const std::string assets = FindAssets(commandLine);
  std::unique_ptr<shell::Pictures> pictures = LatePictures(assets);
  std::unique_ptr<shell::sdl::Backend> backend =
      OpenPlatform(commandLine, session, assets, recording, timing);
  if (!backend) return 1;
  if (const std::string said =
          app::FitDisplayToScreen(commandLine, session, backend->platform().LargestScale());
      !said.empty())
    std::fprintf(stderr, "varnholt: %s\n", said.c_str());

  window::Program program{session, *pictures, backend->platform(), random, dataFolder, {}, {}, {}, {}};
  program.solutionsFolder = (fs::path(assets) / "solutions").string();
  if (!commandLine.replay.empty()) {
    program.replaying = std::make_unique<window::Replaying>();
    program.replaying->script.commands = std::move(replay);
    program.replaying->name = fs::path(commandLine.replay).filename().string();
    const auto* pace =
        std::find(std::begin(window::kReplayPaces), std::end(window::kReplayPaces), commandLine.replayPace);
    program.replaying->pace = static_cast<int>(pace - std::begin(window::kReplayPaces));
  }
  ShowFirstWindow(program, *backend, commandLine.newGame);
  Mark(timing, "first window opened");
  const int code = RunWindows(program, *backend, commandLine.headless, script);
  Close(recording, program, *backend, timing);
  return code;
}
