// A replay plays a script's input into a running window at the script's moments: after the timer ticks
// due at the same moment, its input straight to the window while the player's is diverted, the files a
// script writes left out, and what a closing window leaves for the next.
#include "shell/replay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/script.h"
#include "shell/toolkit/timers.h"

namespace shell {
namespace {

using Log = std::vector<std::string>;

std::vector<ScriptCommand> Parse(const std::string& text) {
  std::vector<ScriptCommand> commands;
  ScriptError error;
  EXPECT_TRUE(ParseScript(text, commands, error)) << error.line << ": " << error.reason;
  return commands;
}

// A window that writes down the input it gets, with the clock then; the player's input goes to `diverted`.
struct Window {
  Ui ui;
  TimerSet timers;
  Log log;
  Log diverted;
  Replay replay;

  Window() {
    ui.onKeyDown = [this](const std::string& key) {
      log.push_back(key + " down at " + std::to_string(timers.now));
    };
    ui.onKeyUp = [this](const std::string& key) {
      log.push_back(key + " up at " + std::to_string(timers.now));
    };
    ui.onWheel = [this](int notches, bool) { log.push_back("wheel " + std::to_string(notches)); };
    ui.divert = [this](const InputEvent& e) { diverted.push_back(ScriptLine(e)); };
  }
  // The replay's steps in the window's clock, as whoever opens the window installs them.
  void Play(const std::string& script) {
    replay.commands = Parse(script);
    timers.playback = {timers.now, [this] { Step(); }};
  }
  void Step() {
    PlayDueCommands(replay, ui, timers.now);
    if (!ui.closeRequested && !(ReplayEnded(replay) && replay.due <= timers.now))
      timers.playback.due = replay.due;
  }
};

TEST(Replay, InputArrivesAtTheScriptsMomentsAfterTheTicksDueThen) {
  Window w;
  w.timers.Add(
      "tick", TimeKind::game, 100, [&w] { w.log.push_back("tick at " + std::to_string(w.timers.now)); },
      true);
  w.Play("wait 100\nkey-down A\nwait 150\nkey-up A\nwheel 2\n");
  AdvanceTo(w.timers, 400);
  // The tick due at 100 runs before the key pressed at 100, as a headless run's wait runs it first.
  EXPECT_EQ(w.log, (Log{"tick at 100", "A down at 100", "tick at 200", "A up at 250", "wheel 2",
                        "tick at 300", "tick at 400"}));
  EXPECT_TRUE(ReplayEnded(w.replay));
  EXPECT_EQ(w.timers.playback.due, -1) << "nothing is left to play";
}

TEST(Replay, ReachesTheWindowPastTheDiversionWhileThePlayersInputIsDiverted) {
  Window w;
  w.Play("key-down B\n");
  Deliver(w.ui, KeyEvent(InputKind::KeyDown, "C"));
  AdvanceTo(w.timers, 10);
  EXPECT_EQ(w.log, (Log{"B down at 0"}));
  EXPECT_EQ(w.diverted, (Log{"key-down C"}));
}

TEST(Replay, PlaysInputOnlyAndEndsAtQuit) {
  Window w;
  w.Play("save never.sav\nscreenshot never.png\ndump-ui never.txt\nwait 0\nkey X\nquit\nkey Y\n");
  AdvanceTo(w.timers, 1000);
  EXPECT_EQ(w.log, (Log{"X down at 0", "X up at 0"}));
  EXPECT_TRUE(ReplayEnded(w.replay));
}

TEST(Replay, WhatAClosingWindowLeavesIsDueAtOnceInTheNext) {
  Window w;
  w.ui.onKeyDown = [&w](const std::string& key) {
    w.log.push_back(key);
    if (key == "Escape") w.ui.closeRequested = true;  // the window asks to close, as a handler does
  };
  w.Play("wait 40\nkey Escape\nkey Z\nwait 10\nkey Q\n");
  AdvanceTo(w.timers, 100);
  // The release of Escape and the rest wait for the window that takes the turn, due when it closed.
  EXPECT_EQ(w.log, (Log{"Escape"}));
  EXPECT_EQ(w.replay.due, 40);
  ASSERT_FALSE(ReplayEnded(w.replay));
  EXPECT_EQ(w.replay.commands[w.replay.next].text, "Z");

  Window next;
  next.timers.now = 40;
  next.replay = w.replay;
  next.timers.playback = {next.replay.due, [&next] { next.Step(); }};
  AdvanceTo(next.timers, 100);
  EXPECT_EQ(next.log, (Log{"Z down at 40", "Z up at 40", "Q down at 50", "Q up at 50"}));
}

}  // namespace
}  // namespace shell
