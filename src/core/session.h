#pragma once
// Values that live for the whole run of the program and carry the hand-over between the front end and the
// game window in both directions.
#include <array>
#include <cstdint>
#include <string>

#include "core/mission_outcome.h"
#include "core/number.h"
#include "core/options.h"

namespace core {

// Game modes with a rule of their own (campaign missions are 1..10, puzzles 20..29).
inline constexpr int kOpenPlayMode = 15;
inline constexpr int kDemonstrationMode = 16;
// The progress value, and the mode, of a campaign whose last mission has been won.
inline constexpr int kCampaignFinishedMode = 11;
inline constexpr int kFirstPuzzleMode = 20, kLastPuzzleMode = 29;

// A campaign mission's or a puzzle's mode: a mission with a goal (and a proven winning run).
constexpr bool IsMissionMode(int mode) {
  return (mode >= 1 && mode <= 10) || (mode >= kFirstPuzzleMode && mode <= kLastPuzzleMode);
}

struct Session {
  std::int32_t gameMode = kOpenPlayMode;
  std::int32_t currentYear = 0;
  std::int32_t campaignProgress = 1;
  std::array<std::uint8_t, 10> puzzleSolved{};  // index 0 is puzzle mission 1
  std::int16_t mapSize = 24;
  Number landFertility = 1;
  std::int32_t startingMoneyLevel = 2;
  std::int16_t difficultyPercent = 100;
  Number soundEffectsOn = 1;
  std::int16_t newMapPending = 0;
  std::int16_t loadPending = 0;
  std::int16_t campaignStartPending = 0;
  std::int16_t returnToCampaign = 0;
  std::int16_t returnToPuzzleList = 0;
  Number missionReplayed;
  // SHOW SOLUTION: the game mode whose proven winning run the next window plays (0: none).
  std::int32_t solutionPending = 0;
  // What QUIT GAME did to keep the game: the autosave file it wrote (its name), or why it could not; the
  // front end tells it once. Both empty: nothing to tell.
  struct QuitKeeping {
    std::string file, error;
  } quitKeeping;
  // How the last mission or puzzle ended, until the front end has told the player (mode 0: nothing to tell).
  MissionOutcome lastOutcome;
  // A damaged progress file is reported once per run, not at every return to the front end.
  bool progressDamageReported = false;

  // The player's options as they are kept in the options file of `optionsFolder` (empty: they are not
  // kept, as in a headless run without --config-dir), and the display in force: the options' own, or for
  // this run only the one the command line asks for. A choice the player makes replaces both.
  Options options;
  Display display;
  std::string optionsFolder;
  // What was wrong with the options file at start: told once, by the first window that opens.
  std::string optionsProblem;
  // A failed write of the options file is told once per run, not at every change.
  bool optionsWriteReported = false;
};

// What the front end does each time it opens: the defaults of the open-play choices.
void ResetFrontEndDefaults(Session& session);

}  // namespace core
