/*
 * Tests the progress file config.dat kept in a folder. The file is one line of eleven
 * comma-separated items, the campaign progress in 1..11 followed by ten 0 or 1 solved flags, ended
 * by CR LF. WriteProgress writes it and ProgressText builds the same text. ReadProgress and
 * ReadProgressText parse it into a core::Session, and ReadStoredProgress returns only the
 * progress. Each test uses a fresh folder from Folder(). A missing or damaged file resets the
 * session to progress 1 with no flags, and reading leaves the folder as it was.
 */
#include "persistence/progress_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>

#include "support/temp_files.h"

namespace persistence {
namespace {

using test_support::Folder;
using test_support::Slurp;
using test_support::Spit;
namespace fs = std::filesystem;

// Puzzle numbers count from 1, so Flags({2}) sets index 1 and Flags({}) is all zeros.
std::array<std::uint8_t, 10> Flags(std::initializer_list<int> solved) {
  std::array<std::uint8_t, 10> flags{};
  for (int n : solved) flags[static_cast<std::size_t>(n - 1)] = 1;
  return flags;
}

TEST(ProgressFile, AMissingFileIsAFreshStartAndIsNotCreatedByReading) {
  const fs::path dir = Folder();
  core::Session session;
  // The session starts with values other than the defaults, so the test can see that reading
  // resets them.
  session.campaignProgress = 7;
  session.puzzleSolved = Flags({2});
  const ProgressReading reading = ReadProgress(session, dir);
  EXPECT_EQ(reading.state, ProgressState::missing);
  EXPECT_EQ(session.campaignProgress, 1);
  EXPECT_EQ(session.puzzleSolved, Flags({}));
  EXPECT_EQ(ReadStoredProgress(dir), 1);
  EXPECT_FALSE(fs::exists(dir / "config.dat"));
}

TEST(ProgressFile, WritesOneCrLfLineAndReadsItBack) {
  const fs::path dir = Folder();
  // Worked example: progress 6 comes first, and puzzle 4's flag is the fifth item, the fourth of
  // the ten flags.
  ASSERT_TRUE(WriteProgress(6, Flags({4}), dir).ok());
  EXPECT_EQ(Slurp(dir / "config.dat"), "6,0,0,0,1,0,0,0,0,0,0\r\n");
  core::Session session;
  EXPECT_EQ(ReadProgress(session, dir).state, ProgressState::read);
  EXPECT_EQ(session.campaignProgress, 6);
  EXPECT_EQ(session.puzzleSolved, Flags({4}));
  EXPECT_EQ(ReadStoredProgress(dir), 6);

  ASSERT_TRUE(WriteProgress(11, Flags({1, 10}), dir).ok());
  EXPECT_EQ(Slurp(dir / "config.dat"), "11,1,0,0,0,0,0,0,0,0,1\r\n");
  // The one entry counted here is config.dat itself, after the second write has replaced the
  // first.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 1);  // no temporary left
}

TEST(ProgressFile, TheTextOfTheFileReadsWithoutAFile) {
  EXPECT_EQ(ProgressText(6, Flags({4, 9})), "6,0,0,0,1,0,0,0,0,1,0\r\n");
  core::Session session;
  // The text that ProgressText produced parses back to the same values, with an empty error.
  const ProgressReading reading = ReadProgressText(ProgressText(6, Flags({4, 9})), session);
  EXPECT_EQ(reading.state, ProgressState::read);
  EXPECT_EQ(reading.error, "");
  EXPECT_EQ(session.campaignProgress, 6);
  EXPECT_EQ(session.puzzleSolved, Flags({4, 9}));
}

TEST(ProgressFile, OtherSpellingsOfTheSameNumbersAreRead) {
  const fs::path dir = Folder();
  // Items are read as numbers, not matched as text. So a bare LF, "3.0", a leading space and "1."
  // all give the whole values 3 and 1.
  Spit(dir / "config.dat", "3,1,0,0,0,0,0,0,0,0,1\n");  // a line end without CR
  core::Session session;
  EXPECT_EQ(ReadProgress(session, dir).state, ProgressState::read);
  EXPECT_EQ(session.campaignProgress, 3);
  Spit(dir / "config.dat", "3.0, 1,0,0,0,0,0,0,0,0,1.");
  EXPECT_EQ(ReadProgress(session, dir).state, ProgressState::read);
  EXPECT_EQ(session.puzzleSolved, Flags({1, 10}));
}

TEST(ProgressFile, ADamagedFileReadsAsAFreshStartNamesTheFileAndIsLeftAlone) {
  struct Case {
    const char* text;
    const char* why;
  };
  // An empty text counts as one empty item, hence "1 items". Items are numbered from 1 in the
  // reasons. "2.5" and "-1e300" parse as numbers but fail the range, while "x" and "" fail as not
  // numbers.
  const Case cases[] = {
      {"", "1 items instead of 11"},
      {"5,0,0,0,0,0,0,0,0,0\r\n", "10 items instead of 11"},
      {"5,0,0,0,0,0,0,0,0,0,0,0\r\n", "12 items instead of 11"},
      {"x,0,0,0,0,0,0,0,0,0,0\r\n", "item 1: 'x' is not a number"},
      {"5,0,0,,0,0,0,0,0,0,0\r\n", "item 4: '' is not a number"},
      {"0,0,0,0,0,0,0,0,0,0,0\r\n", "item 1: '0' is out of range 1..11"},
      {"12,0,0,0,0,0,0,0,0,0,0\r\n", "item 1: '12' is out of range 1..11"},
      {"2.5,0,0,0,0,0,0,0,0,0,0\r\n", "item 1: '2.5' is out of range 1..11"},
      {"5,0,0,0,0,0,0,0,0,0,2\r\n", "item 11: '2' is out of range 0..1"},
      {"5,0,0,0,0,0,0,0,0,0,-1\r\n", "item 11: '-1' is out of range 0..1"},
      // Past the range of every whole type.
      {"4444444444444444444441,0,0,0,0,0,0,0,0,0,0\r\n",
       "item 1: '4444444444444444444441' is out of range 1..11"},
      {"5,0,0,0,0,0,0,0,0,0,-1e300\r\n", "item 11: '-1e300' is out of range 0..1"},
      {"5,0,0,0,0,0,0,0,0,0,0\r\n6,0,0,0,0,0,0,0,0,0,0\r\n", "more than one line"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const fs::path dir = Folder();
    Spit(dir / "config.dat", c.text);
    core::Session session;
    session.campaignProgress = 9;
    session.puzzleSolved = Flags({3});
    const ProgressReading reading = ReadProgress(session, dir);
    EXPECT_EQ(reading.state, ProgressState::damaged);
    // The file reading's reason is the quoted path, a space, and then the same reason the text
    // reading gives.
    const std::string expected =
        std::string("'").append((dir / "config.dat").string()).append("' ").append(c.why);
    EXPECT_EQ(reading.error, expected);
    EXPECT_EQ(session.campaignProgress, 1);
    EXPECT_EQ(session.puzzleSolved, Flags({}));
    EXPECT_EQ(ReadStoredProgress(dir), 1);
    // Reading a damaged file never rewrites it; its bytes stay exactly as written.
    EXPECT_EQ(Slurp(dir / "config.dat"), c.text) << "left for the next write to replace";

    // The same reading without a file, and without a path in the reason.
    core::Session fromText;
    fromText.campaignProgress = 9;
    fromText.puzzleSolved = Flags({3});
    const ProgressReading textReading = ReadProgressText(c.text, fromText);
    EXPECT_EQ(textReading.state, ProgressState::damaged);
    EXPECT_EQ(textReading.error, c.why);
    EXPECT_EQ(fromText.campaignProgress, 1);
    EXPECT_EQ(fromText.puzzleSolved, Flags({}));
  }
}

TEST(ProgressFile, AFolderInPlaceOfTheFileIsDamageNotACrash) {
  const fs::path dir = Folder();
  // A folder named config.dat makes reading report damage that names the file, and makes writing
  // fail.
  fs::create_directory(dir / "config.dat");
  core::Session session;
  const ProgressReading reading = ReadProgress(session, dir);
  EXPECT_EQ(reading.state, ProgressState::damaged);
  EXPECT_NE(reading.error.find("config.dat"), std::string::npos);
  EXPECT_FALSE(WriteProgress(2, Flags({}), dir).ok());
}

TEST(ProgressFile, AFailedWriteLeavesTheOldFile) {
  const fs::path dir = Folder();
  ASSERT_TRUE(WriteProgress(4, Flags({}), dir).ok());
  // Writing into a folder that does not exist fails, and config.dat in the real folder keeps the
  // earlier progress 4.
  EXPECT_FALSE(WriteProgress(5, Flags({}), dir / "no-such-folder").ok());
  EXPECT_EQ(Slurp(dir / "config.dat"), "4,0,0,0,0,0,0,0,0,0,0\r\n");
}

}  // namespace
}  // namespace persistence
