#pragma once
// A front end for tests: the process-wide values and a data folder that outlive it, a recording platform
// whose pointer the test places, and a window (Ui, timers, front end) that each opening builds afresh.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/session.h"
#include "frontend/front_end.h"
#include "persistence/progress_file.h"
#include "shell/platform.h"
#include "shell/toolkit/timers.h"
#include "shell/toolkit/ui.h"
#include "support/temp_files.h"

namespace frontend_test {

struct FrontEndTest : testing::Test {
  core::Session session;
  shell::RecordingPlatform platform;
  std::filesystem::path folder = test_support::Folder();
  std::unique_ptr<shell::Ui> ui;
  std::unique_ptr<shell::TimerSet> timers;
  std::unique_ptr<frontend::FrontEnd> frontEnd;

  // Opens the front end in a fresh window, as the program does at start and after every game.
  // The platform's record starts afresh with it.
  void Open() {
    platform.effects.clear();
    frontEnd.reset();
    ui = std::make_unique<shell::Ui>();
    timers = std::make_unique<shell::TimerSet>();
    frontEnd = std::unique_ptr<frontend::FrontEnd>(
        new frontend::FrontEnd{session, *ui, *timers, platform, folder.string()});
    frontend::OpenFrontEnd(*frontEnd);
  }

  // A progress file with this campaign progress and these puzzles solved (1-based).
  void WriteProgress(int progress, std::vector<int> solved = {}) {
    std::array<std::uint8_t, 10> flags{};
    for (int n : solved) flags[static_cast<std::size_t>(n - 1)] = 1;
    ASSERT_TRUE(persistence::WriteProgress(progress, flags, folder).ok());
  }

  shell::Widget& W(const std::string& name) { return ui->Get(name); }
  bool Shown(const std::string& name) { return shell::IsShown(W(name)); }

  // Clicks the middle of a shown widget.
  void Click(const std::string& name) {
    shell::Widget& w = W(name);
    ASSERT_TRUE(shell::IsShown(w)) << name << " is not shown";
    shell::MouseDown(*ui, shell::WindowX(w) + w.w / 2, shell::WindowY(w) + w.h / 2);
  }
  void ClickAll(const std::vector<std::string>& names) {
    for (const std::string& name : names) Click(name);
  }

  // Puts the pointer at a window pixel and lets one hover tick run.
  void PointAt(int x, int y) {
    platform.pointerX = x;
    platform.pointerY = y;
    Run(30);
  }
  // Puts the pointer on the middle of a widget.
  void PointAt(const std::string& name) {
    shell::Widget& w = W(name);
    PointAt(shell::WindowX(w) + w.w / 2, shell::WindowY(w) + w.h / 2);
  }

  void Run(int ms) { shell::AdvanceTo(*timers, timers->now + ms); }

  int Count(const std::string& effect) const {
    int n = 0;
    for (const std::string& e : platform.effects) n += e == effect;
    return n;
  }
};

// The front end's panels; at most one of them is shown at a time (the locked-mission notice aside).
inline const std::vector<std::string> kPanels{"main",     "startnew",   "campaignlist",
                                              "briefing", "puzzlelist", "openplay",
                                              "options",  "Frame10",    "lblloading"};

}  // namespace frontend_test
