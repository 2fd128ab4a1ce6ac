// The fingerprint the event loop takes after every timer tick and input event to decide whether to
// present a frame: it runs 40 times a second in an idle game window, so it must stay in microseconds.
#include <benchmark/benchmark.h>

#include <memory>

#include "shell/toolkit/frame_signature.h"
#include "support/test_game.h"
#include "window/game_window.h"

namespace {

void BM_FrameSignatureOfTheGameWindow(benchmark::State& state) {
  auto window = testing_support::MakeTestGame();
  window::CreateGameWindow(window->game);
  for (auto _ : state) benchmark::DoNotOptimize(shell::FrameSignature(window->ui));
  state.counters["widgets"] = static_cast<double>(window->ui.widgets.size());
}
BENCHMARK(BM_FrameSignatureOfTheGameWindow);

}  // namespace
