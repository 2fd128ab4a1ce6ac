// The fingerprint the event loop takes after every timer tick and input event to decide whether to
// present a frame: it runs 40 times a second in an idle game window, so it must stay in microseconds.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/random.h"
#include "core/session.h"
#include "render/pictures.h"
#include "setup/game.h"
#include "setup/game_window.h"
#include "shell/platform.h"
#include "shell/toolkit/frame_signature.h"

namespace {

struct Window {
  core::Session session;
  shell::Ui ui;
  shell::TimerSet timers;
  render::Pictures pictures;
  shell::RecordingPlatform platform;
  core::Random random;
  setup::Game game{{}, session, ui, timers, pictures, platform, random, {}};
};

void BM_FrameSignatureOfTheGameWindow(benchmark::State& state) {
  auto window = std::make_unique<Window>();
  setup::CreateGameWindow(window->game);
  for (auto _ : state) benchmark::DoNotOptimize(shell::FrameSignature(window->ui));
  state.counters["widgets"] = static_cast<double>(window->ui.widgets.size());
}
BENCHMARK(BM_FrameSignatureOfTheGameWindow);

}  // namespace
