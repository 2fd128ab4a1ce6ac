#include "window/replay.h"

#include <algorithm>
#include <iterator>
#include <system_error>

#include "core/key_bindings.h"
#include "persistence/file_io.h"
#include "persistence/progress_file.h"
#include "render/layout_widgets.h"
#include "render/return_to_front_end.h"
#include "render/texts.h"
#include "window/program.h"

namespace window {

using render::Format;
using render::Text;
using render::TextId;

namespace {

// The line's place: under the game window's top bar, or at the top of the front end.
constexpr int kLineLeft = 8, kLineW = 608, kLineH = 42;
constexpr int kLineTopInGame = 40, kLineTopInFrontEnd = 8;

std::string FirstKey(const core::KeyBindings& keys, core::KeyAction action) {
  const std::vector<std::string> all = core::KeysOf(keys, action);
  return all.empty() ? std::string() : all.front();
}

// What the line says: what plays, at what pace, and how to steer it and take over.
void ShowLine(Program& p) {
  Replaying& r = *p.replaying;
  if (r.line == nullptr) return;
  const core::KeyBindings& keys = p.session.options.keys;
  const std::string what = r.solution ? Text(TextId::theProvenSolution) : r.name;
  const std::string faster = FirstKey(keys, core::KeyAction::faster);
  const std::string slower = FirstKey(keys, core::KeyAction::slower);
  const std::string pause = FirstKey(keys, core::KeyAction::pause);
  r.said->caption = r.paused ? Format(TextId::replayHeld, {what, pause, faster, slower})
                             : Format(TextId::replayPlays,
                                      {what, std::to_string(kReplayPaces[r.pace]), faster, slower, pause});
  r.howTo->caption =
      Format(r.solution ? TextId::takeOverSolution : TextId::takeOverRecording, {kTakeOverKey});
}

void AddLine(Program& p) {
  Replaying& r = *p.replaying;
  shell::Ui& ui = *p.ui;
  shell::Widget bar = render::Make(shell::WidgetKind::Panel, "replayline", kLineLeft,
                                   p.game ? kLineTopInGame : kLineTopInFrontEnd, kLineW, kLineH);
  bar.background = shell::kDialogBlue;
  bar.border = true;
  r.line = &ui.Add(std::move(bar), nullptr);
  r.said =
      render::Label(ui, r.line, "replaysaid", 6, 3, 470, 17, "", render::kSmallPoints, shell::Align::Left);
  r.howTo =
      render::Label(ui, r.line, "replayhowto", 6, 21, 470, 17, "", render::kSmallPoints, shell::Align::Left);
  r.takeOver = render::Button(ui, r.line, "replaytakeover", 482, 7, 118, 28, Text(TextId::takeOver));
  r.takeOver->onClick = [&p] { TakeOver(p); };
  ShowLine(p);
}

void ApplyPace(Program& p) {
  const Replaying& r = *p.replaying;
  p.platform.SetReplayPace(r.paused ? 0 : kReplayPaces[r.pace]);
  ShowLine(p);
}

// Leaves a watched solution: its game window closes as QUIT GAME closes a game.
void LeaveSolution(Program& p) {
  if (p.game) render::ReturnToFrontEnd(*p.game);
}

// The player's input while a replay plays: it steers the replay and reaches nothing else.
void Steer(Program& p, const shell::InputEvent& e) {
  Replaying& r = *p.replaying;
  if (e.kind == shell::InputKind::ButtonDown && e.button == shell::MouseButton::Left) {
    // The line's button answers as a button does; the rest of the window is the replay's.
    if (r.takeOver != nullptr && shell::WidgetAt(*p.ui, e.x, e.y) == r.takeOver) TakeOver(p);
    return;
  }
  if (e.kind != shell::InputKind::KeyDown) return;
  const std::optional<core::KeyAction> action = core::ActionOfKey(p.session.options.keys, e.text);
  const int fastest = static_cast<int>(std::size(kReplayPaces)) - 1;
  if (action == core::KeyAction::pause) {
    r.paused = !r.paused;
  } else if (action == core::KeyAction::faster) {
    r.pace = std::min(r.pace + 1, fastest);
  } else if (action == core::KeyAction::slower) {
    r.pace = std::max(r.pace - 1, 0);
  } else if (core::SameKey(e.text, kTakeOverKey)) {
    TakeOver(p);
    return;
  } else if (e.text == "Escape" && r.solution) {
    LeaveSolution(p);
    return;
  } else {
    return;
  }
  ApplyPace(p);
}

// The replay's step at its moment: the commands due now, then the next step's moment, or the end.
void Step(Program& p) {
  Replaying& r = *p.replaying;
  shell::PlayDueCommands(r.script, *p.ui, p.timers->now);
  if (p.ui->closeRequested) return;  // the rest goes on in the window that takes the turn
  // A script ends when its last wait is over.
  if (shell::ReplayEnded(r.script) && r.script.due <= p.timers->now) {
    TakeOver(p);
    return;
  }
  p.timers->playback.due = r.script.due;
}

}  // namespace

bool QuietPlatform::QueryPointer(int& x, int& y) {
  if (ui == nullptr) return false;
  x = ui->pointerX;
  y = ui->pointerY;
  return true;
}

Watch::~Watch() {
  // A folder of the watch's own, holding only what the game wrote into it.
  std::error_code ec;
  if (!folder.empty()) std::filesystem::remove_all(folder, ec);
}

bool ReadReplayScript(const std::filesystem::path& path, std::vector<shell::ScriptCommand>& commands,
                      std::string& error) {
  std::string text;
  error = persistence::ReadWholeFile(path, text, shell::kMostScriptBytes);
  if (!error.empty()) return false;
  shell::ScriptError bad;
  if (!shell::ParseScript(text, commands, bad)) {
    error = path.filename().string() + ":" + std::to_string(bad.line) + ": " + bad.reason;
    return false;
  }
  return true;
}

void InstallReplay(Program& p, bool withLine) {
  if (!p.replaying) return;
  Replaying& r = *p.replaying;
  r.line = r.said = r.howTo = r.takeOver = nullptr;
  p.ui->divert = [&p](const shell::InputEvent& e) { Steer(p, e); };
  p.timers->playback = {std::max(r.script.due, p.timers->now), [&p] { Step(p); }};
  if (!withLine) return;
  AddLine(p);
  ApplyPace(p);
}

void TakeOver(Program& p) {
  if (!p.replaying) return;
  if (p.replaying->line != nullptr) p.replaying->line->visible = false;
  p.ui->divert = nullptr;
  p.timers->playback = {};
  p.platform.SetReplayPace(shell::kPlayerPace);
  p.replaying.reset();
  if (!p.watch || p.watch->takenOver) return;
  // The game goes on as the player's: their options, their progress, their data folder.
  Watch& w = *p.watch;
  core::Session& s = w.session;
  s.options = p.session.options;
  s.display = p.session.display;
  s.optionsFolder = p.session.optionsFolder;
  s.campaignProgress = p.session.campaignProgress;
  s.puzzleSolved = p.session.puzzleSolved;
  // A win keeps the puzzles this run knows solved: those of the player's progress file.
  (void)persistence::ReadProgress(s, p.dataFolder);
  if (p.game) p.game->dataFolder = p.dataFolder;
  w.takenOver = true;
  std::error_code ec;
  std::filesystem::remove_all(w.folder, ec);
  w.folder.clear();
}

core::Session& SessionInPlay(Program& p) {
  return p.watch ? p.watch->session : p.session;
}

core::Random& RandomInPlay(Program& p) {
  return p.watch ? p.watch->random : p.random;
}

std::string DataFolderInPlay(const Program& p) {
  return p.watch && !p.watch->takenOver ? p.watch->folder.string() : p.dataFolder;
}

void GameClosed(Program& p) {
  if (!p.watch) return;
  // Nothing may point into the watch's world once it has gone.
  p.game.reset();
  if (p.watch->takenOver) {
    p.session = p.watch->session;
  } else {
    if (p.replaying) p.platform.SetReplayPace(shell::kPlayerPace);
    p.replaying.reset();
    // Back to the list the solution was asked for from.
    if (p.watch->mode >= core::kFirstPuzzleMode) p.session.returnToPuzzleList = 1;
  }
  p.watch.reset();
}

}  // namespace window
