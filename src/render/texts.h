#pragma once
// The words of the game: what the player reads of the rules' report (notices, information texts, the
// result, the puzzle goal bar, the information tool's lines) and the puzzles' labels, written exactly as
// the game has always shown them, spacing included. The rules say what happened by kind and numbers;
// these are the only place their words are chosen.
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "context/report.h"
#include "core/catalogue.h"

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
  optionsTitle,       // the options panel's message boxes
  keysLine,           // "Keys: KEY in a game lists them; varnholt.ini sets them"
  optionsNotSaved,    // "The options cannot be saved: REASON. They hold until the game ends."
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
  // the game window: the top bar, the tool box, the side panel, the information tool, the dialogs and bars
  thePopulationOfYourSettlement,
  theAmountOfGoldIn,
  theAmountOfFoodStored,
  date,
  info,
  build,
  currentRoadPadded,
  priceOfRoad,
  road,
  residence,
  farm,
  market,
  church,
  school,
  doctor,
  tavern,
  demolish,
  theMakerOfThisGame,
  viewMode,
  viewLetterNormal,
  viewLetterMarket,
  viewLetterSchool,
  viewLetterTavern,
  viewLetterChurch,
  viewLetterDoctor,
  statusEntry,
  preferences,
  gameMenu,
  goals,
  effectArea,
  maxHousing,
  maintenance,
  marketAccessLine,
  churchAccessLine,
  schoolAccessLine,
  doctorAccessLine,
  tavernAccessLine,
  total,
  saveGame,
  loadGame,
  quitGame,
  statusReport,
  ok,
  missionCompleted,
  loadingGame,
  legend,
  blueResidencesWhichHaveAccess,
  redResidencesWhichDoNot,
  greyNonResidentialBuildings,
  clickHereToEnd,
  theDemonstration,
  // the front end: its pages, the open-play choices and the credits
  gameTitle,
  mainMenuTitle,
  newGame,
  demoGame,
  credits,
  exitGame,
  campaign,
  puzzlePlay,
  openPlay,
  backToMain,
  campaignMissions,
  missionDetails,
  detailDifficulty,
  detailMapSize,
  detailFertility,
  detailStatus,
  play,
  puzzlePlayMissions,
  theMissionsAreRankedAccording,
  itIsStronglyRecommendedThat,
  mapSizeChoice,
  small,
  medium,
  large,
  fertility,
  good,
  bad,
  money,
  low,
  high,
  overallDifficultyFull,
  playSpaced,
  cancelSpaced,
  varnholtCredits,
  gameName,
  aCityBuilderForThe,
  designCodePicturesAndMusic,
  theVarnholtTeam,
  contactAndHomepage,
  theVarnholtProjectPages,
  okButton,
  pleaseWaitWhileLoading,
  completeThePreviousMissionsFirst,
  // the status report
  population,
  netImmigration,
  taxesCollected,
  maintenanceCost,
  constructionCost,
  netIncome,
  foodProduction,
  foodConsumption,
  storedFood,
  marketRating,
  educationRating,
  religionRating,
  healthRating,
  recreationRating,
  taxRate,
  // the campaign list
  statusCompleted,
  statusNotCompleted,
  missionNumber,
  // the front end's hover lines
  inTheCampaignModeYou,
  inTheOpenPlayMode,
  thisIsAFunnyBut,
  backToMainMenu,
  // the progress file's message
  progressFileUnreadable,
  progressFileTitle,
  // the goals box
  puzzleMissionNumber,
  // the open-play page
  overallDifficulty,
  // the list of keys
  keysAndMouse,
  information,
  closeTopPanelOrOpenMenu,
  showOrHideKeys,
  saveAScreenshot,
  pauseAction,
  fasterGame,
  slowerGame,
  optionsAction,
  altEnter,
  fullScreenOrWindow,
  mouseWheel,
  scrollUpAndDown,
  shiftWheel,
  scrollLeftAndRight,
  middleButtonDrag,
  moveTheMap,
  arrowKeys,
  scrollWhileHeld,
  scrollFourWays,
  // the rules' notices and information texts
  msgSwitchToNormalView,
  msgNotEnoughMoney,
  msgAreaNotEmpty,
  msgMustBeNearRoad,
  msgAreaAlreadyClear,
  msgRoadAccessLost,
  msgKingSentFood,
  msgKingSentFoodAndGold,
  msgFoodSupplyLow,
  msgFamineStarted,
  msgEarthquake,
  msgEarthquakeCasualties,
  msgTheft,
  msgAutosaveFailed,
  msgChurchUnlocked,
  msgSchoolUnlocked,
  msgDoctorUnlocked,
  msgTavernUnlocked,
  // a mission's result ("MISSION COMPLETED" is the window's caption above)
  missionFailed,
  // the puzzles: the goal bar's caption and the label in the puzzle list
  puzzleGoal1,
  puzzleGoal2,
  puzzleGoal3,
  puzzleGoal4,
  puzzleGoal5,
  puzzleGoal6,
  puzzleGoal7,
  puzzleGoal8,
  puzzleGoal9,
  puzzleGoal10,
  puzzleLabel1,
  puzzleLabel2,
  puzzleLabel3,
  puzzleLabel4,
  puzzleLabel5,
  puzzleLabel6,
  puzzleLabel7,
  puzzleLabel8,
  puzzleLabel9,
  puzzleLabel10,
  // the information tool: what stands on a tile, and the words of its lines
  emptyLandName,
  tentName,
  houseName,
  apartmentName,
  marketName,
  schoolName,
  tavernName,
  churchName,
  doctorName,
  roadName,
  farmName,
  yes,
  no,
  veryBad,
  neutral,
  veryGood,
  perfect,
  currentLabel,
  priceLabel,
  houseTool,
  progressCurrent,
  // the information tool: the first thing a home lacks for the next level, on the message bar
  growthNeedsMarket,
  growthNeedsChurch,
  growthNeedsSchool,
  growthNeedsDoctor,
  growthNeedsTavern,
  growthNeedsFood,
  growthNeedsLowerTaxes,
  // the window size the options file asked for and the screen refused
  windowTooLarge,
  optionsAskFor,
  // the options panel's language row
  languageRow,
  systemLanguage,
  // a replay's line, and showing a mission's solution
  theProvenSolution,
  replayPlays,
  replayHeld,
  takeOverSolution,
  takeOverRecording,
  takeOver,
  showSolution,
  solutionUnplayable,
  solutionStartsNoMission,
  // hints: the goal in figures, what the proven run builds, and its solution
  hint,
  hintAction,
  hintGrade,
  goalPopulation,
  goalFood,
  goalGold,
  goalReligion,
  goalLowestRating,
  goalHomesBelowApartments,
  goalHomes,
  monthsLeft,
  judgedThisMonth,
  hintRunBuilds,
  hintRunUnreadable,
  hintShowSolution,
  // the GOALS box's figures, and the summary after a mission's result
  goalsJudgedOn,
  summaryCampaign,
  summaryPuzzle,
  summaryJudged,
  retry,
  continueButton,
  mainMenuButton,
  centreOnTown,
  noSavedGames,
  quitKept,
  quitNotKept,
  residencesCount,
  marketsCount,
  schoolsCount,
  tavernsCount,
  churchesCount,
  doctorsCount,
  roadTilesCount,
  farmsCount,
  // the information tool on empty land: the map's fertility, named where the game names it, and a farm's
  // year of food there
  landFertilityNamed,
  landFertility,
  farmFoodPerYear,
  // the tip of a tool label the pointer rests on: price, size, maintenance, what it needs and what it does,
  // and at a locked tool's place the population that brings it
  toolTipPrice,
  toolTipSize,
  toolTipMaintenance,
  toolTipNeedsRoad,
  toolTipNeedsNoRoad,
  toolTipResidence,
  toolTipMarket,
  toolTipSchool,
  toolTipTavern,
  toolTipChurch,
  toolTipDoctor,
  toolTipServedByRoad,
  toolTipFarm,
  toolTipRoad,
  toolTipDemolish,
  toolTipCutOff,
  toolTipComes,
  pauseBehindMenusRow,  // the options panel's row of the pause behind menus and boxes, on two lines
  count,                // how many texts there are
};

// Marks the words of a text for the translators' template (po/varnholt.pot): xgettext takes what
// stands in Words(...) and Plural(...).
constexpr const char* Words(const char* words) {
  return words;
}

// The words of a text, in the player's language.
std::string Text(TextId id);

// The words of a text with its places {1}, {2} ... filled in by `values`, in that order.
std::string Format(TextId id, std::initializer_list<std::string_view> values);

// The same for a text with a number `n` in it, in the form the language gives that number ("1 letter",
// "5 letters").
std::string Count(TextId id, unsigned long n, std::initializer_list<std::string_view> values);

// Words of the campaign's texts (render/campaign_texts.h) in the player's language.
std::string Translated(std::string_view words);

// Every text of the catalogue as written (the English words), the campaign's among them.
std::vector<const char*> CatalogueWords();

// A language's name in that language ("Deutsch" for "de"); the code itself for a language it does not
// know.
std::string LanguageName(const std::string& code);

// A notice or an information text: its words, with `value` and `detail` where it has them.
std::string MessageText(context::Message message, double value = 0, const std::string& detail = {});

// "MISSION COMPLETED", "MISSION FAILED"; empty for none.
std::string ResultText(context::Result result);

// Puzzle `puzzle` (1..10): the goal bar's caption ("Goal: 60 people"), its label in the puzzle list, and
// the goal bar with the current figure of a goal counted on the map.
std::string PuzzleGoalText(int puzzle);
std::string PuzzleListLabel(int puzzle);
std::string PuzzleProgressText(int puzzle, double current);

// The information tool's lines for what it found on a tile, and below them what a home lacks for the next
// level (empty when it can grow, at the top level and for anything else), and for empty land its
// fertility and a farm's year of food there, on two lines (empty for anything else).
struct TileLines {
  std::string name, effectArea, maintenance, housing;
  std::array<std::string, 5> access{};  // market, school, tavern, church, doctor
  std::string verdict;
  std::string growth;
  std::string land;
};
TileLines TileDescriptionLines(const context::TileDescription& tile);

// The information tool's line of the land's fertility: named as the open-play choices and the campaign's
// briefings name 1.2, 1 and 0.8, with its figure ("Land fertility: Good (1.2)"); any other by its figure
// alone ("Land fertility: 1.5").
std::string FertilityLine(double fertility);

// The information tool's maintenance and effect-area lines of a kind ("Maintenance:50", "Effect area:5x5").
std::string MaintenanceLine(core::Kind kind);
std::string EffectAreaLine(core::Kind kind);

// The tool box's lines for a chosen tool ("Current:House", "Price:10"); empty for the information tool.
std::string ToolCurrentText(core::Tool tool);
std::string ToolPriceText(core::Tool tool);

}  // namespace render
