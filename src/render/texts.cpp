#include "render/texts.h"

#include <array>

#include "core/catalogue.h"
#include "core/number_format.h"

namespace render {

namespace {

// Each text by its id, in the order of the ids.
struct TextEntry {
  TextId id;
  std::string_view words;
};
constexpr std::array kTexts{
    TextEntry{TextId::on, "On"},
    TextEntry{TextId::off, "Off"},
    TextEntry{TextId::fast, "Fast"},
    TextEntry{TextId::normal, "Normal"},
    TextEntry{TextId::slow, "Slow"},
    TextEntry{TextId::gameSpeedNotice, "Game speed: {1}"},
    TextEntry{TextId::paused, "PAUSED"},
    TextEntry{TextId::screenshotSaved, "Screenshot saved"},
    TextEntry{TextId::screenshotFailed, "Screenshot failed"},
    TextEntry{TextId::buildMode, "BUILD MODE"},
    TextEntry{TextId::buildModeSelected, "BUILD MODE SELECTED"},
    TextEntry{TextId::infoMode, "INFO MODE"},
    TextEntry{TextId::infoModeSelected, "INFO MODE SELECTED"},
    TextEntry{TextId::effectAreaBlank, "Effect area:  "},
    TextEntry{TextId::populationLabel, "Population:"},
    TextEntry{TextId::goldLabel, "Gold:"},
    TextEntry{TextId::foodLabel, "Food:"},
    TextEntry{TextId::dateLabel, "Date: "},
    TextEntry{TextId::normalView, "Normal view"},
    TextEntry{TextId::marketAccess, "Market access"},
    TextEntry{TextId::schoolAccess, "School access"},
    TextEntry{TextId::tavernAccess, "Tavern access"},
    TextEntry{TextId::churchAccess, "Church access"},
    TextEntry{TextId::doctorAccess, "Doctor access"},
    TextEntry{TextId::optionsTitle, "Options"},
    TextEntry{TextId::keysLine, "Keys: {1} in a game lists them; varnholt.ini sets them"},
    TextEntry{TextId::optionsNotSaved, "The options cannot be saved: {1}. They hold until the game ends."},
    TextEntry{TextId::percent, "{1} %"},
    TextEntry{TextId::errorLoadingTitle, "Error loading saved game"},
    TextEntry{TextId::couldNotContinue, "Could not continue the city from {1}: {2}"},
    TextEntry{TextId::selectGameToLoad, "Please select a game for loading"},
    TextEntry{TextId::couldNotLoad, "Could not load {1}: {2}"},
    TextEntry{TextId::gameLoaded, "Game loaded"},
    TextEntry{TextId::saveErrorTitle, "Save Error"},
    TextEntry{TextId::chooseOrEnterName, "Choose from the list or enter a new one!"},
    TextEntry{TextId::couldNotSave, "Could not save {1}: {2}"},
    TextEntry{TextId::gameSaved, "Game saved"},
    TextEntry{TextId::endOfDemonstration, "End of demonstration"},
    TextEntry{TextId::nameEmpty, "Enter a name for the game!"},
    TextEntry{TextId::nameOnlySpaces, "The name cannot be only spaces!"},
    TextEntry{TextId::nameSeparators, "The name cannot contain / or \\!"},
    TextEntry{TextId::nameDots, "The name cannot contain \"..\"!"},
    TextEntry{TextId::nameControl, "The name cannot contain control characters!"},
    TextEntry{TextId::nameTooLong, "The name is too long: at most {1} letters!"},
    TextEntry{TextId::nameTooLongBytes, "The name is too long for a file: use fewer letters!"},
    TextEntry{TextId::fullScreen, "Full screen"},
    TextEntry{TextId::window, "Window"},
    TextEntry{TextId::size800, "800 x 600"},
    TextEntry{TextId::size1600, "1600 x 1200"},
    TextEntry{TextId::size2400, "2400 x 1800"},
    TextEntry{TextId::size3200, "3200 x 2400"},
    TextEntry{TextId::largestThatFits, "Largest that fits"},
    TextEntry{TextId::optionsPanelTitle, "OPTIONS"},
    TextEntry{TextId::displayRow, " Display"},
    TextEntry{TextId::windowSizeRow, " Window size"},
    TextEntry{TextId::musicVolumeRow, " Music volume"},
    TextEntry{TextId::effectsVolumeRow, " Effects volume"},
    TextEntry{TextId::edgeScrollingRow, " Edge scrolling"},
    TextEntry{TextId::pauseWhenAwayRow, " Pause when away"},
    TextEntry{TextId::autosaveRow, " Autosave"},
    TextEntry{TextId::keysLineDefault, "Keys: F1 in a game lists them; varnholt.ini sets them"},
    TextEntry{TextId::close, "X"},
    TextEntry{TextId::musicRow, " Music"},
    TextEntry{TextId::autoPlay, "Auto play"},
    TextEntry{TextId::track1, "Track 1"},
    TextEntry{TextId::track2, "Track 2"},
    TextEntry{TextId::track3, "Track 3"},
    TextEntry{TextId::track4, "Track 4"},
    TextEntry{TextId::track5, "Track 5"},
    TextEntry{TextId::soundEffectsRow, " Sound effects"},
    TextEntry{TextId::gameSpeedRow, " Game speed"},
    TextEntry{TextId::farmAnimationRow, " Farm animation"},
    TextEntry{TextId::spritesRow, " Sprites"},
    TextEntry{TextId::enterNewName, "Enter a new game name:"},
    TextEntry{TextId::savExtension, ".SAV"},
    TextEntry{TextId::orSelectOld, "Or select an old one:"},
    TextEntry{TextId::save, "Save"},
    TextEntry{TextId::cancel, "Cancel"},
    TextEntry{TextId::selectFromList, "Select a game from the list"},
    TextEntry{TextId::load, " Load "},
    TextEntry{TextId::thePopulationOfYourSettlement, "The population of your settlement"},
    TextEntry{TextId::theAmountOfGoldIn, "The amount of gold in the treasury"},
    TextEntry{TextId::theAmountOfFoodStored, "The amount of food stored"},
    TextEntry{TextId::date, "Date:"},
    TextEntry{TextId::info, "INFO"},
    TextEntry{TextId::build, "BUILD"},
    TextEntry{TextId::currentRoadPadded, "Current:Road    "},
    TextEntry{TextId::priceOfRoad, "Price:5"},
    TextEntry{TextId::road, "Road"},
    TextEntry{TextId::residence, "Residence"},
    TextEntry{TextId::farm, "Farm"},
    TextEntry{TextId::market, "Market"},
    TextEntry{TextId::church, "Church"},
    TextEntry{TextId::school, "School"},
    TextEntry{TextId::doctor, "Doctor"},
    TextEntry{TextId::tavern, "Tavern"},
    TextEntry{TextId::demolish, "Demolish"},
    TextEntry{TextId::theMakerOfThisGame, "The maker of this game"},
    TextEntry{TextId::viewMode, "VIEW MODE"},
    TextEntry{TextId::viewLetterNormal, "N"},
    TextEntry{TextId::viewLetterMarket, "M"},
    TextEntry{TextId::viewLetterSchool, "S"},
    TextEntry{TextId::viewLetterTavern, "T"},
    TextEntry{TextId::viewLetterChurch, "C"},
    TextEntry{TextId::viewLetterDoctor, "D"},
    TextEntry{TextId::statusEntry, "STATUS"},
    TextEntry{TextId::preferences, "PREFERENCES"},
    TextEntry{TextId::gameMenu, "GAME MENU"},
    TextEntry{TextId::goals, "GOALS"},
    TextEntry{TextId::effectArea, "Effect area:"},
    TextEntry{TextId::maxHousing, "Max. housing:"},
    TextEntry{TextId::maintenance, "Maintenance:"},
    TextEntry{TextId::marketAccessLine, "Market access:"},
    TextEntry{TextId::churchAccessLine, "Church access:"},
    TextEntry{TextId::schoolAccessLine, "School access:"},
    TextEntry{TextId::doctorAccessLine, "Doctor access:"},
    TextEntry{TextId::tavernAccessLine, "Tavern access:"},
    TextEntry{TextId::total, "Total:"},
    TextEntry{TextId::saveGame, "SAVE GAME"},
    TextEntry{TextId::loadGame, "LOAD GAME"},
    TextEntry{TextId::quitGame, "QUIT GAME"},
    TextEntry{TextId::statusReport, "STATUS REPORT"},
    TextEntry{TextId::ok, "OK"},
    TextEntry{TextId::missionCompleted, "MISSION COMPLETED"},
    TextEntry{TextId::loadingGame, "Loading game.."},
    TextEntry{TextId::legend, "LEGEND:"},
    TextEntry{TextId::blueResidencesWhichHaveAccess,
              "Blue:Residences which have access to the selected building   "},
    TextEntry{TextId::redResidencesWhichDoNot,
              "Red:Residences which do not have access to the selected building   "},
    TextEntry{TextId::greyNonResidentialBuildings, "Grey:Non residential buildings"},
    TextEntry{TextId::clickHereToEnd, "CLICK HERE TO END"},
    TextEntry{TextId::theDemonstration, "THE DEMONSTRATION"},
    TextEntry{TextId::gameTitle, "VARNHOLT"},
    TextEntry{TextId::mainMenuTitle, "VARNHOLT v1.09"},
    TextEntry{TextId::newGame, "NEW GAME"},
    TextEntry{TextId::demoGame, "DEMO GAME"},
    TextEntry{TextId::credits, "CREDITS"},
    TextEntry{TextId::exitGame, "EXIT GAME"},
    TextEntry{TextId::campaign, "CAMPAIGN"},
    TextEntry{TextId::puzzlePlay, "PUZZLE PLAY"},
    TextEntry{TextId::openPlay, "OPEN PLAY"},
    TextEntry{TextId::backToMain, "BACK TO MAIN"},
    TextEntry{TextId::campaignMissions, "CAMPAIGN MISSIONS"},
    TextEntry{TextId::missionDetails, "MISSION DETAILS:"},
    TextEntry{TextId::detailDifficulty, "Difficulty: "},
    TextEntry{TextId::detailMapSize, "Map size: "},
    TextEntry{TextId::detailFertility, "Land fertiliy: "},
    TextEntry{TextId::detailStatus, "Status: "},
    TextEntry{TextId::play, "Play"},
    TextEntry{TextId::puzzlePlayMissions, "PUZZLE PLAY MISSIONS"},
    TextEntry{TextId::theMissionsAreRankedAccording,
              "(The missions are ranked according to their difficulty)"},
    TextEntry{TextId::itIsStronglyRecommendedThat,
              " It is strongly recommended that you complete the campaign before starting puzzle missions"},
    TextEntry{TextId::mapSizeChoice, "MAP SIZE"},
    TextEntry{TextId::small, "Small "},
    TextEntry{TextId::medium, "Medium"},
    TextEntry{TextId::large, "Large "},
    TextEntry{TextId::fertility, "FERTILITY"},
    TextEntry{TextId::good, "Good"},
    TextEntry{TextId::bad, "Bad"},
    TextEntry{TextId::money, "MONEY"},
    TextEntry{TextId::low, "Low"},
    TextEntry{TextId::high, "High"},
    TextEntry{TextId::overallDifficultyFull, "Overall difficulty:100%"},
    TextEntry{TextId::playSpaced, "Play "},
    TextEntry{TextId::cancelSpaced, "Cancel "},
    TextEntry{TextId::varnholtCredits, "VARNHOLT CREDITS"},
    TextEntry{TextId::gameName, "Varnholt"},
    TextEntry{TextId::aCityBuilderForThe, "a city builder for the Linux desktop"},
    TextEntry{TextId::designCodePicturesAndMusic, "design, code, pictures and music:"},
    TextEntry{TextId::theVarnholtTeam, "the Varnholt team"},
    TextEntry{TextId::contactAndHomepage, "contact and homepage:"},
    TextEntry{TextId::theVarnholtProjectPages, "the Varnholt project pages"},
    TextEntry{TextId::okButton, "Ok"},
    TextEntry{TextId::pleaseWaitWhileLoading, "Please wait while loading..."},
    TextEntry{TextId::completeThePreviousMissionsFirst, "Complete the previous missions first"},
    TextEntry{TextId::population, " Population:"},
    TextEntry{TextId::netImmigration, " Net immigration:"},
    TextEntry{TextId::taxesCollected, " Taxes collected"},
    TextEntry{TextId::maintenanceCost, " Maintenance cost  "},
    TextEntry{TextId::constructionCost, " Construction cost"},
    TextEntry{TextId::netIncome, " Net income"},
    TextEntry{TextId::foodProduction, " Food production:"},
    TextEntry{TextId::foodConsumption, " Food consumption:"},
    TextEntry{TextId::storedFood, " Stored food:"},
    TextEntry{TextId::marketRating, " Market rating:"},
    TextEntry{TextId::educationRating, " Education rating:"},
    TextEntry{TextId::religionRating, " Religion rating:"},
    TextEntry{TextId::healthRating, " Health rating:"},
    TextEntry{TextId::recreationRating, " Recreation rating:"},
    TextEntry{TextId::taxRate, " Tax rate (%)"},
    TextEntry{TextId::statusCompleted, "Status: COMPLETED"},
    TextEntry{TextId::statusNotCompleted, "Status: NOT COMPLETED"},
    TextEntry{TextId::missionNumber, "MISSION {1}"},
    TextEntry{TextId::inTheCampaignModeYou,
              " In the campaign mode you are offered ten missions with increasing difficulty"},
    TextEntry{
        TextId::inTheOpenPlayMode,
        "In the open play mode, there are no specific goals to be met,you can build your city as you like"},
    TextEntry{TextId::thisIsAFunnyBut,
              "This is a funny but difficult mode,consists of ten challenging missions"},
    TextEntry{TextId::backToMainMenu, "Back to main menu"},
    TextEntry{TextId::progressFileUnreadable,
              "The progress file cannot be read: {1}. The campaign and the puzzles start afresh until the "
              "next win."},
    TextEntry{TextId::progressFileTitle, "Progress file"},
    TextEntry{TextId::puzzleMissionNumber,
              " Puzzle mission {1} : {2}. The goal is checked every second, so the mission ends as soon as "
              "it is decided."},
    TextEntry{TextId::overallDifficulty, "Overall difficulty:{1}%"},
    TextEntry{TextId::keysAndMouse, "KEYS AND MOUSE"},
    TextEntry{TextId::information, "Information"},
    TextEntry{TextId::closeTopPanelOrOpenMenu, "Close the top panel / open game menu"},
    TextEntry{TextId::showOrHideKeys, "Show or hide these keys"},
    TextEntry{TextId::saveAScreenshot, "Save a screenshot"},
    TextEntry{TextId::pauseAction, "Pause"},
    TextEntry{TextId::fasterGame, "Faster game"},
    TextEntry{TextId::slowerGame, "Slower game"},
    TextEntry{TextId::optionsAction, "Options"},
    TextEntry{TextId::altEnter, "Alt+Enter"},
    TextEntry{TextId::fullScreenOrWindow, "Full screen / window"},
    TextEntry{TextId::mouseWheel, "Mouse wheel"},
    TextEntry{TextId::scrollUpAndDown, "Scroll up and down"},
    TextEntry{TextId::shiftWheel, "Shift+wheel"},
    TextEntry{TextId::scrollLeftAndRight, "Scroll left and right"},
    TextEntry{TextId::middleButtonDrag, "Middle button drag"},
    TextEntry{TextId::moveTheMap, "Move the map"},
    TextEntry{TextId::arrowKeys, "Arrow keys"},
    TextEntry{TextId::scrollWhileHeld, "Scroll the map while held"},
    TextEntry{TextId::scrollFourWays, "Scroll left, right, up, down"},
    TextEntry{TextId::msgSwitchToNormalView, "Switch to normal view first"},
    TextEntry{TextId::msgNotEnoughMoney, "You don't have enough money"},
    TextEntry{TextId::msgAreaNotEmpty, "Area is not empty"},
    TextEntry{TextId::msgMustBeNearRoad, "Must be close to a road!"},
    TextEntry{TextId::msgAreaAlreadyClear, "Area is already clear"},
    TextEntry{TextId::msgRoadAccessLost, "Some buildings lost their road access"},
    TextEntry{TextId::msgKingSentFood, "The king has sent you 100 units of food"},
    TextEntry{TextId::msgKingSentFoodAndGold, "The king has sent you foods and golds"},
    TextEntry{TextId::msgFoodSupplyLow, "Your food supply is low"},
    TextEntry{TextId::msgFamineStarted, "Famine started,people leave your city!"},
    TextEntry{TextId::msgEarthquake, "EARTHQUAKE!!!"},
    TextEntry{TextId::msgEarthquakeCasualties,
              "Disaster!A terrible earthquake hit your settlement,many buildings are collapsed and {1} "
              "people died."},
    TextEntry{TextId::msgTheft, "Theft! {1} golds are stolen from your treasury."},
    TextEntry{TextId::msgAutosaveFailed, "Autosave failed: {1}"},
    TextEntry{
        TextId::msgChurchUnlocked,
        " Congratulations, your settlement  has more than 100 inhabitants,    you can now build church."},
    TextEntry{
        TextId::msgSchoolUnlocked,
        " Congratulations, your settlement  has more than 250 inhabitants,    you can now build school."},
    TextEntry{
        TextId::msgDoctorUnlocked,
        " Congratulations, your settlement  has more than 500 inhabitants,    you can now build doctor."},
    TextEntry{
        TextId::msgTavernUnlocked,
        " Congratulations, your settlement  has more than 1000 inhabitants,    you can now build tavern."},
    TextEntry{TextId::missionFailed, "MISSION FAILED"},
    TextEntry{TextId::puzzleGoal1, "Goal: 60 people"},
    TextEntry{TextId::puzzleGoal2, "Goal: Place 22 residences on the map"},
    TextEntry{TextId::puzzleGoal3, "Goal: 1600 golds in one year"},
    TextEntry{TextId::puzzleGoal4, "Goal: 200 people"},
    TextEntry{TextId::puzzleGoal5, "Goal: Place 23 residences on the map"},
    TextEntry{TextId::puzzleGoal6, "Goal: 1050 golds in one year"},
    TextEntry{TextId::puzzleGoal7, "Goal: 450 people"},
    TextEntry{TextId::puzzleGoal8, "Goal: 900 people"},
    TextEntry{TextId::puzzleGoal9, "Goal: Place 24 residences on the map"},
    TextEntry{TextId::puzzleGoal10, "Goal: 2000 golds in one year"},
    TextEntry{TextId::puzzleLabel1, "Mission 1"},
    TextEntry{TextId::puzzleLabel2, "Mission 2"},
    TextEntry{TextId::puzzleLabel3, "Mission 3"},
    TextEntry{TextId::puzzleLabel4, "Mission 4"},
    TextEntry{TextId::puzzleLabel5, "Mission 5"},
    TextEntry{TextId::puzzleLabel6, "Mission 6"},
    TextEntry{TextId::puzzleLabel7, "Mission 7"},
    TextEntry{TextId::puzzleLabel8, "Mission 8"},
    TextEntry{TextId::puzzleLabel9, "Mission 9"},
    TextEntry{TextId::puzzleLabel10, " Mission 10"},
    TextEntry{TextId::emptyLandName, "EMPTY LAND"},
    TextEntry{TextId::tentName, "TENT"},
    TextEntry{TextId::houseName, "HOUSE"},
    TextEntry{TextId::apartmentName, "APARTMENT"},
    TextEntry{TextId::marketName, "MARKET"},
    TextEntry{TextId::schoolName, "SCHOOL"},
    TextEntry{TextId::tavernName, "TAVERN"},
    TextEntry{TextId::churchName, "CHURCH"},
    TextEntry{TextId::doctorName, "DOCTOR"},
    TextEntry{TextId::roadName, "ROAD"},
    TextEntry{TextId::farmName, "FARM"},
    TextEntry{TextId::yes, "Yes"},
    TextEntry{TextId::no, "No"},
    TextEntry{TextId::veryBad, "Very bad"},
    TextEntry{TextId::neutral, "Neutral"},
    TextEntry{TextId::veryGood, "Very good"},
    TextEntry{TextId::perfect, "Perfect"},
    TextEntry{TextId::currentLabel, "Current:"},
    TextEntry{TextId::priceLabel, "Price:"},
    TextEntry{TextId::houseTool, "House"},
    TextEntry{TextId::progressCurrent, "{1} (current:{2})"},
    TextEntry{TextId::windowTooLarge, "a window of {1}; the largest that fits this screen, {2}, is used."},
    TextEntry{TextId::optionsAskFor, "The options file asks for {1}"},
};

constexpr bool InIdOrder() {
  for (std::size_t i = 0; i < kTexts.size(); ++i)
    if (static_cast<std::size_t>(kTexts[i].id) != i) return false;
  return kTexts.size() == static_cast<std::size_t>(TextId::count);
}
static_assert(InIdOrder(), "kTexts lists every text once, in the order of TextId");

}  // namespace

std::string Text(TextId id) {
  return std::string(kTexts[static_cast<std::size_t>(id)].words);
}

std::string Format(TextId id, std::initializer_list<std::string_view> values) {
  const std::string words = Text(id);
  std::string out;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const bool place = words[i] == '{' && i + 2 < words.size() && words[i + 1] >= '1' &&
                       words[i + 1] <= '9' && words[i + 2] == '}';
    if (!place) {
      out += words[i];
      continue;
    }
    const auto k = static_cast<std::size_t>(words[i + 1] - '1');
    if (k < values.size()) out += values.begin()[k];
    i += 2;
  }
  return out;
}

std::string MessageText(context::Message message, double value, const std::string& detail) {
  using M = context::Message;
  constexpr TextId kIds[] = {
      TextId::msgSwitchToNormalView,
      TextId::msgNotEnoughMoney,
      TextId::msgAreaNotEmpty,
      TextId::msgMustBeNearRoad,
      TextId::msgAreaAlreadyClear,
      TextId::msgRoadAccessLost,
      TextId::msgKingSentFood,
      TextId::msgKingSentFoodAndGold,
      TextId::msgFoodSupplyLow,
      TextId::msgFamineStarted,
      TextId::msgEarthquake,
      TextId::msgEarthquakeCasualties,
      TextId::msgTheft,
      TextId::msgAutosaveFailed,
      TextId::msgChurchUnlocked,
      TextId::msgSchoolUnlocked,
      TextId::msgDoctorUnlocked,
      TextId::msgTavernUnlocked,
  };
  static_assert(std::size(kIds) == static_cast<std::size_t>(M::tavernUnlocked) + 1,
                "a text for every message");
  const TextId id = kIds[static_cast<std::size_t>(message)];
  if (message == M::autosaveFailed) return Format(id, {detail});
  return Format(id, {core::FormatNumber(value)});
}

std::string ResultText(context::Result result) {
  switch (result) {
    case context::Result::completed:
      return Text(TextId::missionCompleted);
    case context::Result::failed:
      return Text(TextId::missionFailed);
    case context::Result::none:
      break;
  }
  return {};
}

std::string PuzzleGoalText(int puzzle) {
  return Text(static_cast<TextId>(static_cast<int>(TextId::puzzleGoal1) + puzzle - 1));
}

std::string PuzzleListLabel(int puzzle) {
  return Text(static_cast<TextId>(static_cast<int>(TextId::puzzleLabel1) + puzzle - 1));
}

std::string PuzzleProgressText(int puzzle, double current) {
  return Format(TextId::progressCurrent, {PuzzleGoalText(puzzle), core::FormatNumber(current)});
}

namespace {

std::string TileName(const context::TileDescription& tile) {
  if (tile.residenceLevel >= 0) {
    constexpr TextId kLevels[] = {TextId::tentName, TextId::houseName, TextId::apartmentName};
    return Text(kLevels[static_cast<std::size_t>(tile.residenceLevel)]);
  }
  const core::Kind kind = core::KindOf(tile.code);
  if (kind == core::Kind::residence) return {};  // a residence's picture that names no level
  constexpr TextId kKinds[] = {TextId::emptyLandName, TextId::tentName,   TextId::marketName,
                               TextId::schoolName,    TextId::tavernName, TextId::churchName,
                               TextId::doctorName,    TextId::roadName,   TextId::farmName};
  static_assert(std::size(kKinds) == core::kindCount, "a name for every kind");
  return Text(kKinds[static_cast<std::size_t>(kind)]);
}

}  // namespace

std::string MaintenanceLine(core::Kind kind) {
  return Text(TextId::maintenance) +
         (kind == core::Kind::empty ? "-" : std::to_string(core::Maintenance(kind)));
}

std::string EffectAreaLine(core::Kind kind) {
  const int r = core::EffectRadius(kind);
  const std::string n = std::to_string(r);
  return Text(TextId::effectArea) + (r == 0 ? "-" : n + "x" + n);
}

std::string ToolCurrentText(core::Tool tool) {
  if (tool == core::Tool::info) return {};
  constexpr TextId kTools[] = {TextId::houseTool, TextId::market, TextId::school,
                               TextId::tavern,    TextId::church, TextId::doctor,
                               TextId::demolish,  TextId::road,   TextId::farm};
  return Text(TextId::currentLabel) + Text(kTools[static_cast<std::size_t>(tool) - 1]);
}

std::string ToolPriceText(core::Tool tool) {
  if (tool == core::Tool::info) return {};
  const core::Kind kind = core::KindOfTool(tool);
  return Text(TextId::priceLabel) + (kind == core::Kind::empty ? "-" : std::to_string(core::Price(kind)));
}

TileLines TileDescriptionLines(const context::TileDescription& tile) {
  constexpr std::array<TextId, 6> kVerdicts{TextId::veryBad, TextId::bad,      TextId::neutral,
                                            TextId::good,    TextId::veryGood, TextId::perfect};
  constexpr std::array<TextId, 5> kTitles{TextId::marketAccessLine, TextId::schoolAccessLine,
                                          TextId::tavernAccessLine, TextId::churchAccessLine,
                                          TextId::doctorAccessLine};
  const core::Kind kind = core::KindOf(tile.code);
  TileLines lines;
  lines.name = TileName(tile);
  lines.maintenance = MaintenanceLine(kind);
  lines.effectArea = EffectAreaLine(kind);
  lines.housing = Text(TextId::maxHousing) + (tile.housing < 0 ? "-" : core::FormatNumber(tile.housing));
  for (std::size_t k = 0; k < kTitles.size(); ++k) {
    const context::Access a = tile.access[k];
    lines.access[k] = Text(kTitles[k]) + (a == context::Access::yes  ? Text(TextId::yes)
                                          : a == context::Access::no ? Text(TextId::no)
                                                                     : "-");
  }
  lines.verdict =
      Text(TextId::total) + (tile.areas < 0 ? "-" : Text(kVerdicts[static_cast<std::size_t>(tile.areas)]));
  return lines;
}

}  // namespace render
