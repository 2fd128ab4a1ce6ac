// The three autosave files: which one the next autosave replaces, the turn across runs of the game, and
// writes that fail without touching the others.
#include "persistence/autosave_files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "persistence/file_io.h"
#include "support/temp_files.h"

namespace persistence {
namespace {

namespace fs = std::filesystem;
using test_support::Folder;
using test_support::Slurp;
using test_support::Spit;

// Modification times a year apart, far from the real clock: the tests never wait for the clock.
fs::file_time_type Year(int n) {
  return fs::file_time_type{} + std::chrono::hours(24 * 365 * (40 + n));
}

// A game whose header names its year, so that a file tells which save wrote it.
struct YearGame {
  std::unique_ptr<core::GameState> state = std::make_unique<core::GameState>();
  core::Session session;
  explicit YearGame(int year) {
    session.currentYear = year;
    state->currentMonth = 1;
    state->historyColumn = 1;
    state->ticksPerMonth = 25;
    state->gameSpeed = 25;
  }
  std::string Text() const { return GameFileText(*state, session); }
};

TEST(NextAutosave, MissingSlotsFirstThenTheOldest) {
  struct Case {
    const char* name;
    std::map<int, int> slots;  // slot -> year of its modification time
    int expected;
  };
  const Case cases[] = {
      {"none yet", {}, 1},
      {"the first written", {{1, 1}}, 2},
      {"a gap is filled first", {{2, 1}}, 1},
      {"the last gap", {{1, 1}, {3, 2}}, 2},
      {"all three: the oldest", {{1, 3}, {2, 1}, {3, 2}}, 2},
      {"the oldest is the last", {{1, 2}, {2, 3}, {3, 1}}, 3},
      {"equal times: the lowest number", {{1, 5}, {2, 5}, {3, 5}}, 1},
      {"equal oldest times: the lower of them", {{1, 6}, {2, 5}, {3, 5}}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = Folder();
    for (const auto& [slot, year] : c.slots) {
      Spit(AutosavePath(folder, slot), "x");
      fs::last_write_time(AutosavePath(folder, slot), Year(year));
    }
    Spit(folder / "town.sav", "x");  // a saved game of the player's own is no slot
    EXPECT_EQ(NextAutosavePath(folder), folder / ("autosave" + std::to_string(c.expected) + ".sav"));
  }
}

// Each write stands for one run of the game: nothing but the files carries the turn from one to the next.
TEST(NextAutosave, TheTurnGoesRoundTheThreeFilesAcrossRuns) {
  const fs::path folder = Folder();
  std::vector<int> written;
  for (int year = 1; year <= 7; ++year) {
    const YearGame game(1715 + year);
    ASSERT_TRUE(WriteAutosave(*game.state, game.session, folder).ok());
    for (int slot = 1; slot <= kAutosaveSlots; ++slot) {
      const fs::path path = AutosavePath(folder, slot);
      if (!fs::exists(path) || Slurp(path) != game.Text()) continue;
      written.push_back(slot);
      fs::last_write_time(path, Year(year));  // a year of play later than the one before
    }
  }
  EXPECT_EQ(written, (std::vector<int>{1, 2, 3, 1, 2, 3, 1}));
  // The three newest years stay.
  EXPECT_EQ(Slurp(AutosavePath(folder, 1)), YearGame(1722).Text());
  EXPECT_EQ(Slurp(AutosavePath(folder, 2)), YearGame(1720).Text());
  EXPECT_EQ(Slurp(AutosavePath(folder, 3)), YearGame(1721).Text());
}

TEST(WriteAutosave, AFailureGivesTheShortReasonAndLeavesEveryFileAsItWas) {
  struct Case {
    const char* name;
    const char* reason;
    // Spoils the folder; returns the folder to write into.
    fs::path (*spoil)(const fs::path& folder);
  };
  const Case cases[] = {
      {"a folder where the oldest autosave should be", "Is a directory",
       [](const fs::path& folder) {
         fs::create_directory(AutosavePath(folder, 2));
         Spit(AutosavePath(folder, 2) / "inside.txt", "x");
         fs::last_write_time(AutosavePath(folder, 2), Year(0));
         return folder;
       }},
      {"the data folder gone", "No such file or directory",
       [](const fs::path& folder) { return folder / "gone"; }},
      {"a file in place of the data folder", "Not a directory",
       [](const fs::path& folder) {
         Spit(folder / "plain", "x");
         return folder / "plain";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = Folder();
    for (int slot : {1, 3}) {
      Spit(AutosavePath(folder, slot), "year " + std::to_string(slot));
      fs::last_write_time(AutosavePath(folder, slot), Year(slot));
    }
    const fs::path target = c.spoil(folder);
    const YearGame game(1716);
    const FileResult result = WriteAutosave(*game.state, game.session, target);
    EXPECT_EQ(result.error, c.reason);
    for (int slot : {1, 3}) {
      EXPECT_EQ(Slurp(AutosavePath(folder, slot)), "year " + std::to_string(slot));
      EXPECT_EQ(fs::last_write_time(AutosavePath(folder, slot)), Year(slot));
    }
    for (const fs::directory_entry& e : fs::directory_iterator(folder))
      EXPECT_NE(e.path().extension(), ".tmp") << e.path();
  }
}

}  // namespace
}  // namespace persistence
