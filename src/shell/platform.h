#pragma once
// The services the game asks of the machine beyond its windows: sounds, the music sequencer, the
// pointer position, letting pending events run and pictures of the window. The SDL backend implements them
// for play and headless runs; tests use a recording stand-in.
#include <string>
#include <utility>
#include <vector>

namespace shell {

struct Platform {
  virtual ~Platform() = default;
  // Plays a sound effect by file name ("sound1.wav") without waiting; a new effect replaces the old.
  virtual void PlayEffect(const std::string& file) = 0;
  // One command for the music sequencer ("play canyon", "close canyon", ...).
  virtual void MusicCommand(const std::string& command) = 0;
  // The pointer in window pixels; false when it cannot be read.
  virtual bool QueryPointer(int& x, int& y) = 0;
  // Lets pending input and timer events run before the caller goes on.
  virtual void DoEvents() = 0;
  // Writes the window as presented as an 800 x 600 PNG at `path` (over whatever is there); false with a
  // reason when it cannot.
  virtual bool Screenshot(const std::string& path, std::string& error) = 0;
  // The player's volumes from now on, in percent (0..100): the music's and the effects'.
  virtual void SetVolumes(int musicPercent, int effectsPercent) = 0;
  // Desktop full screen, or a window of 800N x 600N pixels (N = 0: the largest the screen holds). A run
  // without a display has nothing to change.
  virtual void SetDisplay(bool fullScreen, int scale) = 0;
  // The largest N whose window of 800N x 600N the screen's usable area holds (at least 1); a run without
  // a display, or a screen that cannot say, holds every size the options offer.
  virtual int LargestScale() = 0;
  // How the game clock runs from now on: with the real clock while the player plays (kPlayerPace), or
  // for a replay at `percent` of real time (0 holds it), every timer tick run however late, as a headless
  // run runs them. A run on the virtual clock keeps its own.
  virtual void SetReplayPace(int percent) = 0;
};

inline constexpr int kPlayerPace = -1;

// Remembers what was asked of it; the pointer is wherever the test puts it, and a screenshot fails with
// `screenshotError` when the test sets one.
struct RecordingPlatform : Platform {
  std::vector<std::string> effects;
  std::vector<std::string> musicCommands;
  std::vector<std::string> screenshots;  // the paths asked for, failed ones included
  std::string screenshotError;
  std::vector<std::pair<int, int>> volumes;    // music, effects
  std::vector<std::pair<bool, int>> displays;  // full screen, scale
  int pointerX = 0, pointerY = 0;
  int largestScale = 4;  // every window size the options offer fits
  std::vector<int> paces;
  void PlayEffect(const std::string& file) override { effects.push_back(file); }
  void MusicCommand(const std::string& command) override { musicCommands.push_back(command); }
  bool QueryPointer(int& x, int& y) override {
    x = pointerX;
    y = pointerY;
    return true;
  }
  void DoEvents() override {}
  bool Screenshot(const std::string& path, std::string& error) override {
    screenshots.push_back(path);
    error = screenshotError;
    return screenshotError.empty();
  }
  void SetVolumes(int musicPercent, int effectsPercent) override {
    volumes.emplace_back(musicPercent, effectsPercent);
  }
  void SetDisplay(bool fullScreen, int scale) override { displays.emplace_back(fullScreen, scale); }
  int LargestScale() override { return largestScale; }
  void SetReplayPace(int percent) override { paces.push_back(percent); }
};

}  // namespace shell
