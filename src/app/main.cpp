// The program: reads the command line, opens the front end (or, with --new-game, the game window as the
// front end would for that choice) on the SDL backend, and lets the windows take turns on the real clock,
// or headless on the virtual clock, until the player leaves. With --record every input they receive is
// written down as a headless script that replays the session.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "app/command_line.h"
#include "context/game.h"
#include "core/random.h"
#include "core/session.h"
#include "persistence/file_io.h"
#include "persistence/game_file.h"
#include "persistence/options_file.h"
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

// The assets folder when --assets names none, found from the executable's real path (/proc/self/exe),
// never from the working folder or the environment: a folder assets/ beside the binary, or the one an
// install put at <prefix>/share/varnholt/assets for <prefix>/bin/varnholt. Only the binary in its own
// build folder uses the source tree's, so that an installed copy never reads a folder at the path where
// it happened to be built (and, as before, a machine without /proc, where nothing else can be known).
std::string DefaultAssetsFolder() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return VARNHOLT_SOURCE_ASSETS;
  const fs::path bin = exe.parent_path();
  const fs::path installed = (bin / "../share/varnholt/assets").lexically_normal();
  for (const fs::path& candidate : {bin / "assets", installed})
    if (fs::is_directory(candidate, ec)) return candidate.lexically_normal().string();
  if (fs::equivalent(bin, VARNHOLT_BUILD_DIR, ec)) return VARNHOLT_SOURCE_ASSETS;
  return installed.string();
}

// The day and time on this machine, for the first line of a recording.
std::string LocalDate() {
  const std::tm local = context::LocalTimeNow();
  char text[32] = "";
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return text;
}

bool ReadFile(const std::string& path, std::string& contents) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  contents = text.str();
  return !in.bad();
}

}  // namespace

int main(int argc, char** argv) {
  auto started = std::chrono::steady_clock::now();
  // VARNHOLT_TIMING=1 prints how long each step of the start took, for measuring start-up.
  const bool timing = std::getenv("VARNHOLT_TIMING") != nullptr;
  auto mark = [&](const char* step) {
    if (timing)
      std::fprintf(stderr, "varnholt: %s after %lld ms\n", step,
                   static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                              std::chrono::steady_clock::now() - started)
                                              .count()));
  };
  app::CommandLine options;
  std::string error;
  if (!app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
    std::fprintf(stderr, "varnholt: %s\n%s", error.c_str(), app::UsageText());
    return app::kBadCommandLineExit;
  }
  if (options.help) {
    std::fputs(app::UsageText(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("varnholt %s (%s)\n", VARNHOLT_VERSION, shell::sdl::LinkedSdlVersion().c_str());
    return 0;
  }

  // The seed of the game's one random source: given, or chosen by the clock (and then named in the
  // recording, so its replay draws the same numbers).
  const std::uint64_t seed =
      options.seed ? *options.seed
                   : static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());

  // The recording's file is made before anything else, so a path that cannot take it fails at once.
  std::ofstream recordFile;
  shell::Recorder recorder;
  if (!options.record.empty()) {
    std::error_code same;
    if (!options.script.empty() && fs::equivalent(options.script, options.record, same)) {
      std::fprintf(stderr, "varnholt: --record %s would write over the --script file\n",
                   options.record.c_str());
      return app::kBadCommandLineExit;
    }
    if (!shell::CreateRecordingFile(options.record, recordFile, error)) {
      std::fprintf(stderr, "varnholt: %s\n", error.c_str());
      return app::kBadCommandLineExit;
    }
    recorder.out = &recordFile;
  }
  // A recording that can no longer be written says so once and stops; the game goes on.
  auto recorded = [&recorder, &options](bool ok) {
    if (ok || recorder.out == nullptr) return;
    std::fprintf(stderr, "varnholt: cannot write the recording '%s'; it ends here\n", options.record.c_str());
    recorder.out = nullptr;
  };
  // The player's options: read now, written only when the player changes one.
  const std::string optionsFolder =
      app::OptionsFolder(options, std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
  if (recorder.out != nullptr)
    recorded(shell::RecordComment(recorder,
                                  std::string("varnholt ") + VARNHOLT_VERSION + " recorded " + LocalDate() +
                                      "; replay: " + app::ReplayCommand(options, seed, optionsFolder)));

  std::string dataFolder = options.dataDir.empty() ? DefaultDataFolder() : options.dataDir;
  std::error_code ec;
  if (dataFolder.empty() || (fs::create_directories(dataFolder, ec), ec) ||
      !fs::is_directory(dataFolder, ec)) {
    std::fprintf(stderr, "varnholt: cannot use the data folder '%s'%s%s\n", dataFolder.c_str(),
                 ec ? ": " : "", ec ? ec.message().c_str() : "");
    return 1;
  }
  // What a save cut short by a kill or a power cut left behind.
  persistence::RemoveStaleTemporaryFiles(dataFolder);

  // A headless script is read and checked before anything opens, so a typo fails at once.
  std::vector<shell::ScriptCommand> script;
  if (!options.script.empty()) {
    std::string text;
    if (!ReadFile(options.script, text)) {
      std::fprintf(stderr, "script:0: cannot read %s\n", options.script.c_str());
      return 1;
    }
    shell::ScriptError scriptError;
    if (!shell::ParseScript(text, script, scriptError)) {
      std::fprintf(stderr, "script:%d: %s\n", scriptError.line, scriptError.reason.c_str());
      return 1;
    }
  }

  core::Session session;
  session.optionsFolder = optionsFolder;
  if (!optionsFolder.empty()) {
    const persistence::OptionsReading reading =
        persistence::ReadOptionsFile(optionsFolder, session.options, shell::sdl::KeyName);
    if (reading.state == persistence::OptionsState::damaged) {
      std::fprintf(stderr, "varnholt: %s\n", reading.message.c_str());
      session.optionsProblem = reading.message;
    }
  }
  session.display = app::DisplayInForce(options, session.options.display);

  core::Random random;
  core::Seed(random, seed);

  shell::sdl::BackendOptions backendOptions;
  backendOptions.headless = options.headless;
  backendOptions.windowed = !session.display.fullScreen;
  backendOptions.scale = session.display.scale;
  backendOptions.musicVolume = session.options.musicVolume;
  backendOptions.effectsVolume = session.options.effectsVolume;
  backendOptions.assetsDir = options.assetsDir.empty() ? DefaultAssetsFolder() : options.assetsDir;
  if (!options.record.empty())
    backendOptions.onInput = [&recorder, &recorded](const shell::InputEvent& event, std::int64_t now) {
      if (recorder.out != nullptr) recorded(shell::RecordInput(recorder, event, now));
    };
  if (!fs::is_directory(backendOptions.assetsDir, ec))
    std::fprintf(stderr, "varnholt: no assets folder at %s; pictures and sounds are left out\n",
                 backendOptions.assetsDir.c_str());
  // Every map picture is decoded when something first draws it: the front end draws none, a game only
  // those it shows (most never show the large landscape overlays).
  auto pictures = std::make_unique<shell::Pictures>();
  pictures->tileLate.fill(true);
  pictures->maskLate.fill(true);
  pictures->decodeLate = [assets = backendOptions.assetsDir](shell::Sheet sheet, int n,
                                                             shell::Surface& into) {
    shell::sdl::DecodePicture(assets, sheet, n, into);
  };
  std::unique_ptr<shell::sdl::Backend> backend = shell::sdl::Backend::Open(backendOptions, error);
  mark("window open");
  if (!backend) {
    std::fprintf(stderr, "varnholt: %s\n", error.c_str());
    return 1;
  }

  window::Program program{session, *pictures, backend->platform(), random, dataFolder, {}, {}, {}, {}};
  // Alt+Enter is the backend's own; the choice it makes is the player's and is remembered.
  backend->OnDisplaySwitched([&program](bool fullScreen) { window::DisplaySwitched(program, fullScreen); });
  window::OpenFirstWindow(program, options.newGame);
  backend->Show(*program.ui, *program.timers, *pictures);
  mark("first window opened");
  // The windows take turns until the player leaves: each shown where the last one closed.
  auto nextWindow = [&program, &backend, &pictures] {
    if (!window::OpenNextWindow(program)) return false;
    backend->Show(*program.ui, *program.timers, *pictures);
    return true;
  };

  int code = 0;
  if (!options.headless) {
    do {
      backend->Run();
    } while (nextWindow());
  } else {
    auto save = [&program](const std::string& path, std::string& why) {
      if (!program.game) {
        why = "no game is open";
        return false;
      }
      persistence::FileResult result =
          persistence::WriteGameFile(program.game->state, program.game->session, path);
      why = result.error;
      return result.ok();
    };
    code = backend->RunScript(script, save, nextWindow, std::cerr);
  }
  if (recorder.out != nullptr) recorded(shell::RecordEnd(recorder, program.timers->now));
  if (timing && backend->FirstFrameAt() != std::chrono::steady_clock::time_point{})
    std::fprintf(stderr, "varnholt: first frame after %lld ms\n",
                 static_cast<long long>(
                     std::chrono::duration_cast<std::chrono::milliseconds>(backend->FirstFrameAt() - started)
                         .count()));
  return code;
}
