// Saves cut short: a game killed while it saves leaves the old file or the new one, never a mix, and the
// temporary files such kills leave are removed at the next start.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "persistence/file_io.h"
#include "persistence/game_file.h"
#include "persistence/stale_temporaries.h"
#include "setup/new_game.h"
#include "support/temp_files.h"

namespace persistence {
namespace {

namespace fs = std::filesystem;
using core::GameState;
using core::Session;
using test_support::Folder;
using test_support::Slurp;
using test_support::Spit;

struct Game {
  std::unique_ptr<GameState> state = std::make_unique<GameState>();
  Session session;
};

// Two games that differ in their header and all through their tiles.
void MakeGame(Game& g, int which) {
  g.session.gameMode = which == 0 ? 15 : 23;
  g.session.currentYear = 1715 + which;
  g.session.mapSize = which == 0 ? 24 : 16;
  g.session.landFertility = 1;
  g.session.soundEffectsOn = 1;
  setup::ResetGameRecord(*g.state);
  g.state->gold = which == 0 ? 600 : 1234.5;
  g.state->iterX = 36;
  g.state->iterY = 36;
  g.state->iterK = 6;
  for (int y = 0; y < 36; ++y)
    for (int x = 0; x < 36; ++x) g.state->tileHousing(x, y) = which == 0 ? 0 : x + y / 4.0;
}

std::set<std::string> Names(const fs::path& dir) {
  std::set<std::string> names;
  for (const fs::directory_entry& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
  return names;
}

// Starts a process that runs `body` and ends there; the caller waits for it.
template <typename Body>
pid_t Child(Body body) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    body();
    ::_exit(0);
  }
  return pid;
}

// ---- Killed while saving
// -----------------------------------------------------------------------------------------------

TEST(InterruptedSave, AKillLeavesOneWholeGameAndTheNextStartClearsTheRest) {
  const fs::path dir = Folder();
  const fs::path target = dir / "town.sav";
  Game games[2];
  MakeGame(games[0], 0);
  MakeGame(games[1], 1);
  const std::string texts[2] = {GameFileText(*games[0].state, games[0].session),
                                GameFileText(*games[1].state, games[1].session)};
  ASSERT_NE(texts[0], texts[1]);
  ASSERT_TRUE(WriteGameFile(*games[0].state, games[0].session, target).ok());

  // Saving takes a few milliseconds, most of them spent waiting for the disk; half of the kills come
  // after the saver has replaced the file once, so that both games take their turn on the disk.
  constexpr int kKills = 300;
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> microseconds(0, 5000), savesToWaitFor(0, 1);
  int seen[2] = {0, 0}, temporariesLeft = 0, changes = 0, saves = 0;
  std::string before = texts[0];
  for (int kill = 0; kill < kKills; ++kill) {
    // The saver tells through the pipe that it has started, then once after every finished save.
    int told[2];
    ASSERT_EQ(::pipe(told), 0);
    const int first = before == texts[0] ? 1 : 0;
    const pid_t saver = Child([&] {
      ::close(told[0]);
      const char byte = 1;
      if (::write(told[1], &byte, 1) != 1) ::_exit(2);
      for (int n = first;; ++n) {
        const Game& g = games[n % 2];
        if (!WriteGameFile(*g.state, g.session, target).ok()) ::_exit(3);
        if (::write(told[1], &byte, 1) != 1) ::_exit(2);
      }
    });
    ASSERT_GT(saver, 0);
    ::close(told[1]);
    char bytes[64];
    int heard = 0;
    for (int n = savesToWaitFor(random); n >= 0 && ::read(told[0], bytes, 1) == 1; --n) ++heard;
    if (heard > 0) std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
    ::kill(saver, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(saver, &status, 0), saver);
    for (ssize_t n; (n = ::read(told[0], bytes, sizeof bytes)) > 0;) heard += static_cast<int>(n);
    ::close(told[0]);
    ASSERT_GT(heard, 0) << "the saver never started";
    saves += heard - 1;
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the saver stopped by itself: " << status;

    const std::string now = Slurp(target);
    const int which = now == texts[0] ? 0 : now == texts[1] ? 1 : -1;
    ASSERT_NE(which, -1) << "kill " << kill << " left a file of " << now.size()
                         << " bytes that is neither game";
    Game loaded;
    const FileResult read = ReadGameFile(*loaded.state, loaded.session, target);
    ASSERT_TRUE(read.ok()) << "kill " << kill << ": " << read.error;
    EXPECT_EQ(loaded.session.gameMode, games[which].session.gameMode);
    ++seen[which];
    changes += now != before;
    before = now;

    // Besides the game, at most the killed saver's own temporary file, which the next start removes.
    std::set<std::string> names = Names(dir);
    names.erase("town.sav");
    if (!names.empty()) {
      ++temporariesLeft;
      std::string own = target.filename().string() + "." + std::to_string(saver) + ".tmp";
      EXPECT_EQ(names, std::set<std::string>{own}) << "kill " << kill;
    }
    RemoveStaleTemporaryFiles(dir, IsDataFileName);
    ASSERT_EQ(Names(dir), std::set<std::string>{"town.sav"}) << "kill " << kill;
  }
  std::printf(
      "%d kills after %d finished saves: %d left the first game, %d the second, %d changed the file, "
      "%d left a temporary\n",
      kKills, saves, seen[0], seen[1], changes, temporariesLeft);
}

// ---- Clearing at the start
// ------------------------------------------------------------------------------------------------

// A process that has ended, and one that runs until it is killed.
struct Writers {
  pid_t gone = 0, running = 0;
  Writers() {
    gone = Child([] {});
    if (gone > 0) ::waitpid(gone, nullptr, 0);
    running = Child([] {
      for (;;) ::pause();
    });
  }
  ~Writers() {
    if (running <= 0) return;
    ::kill(running, SIGKILL);
    ::waitpid(running, nullptr, 0);
  }
};

struct Case {
  std::string name;
  bool removed;
};

// Writes every case's file into `dir`, cleans it with `ours` and checks what stayed.
void ExpectCleaned(const fs::path& dir, const std::vector<Case>& cases, bool (*ours)(std::string_view)) {
  for (const Case& c : cases) Spit(dir / c.name, "x");
  int expected = 0;
  for (const Case& c : cases) expected += c.removed;
  EXPECT_EQ(RemoveStaleTemporaryFiles(dir, ours), expected);
  for (const Case& c : cases) EXPECT_EQ(fs::exists(dir / c.name), !c.removed) << c.name;
}

TEST(StaleTemporaryFiles, OnlyTheTemporariesOfProcessesGoneAreRemoved) {
  const fs::path dir = Folder();
  const Writers writers;
  ASSERT_GT(writers.gone, 0);
  ASSERT_GT(writers.running, 0);
  const std::string g = std::to_string(writers.gone), r = std::to_string(writers.running),
                    self = std::to_string(::getpid());
  ExpectCleaned(dir,
                {
                    {"town.sav." + g + ".tmp", true},
                    {"config.dat." + g + ".tmp", true},
                    {"mission3.dat." + g + ".tmp", true},
                    {"town.sav." + self + ".tmp", true},  // an older process had this id: this one has
                                                          // written nothing yet
                    {"town.sav." + r + ".tmp", false},    // a running copy of the game may be saving
                    {"town.sav", false},
                    {"town.sav.tmp", false},
                    {"town.sav." + g + ".tmp.sav", false},
                    {"town.sav." + g + ".TMP", false},
                    {"town.sav." + g + "x.tmp", false},
                    {"town.sav.0" + g + ".tmp", false},
                    {"town.sav.-" + g + ".tmp", false},
                    {"town.sav..tmp", false},
                    {"." + g + ".tmp", false},
                    {g + ".tmp", false},
                    {"notes.txt", false},
                },
                IsDataFileName);
  // Only regular files: a folder or a link of that name is not one a save left.
  fs::create_directory(dir / ("folder.sav." + g + ".tmp"));
  fs::create_symlink(dir / "town.sav", dir / ("link.sav." + g + ".tmp"));
  EXPECT_EQ(RemoveStaleTemporaryFiles(dir, IsDataFileName), 0);
  EXPECT_TRUE(fs::is_directory(dir / ("folder.sav." + g + ".tmp")));
  EXPECT_TRUE(fs::is_symlink(dir / ("link.sav." + g + ".tmp")));
  EXPECT_EQ(Slurp(dir / "town.sav"), "x");
}

// A data folder shared with other programs: their files named like a temporary stay, whatever they are.
TEST(StaleTemporaryFiles, OnlyTheGamesOwnFilesTemporariesAreRemoved) {
  const Writers writers;
  ASSERT_GT(writers.gone, 0);
  const std::string g = std::to_string(writers.gone);
  const fs::path data = Folder(), options = Folder();
  ExpectCleaned(data,
                {
                    {"thesis." + g + ".tmp", false},
                    {"thesis.doc." + g + ".tmp", false},
                    {"notes.txt." + g + ".tmp", false},
                    {"config.dat.bak." + g + ".tmp", false},
                    {"Config.dat." + g + ".tmp", false},
                    {"mission.dat." + g + ".tmp", false},
                    {"mission03.dat." + g + ".tmp", false},
                    {"missionx.dat." + g + ".tmp", false},
                    {"mission3.dat.old." + g + ".tmp", false},
                    {"save." + g + ".tmp", false},
                    {".sav." + g + ".tmp", false},
                    {"town.savx." + g + ".tmp", false},
                    {"varnholt.ini." + g + ".tmp", false},  // the options file lives in the options folder
                    {"town.sav." + g + ".tmp", true},
                    {"Town.SAV." + g + ".tmp", true},
                    {"my town.sav." + g + ".tmp", true},
                    {"config.dat." + g + ".tmp", true},
                    {"mission10.dat." + g + ".tmp", true},
                },
                IsDataFileName);
  ExpectCleaned(options,
                {
                    {"varnholt.ini." + g + ".tmp", true},
                    {"varnholt.ini.bak." + g + ".tmp", false},
                    {"other.ini." + g + ".tmp", false},
                    {"town.sav." + g + ".tmp", false},
                    {"config.dat." + g + ".tmp", false},
                },
                IsOptionsFileName);
}

TEST(StaleTemporaryFiles, AMissingFolderIsLeftAlone) {
  const fs::path missing = Folder() / "missing";
  EXPECT_EQ(RemoveStaleTemporaryFiles(missing, IsDataFileName), 0);
  EXPECT_FALSE(fs::exists(missing));
}

}  // namespace
}  // namespace persistence
