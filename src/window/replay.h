#pragma once
// Replays in the program's windows. A script or a recording plays at real time (--replay), and a
// mission's proven winning run plays when the player asks to be shown the solution: then in a world of
// its own (a session, random source and data folder of its own), so that watching never reads or
// changes the player's progress, continuation or saved games. While one plays, the player's input only
// steers it: the speed keys set its pace, the pause key holds it, T or TAKE OVER hands the game to the
// player from exactly where the replay has got to, and Escape leaves a solution. A line at the top of
// the window says what plays and how to take over.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/random.h"
#include "core/session.h"
#include "shell/platform.h"
#include "shell/replay.h"
#include "shell/toolkit/ui.h"
#include "shell/toolkit/widget.h"

namespace window {

struct Program;

// The key that takes over from a replay, beside the TAKE OVER button.
inline constexpr const char* kTakeOverKey = "T";  // not for the player
// The seed of the random source the proven winning runs are played with.
inline constexpr std::uint64_t kSolutionSeed = 1;
// The paces a replay runs at, in percent of real time, and the one it starts at.
inline constexpr int kReplayPaces[] = {25, 50, 100, 200, 400, 800, 1600};
inline constexpr int kFirstReplayPace = 2;

// The machine's services for a window played through out of sight: no sound, no music, no picture, no
// change of the display; the pointer is that window's own.
struct QuietPlatform : shell::Platform {
  explicit QuietPlatform(shell::Platform& real) : real(real) {}
  shell::Platform& real;
  const shell::Ui* ui = nullptr;  // the window played through
  void PlayEffect(const std::string&) override {}
  void MusicCommand(const std::string&) override {}
  bool QueryPointer(int& x, int& y) override;
  void DoEvents() override {}
  bool Screenshot(const std::string&, std::string&) override { return false; }
  void SetVolumes(int, int) override {}
  void SetDisplay(bool, int) override {}
  int LargestScale() override { return real.LargestScale(); }
  void SetReplayPace(int) override {}
};

// A mission's proven winning run being watched: the world it plays in. Its data folder is a temporary
// one of its own, removed with the watch or as soon as the player takes over; the game is then the
// player's, in the player's data folder, with the player's options and progress.
struct Watch {
  Watch(int mode, shell::Platform& real) : mode(mode), quiet(real) {}
  ~Watch();
  Watch(const Watch&) = delete;
  Watch& operator=(const Watch&) = delete;
  int mode;
  core::Session session;
  core::Random random;
  std::filesystem::path folder;
  QuietPlatform quiet;
  bool takenOver = false;
};

// What plays and how: the script, its pace, and the line that shows it in the open window.
struct Replaying {
  shell::Replay script;
  bool solution = false;  // a proven winning run (else a script or a recording given to --replay)
  std::string name;       // the file's name, for the line
  int pace = kFirstReplayPace;
  bool paused = false;
  shell::Widget* line = nullptr;  // in the open window: the panel, its two lines and the button
  shell::Widget* said = nullptr;
  shell::Widget* howTo = nullptr;
  shell::Widget* takeOver = nullptr;
};

// Reads and checks a script for a replay; false with the reason when it cannot be played.
bool ReadReplayScript(const std::filesystem::path& path, std::vector<shell::ScriptCommand>& commands,
                      std::string& error);

// Hands the open window the replay (when one plays): its input goes to the replay, the replay's steps
// into its clock, and the line onto it (`withLine`: false for a window played through out of sight).
void InstallReplay(Program& program, bool withLine = true);

// The replay stops and the player plays on from here (the TAKE OVER button and key, and the end of a
// script); a solution's world becomes the player's.
void TakeOver(Program& program);

// The session, random source and data folder the open window plays with: the watch's while a solution
// is watched, the player's otherwise.
core::Session& SessionInPlay(Program& program);
core::Random& RandomInPlay(Program& program);
std::string DataFolderInPlay(const Program& program);

// A game window has closed: a watched solution ends with it, and a game the player took over hands its
// session back to the program.
void GameClosed(Program& program);

}  // namespace window
