// Recording a session: the lines written for delivered input at given clock readings, the file a
// recording goes to, and a recorded script run that replays to the same ticks and input.
#include "shell/recorder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "shell/script.h"

namespace shell {
namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(Recorder, EachEventFollowsTheTimeGoneByOnTheGameClock) {
  std::ostringstream out;
  Recorder r{&out, 0};
  struct Step {
    InputEvent event;
    std::int64_t now;
  } steps[] = {
      {PointerEvent(InputKind::Move, 400, 300), 0},  // at the start: no wait
      {PointerEvent(InputKind::ButtonDown, 676, 360), 0},
      {PointerEvent(InputKind::ButtonUp, 676, 360), 16},
      {PointerEvent(InputKind::ButtonDown, 10, 599, MouseButton::Middle), 1016},
      {PointerEvent(InputKind::Move, 0, 599), 1016},
      {PointerEvent(InputKind::ButtonUp, 0, 599, MouseButton::Middle), 1041},
      {TextEvent("\b"), 2000},  // nothing typeable: no line, and the time waits for the next one
      {TextEvent(" my town"), 2500},
      {KeyEvent(InputKind::KeyDown, "Backspace"), 2600},
      {KeyEvent(InputKind::KeyDown, "Backspace"), 2633},  // held: it repeats
      {KeyEvent(InputKind::KeyUp, "Backspace"), 2700},
      {KeyEvent(InputKind::KeyDown, "Keypad Enter"), 2700},
      {WheelEvent(-2, true), 40000},
      {PointerEvent(InputKind::ButtonDown, 5, 6, MouseButton::Right), 39000},  // never back in time
  };
  for (const Step& s : steps) ASSERT_TRUE(RecordInput(r, s.event, s.now));
  ASSERT_TRUE(RecordEnd(r, 100000));
  EXPECT_EQ(out.str(),
            "move 400 300\n"
            "press 676 360\n"
            "wait 16\n"
            "release 676 360\n"
            "wait 1000\n"
            "press 10 599 middle\n"
            "move 0 599\n"
            "wait 25\n"
            "release 0 599 middle\n"
            "wait 1459\n"
            "type  my town\n"
            "wait 100\n"
            "key-down Backspace\n"
            "wait 33\n"
            "key-down Backspace\n"
            "wait 67\n"
            "key-up Backspace\n"
            "key-down Keypad Enter\n"
            "wait 37300\n"
            "wheel -2 shift\n"
            "press 5 6 right\n"
            "wait 60000\n"
            "quit\n");

  // What it wrote is a script that reads back as the same input.
  std::vector<ScriptCommand> commands;
  ScriptError error;
  ASSERT_TRUE(ParseScript(out.str(), commands, error)) << error.line << ": " << error.reason;
  EXPECT_EQ(commands[10].op, ScriptOp::Type);
  EXPECT_EQ(commands[10].text, " my town");
}

TEST(Recorder, AnEndWithoutTimeGoneByIsJustQuit) {
  std::ostringstream out;
  Recorder r{&out, 0};
  ASSERT_TRUE(RecordInput(r, KeyEvent(InputKind::KeyDown, "Escape"), 300));
  ASSERT_TRUE(RecordEnd(r, 300));
  EXPECT_EQ(out.str(), "wait 300\nkey-down Escape\nquit\n");
}

TEST(Recorder, CommentsStayCommentsWhateverTheyHold) {
  std::ostringstream out;
  Recorder r{&out, 0};
  ASSERT_TRUE(RecordComment(r, "replay: varnholt --data-dir 'a\r\nb'"));
  EXPECT_EQ(out.str(), "# replay: varnholt --data-dir 'a\n# b'\n");
  std::vector<ScriptCommand> commands;
  ScriptError error;
  ASSERT_TRUE(ParseScript(out.str(), commands, error)) << error.reason;
  EXPECT_TRUE(commands.empty());
}

TEST(Recorder, EveryLineIsInTheFileAsSoonAsItIsWritten) {
  const std::string path = ::testing::TempDir() + "/recorder_test." + std::to_string(getpid()) + ".txt";
  std::ofstream file;
  std::string error;
  ASSERT_TRUE(CreateRecordingFile(path, file, error)) << error;
  Recorder r{&file, 0};
  ASSERT_TRUE(RecordComment(r, "varnholt"));
  ASSERT_TRUE(RecordInput(r, PointerEvent(InputKind::ButtonDown, 1, 2), 50));
  // Still open, as in a game that is about to crash.
  EXPECT_EQ(ReadAll(path), "# varnholt\nwait 50\npress 1 2\n");
  file.close();
  std::filesystem::remove(path);
}

TEST(Recorder, AStreamThatCannotBeWrittenIsReported) {
  std::ostringstream out;
  out.setstate(std::ios::badbit);
  Recorder r{&out, 0};
  EXPECT_FALSE(RecordInput(r, PointerEvent(InputKind::Move, 1, 2), 0));
  EXPECT_FALSE(RecordEnd(r, 10));
  Recorder none;
  EXPECT_FALSE(RecordComment(none, "x"));
}

TEST(RecordingFile, MadeOrEmptiedButNeverOverAFolderOrASpecialFile) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(::testing::TempDir()) / ("recording_file_test." + std::to_string(getpid()));
  fs::create_directories(dir / "folder");
  const std::string old = (dir / "old.txt").string();
  std::ofstream(old) << "an older recording\n";

  struct Case {
    std::string path;
    std::string error;  // empty: made
  } cases[] = {
      {(dir / "new.txt").string(), ""},
      {old, ""},
      {(dir / "folder").string(), "cannot record into '" + (dir / "folder").string() + "': it is a folder"},
      {"/dev/null", "cannot record into '/dev/null': it is not a regular file"},
      {(dir / "missing" / "r.txt").string(), "cannot create the recording '" +
                                                 (dir / "missing" / "r.txt").string() +
                                                 "': No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::ofstream file;
    std::string error;
    EXPECT_EQ(CreateRecordingFile(c.path, file, error), c.error.empty());
    EXPECT_EQ(error, c.error);
    if (c.error.empty()) {
      EXPECT_TRUE(file.is_open());
      file.close();
      EXPECT_EQ(fs::file_size(c.path), 0u) << "an older file is emptied";
    }
  }
  EXPECT_TRUE(fs::is_directory(dir / "folder"));
  fs::remove_all(dir);
}

// A window whose timer and input both write to one log, with the clock of each.
struct LoggedWindow {
  Ui ui;
  TimerSet timers;
  std::vector<std::string> log;
  ScriptTarget target{&ui, &timers, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

  LoggedWindow() {
    auto at = [this](const std::string& what) { log.push_back(what + "@" + std::to_string(timers.now)); };
    // A tick every 100 ms that starts a one-shot 40 ms later: handlers that read the clock.
    Timer& later = timers.Add("later", TimeKind::interface, 40, nullptr);
    later.handler = [&later, at] {
      at("later");
      later.SetEnabled(false);
    };
    timers.Add(
        "tick", TimeKind::interface, 100,
        [&later, at] {
          at("tick");
          later.SetEnabled(true);
        },
        true);
    shell::Widget button;
    button.name = "button";
    button.w = 50;
    button.h = 50;
    button.onClick = [at] { at("click"); };
    ui.Add(button);
    ui.onKeyDown = [at](const std::string& key) { at("key " + key); };
  }

  int Run(const std::string& text) {
    std::vector<ScriptCommand> commands;
    ScriptError error;
    EXPECT_TRUE(ParseScript(text, commands, error)) << error.line << ": " << error.reason;
    std::ostringstream errors;
    return RunScript(commands, target, errors);
  }
};

// Input at the very millisecond a timer falls due comes after the tick, live and in the replay alike.
TEST(Recorder, ARecordedRunReplaysTheSameTicksAndInput) {
  LoggedWindow live;
  std::ostringstream recording;
  Recorder r{&recording, 0};
  live.target.onInput = [&r](const InputEvent& e, std::int64_t now) { ASSERT_TRUE(RecordInput(r, e, now)); };
  ASSERT_EQ(live.Run("wait 100\nclick 10 10\nwait 40\nkey F1\nwait 75\nmove 70 70\nwait 1\nclick 20 20\n"
                     "dump-ui /dev/null\nwait 30\n"),
            0);
  ASSERT_TRUE(RecordEnd(r, live.timers.now));
  EXPECT_EQ(live.log, (std::vector<std::string>{"tick@100", "click@100", "later@140", "key F1@140",
                                                "tick@200", "click@216", "later@240"}));
  // A click and a key are a press and a release each; what is not input (dump-ui) is left out.
  EXPECT_EQ(recording.str(),
            "wait 100\npress 10 10\nrelease 10 10\nwait 40\nkey-down F1\nkey-up F1\nwait 75\nmove 70 70\n"
            "wait 1\npress 20 20\nrelease 20 20\nwait 30\nquit\n");

  LoggedWindow replay;
  ASSERT_EQ(replay.Run(recording.str()), 0);
  EXPECT_EQ(replay.log, live.log);
  EXPECT_EQ(replay.timers.now, live.timers.now);
}

}  // namespace
}  // namespace shell
