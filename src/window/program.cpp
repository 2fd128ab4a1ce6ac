#include "window/program.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "options/options_panel.h"
#include "persistence/progress_file.h"
#include "render/texts.h"
#include "setup/continuation.h"
#include "setup/solutions.h"
#include "window/menu_hold.h"
#include "window/opening.h"

namespace window {

using render::Text;
using render::TextId;

namespace {

// A fresh window: its widgets and timers start empty, on the clock where the last window stopped, with
// the pointer where it was and the focus as it was.
void FreshWindow(Program& p) {
  auto ui = std::make_unique<shell::Ui>();
  auto timers = std::make_unique<shell::TimerSet>();
  if (p.ui) {
    ui->pointerX = p.ui->pointerX;
    ui->pointerY = p.ui->pointerY;
    ui->focused = p.ui->focused;
  }
  if (p.timers) timers->now = p.timers->now;
  p.ui = std::move(ui);
  p.timers = std::move(timers);
}

void OpenFrontEndWindow(Program& p, shell::Platform& platform) {
  // The game's widgets and handlers go before its Ui: nothing may point into a closed window.
  p.game.reset();
  FreshWindow(p);
  p.frontEnd = std::make_unique<frontend::FrontEnd>(
      frontend::FrontEnd{SessionInPlay(p), *p.ui, *p.timers, platform, DataFolderInPlay(p)});
  frontend::OpenFrontEnd(*p.frontEnd);
}

void OpenFrontEndWindow(Program& p) {
  OpenFrontEndWindow(p, p.platform);
}

void OpenGame(Program& p) {
  p.frontEnd.reset();
  FreshWindow(p);
  p.game = std::make_unique<context::Game>(SessionInPlay(p), *p.ui, *p.timers, p.pictures, p.platform,
                                           RandomInPlay(p));
  p.game->dataFolder = DataFolderInPlay(p);
  p.game->solutionsFolder = p.solutionsFolder;
  OpenGameWindow(*p.game);
}

// A proven run begins at the front end, as a fresh program does, and chooses its mission there. That
// part is played through at once and out of sight, on the watch's quiet platform, up to the moment the
// game window opens. (A run a minute long in the front end chooses nothing.)
constexpr std::int64_t kLongestFrontEndMs = 60000;

bool PlayThroughFrontEnd(Program& p) {
  Watch& w = *p.watch;
  OpenFrontEndWindow(p, w.quiet);
  w.quiet.ui = p.ui.get();
  InstallReplay(p, false);
  const std::int64_t until = p.timers->now + kLongestFrontEndMs;
  while (!p.ui->closeRequested && shell::RunNextDue(*p.timers, until)) {
  }
  w.quiet.ui = nullptr;
  return p.ui->closeRequested && !p.ui->quitRequested && p.replaying;
}

// The watch's own data folder, made empty under the machine's temporary folder, holding what the proven
// run found in its data folder at the mission's start: the campaign's progress up to the mission and the
// continuation file it reads.
bool MakeWatchFolder(const Program& p, Watch& w, std::string& error) {
  std::error_code ec;
  const char* name = "varnholt-solution-XXXXXX";  // not for the player
  std::string pattern = (std::filesystem::temp_directory_path(ec) / name).string();
  if (ec || mkdtemp(pattern.data()) == nullptr) {
    error = ec ? ec.message() : std::generic_category().message(errno);
    return false;
  }
  w.folder = pattern;
  if (w.mode >= core::kFirstPuzzleMode) return true;
  const persistence::FileResult progress = persistence::WriteProgress(w.mode, {}, w.folder);
  if (!progress.ok()) {
    error = progress.error;
    return false;
  }
  const std::string continuation = setup::ContinuationFileName(w.mode);
  if (continuation.empty()) return true;
  std::filesystem::copy_file(std::filesystem::path(p.solutionsFolder) / continuation, w.folder / continuation,
                             ec);
  if (ec) error = continuation + ": " + ec.message();
  return !ec;
}

// The options a proven run was played with (every default), but with the player's display, volumes and
// language.
core::Options WatchOptions(const core::Options& player) {
  core::Options options;
  options.display = player.display;
  options.musicVolume = player.musicVolume;
  options.effectsVolume = player.effectsVolume;
  options.language = player.language;
  return options;
}

bool StartWatch(Program& p, int mode, std::string& error) {
  std::vector<shell::ScriptCommand> commands;
  if (!ReadReplayScript(std::filesystem::path(p.solutionsFolder) / setup::SolutionFileName(mode), commands,
                        error))
    return false;
  p.watch = std::make_unique<Watch>(mode, p.platform);
  Watch& w = *p.watch;
  if (!MakeWatchFolder(p, w, error)) return false;
  w.session.options = WatchOptions(p.session.options);
  w.session.display = p.session.display;
  core::Seed(w.random, kSolutionSeed);
  p.replaying = std::make_unique<Replaying>();
  p.replaying->script.commands = std::move(commands);
  p.replaying->solution = true;
  if (PlayThroughFrontEnd(p)) return true;
  error = Text(TextId::solutionStartsNoMission);
  return false;
}

// SHOW SOLUTION: the mission's proven winning run from the mission's first moment, watched in a world
// of its own; or, when it cannot be played, the player's front end saying why.
void OpenWatch(Program& p) {
  const int mode = p.session.solutionPending;
  p.session.solutionPending = 0;
  std::string error;
  if (StartWatch(p, mode, error)) {
    OpenGame(p);
    InstallReplay(p);
    return;
  }
  p.frontEnd.reset();
  p.replaying.reset();
  p.watch.reset();
  OpenFrontEndWindow(p);
  shell::ShowMessageBox(*p.ui, render::Format(TextId::solutionUnplayable, {error}),
                        Text(TextId::showSolution));
}

// What was wrong with the options file, told once, by the first window (after what it has to tell).
void TellOptionsProblem(Program& p) {
  std::string& problem = p.session.optionsProblem;
  if (problem.empty()) return;
  shell::MessageBox& box = p.ui->messageBox;
  if (box.visible) {
    box.text += "\n\n" + problem;
  } else {
    shell::ShowMessageBox(*p.ui, problem, Text(TextId::optionsTitle));
  }
  problem.clear();
  // A game window opened from the command line holds its time behind the box as behind any other.
  if (p.game) FollowMenusAndBoxes(*p.game);
}

context::OptionsPanel& OpenOptionsPanel(Program& p) {
  return p.game ? p.game->optionsPanel : p.frontEnd->optionsPanel;
}

}  // namespace

void OpenFirstWindow(Program& program, const std::optional<setup::NewGameChoice>& newGame) {
  if (newGame && setup::HandOverNewGame(program.session, *newGame)) {
    OpenGame(program);
  } else {
    OpenFrontEndWindow(program);
  }
  InstallReplay(program);
  TellOptionsProblem(program);
}

void DisplaySwitched(Program& program, bool fullScreen) {
  options::ChooseDisplay(program.session, *program.ui, fullScreen);
  if (program.watch) program.watch->session.display = program.session.display;
  context::OptionsPanel& panel = OpenOptionsPanel(program);
  if (panel.frame != nullptr) options::ShowOptions(panel, program.session);
}

bool OpenNextWindow(Program& program) {
  if (!program.ui || program.ui->quitRequested) return false;
  const bool fromGame = static_cast<bool>(program.game);
  if (fromGame) GameClosed(program);
  if (program.session.solutionPending != 0) {
    OpenWatch(program);
    return true;
  }
  if (fromGame) {
    OpenFrontEndWindow(program);
  } else {
    OpenGame(program);
  }
  InstallReplay(program);
  return true;
}

}  // namespace window
