#include "window/program.h"

#include "options/options_panel.h"
#include "render/texts.h"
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

void OpenFrontEndWindow(Program& p) {
  // The game's widgets and handlers go before its Ui: nothing may point into a closed window.
  p.game.reset();
  FreshWindow(p);
  p.frontEnd = std::make_unique<frontend::FrontEnd>(
      frontend::FrontEnd{p.session, *p.ui, *p.timers, p.platform, p.dataFolder});
  frontend::OpenFrontEnd(*p.frontEnd);
}

void OpenGame(Program& p) {
  p.frontEnd.reset();
  FreshWindow(p);
  p.game = std::make_unique<context::Game>(p.session, *p.ui, *p.timers, p.pictures, p.platform, p.random);
  p.game->dataFolder = p.dataFolder;
  OpenGameWindow(*p.game);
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
  TellOptionsProblem(program);
}

void DisplaySwitched(Program& program, bool fullScreen) {
  options::ChooseDisplay(program.session, *program.ui, fullScreen);
  context::OptionsPanel& panel = OpenOptionsPanel(program);
  if (panel.frame != nullptr) options::ShowOptions(panel, program.session);
}

bool OpenNextWindow(Program& program) {
  if (!program.ui || program.ui->quitRequested) return false;
  if (program.game) {
    OpenFrontEndWindow(program);
  } else {
    OpenGame(program);
  }
  return true;
}

}  // namespace window
