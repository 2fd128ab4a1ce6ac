// F12 saves a picture of the window in the data folder's screenshots/, named for the local time; the
// clock is the test's own.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "support/game_window_fixture.h"
#include "support/temp_files.h"

namespace {

namespace fs = std::filesystem;

// Builds a std::tm from calendar numbers; tm_year counts from 1900 and tm_mon from 0, so At(2024,
// 3, 5, 7, 8, 9) stores 124 and 2. Fields not set stay zero from the value-initialisation.
std::tm At(int year, int month, int day, int hour, int minute, int second) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  return t;
}

// Test fixture: a game window whose data folder sits under the test's temporary folder, and whose
// clock reads the member now. The clock lambda holds this and returns now when it is called, so
// changing s.now between presses changes the name of the next picture; the object must stay where
// it was built.
struct ScreenshotWindow {
  std::unique_ptr<test_support::GameWindow> w = test_support::MakeGameWindow();
  fs::path data = test_support::Folder() / "data";
  std::tm now = At(2024, 3, 5, 7, 8, 9);

  ScreenshotWindow() {
    // Only the data folder is made; screenshots/ is left absent, and the first test relies on the
    // key press creating it.
    fs::create_directories(data);
    w->game.dataFolder = data.string();
    w->game.localTime = [this] { return now; };
  }
  // A full keystroke: press then release, the same input a player's F12 produces.
  void F12() {
    shell::KeyPressed(w->ui, "F12");
    shell::KeyReleased(w->ui, "F12");
  }
  // The status caption the tests compare with "Screenshot saved" and "Screenshot failed".
  std::string Notice() const { return w->game.controls.message.haber->caption; }
};

TEST(ScreenshotKey, NamesThePictureForTheLocalTimeInAScreenshotsFolderItMakes) {
  ScreenshotWindow s;
  ASSERT_FALSE(fs::exists(s.data / "screenshots"));
  s.F12();
  // The name is zero-padded: 7:08:09 on 5 March 2024 becomes 20240305-070809.
  const fs::path want = s.data / "screenshots" / "varnholt-20240305-070809.png";
  // The fake platform records the path of each picture it is asked to write, so this also checks
  // that exactly one write was requested.
  EXPECT_EQ(s.w->platform.screenshots, std::vector<std::string>{want.string()});
  EXPECT_TRUE(fs::is_regular_file(want));
  EXPECT_EQ(s.Notice(), "Screenshot saved");
  EXPECT_TRUE(s.w->game.controls.Timer4->Enabled()) << "the bar shows it at its next tick";

  // A second press at a new time reuses the folder made by the first; only the newest entry is
  // checked.
  s.now = At(1999, 12, 31, 23, 59, 58);
  s.F12();
  EXPECT_EQ(s.w->platform.screenshots.back(),
            (s.data / "screenshots" / "varnholt-19991231-235958.png").string());
}

// Within one second every picture gets a name of its own, and a file already there is never written over.
TEST(ScreenshotKey, ANameTakenInTheSameSecondGetsANumber) {
  ScreenshotWindow s;
  const fs::path folder = s.data / "screenshots";
  fs::create_directories(folder);
  test_support::Spit(folder / "varnholt-20240305-070809-2.png", "older picture");
  s.F12();
  s.F12();
  s.F12();
  // Trace: the first press takes the bare name; the second would take -2, but that file exists, so
  // it gets -3; the third gets -4.
  EXPECT_EQ(s.w->platform.screenshots,
            (std::vector<std::string>{(folder / "varnholt-20240305-070809.png").string(),
                                      (folder / "varnholt-20240305-070809-3.png").string(),
                                      (folder / "varnholt-20240305-070809-4.png").string()}));
  EXPECT_EQ(test_support::Slurp(folder / "varnholt-20240305-070809-2.png"), "older picture");
  // 09 becomes 10 seconds. Nothing is taken under the new second, so the name is bare again:
  // numbering is per second.
  s.now.tm_sec += 1;
  s.F12();
  EXPECT_EQ(s.w->platform.screenshots.back(), (folder / "varnholt-20240305-070810.png").string());
}

TEST(ScreenshotKey, AFailureSaysSoAndLeavesNoFile) {
  struct Case {
    const char* what;
    bool dataFolderIsAFile, screenshotsIsAFile, readOnly;
    const char* platformError;
    // The number of writes the platform receives; only the platform-error case gets that far,
    // because the folder failures stop first.
    std::size_t platformCalls;
  };
  const Case cases[] = {
      {"the data folder is a file", true, false, false, "", 0},
      {"screenshots is a file", false, true, false, "", 0},
      {"the picture cannot be written", false, false, false, "cannot write", 1},
      {"the data folder is read-only", false, false, true, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The superuser writes into read-only folders.
    if (c.readOnly && geteuid() == 0) continue;
    ScreenshotWindow s;
    if (c.dataFolderIsAFile) {
      fs::remove_all(s.data);
      test_support::Spit(s.data, "not a folder");
    }
    if (c.screenshotsIsAFile) test_support::Spit(s.data / "screenshots", "not a folder");
    // Mode 0555 removes write permission, so creating screenshots/ inside fails. Mode 0755 is
    // restored before the checks so the later press and cleanup can write.
    if (c.readOnly) chmod(s.data.c_str(), 0555);
    s.w->platform.screenshotError = c.platformError;
    s.F12();
    if (c.readOnly) chmod(s.data.c_str(), 0755);
    EXPECT_EQ(s.Notice(), "Screenshot failed");
    EXPECT_EQ(s.w->platform.screenshots.size(), c.platformCalls);
    // In some cases screenshots/ never gets created; where it does exist, it must hold no partial
    // file.
    if (fs::is_directory(s.data / "screenshots")) {
      EXPECT_TRUE(fs::is_empty(s.data / "screenshots"));
    }
    // The game goes on: the next picture, once the way is clear, is saved.
    s.w->platform.screenshotError.clear();
    // A file still blocks the way in these two cases, so only the platform-error and read-only
    // cases check recovery.
    if (c.dataFolderIsAFile || c.screenshotsIsAFile) continue;
    s.F12();
    EXPECT_EQ(s.Notice(), "Screenshot saved");
  }
}

}  // namespace
