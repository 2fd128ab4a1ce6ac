// Saving and loading as the player does it: the name typed and "Save" clicked in the save dialog; an
// entry chosen, " Load " clicked and the delayed load with its rebuild of the map, on the benchmark town.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench_town.h"
#include "setup/load_dialog.h"
#include "shell/toolkit/ui.h"

namespace {

namespace fs = std::filesystem;

void Click(shell::Ui& ui, const shell::Widget& w) {
  shell::MouseDown(ui, shell::WindowX(w) + w.w / 2, shell::WindowY(w) + w.h / 2);
}

std::unique_ptr<bench_support::BenchTown> TownWithDataFolder() {
  auto town = std::make_unique<bench_support::BenchTown>();
  const fs::path dir = fs::temp_directory_path() / "varnholt_bench_dialogs";
  fs::create_directories(dir);
  town->game.dataFolder = dir.string();
  return town;
}

void SaveThroughTheDialog(benchmark::State& st) {
  auto town = TownWithDataFolder();
  context::Controls& c = town->game.controls;
  for (auto _ : st) {
    Click(town->ui, *c.side.gmmenu);
    Click(town->ui, *c.menu.gmSave);
    shell::TextTyped(town->ui, "bench");
    Click(town->ui, *c.save.savebutton);
    if (town->ui.messageBox.visible) st.SkipWithError(town->ui.messageBox.text.c_str());
  }
}
BENCHMARK(SaveThroughTheDialog)->Unit(benchmark::kMillisecond);

void LoadThroughTheDialog(benchmark::State& st) {
  auto town = TownWithDataFolder();
  context::Controls& c = town->game.controls;
  Click(town->ui, *c.side.gmmenu);
  Click(town->ui, *c.menu.gmSave);
  shell::TextTyped(town->ui, "bench");
  Click(town->ui, *c.save.savebutton);
  for (auto _ : st) {
    Click(town->ui, *c.side.gmmenu);
    Click(town->ui, *c.menu.gmLoad);
    shell::SelectItem(*c.load.loadlist, 0);
    Click(town->ui, *c.load.loadbutton);
    // What the delayed-load timer runs half a second later.
    setup::DelayedLoad(town->game);
    if (town->ui.messageBox.visible) st.SkipWithError(town->ui.messageBox.text.c_str());
  }
}
BENCHMARK(LoadThroughTheDialog)->Unit(benchmark::kMillisecond);

}  // namespace
