// Saving and loading a whole game: the save dialog and the campaign win write one, a load reads one.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "core/game_state.h"
#include "core/session.h"
#include "persistence/game_file.h"

namespace {

namespace fs = std::filesystem;

// A full town: every tile built on, fractional housing and history, coverage everywhere.
std::unique_ptr<core::GameState> Town() {
  // The town covers every tile from 0 to 35 on both axes, and each tile's code comes from the
  // fourteen listed codes by (x * 7 + y) % 14, so neighbouring tiles differ; for example, tile (1,
  // 2) gets index 9, which is code 43.
  auto s = std::make_unique<core::GameState>();
  const int codes[] = {0, 6, 7, 11, 12, 13, 14, 21, 32, 43, 54, 81, 85, 89};
  for (int x = 0; x <= 35; ++x) {
    for (int y = 0; y <= 35; ++y) {
      s->tileCode(x, y) = codes[(x * 7 + y) % 14];
      // The 0.2 * (y % 5) term gives housing a fractional part; for example, tile (3, 4) gets 12 %
      // 13 + 0.8 = 12.8.
      s->tileHousing(x, y) = (x * y) % 13 + 0.2 * (y % 5);
      s->tileServiceCount(x, y) = (x + y) % 6;
      s->drawOnTop(x, y) = (x + y) % 2;
      s->buildingId(x, y) = static_cast<std::uint32_t>(x * 36 + y);
      for (int k = 1; k <= 5; ++k) core::EffectArea(*s, k)(x, y) = (x + k) % 2;
    }
  }
  // History spans columns -4 to 50 and rows 1 to 18, and c * 100.0 / 7 gives values that are not
  // whole; for example, c = 1, r = 1 gives about 15.29.
  for (int c = -4; c <= 50; ++c) {
    for (int r = 1; r <= 18; ++r) s->history(c, r) = c * 100.0 / 7 + r;
  }
  // Road reach and service access are filled only over 0..30, in alternating patterns that shift
  // with k, so the five layers differ from one another.
  for (int k = 1; k <= 5; ++k) {
    for (int x = 0; x <= 30; ++x) {
      for (int y = 0; y <= 30; ++y) {
        s->roadReach[k](x, y) = (x + y + k) % 2;
        s->serviceAccess[k](x, y) = (x * y + k) % 2;
      }
    }
  }
  s->buildingUnlocked.Fill(1);
  s->gold = 12345.678901234;
  s->population = 1516.25;
  s->foodStored = 40321.5;
  s->historyColumn = 17;
  return s;
}

// Every benchmark here writes to the same file in the system temporary folder, and
// create_directories does nothing when the folder already exists.
fs::path BenchFile() {
  const fs::path dir = fs::temp_directory_path() / "varnholt_bench";
  fs::create_directories(dir);
  return dir / "town.sav";
}

// Each iteration writes the town and reads it back into a separate state and session, so the read
// never lands in the state it came from.
void WriteAndRead(benchmark::State& st) {
  const auto town = Town();
  core::Session session;
  auto loaded = std::make_unique<core::GameState>();
  core::Session loadedSession;
  const fs::path path = BenchFile();
  for (auto _ : st) {
    if (!persistence::WriteGameFile(*town, session, path).ok()) st.SkipWithError("write failed");
    if (!persistence::ReadGameFile(*loaded, loadedSession, path).ok()) st.SkipWithError("read failed");
    // Touching the loaded gold keeps the read from being treated as unused work.
    benchmark::DoNotOptimize(loaded->gold);
  }
}
BENCHMARK(WriteAndRead)->Unit(benchmark::kMillisecond);

void Write(benchmark::State& st) {
  const auto town = Town();
  core::Session session;
  const fs::path path = BenchFile();
  for (auto _ : st) {
    if (!persistence::WriteGameFile(*town, session, path).ok()) st.SkipWithError("write failed");
  }
}
BENCHMARK(Write)->Unit(benchmark::kMillisecond);

void Read(benchmark::State& st) {
  const auto town = Town();
  core::Session session;
  const fs::path path = BenchFile();
  // The file is written once before timing starts, so the loop measures reads only, each
  // overwriting the same loaded state.
  persistence::WriteGameFile(*town, session, path);
  auto loaded = std::make_unique<core::GameState>();
  for (auto _ : st) {
    if (!persistence::ReadGameFile(*loaded, session, path).ok()) st.SkipWithError("read failed");
    benchmark::DoNotOptimize(loaded->gold);
  }
}
BENCHMARK(Read)->Unit(benchmark::kMillisecond);

// The same without the disk: building the text and parsing it back, the part the game's code spends.
void TextAndParse(benchmark::State& st) {
  const auto town = Town();
  core::Session session;
  auto loaded = std::make_unique<core::GameState>();
  core::Session loadedSession;
  for (auto _ : st) {
    // Nothing touches the disk here: each iteration builds the whole save text in memory and
    // parses it straight back.
    const std::string text = persistence::GameFileText(*town, session);
    if (!persistence::ReadGameText(text, *loaded, loadedSession).ok()) st.SkipWithError("read failed");
    benchmark::DoNotOptimize(loaded->gold);
  }
}
BENCHMARK(TextAndParse)->Unit(benchmark::kMillisecond);

}  // namespace
