#include "window/program.h"

#include "window/opening.h"

namespace window {

namespace {

// A fresh window: its widgets and timers start empty, on the clock where the last window stopped, with
// the pointer where it was.
void FreshWindow(Program& p) {
  auto ui = std::make_unique<shell::Ui>();
  auto timers = std::make_unique<shell::TimerSet>();
  if (p.ui) {
    ui->pointerX = p.ui->pointerX;
    ui->pointerY = p.ui->pointerY;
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
  p.game = std::make_unique<context::Game>(
      context::Game{core::GameState{}, p.session, *p.ui, *p.timers, p.pictures, p.platform, p.random, {}});
  p.game->dataFolder = p.dataFolder;
  OpenGameWindow(*p.game);
}

}  // namespace

void OpenFirstWindow(Program& program, const std::optional<setup::NewGameChoice>& newGame) {
  if (newGame && setup::HandOverNewGame(program.session, *newGame)) {
    OpenGame(program);
  } else {
    OpenFrontEndWindow(program);
  }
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
