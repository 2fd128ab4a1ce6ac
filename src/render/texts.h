#pragma once
// The words of the game: what the player reads of the rules' report (notices, information texts, the
// result, the puzzle goal bar, the information tool's lines) and the puzzles' labels, written exactly as
// the game has always shown them, spacing included. The rules say what happened by kind and numbers;
// these are the only place their words are chosen.
#include <array>
#include <string>
#include <string_view>

#include "context/report.h"

namespace render {

// The window's own texts, by what they say.
enum class TextId {
  on,    // a switch that is on
  off,   // ... off
  fast,  // the game speeds
  normal,
  slow,
  gameSpeedNotice,  // "Game speed: " before the speed, on the message bar
  paused,           // the message bar while the game is paused
  screenshotSaved,
  screenshotFailed,
  buildMode,          // the tool box's title in build mode
  buildModeSelected,  // the notice of choosing it
  infoMode,           // ... in info mode
  infoModeSelected,
  effectAreaBlank,  // the effect-area line before a tool is chosen
  populationLabel,  // the top bar's labels, before their figures
  goldLabel,
  foodLabel,
  dateLabel,
  normalView,  // the view captions: the normal view and the five access views
  marketAccess,
  schoolAccess,
  tavernAccess,
  churchAccess,
  doctorAccess,
  optionsTitle,  // the options panel's message boxes
  keysLine,      // "Keys: KEY in a game lists them; varnholt.ini sets them", around the key's name
  keysLineEnd,
  optionsNotSaved,  // "The options cannot be saved: REASON. They hold until the game ends."
  optionsNotSavedEnd,
  percent,            // after a volume
  errorLoadingTitle,  // the title of a load's message boxes
  couldNotContinue,   // before the continuation file and the reason
  selectGameToLoad,
  couldNotLoad,  // before the file and the reason
  gameLoaded,
  saveErrorTitle,  // the title of a save's message boxes
  chooseOrEnterName,
  couldNotSave,  // before the file and the reason
  gameSaved,
  endOfDemonstration,
  nameEmpty,  // the save name's problems
  nameOnlySpaces,
  nameSeparators,
  nameDots,
  nameControl,
  nameTooLong,  // before the most letters
  nameTooLongEnd,
  nameTooLongBytes,
  fullScreen,  // the display entries
  window,
  size800,  // the window sizes
  size1600,
  size2400,
  size3200,
  largestThatFits,
  optionsPanelTitle,  // the options panel
  displayRow,
  windowSizeRow,
  musicVolumeRow,
  effectsVolumeRow,
  edgeScrollingRow,
  pauseWhenAwayRow,
  autosaveRow,
  keysLineDefault,
  close,     // a panel's close button
  musicRow,  // the preferences panel
  autoPlay,
  track1,
  track2,
  track3,
  track4,
  track5,
  soundEffectsRow,
  gameSpeedRow,
  farmAnimationRow,
  spritesRow,
  enterNewName,  // the save and load dialogs
  savExtension,
  orSelectOld,
  save,
  cancel,
  selectFromList,
  load,
};

// The words of a window's own text.
std::string_view Text(TextId id);

// A notice or an information text: its words, with `value` and `detail` where it has them.
std::string MessageText(context::Message message, double value = 0, const std::string& detail = {});

// "MISSION COMPLETED", "MISSION FAILED"; empty for none.
std::string_view ResultText(context::Result result);

// Puzzle `puzzle` (1..10): the goal bar's caption ("Goal: 60 people"), its label in the puzzle list, and
// the goal bar with the current figure of a goal counted on the map.
std::string_view PuzzleGoalText(int puzzle);
std::string_view PuzzleListLabel(int puzzle);
std::string PuzzleProgressText(int puzzle, double current);

// The information tool's lines for what it found on a tile.
struct TileLines {
  std::string name, effectArea, maintenance, housing;
  std::array<std::string, 5> access{};  // market, school, tavern, church, doctor
  std::string verdict;
};
TileLines TileDescriptionLines(const context::TileDescription& tile);

}  // namespace render
