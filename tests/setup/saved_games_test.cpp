// The list of saved games and the rules for a typed name.
#include "setup/saved_games.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_files.h"

namespace {

TEST(SavedGameList, ShowsOnlySavedGamesInNameOrder) {
  const auto dir = test_support::Folder();
  // Only names with a ".sav" ending, in any case, count; a bare ".sav", a ".tmp" temporary and
  // other endings are left out.
  for (const char* f :
       {"b.sav", "a.sav", "C.SAV", "notes.txt", "town.sav.tmp", "mission2.dat", ".sav", "b.save"})
    test_support::Spit(dir / f, "x");
  // A folder with the ending is not a saved game.
  std::filesystem::create_directories(dir / "folder.sav");
  // "C.SAV" comes after "b.sav", so the sort ignores case; plain byte order would put it first.
  EXPECT_EQ(setup::ListSavedGames(dir), (std::vector<std::string>{"a.sav", "b.sav", "C.SAV"}));
}

TEST(SavedGameList, AMissingFolderListsNothing) {
  // A folder that does not exist gives an empty list rather than an error.
  EXPECT_TRUE(setup::ListSavedGames(test_support::Folder() / "missing").empty());
}

TEST(SaveNameRules, AFileNameOnly) {
  struct Case {
    std::string name;
    bool accepted;
  };
  const std::string e = "\xC3\xA9";  // one character, two bytes
  std::string sixtyFourAccents;
  for (int i = 0; i < 64; ++i) sixtyFourAccents += e;
  std::string sixtyFourKana, sixtyFourEmoji;
  for (int i = 0; i < 64; ++i) sixtyFourKana += "\xE3\x81\x82";       // three bytes each: 192 in all
  for (int i = 0; i < 64; ++i) sixtyFourEmoji += "\xF0\x9F\x8F\xB0";  // four bytes each: 256 in all
  // There is a byte limit as well as the 64-character one: 50 four-byte characters (200 bytes)
  // pass and 51 (204 bytes) fail, while 192 bytes of three-byte characters pass.
  const Case cases[] = {
      {sixtyFourKana, true},
      {sixtyFourEmoji, false},
      {sixtyFourEmoji.substr(0, 200), true},
      {sixtyFourEmoji.substr(0, 204), false},
      {"town", true},
      {"My Town 2", true},
      {" leading space", true},
      {"v1.2", true},
      {std::string(64, 'a'), true},
      {sixtyFourAccents, true},
      {std::string(65, 'a'), false},
      {sixtyFourAccents + "a", false},
      {"", false},
      {" ", false},
      {"    ", false},
      {"a/b", false},
      {"/etc/passwd", false},
      {"a\\b", false},
      {"..", false},
      {"a..b", false},
      {"tab\there", false},
      {std::string("nul") + '\0' + "x", false},
      {"line\nbreak", false},
      {"del\x7f", false},
  };
  for (const Case& c : cases) {
    // An empty problem text means the name is accepted; otherwise the text is printed next to the
    // name.
    const std::string problem = setup::SaveNameProblem(c.name);
    EXPECT_EQ(problem.empty(), c.accepted) << "'" << c.name << "': " << problem;
  }
}

}  // namespace
