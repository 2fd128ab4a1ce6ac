#pragma once
// A game window for tests: the shared test context with the window's controls and timers created as its
// opening creates them, and a pointer the test places.
#include <memory>
#include <string>

#include "context/game.h"
#include "context/report.h"
#include "render/report.h"
#include "support/test_game.h"
#include "window/game_window.h"

namespace test_support {

struct GameWindow : testing_support::TestGame {
  GameWindow() { window::CreateGameWindow(game); }

  // Puts the pointer at a window pixel, as the pointer query will report it.
  void PointerAt(int x, int y) {
    platform.pointerX = x;
    platform.pointerY = y;
  }
  // The player presses and releases a key (by SDL key name) in the window.
  void PressKey(const std::string& name) {
    ui.onKeyDown(name);
    ui.onKeyUp(name);
  }
  // Lets `ms` milliseconds of the window's timers run.
  void Run(int ms) { shell::AdvanceTo(timers, timers.now + ms); }
};

inline std::unique_ptr<GameWindow> MakeGameWindow() {
  return std::make_unique<GameWindow>();
}

// Keeps what the rules reported in `log`, then shows it as the window does after a handler.
inline void ShowAndKeep(context::Game& game, context::Report& log) {
  log.insert(log.end(), game.report.begin(), game.report.end());
  render::ShowReport(game);
}

}  // namespace test_support
