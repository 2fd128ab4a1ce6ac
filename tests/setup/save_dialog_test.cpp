// Saving through the save dialog: the name or the entry, refusals, failures, and the dialog's way back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "persistence/file_io.h"
#include "save_load_fixture.h"
#include "setup/saved_games.h"

namespace setup_test {
namespace {

namespace fs = std::filesystem;

TEST(SaveDialog, OpensFromTheGameMenuWithTheListOfTheDataFolder) {
  auto w = MakeWindow();
  test_support::Spit(w->folder / "old.sav", "x");
  w->OpenSave();
  EXPECT_FALSE(shell::IsShown(*w->c.menu.gamemenu));
  EXPECT_TRUE(shell::IsShown(*w->c.save.framesave));
  // The frame is centred on a 700-pixel square: (700 - 241) / 2 = 229 across and (700 - 369) / 2 =
  // 165 down.
  EXPECT_EQ(shell::WindowX(*w->c.save.framesave), (700 - 241) / 2);
  EXPECT_EQ(shell::WindowY(*w->c.save.framesave), (700 - 369) / 2);
  EXPECT_EQ(w->c.save.savelist->items, std::vector<std::string>{"old.sav"});
  // Nothing is chosen at first, so a save needs either a click on an entry or a typed name.
  EXPECT_EQ(w->c.save.savelist->selected, -1);
  // Two clicks were made, the menu button and its Save entry, and each one plays the same effect
  // once.
  EXPECT_EQ(w->platform.effects, (std::vector<std::string>{"sound1.wav", "sound1.wav"}));
}

TEST(SaveDialog, TheListIsReadAgainAtEveryOpening) {
  auto w = MakeWindow();
  w->OpenSave();
  EXPECT_TRUE(w->c.save.savelist->items.empty());
  // Cancel brings the game menu back, so the Save entry can be clicked again without opening the
  // menu first.
  w->Click(*w->c.save.savecancel);
  test_support::Spit(w->folder / "new.sav", "x");
  w->Click(*w->c.menu.gmSave);
  // The file written while the dialog was closed appears, so the list is not kept from the first
  // opening.
  EXPECT_EQ(w->c.save.savelist->items, std::vector<std::string>{"new.sav"});
}

TEST(SaveDialog, ATypedNameIsSavedWithItsEnding) {
  auto w = MakeWindow();
  w->BuildTown();
  // The name is typed without ".sav"; the save adds the ending.
  w->SaveAs("My Town");
  EXPECT_FALSE(w->ui.messageBox.visible);
  EXPECT_FALSE(shell::IsShown(*w->c.save.framesave));
  EXPECT_EQ(w->c.message.haber->caption, "Game saved");
  // The file holds exactly the text that GameFileText makes from the current state and session.
  EXPECT_EQ(test_support::Slurp(w->folder / "My Town.sav"), w->Text());
  EXPECT_EQ(setup::ListSavedGames(w->folder), std::vector<std::string>{"My Town.sav"});
}

TEST(SaveDialog, ASelectedEntryIsReplaced) {
  auto w = MakeWindow();
  test_support::Spit(w->folder / "a.sav", "old a");
  test_support::Spit(w->folder / "b.sav", "old b");
  w->OpenSave();
  // If the entry were not shown or not selected, the save click would fall into the no-name
  // refusal instead, so the test stops here.
  ASSERT_TRUE(w->ClickEntry(*w->c.save.savelist, "b.sav"));
  w->Click(*w->c.save.savebutton);
  EXPECT_EQ(test_support::Slurp(w->folder / "b.sav"), w->Text());
  // Only the chosen entry is overwritten; the other file keeps its content.
  EXPECT_EQ(test_support::Slurp(w->folder / "a.sav"), "old a");
  EXPECT_EQ(w->c.message.haber->caption, "Game saved");
}

TEST(SaveDialog, ATypedNameWinsOverASelectedEntry) {
  auto w = MakeWindow();
  test_support::Spit(w->folder / "a.sav", "old a");
  w->OpenSave();
  ASSERT_TRUE(w->ClickEntry(*w->c.save.savelist, "a.sav"));
  // The entry is chosen before the name is typed, so both are present when the save button is
  // pressed.
  w->Click(*w->c.save.savename);
  shell::TextTyped(w->ui, "fresh");
  w->Click(*w->c.save.savebutton);
  EXPECT_EQ(test_support::Slurp(w->folder / "a.sav"), "old a");
  EXPECT_EQ(test_support::Slurp(w->folder / "fresh.sav"), w->Text());
}

TEST(SaveDialog, NoNameAndNoEntryWritesNothing) {
  auto w = MakeWindow();
  w->OpenSave();
  w->Click(*w->c.save.savebutton);
  EXPECT_TRUE(w->ui.messageBox.visible);
  EXPECT_EQ(w->ui.messageBox.text, "Choose from the list or enter a new one!");
  EXPECT_EQ(w->ui.messageBox.title, "Save Error");
  // No file at all is written, not even a temporary one.
  EXPECT_TRUE(fs::is_empty(w->folder));
  // The dialog stays for another try.
  w->ClickMessageOk();
  EXPECT_TRUE(shell::IsShown(*w->c.save.framesave));
  // No click on the name box is needed first; the typing goes into it straight away.
  shell::TextTyped(w->ui, "second try");
  w->Click(*w->c.save.savebutton);
  EXPECT_TRUE(fs::exists(w->folder / "second try.sav"));
}

// A name of 64 letters is a file name however its letters are written: three-byte letters save, and
// four-byte ones, too long for a file name once ".sav" and the temporary's ending join them, are refused
// before anything is written, in a message that fits its box.
TEST(SaveDialog, TheNamesLengthHoldsInBytesToo) {
  // Each name has 64 characters: 64 × 3 = 192 bytes for the first and 64 × 4 = 256 bytes for the
  // second.
  std::string kana, emoji;
  for (int i = 0; i < 64; ++i) kana += "\xE3\x81\x82";
  for (int i = 0; i < 64; ++i) emoji += "\xF0\x9F\x8F\xB0";
  for (const auto& [name, saves] : {std::pair{kana, true}, std::pair{emoji, false}}) {
    auto w = std::make_unique<SaveLoadWindow>(test_support::Folder() / "data");
    fs::create_directories(w->folder);
    w->OpenSave();
    w->c.save.savename->caption = name;
    w->Click(*w->c.save.savebutton);
    // The error_code overload keeps fs::exists from throwing when the name is too long for the
    // file system; in that case it returns false.
    std::error_code tooLong;
    EXPECT_EQ(fs::exists(w->folder / (name + ".sav"), tooLong), saves);
    // The message text is printed so that a failing case shows what was reported.
    EXPECT_EQ(w->ui.messageBox.visible, !saves) << w->ui.messageBox.text;
    if (!saves) {
      EXPECT_EQ(w->ui.messageBox.text, "The name is too long for a file: use fewer letters!");
      EXPECT_TRUE(fs::is_empty(w->folder));
    }
  }
}

TEST(SaveDialog, NamesThatAreNotFileNamesAreRefused) {
  // Each name breaks a rule: a path separator, a parent reference, a control character, only
  // spaces, or 65 characters, one over the limit.
  const std::string refused[] = {"../escape", "sub/town", "c:\\town",          "..",
                                 "tab\tname", "   ",      std::string(65, 'x')};
  for (const std::string& name : refused) {
    auto w = std::make_unique<SaveLoadWindow>(test_support::Folder() / "data");
    fs::create_directories(w->folder);
    w->OpenSave();
    // Set directly: the box's typing filter would drop a control character before the rule sees it.
    w->c.save.savename->caption = name;
    w->Click(*w->c.save.savebutton);
    EXPECT_TRUE(w->ui.messageBox.visible) << name;
    EXPECT_EQ(w->ui.messageBox.title, "Save Error") << name;
    // The dialog shows exactly the wording the name rule gives, so the two always agree.
    EXPECT_EQ(w->ui.messageBox.text, setup::SaveNameProblem(name)) << name;
    EXPECT_TRUE(shell::IsShown(*w->c.save.framesave)) << name;
    EXPECT_NE(w->c.message.haber->caption, "Game saved") << name;
    // Nothing written, inside the data folder or beside it.
    EXPECT_TRUE(fs::is_empty(w->folder)) << name;
    // The parent holds only the data folder, so a name like "../escape" left nothing beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(w->folder.parent_path()), fs::directory_iterator{}), 1)
        << name;
  }
}

TEST(SaveDialog, AFailedSaveIsReportedAndKeepsTheOldFile) {
  struct Case {
    const char* what;
    bool folderExists;
  };
  // The first case fails because the folder is missing, and the second because the temporary
  // file's path is taken by a folder.
  for (const Case& c : {Case{"missing data folder", false}, Case{"file cannot be created", true}}) {
    const fs::path root = test_support::Folder();
    auto w = std::make_unique<SaveLoadWindow>(root / "data");
    if (c.folderExists) {
      fs::create_directories(w->folder);
      test_support::Spit(w->folder / "town.sav", "the old game");
      // The writer's temporary file cannot be made where a folder of its name stands.
      fs::create_directories(persistence::TemporaryPathFor(w->folder / "town.sav"));
    }
    w->SaveAs("town");
    ASSERT_TRUE(w->ui.messageBox.visible) << c.what;
    EXPECT_EQ(w->ui.messageBox.title, "Save Error") << c.what;
    // The message names the target file and carries the system's own description of the failure.
    EXPECT_NE(w->ui.messageBox.text.find("town.sav"), std::string::npos) << w->ui.messageBox.text;
    EXPECT_NE(w->ui.messageBox.text.find(c.folderExists ? "Is a directory" : "No such file"),
              std::string::npos)
        << w->ui.messageBox.text;
    EXPECT_TRUE(shell::IsShown(*w->c.save.framesave)) << c.what;
    EXPECT_NE(w->c.message.haber->caption, "Game saved") << c.what;
    if (c.folderExists) {
      // The temporary file could not be made, so the existing save was never touched.
      EXPECT_EQ(test_support::Slurp(w->folder / "town.sav"), "the old game");
    } else {
      // Saving does not create a missing data folder.
      EXPECT_FALSE(fs::exists(w->folder));
    }
  }
}

TEST(SaveDialog, CancelGoesBackToTheGameMenu) {
  auto w = MakeWindow();
  w->OpenSave();
  // Typed text is lost on Cancel and written nowhere.
  shell::TextTyped(w->ui, "unsaved");
  w->Click(*w->c.save.savecancel);
  EXPECT_FALSE(shell::IsShown(*w->c.save.framesave));
  EXPECT_TRUE(shell::IsShown(*w->c.menu.gamemenu));
  EXPECT_EQ(shell::WindowX(*w->c.menu.gamemenu), 250);
  EXPECT_EQ(shell::WindowY(*w->c.menu.gamemenu), 210);
  EXPECT_TRUE(fs::is_empty(w->folder));
  // Three clicks made three effects: the menu button, the Save entry and Cancel.
  EXPECT_EQ(w->platform.effects.size(), 3u);
  // Opened again, the box starts empty: an old name would silently win over a chosen entry.
  w->Click(*w->c.menu.gmSave);
  EXPECT_EQ(w->c.save.savename->caption, "");
}

TEST(SaveDialog, ClicksAreSilentWithSoundEffectsOff) {
  auto w = MakeWindow();
  // Zero turns sound effects off for every click that follows.
  w->session.soundEffectsOn = 0;
  w->SaveAs("quiet");
  w->OpenSave();
  w->Click(*w->c.save.savecancel);
  EXPECT_TRUE(w->platform.effects.empty());
  // Silence changes only the sounds: the save itself still happens.
  EXPECT_TRUE(fs::exists(w->folder / "quiet.sav"));
}

}  // namespace
}  // namespace setup_test
