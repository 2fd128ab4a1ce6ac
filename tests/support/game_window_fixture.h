#pragma once
// A game window for tests: every service the window needs, a recording platform whose pointer the test
// places, and the window's controls and timers created as the opening creates them.
#include <memory>

#include "core/random.h"
#include "core/session.h"
#include "render/pictures.h"
#include "setup/game.h"
#include "setup/game_window.h"
#include "shell/platform.h"
#include "shell/toolkit/timers.h"
#include "shell/toolkit/ui.h"

namespace test_support {

struct GameWindow {
  core::Session session;
  shell::Ui ui;
  shell::TimerSet timers;
  render::Pictures pictures;
  shell::RecordingPlatform platform;
  core::Random random;
  setup::Game game{{}, session, ui, timers, pictures, platform, random, {}, {}};

  GameWindow() { setup::CreateGameWindow(game); }
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // Puts the pointer at a window pixel, as the pointer query will report it.
  void PointerAt(int x, int y) {
    platform.pointerX = x;
    platform.pointerY = y;
  }
  // Lets `ms` milliseconds of the window's timers run.
  void Run(int ms) { shell::AdvanceTo(timers, timers.now + ms); }
};

// Heap-allocated: the state record is large.
inline std::unique_ptr<GameWindow> MakeGameWindow() {
  return std::make_unique<GameWindow>();
}

}  // namespace test_support
