#pragma once
// The front end: the first window of the program and the one every game returns to. Its panels appear
// one at a time over the background: the main menu, the new-game menu, the campaign list and briefing,
// the puzzle list, the open-play options, the player's options, the credits and the loading notice. A choice
// of game sets the process-wide values and, half a second later, asks the window to close so that the game
// window opens.
#include <array>
#include <string>

#include "context/options_controls.h"
#include "core/session.h"
#include "shell/platform.h"
#include "shell/toolkit/timers.h"
#include "shell/toolkit/ui.h"
#include "shell/toolkit/widget.h"

namespace frontend {

inline constexpr int kWindowWidth = 800, kWindowHeight = 600;

// Open-play option groups and their three boxes each.
enum OptionGroup { kMapSizeGroup, kFertilityGroup, kMoneyGroup };
inline constexpr int kOptionGroups = 3, kOptionsPerGroup = 3;

// The named widgets and timers of the front end; they live in its Ui and TimerSet, whose storage never
// moves.
struct Controls {
  shell::Widget* background = nullptr;
  shell::Widget* title = nullptr;

  // Main menu; entries indexed by their hover number (1 NEW GAME, 2 LOAD GAME, 3 DEMO GAME, 4 OPTIONS,
  // 5 CREDITS, 6 EXIT GAME; 0 is none).
  shell::Widget* main = nullptr;
  std::array<shell::Widget*, 7> mainEntry{};

  // New-game menu; entries indexed by their hover number (1 CAMPAIGN, 2 OPEN PLAY, 3 BACK TO MAIN,
  // 4 PUZZLE PLAY), with the description box.
  shell::Widget* startnew = nullptr;
  std::array<shell::Widget*, 5> startEntry{};
  shell::Widget* Label4 = nullptr;

  // Campaign list: the list's background, the ten mission labels with their locks, the detail lines and the
  // notice shown when a locked mission is chosen.
  shell::Widget* campaignList = nullptr;
  shell::Widget* missionListBox = nullptr;
  std::array<shell::Widget*, 10> missionLabel{};
  std::array<shell::Widget*, 10> missionLock{};  // a padlock beside each mission not open yet
  shell::Widget* detailsBox = nullptr;
  shell::Widget* detailDifficulty = nullptr;
  shell::Widget* detailMapSize = nullptr;
  shell::Widget* detailFertility = nullptr;
  shell::Widget* detailStatus = nullptr;
  shell::Widget* campaignCancel = nullptr;
  shell::Widget* command7 = nullptr;

  // Briefing.
  shell::Widget* briefing = nullptr;
  shell::Widget* briefingTitle = nullptr;
  shell::Widget* briefingStory = nullptr;
  shell::Widget* briefingGoal = nullptr;
  shell::Widget* briefingCancel = nullptr;
  shell::Widget* briefingPlay = nullptr;
  shell::Widget* briefingSolution = nullptr;  // SHOW SOLUTION: the mission's proven winning run

  // Puzzle list with a mark beside each label.
  shell::Widget* puzzleList = nullptr;
  std::array<shell::Widget*, 10> puzzleLabel{};
  std::array<shell::Widget*, 10> puzzleMark{};
  shell::Widget* puzzleGoal = nullptr;  // the goal of the puzzle under the pointer
  shell::Widget* puzzleCancel = nullptr;

  // Open-play options: a box and its caption per option, both clickable.
  shell::Widget* openPlay = nullptr;
  std::array<std::array<shell::Widget*, kOptionsPerGroup>, kOptionGroups> optionBox{};
  std::array<std::array<shell::Widget*, kOptionsPerGroup>, kOptionGroups> optionText{};
  shell::Widget* difficultyLabel = nullptr;
  shell::Widget* openPlayPlay = nullptr;
  shell::Widget* openPlayCancel = nullptr;

  shell::Widget* Frame10 = nullptr;  // credits
  shell::Widget* creditsOk = nullptr;
  shell::Widget* lblloading = nullptr;

  // The summary after a mission's result, along the foot of the window.
  shell::Widget* summary = nullptr;
  shell::Widget* summaryTitle = nullptr;
  shell::Widget* summaryFigures = nullptr;
  shell::Widget* summaryRetry = nullptr;
  shell::Widget* summaryContinue = nullptr;
  shell::Widget* summaryMainMenu = nullptr;
  // Where QUIT GAME kept the game, in the same place.
  shell::Widget* quitNote = nullptr;

  shell::Timer* Timer1 = nullptr;  // hides the locked-mission notice, 1250 ms one-shot
  shell::Timer* Timer2 =
      nullptr;  // hand-over to a new map (puzzles, open play, demonstration), 500 ms one-shot
  shell::Timer* Timer3 = nullptr;  // hand-over to a campaign mission, 500 ms one-shot
  shell::Timer* Timer4 = nullptr;  // hand-over to loading a saved game, 500 ms one-shot
  shell::Timer* Timer5 = nullptr;  // pointer and hover, 30 ms
};

struct FrontEnd {
  core::Session& session;
  shell::Ui& ui;
  shell::TimerSet& timers;
  shell::Platform& platform;
  std::string dataFolder;  // where the progress file lives
  Controls controls{};
  context::OptionsPanel optionsPanel{};

  int selectedMission = 0;  // 0..9: the briefing of mission selectedMission + 1; 10: the finished campaign
  int mainHover = 0;        // the main-menu entry under the pointer (0 none)
  int startHover = 0;       // the new-game entry under the pointer (0 none)
  // Which open-play boxes are ticked, and the difficulty factor in force per group, in hundredths.
  std::array<std::array<bool, kOptionsPerGroup>, kOptionGroups> optionMarks{};
  std::array<int, kOptionGroups> optionFactors{};
  // The widget the pointer was on at the last hover tick: labels react when the pointer comes onto them.
  const shell::Widget* pointed = nullptr;
  // The outcome the summary bar tells of while it is shown.
  core::MissionOutcome summaryOutcome{};
  // Where the last hover tick found the pointer.
  int lastPointerX = -1, lastPointerY = -1;
};

// Builds the front end's widgets and timers into its (empty) Ui and TimerSet and runs the opening: the
// defaults of the open-play choices, the progress file, and the first panel. The handlers keep the
// FrontEnd's address, so it stays where it is for as long as its window lives.
void OpenFrontEnd(FrontEnd& frontEnd);

}  // namespace frontend
