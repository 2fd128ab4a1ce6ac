/*
 * Turns text ids into display strings and composes the game's message, tool and tile lines from
 * them. The English words live in one table indexed by TextId, and a compile-time check keeps that
 * table in id order, which every lookup depends on. Text translates an entry as it stands. Format
 * also fills the {1}..{9} places, and Count first lets the number pick the singular or plural
 * words. CatalogueWords collects every literal, including the campaign texts, so a catalogue of
 * translatable words can come from the same source as the lookups. The remaining functions build
 * higher-level lines on top of Text and Format.
 */
#include "render/texts.h"

#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "core/catalogue.h"
#include "core/number_format.h"
#include "render/campaign_texts.h"
#include "shell/language.h"

namespace render {

namespace {

// Each text by its id, in the order of the ids. A text with a number in it has the words for one and for
// any other number; the English words are the same for both.
struct TextEntry {
  // Must equal the entry's index in kTexts; InIdOrder enforces this at compile time.
  TextId id;
  // The English words handed to the translation calls. For an entry built with Entry, this is the
  // form for one.
  const char* words;
  // Entries written as TextEntry{id, Words(...)} leave this null. Count then translates them
  // without regard to the number.
  const char* other = nullptr;  // the plural's words, for a text whose number chooses them
};

// Marks a text with a number for the template: the words for one and for any other number.
struct PluralWords {
  const char* one;
  const char* other;
};
// Lets a table entry spell out its two forms side by side before Entry unpacks them.
constexpr PluralWords Plural(const char* one, const char* other) {
  return {one, other};
}
// Entries made through this helper are the ones in this table with a non-null `other`. That is how
// Count tells which texts choose their words by number.
constexpr TextEntry Entry(TextId id, PluralWords words) {
  return {id, words.one, words.other};
}
// The array's length is fixed to TextId::count, so every new id needs an entry at its own
// position. Texts with places such as {1} are stored unfilled; only Format and Count fill them.
constexpr std::array<TextEntry, static_cast<std::size_t>(TextId::count)> kTexts{
    TextEntry{TextId::on, Words("On")},
    TextEntry{TextId::off, Words("Off")},
    TextEntry{TextId::fast, Words("Fast")},
    TextEntry{TextId::normal, Words("Normal")},
    TextEntry{TextId::slow, Words("Slow")},
    TextEntry{TextId::gameSpeedNotice, Words("Game speed: {1}")},
    TextEntry{TextId::paused, Words("PAUSED")},
    TextEntry{TextId::screenshotSaved, Words("Screenshot saved")},
    TextEntry{TextId::screenshotFailed, Words("Screenshot failed")},
    TextEntry{TextId::buildMode, Words("BUILD MODE")},
    TextEntry{TextId::buildModeSelected, Words("BUILD MODE SELECTED")},
    TextEntry{TextId::infoMode, Words("INFO MODE")},
    TextEntry{TextId::infoModeSelected, Words("INFO MODE SELECTED")},
    TextEntry{TextId::effectAreaBlank, Words("Effect area:  ")},
    TextEntry{TextId::populationLabel, Words("Population:")},
    TextEntry{TextId::goldLabel, Words("Gold:")},
    TextEntry{TextId::foodLabel, Words("Food:")},
    TextEntry{TextId::dateLabel, Words("Date: ")},
    TextEntry{TextId::normalView, Words("Normal view")},
    TextEntry{TextId::marketAccess, Words("Market access")},
    TextEntry{TextId::schoolAccess, Words("School access")},
    TextEntry{TextId::tavernAccess, Words("Tavern access")},
    TextEntry{TextId::churchAccess, Words("Church access")},
    TextEntry{TextId::doctorAccess, Words("Doctor access")},
    TextEntry{TextId::optionsTitle, Words("Options")},
    TextEntry{TextId::keysLine, Words("Keys: {1} in a game lists them; varnholt.ini sets them")},
    TextEntry{TextId::optionsNotSaved,
              Words("The options cannot be saved: {1}. They hold until the game ends.")},
    TextEntry{TextId::percent, Words("{1} %")},
    TextEntry{TextId::errorLoadingTitle, Words("Error loading saved game")},
    TextEntry{TextId::couldNotContinue, Words("Could not continue the city from {1}: {2}")},
    TextEntry{TextId::selectGameToLoad, Words("Please select a game for loading")},
    TextEntry{TextId::couldNotLoad, Words("Could not load {1}: {2}")},
    TextEntry{TextId::gameLoaded, Words("Game loaded")},
    TextEntry{TextId::saveErrorTitle, Words("Save Error")},
    TextEntry{TextId::chooseOrEnterName, Words("Choose from the list or enter a new one!")},
    TextEntry{TextId::couldNotSave, Words("Could not save {1}: {2}")},
    TextEntry{TextId::gameSaved, Words("Game saved")},
    TextEntry{TextId::endOfDemonstration, Words("End of demonstration")},
    TextEntry{TextId::nameEmpty, Words("Enter a name for the game!")},
    TextEntry{TextId::nameOnlySpaces, Words("The name cannot be only spaces!")},
    TextEntry{TextId::nameSeparators, Words("The name cannot contain / or \\!")},
    TextEntry{TextId::nameDots, Words("The name cannot contain \"..\"!")},
    TextEntry{TextId::nameControl, Words("The name cannot contain control characters!")},
    Entry(TextId::nameTooLong,
          Plural("The name is too long: at most {1} letters!", "The name is too long: at most {1} letters!")),
    TextEntry{TextId::nameTooLongBytes, Words("The name is too long for a file: use fewer letters!")},
    TextEntry{TextId::fullScreen, Words("Full screen")},
    TextEntry{TextId::window, Words("Window")},
    TextEntry{TextId::size800, Words("800 x 600")},
    TextEntry{TextId::size1600, Words("1600 x 1200")},
    TextEntry{TextId::size2400, Words("2400 x 1800")},
    TextEntry{TextId::size3200, Words("3200 x 2400")},
    TextEntry{TextId::largestThatFits, Words("Largest that fits")},
    TextEntry{TextId::optionsPanelTitle, Words("OPTIONS")},
    TextEntry{TextId::displayRow, Words(" Display")},
    TextEntry{TextId::windowSizeRow, Words(" Window size")},
    TextEntry{TextId::musicVolumeRow, Words(" Music volume")},
    TextEntry{TextId::effectsVolumeRow, Words(" Effects volume")},
    TextEntry{TextId::edgeScrollingRow, Words(" Edge scrolling")},
    TextEntry{TextId::pauseWhenAwayRow, Words(" Pause when away")},
    TextEntry{TextId::autosaveRow, Words(" Autosave")},
    TextEntry{TextId::keysLineDefault, Words("Keys: F1 in a game lists them; varnholt.ini sets them")},
    TextEntry{TextId::close, Words("X")},
    TextEntry{TextId::musicRow, Words(" Music")},
    TextEntry{TextId::autoPlay, Words("Auto play")},
    TextEntry{TextId::track1, Words("Track 1")},
    TextEntry{TextId::track2, Words("Track 2")},
    TextEntry{TextId::track3, Words("Track 3")},
    TextEntry{TextId::track4, Words("Track 4")},
    TextEntry{TextId::track5, Words("Track 5")},
    TextEntry{TextId::soundEffectsRow, Words(" Sound effects")},
    TextEntry{TextId::gameSpeedRow, Words(" Game speed")},
    TextEntry{TextId::farmAnimationRow, Words(" Farm animation")},
    TextEntry{TextId::spritesRow, Words(" Sprites")},
    TextEntry{TextId::enterNewName, Words("Enter a new game name:")},
    TextEntry{TextId::savExtension, Words(".SAV")},
    TextEntry{TextId::orSelectOld, Words("Or select an old one:")},
    TextEntry{TextId::save, Words("Save")},
    TextEntry{TextId::cancel, Words("Cancel")},
    TextEntry{TextId::selectFromList, Words("Select a game from the list")},
    TextEntry{TextId::load, Words(" Load ")},
    TextEntry{TextId::thePopulationOfYourSettlement, Words("The population of your settlement")},
    TextEntry{TextId::theAmountOfGoldIn, Words("The amount of gold in the treasury")},
    TextEntry{TextId::theAmountOfFoodStored, Words("The amount of food stored")},
    TextEntry{TextId::date, Words("Date:")},
    TextEntry{TextId::info, Words("INFO")},
    TextEntry{TextId::build, Words("BUILD")},
    TextEntry{TextId::currentRoadPadded, Words("Current:Road    ")},
    TextEntry{TextId::priceOfRoad, Words("Price:5")},
    TextEntry{TextId::road, Words("Road")},
    TextEntry{TextId::residence, Words("Residence")},
    TextEntry{TextId::farm, Words("Farm")},
    TextEntry{TextId::market, Words("Market")},
    TextEntry{TextId::church, Words("Church")},
    TextEntry{TextId::school, Words("School")},
    TextEntry{TextId::doctor, Words("Doctor")},
    TextEntry{TextId::tavern, Words("Tavern")},
    TextEntry{TextId::demolish, Words("Demolish")},
    TextEntry{TextId::theMakerOfThisGame, Words("The maker of this game")},
    TextEntry{TextId::viewMode, Words("VIEW MODE")},
    TextEntry{TextId::viewLetterNormal, Words("N")},
    TextEntry{TextId::viewLetterMarket, Words("M")},
    TextEntry{TextId::viewLetterSchool, Words("S")},
    TextEntry{TextId::viewLetterTavern, Words("T")},
    TextEntry{TextId::viewLetterChurch, Words("C")},
    TextEntry{TextId::viewLetterDoctor, Words("D")},
    TextEntry{TextId::statusEntry, Words("STATUS")},
    TextEntry{TextId::preferences, Words("PREFERENCES")},
    TextEntry{TextId::gameMenu, Words("GAME MENU")},
    TextEntry{TextId::goals, Words("GOALS")},
    TextEntry{TextId::effectArea, Words("Effect area:")},
    TextEntry{TextId::maxHousing, Words("Max. housing:")},
    TextEntry{TextId::maintenance, Words("Maintenance:")},
    TextEntry{TextId::marketAccessLine, Words("Market access:")},
    TextEntry{TextId::churchAccessLine, Words("Church access:")},
    TextEntry{TextId::schoolAccessLine, Words("School access:")},
    TextEntry{TextId::doctorAccessLine, Words("Doctor access:")},
    TextEntry{TextId::tavernAccessLine, Words("Tavern access:")},
    TextEntry{TextId::total, Words("Total:")},
    TextEntry{TextId::saveGame, Words("SAVE GAME")},
    TextEntry{TextId::loadGame, Words("LOAD GAME")},
    TextEntry{TextId::quitGame, Words("QUIT GAME")},
    TextEntry{TextId::statusReport, Words("STATUS REPORT")},
    TextEntry{TextId::ok, Words("OK")},
    TextEntry{TextId::missionCompleted, Words("MISSION COMPLETED")},
    TextEntry{TextId::loadingGame, Words("Loading game..")},
    TextEntry{TextId::legend, Words("LEGEND:")},
    TextEntry{TextId::blueResidencesWhichHaveAccess,
              Words("Blue:Residences which have access to the selected building   ")},
    TextEntry{TextId::redResidencesWhichDoNot,
              Words("Red:Residences which do not have access to the selected building   ")},
    TextEntry{TextId::greyNonResidentialBuildings, Words("Grey:Non residential buildings")},
    TextEntry{TextId::clickHereToEnd, Words("CLICK HERE TO END")},
    TextEntry{TextId::theDemonstration, Words("THE DEMONSTRATION")},
    TextEntry{TextId::gameTitle, Words("VARNHOLT")},
    TextEntry{TextId::mainMenuTitle, Words("VARNHOLT v1.09")},
    TextEntry{TextId::newGame, Words("NEW GAME")},
    TextEntry{TextId::demoGame, Words("DEMO GAME")},
    TextEntry{TextId::credits, Words("CREDITS")},
    TextEntry{TextId::exitGame, Words("EXIT GAME")},
    TextEntry{TextId::campaign, Words("CAMPAIGN")},
    TextEntry{TextId::puzzlePlay, Words("PUZZLE PLAY")},
    TextEntry{TextId::openPlay, Words("OPEN PLAY")},
    TextEntry{TextId::backToMain, Words("BACK TO MAIN")},
    TextEntry{TextId::campaignMissions, Words("CAMPAIGN MISSIONS")},
    TextEntry{TextId::missionDetails, Words("MISSION DETAILS:")},
    TextEntry{TextId::detailDifficulty, Words("Difficulty: ")},
    TextEntry{TextId::detailMapSize, Words("Map size: ")},
    TextEntry{TextId::detailFertility, Words("Land fertiliy: ")},
    TextEntry{TextId::detailStatus, Words("Status: ")},
    TextEntry{TextId::play, Words("Play")},
    TextEntry{TextId::puzzlePlayMissions, Words("PUZZLE PLAY MISSIONS")},
    TextEntry{TextId::theMissionsAreRankedAccording,
              Words("(The missions are ranked according to their difficulty)")},
    TextEntry{
        TextId::itIsStronglyRecommendedThat,
        Words(" It is strongly recommended that you complete the campaign before starting puzzle missions")},
    TextEntry{TextId::mapSizeChoice, Words("MAP SIZE")},
    TextEntry{TextId::small, Words("Small ")},
    TextEntry{TextId::medium, Words("Medium")},
    TextEntry{TextId::large, Words("Large ")},
    TextEntry{TextId::fertility, Words("FERTILITY")},
    TextEntry{TextId::good, Words("Good")},
    TextEntry{TextId::bad, Words("Bad")},
    TextEntry{TextId::money, Words("MONEY")},
    TextEntry{TextId::low, Words("Low")},
    TextEntry{TextId::high, Words("High")},
    TextEntry{TextId::overallDifficultyFull, Words("Overall difficulty:100%")},
    TextEntry{TextId::playSpaced, Words("Play ")},
    TextEntry{TextId::cancelSpaced, Words("Cancel ")},
    TextEntry{TextId::varnholtCredits, Words("VARNHOLT CREDITS")},
    TextEntry{TextId::gameName, Words("Varnholt")},
    TextEntry{TextId::aCityBuilderForThe, Words("a city builder for the Linux desktop")},
    TextEntry{TextId::designCodePicturesAndMusic, Words("design, code, pictures and music:")},
    TextEntry{TextId::theVarnholtTeam, Words("the Varnholt team")},
    TextEntry{TextId::contactAndHomepage, Words("contact and homepage:")},
    TextEntry{TextId::theVarnholtProjectPages, Words("the Varnholt project pages")},
    TextEntry{TextId::okButton, Words("Ok")},
    TextEntry{TextId::pleaseWaitWhileLoading, Words("Please wait while loading...")},
    TextEntry{TextId::completeThePreviousMissionsFirst, Words("Complete the previous missions first")},
    TextEntry{TextId::population, Words(" Population:")},
    TextEntry{TextId::netImmigration, Words(" Net immigration:")},
    TextEntry{TextId::taxesCollected, Words(" Taxes collected")},
    TextEntry{TextId::maintenanceCost, Words(" Maintenance cost  ")},
    TextEntry{TextId::constructionCost, Words(" Construction cost")},
    TextEntry{TextId::netIncome, Words(" Net income")},
    TextEntry{TextId::foodProduction, Words(" Food production:")},
    TextEntry{TextId::foodConsumption, Words(" Food consumption:")},
    TextEntry{TextId::storedFood, Words(" Stored food:")},
    TextEntry{TextId::marketRating, Words(" Market rating:")},
    TextEntry{TextId::educationRating, Words(" Education rating:")},
    TextEntry{TextId::religionRating, Words(" Religion rating:")},
    TextEntry{TextId::healthRating, Words(" Health rating:")},
    TextEntry{TextId::recreationRating, Words(" Recreation rating:")},
    TextEntry{TextId::taxRate, Words(" Tax rate (%)")},
    TextEntry{TextId::statusCompleted, Words("Status: COMPLETED")},
    TextEntry{TextId::statusNotCompleted, Words("Status: NOT COMPLETED")},
    TextEntry{TextId::missionNumber, Words("MISSION {1}")},
    TextEntry{TextId::inTheCampaignModeYou,
              Words(" In the campaign mode you are offered ten missions with increasing difficulty")},
    TextEntry{TextId::inTheOpenPlayMode, Words("In the open play mode, there are no specific goals to be "
                                               "met,you can build your city as you like")},
    TextEntry{TextId::thisIsAFunnyBut,
              Words("This is a funny but difficult mode,consists of ten challenging missions")},
    TextEntry{TextId::backToMainMenu, Words("Back to main menu")},
    TextEntry{
        TextId::progressFileUnreadable,
        Words("The progress file cannot be read: {1}. The campaign and the puzzles start afresh until the "
              "next win.")},
    TextEntry{TextId::progressFileTitle, Words("Progress file")},
    TextEntry{
        TextId::puzzleMissionNumber,
        Words(" Puzzle mission {1} : {2}. The goal is checked every second, so the mission ends as soon as "
              "it is decided.")},
    TextEntry{TextId::overallDifficulty, Words("Overall difficulty:{1}%")},
    TextEntry{TextId::keysAndMouse, Words("KEYS AND MOUSE")},
    TextEntry{TextId::information, Words("Information")},
    TextEntry{TextId::closeTopPanelOrOpenMenu, Words("Close the top panel / open game menu")},
    TextEntry{TextId::showOrHideKeys, Words("Show or hide these keys")},
    TextEntry{TextId::saveAScreenshot, Words("Save a screenshot")},
    TextEntry{TextId::pauseAction, Words("Pause")},
    TextEntry{TextId::fasterGame, Words("Faster game")},
    TextEntry{TextId::slowerGame, Words("Slower game")},
    TextEntry{TextId::optionsAction, Words("Options")},
    TextEntry{TextId::altEnter, Words("Alt+Enter")},
    TextEntry{TextId::fullScreenOrWindow, Words("Full screen / window")},
    TextEntry{TextId::mouseWheel, Words("Mouse wheel")},
    TextEntry{TextId::scrollUpAndDown, Words("Scroll up and down")},
    TextEntry{TextId::shiftWheel, Words("Shift+wheel")},
    TextEntry{TextId::scrollLeftAndRight, Words("Scroll left and right")},
    TextEntry{TextId::middleButtonDrag, Words("Middle button drag")},
    TextEntry{TextId::moveTheMap, Words("Move the map")},
    TextEntry{TextId::arrowKeys, Words("Arrow keys")},
    TextEntry{TextId::scrollWhileHeld, Words("Scroll the map while held")},
    TextEntry{TextId::scrollFourWays, Words("Scroll left, right, up, down")},
    TextEntry{TextId::msgSwitchToNormalView, Words("Switch to normal view first")},
    TextEntry{TextId::msgNotEnoughMoney, Words("You don't have enough money")},
    TextEntry{TextId::msgAreaNotEmpty, Words("Area is not empty")},
    TextEntry{TextId::msgMustBeNearRoad, Words("Must be close to a road!")},
    TextEntry{TextId::msgAreaAlreadyClear, Words("Area is already clear")},
    TextEntry{TextId::msgRoadAccessLost, Words("Some buildings lost their road access")},
    TextEntry{TextId::msgKingSentFood, Words("The king has sent you 100 units of food")},
    TextEntry{TextId::msgKingSentFoodAndGold, Words("The king has sent you foods and golds")},
    TextEntry{TextId::msgFoodSupplyLow, Words("Your food supply is low")},
    TextEntry{TextId::msgFamineStarted, Words("Famine started,people leave your city!")},
    TextEntry{TextId::msgEarthquake, Words("EARTHQUAKE!!!")},
    Entry(TextId::msgEarthquakeCasualties,
          Plural("Disaster!A terrible earthquake hit your settlement,many buildings are collapsed and {1} "
                 "people died.",
                 "Disaster!A terrible earthquake hit your settlement,many buildings are collapsed and {1} "
                 "people died.")),
    Entry(TextId::msgTheft, Plural("Theft! {1} golds are stolen from your treasury.",
                                   "Theft! {1} golds are stolen from your treasury.")),
    TextEntry{TextId::msgAutosaveFailed, Words("Autosave failed: {1}")},
    TextEntry{TextId::msgChurchUnlocked, Words(" Congratulations, your settlement  has more than 100 "
                                               "inhabitants,    you can now build church.")},
    TextEntry{TextId::msgSchoolUnlocked, Words(" Congratulations, your settlement  has more than 250 "
                                               "inhabitants,    you can now build school.")},
    TextEntry{TextId::msgDoctorUnlocked, Words(" Congratulations, your settlement  has more than 500 "
                                               "inhabitants,    you can now build doctor.")},
    TextEntry{TextId::msgTavernUnlocked, Words(" Congratulations, your settlement  has more than 1000 "
                                               "inhabitants,    you can now build tavern.")},
    TextEntry{TextId::missionFailed, Words("MISSION FAILED")},
    TextEntry{TextId::puzzleGoal1, Words("Goal: 60 people")},
    TextEntry{TextId::puzzleGoal2, Words("Goal: Place 22 residences on the map")},
    TextEntry{TextId::puzzleGoal3, Words("Goal: 1600 golds in one year")},
    TextEntry{TextId::puzzleGoal4, Words("Goal: 200 people")},
    TextEntry{TextId::puzzleGoal5, Words("Goal: Place 23 residences on the map")},
    TextEntry{TextId::puzzleGoal6, Words("Goal: 1050 golds in one year")},
    TextEntry{TextId::puzzleGoal7, Words("Goal: 450 people")},
    TextEntry{TextId::puzzleGoal8, Words("Goal: 900 people")},
    TextEntry{TextId::puzzleGoal9, Words("Goal: Place 24 residences on the map")},
    TextEntry{TextId::puzzleGoal10, Words("Goal: 2000 golds in one year")},
    TextEntry{TextId::puzzleLabel1, Words("Mission 1")},
    TextEntry{TextId::puzzleLabel2, Words("Mission 2")},
    TextEntry{TextId::puzzleLabel3, Words("Mission 3")},
    TextEntry{TextId::puzzleLabel4, Words("Mission 4")},
    TextEntry{TextId::puzzleLabel5, Words("Mission 5")},
    TextEntry{TextId::puzzleLabel6, Words("Mission 6")},
    TextEntry{TextId::puzzleLabel7, Words("Mission 7")},
    TextEntry{TextId::puzzleLabel8, Words("Mission 8")},
    TextEntry{TextId::puzzleLabel9, Words("Mission 9")},
    TextEntry{TextId::puzzleLabel10, Words(" Mission 10")},
    TextEntry{TextId::emptyLandName, Words("EMPTY LAND")},
    TextEntry{TextId::tentName, Words("TENT")},
    TextEntry{TextId::houseName, Words("HOUSE")},
    TextEntry{TextId::apartmentName, Words("APARTMENT")},
    TextEntry{TextId::marketName, Words("MARKET")},
    TextEntry{TextId::schoolName, Words("SCHOOL")},
    TextEntry{TextId::tavernName, Words("TAVERN")},
    TextEntry{TextId::churchName, Words("CHURCH")},
    TextEntry{TextId::doctorName, Words("DOCTOR")},
    TextEntry{TextId::roadName, Words("ROAD")},
    TextEntry{TextId::farmName, Words("FARM")},
    TextEntry{TextId::yes, Words("Yes")},
    TextEntry{TextId::no, Words("No")},
    TextEntry{TextId::veryBad, Words("Very bad")},
    TextEntry{TextId::neutral, Words("Neutral")},
    TextEntry{TextId::veryGood, Words("Very good")},
    TextEntry{TextId::perfect, Words("Perfect")},
    TextEntry{TextId::currentLabel, Words("Current:")},
    TextEntry{TextId::priceLabel, Words("Price:")},
    TextEntry{TextId::houseTool, Words("House")},
    TextEntry{TextId::progressCurrent, Words("{1} (current:{2})")},
    TextEntry{TextId::growthNeedsMarket, Words("Needs market access to grow")},
    TextEntry{TextId::growthNeedsChurch, Words("Needs church access to grow")},
    TextEntry{TextId::growthNeedsSchool, Words("Needs school access to grow")},
    TextEntry{TextId::growthNeedsDoctor, Words("Needs doctor access to grow")},
    TextEntry{TextId::growthNeedsTavern, Words("Needs tavern access to grow")},
    TextEntry{TextId::growthNeedsFood, Words("Needs food in store to grow")},
    TextEntry{TextId::growthNeedsLowerTaxes, Words("Needs lower taxes to grow")},
    TextEntry{TextId::windowTooLarge,
              Words("a window of {1}; the largest that fits this screen, {2}, is used.")},
    TextEntry{TextId::optionsAskFor, Words("The options file asks for {1}")},
    TextEntry{TextId::languageRow, Words(" Language")},
    TextEntry{TextId::systemLanguage, Words("System")},
    TextEntry{TextId::theProvenSolution, Words("The proven solution")},
    TextEntry{TextId::replayPlays, Words("{1} plays at {2} %. {3} / {4}: faster / slower, {5}: pause.")},
    TextEntry{TextId::replayHeld, Words("{1} is held. {2}: go on, {3} / {4}: faster / slower.")},
    TextEntry{TextId::takeOverSolution,
              Words("TAKE OVER or {1}: play on from here; the result counts as yours.")},
    TextEntry{TextId::takeOverRecording, Words("TAKE OVER or {1}: play on from here yourself.")},
    TextEntry{TextId::takeOver, Words("TAKE OVER")},
    TextEntry{TextId::showSolution, Words("SHOW SOLUTION")},
    TextEntry{TextId::solutionUnplayable, Words("The solution cannot be played: {1}")},
    TextEntry{TextId::solutionStartsNoMission, Words("it does not start its mission.")},
    TextEntry{TextId::hint, Words("HINT")},
    TextEntry{TextId::hintAction, Words("Hint for the mission")},
    TextEntry{TextId::hintGrade, Words("Hint {1} of 3")},
    TextEntry{TextId::goalPopulation, Words("Population {1} of {2}")},
    TextEntry{TextId::goalFood, Words("Food {1} of {2}")},
    TextEntry{TextId::goalGold, Words("Gold {1} of {2}")},
    TextEntry{TextId::goalReligion, Words("Religion rating {1} of {2}")},
    TextEntry{TextId::goalLowestRating, Words("Lowest rating {1} of {2}")},
    Entry(TextId::goalHomesBelowApartments,
          Plural("{1} home still below apartments", "{1} homes still below apartments")),
    TextEntry{TextId::goalHomes, Words("Tent homes {1} of {2}")},
    Entry(TextId::monthsLeft, Plural("{1} month left", "{1} months left")),
    TextEntry{TextId::judgedThisMonth, Words("judged at the end of this month")},
    TextEntry{TextId::hintRunBuilds, Words("The proven run builds {1}, and its tax rate is {2} at the end.")},
    TextEntry{TextId::hintRunUnreadable, Words("The proven run cannot be read: {1}")},
    TextEntry{TextId::hintShowSolution,
              Words("Still stuck? SHOW SOLUTION plays the proven run from the mission's start; T takes over "
                    "whenever you like.")},
    TextEntry{TextId::goalsJudgedOn, Words("judged {1} / {2}")},
    TextEntry{TextId::summaryCampaign, Words("Campaign mission {1}: {2}")},
    TextEntry{TextId::summaryPuzzle, Words("Puzzle {1}: {2}")},
    TextEntry{TextId::summaryJudged, Words("Judged {1} / {2}: {3}")},
    TextEntry{TextId::retry, Words("RETRY")},
    TextEntry{TextId::continueButton, Words("CONTINUE")},
    TextEntry{TextId::mainMenuButton, Words("MAIN MENU")},
    TextEntry{TextId::centreOnTown, Words("Centre the view on the town")},
    TextEntry{TextId::noSavedGames, Words("No saved games yet.")},
    TextEntry{TextId::quitKept, Words("Your game was kept as {1}: LOAD GAME brings it back.")},
    TextEntry{TextId::quitNotKept, Words("Your game could not be kept: {1}")},
    Entry(TextId::residencesCount, Plural("{1} residence", "{1} residences")),
    Entry(TextId::marketsCount, Plural("{1} market", "{1} markets")),
    Entry(TextId::schoolsCount, Plural("{1} school", "{1} schools")),
    Entry(TextId::tavernsCount, Plural("{1} tavern", "{1} taverns")),
    Entry(TextId::churchesCount, Plural("{1} church", "{1} churches")),
    Entry(TextId::doctorsCount, Plural("{1} doctor", "{1} doctors")),
    Entry(TextId::roadTilesCount, Plural("{1} road tile", "{1} road tiles")),
    Entry(TextId::farmsCount, Plural("{1} farm", "{1} farms")),
    TextEntry{TextId::landFertilityNamed, Words("Land fertility: {1} ({2})")},
    TextEntry{TextId::landFertility, Words("Land fertility: {1}")},
    TextEntry{TextId::farmFoodPerYear, Words("A farm yields {1} food a year")},
    TextEntry{TextId::toolTipPrice, Words("Price: {1} gold")},
    Entry(TextId::toolTipSize, Plural("Size: {1} x {2} tile", "Size: {1} x {2} tiles")),
    TextEntry{TextId::toolTipMaintenance, Words("Maintenance: {1} gold a month")},
    TextEntry{TextId::toolTipNeedsRoad, Words("Needs a road along one of its sides")},
    TextEntry{TextId::toolTipNeedsNoRoad, Words("Needs no road")},
    TextEntry{TextId::toolTipResidence, Words("Houses more people for each service it gets")},
    Entry(TextId::toolTipMarket, Plural("Serves the homes within {1} tile with food",
                                        "Serves the homes within {1} tiles with food")),
    Entry(TextId::toolTipSchool, Plural("Serves the homes within {1} tile with schooling",
                                        "Serves the homes within {1} tiles with schooling")),
    Entry(TextId::toolTipTavern, Plural("Serves the homes within {1} tile with drink and fun",
                                        "Serves the homes within {1} tiles with drink and fun")),
    Entry(TextId::toolTipChurch, Plural("Serves the homes within {1} tile with worship",
                                        "Serves the homes within {1} tiles with worship")),
    Entry(TextId::toolTipDoctor, Plural("Serves the homes within {1} tile with healing",
                                        "Serves the homes within {1} tiles with healing")),
    TextEntry{TextId::toolTipServedByRoad, Words("A home must touch a road that leads to it")},
    TextEntry{TextId::toolTipFarm, Words("Brings {1} food a year into the store")},
    TextEntry{TextId::toolTipRoad, Words("Carries the services to the homes beside it")},
    TextEntry{TextId::toolTipDemolish, Words("Clears a building or a road tile at no cost")},
    TextEntry{TextId::toolTipCutOff, Words("Buildings cut off from the roads are pulled down")},
    Entry(TextId::toolTipComes,
          Plural("Comes when the town has {1} inhabitant", "Comes when the town has {1} inhabitants")),
    TextEntry{TextId::pauseBehindMenusRow, Words(" Pause behind menus\n and boxes")},
};

// Fails at the first entry whose id differs from its index, for instance when two entries are
// swapped. If an entry is left out, the array's last element is value-initialised to id 0 at a
// non-zero index, so that omission fails the check as well.
constexpr bool InIdOrder() {
  for (std::size_t i = 0; i < kTexts.size(); ++i)
    if (static_cast<std::size_t>(kTexts[i].id) != i) return false;
  return kTexts.size() == static_cast<std::size_t>(TextId::count);
}
// Turns any misordering of the table into a compile error instead of a wrong text at run time.
static_assert(InIdOrder(), "kTexts lists every text once, in the order of TextId");

}  // namespace

// Looks the entry up directly by the id's value and translates its `words`. Places such as {1}
// come back unfilled. For a plural entry this always uses the form for one, so counted texts
// should go through Count instead.
std::string Text(TextId id) {
  return shell::Translate(kTexts[static_cast<std::size_t>(id)].words);
}

namespace {

// Words with their places {1}, {2} ... filled in by `values`.
std::string Fill(const std::string& words, std::initializer_list<std::string_view> values) {
  // Copies the words character by character, replacing each place with its value as it goes.
  std::string out;
  for (std::size_t i = 0; i < words.size(); ++i) {
    // A place is exactly a brace, one digit from 1 to 9, and a closing brace. "{0}", "{10}" and a
    // brace at the very end are copied unchanged. The `i + 2 < size` test keeps both look-ahead
    // reads inside the string.
    const bool place = words[i] == '{' && i + 2 < words.size() && words[i + 1] >= '1' &&
                       words[i + 1] <= '9' && words[i + 2] == '}';
    if (!place) {
      out += words[i];
      continue;
    }
    // Turns the digit into a zero-based index, so '1' selects the first value.
    const auto k = static_cast<std::size_t>(words[i + 1] - '1');
    // A place with no matching value is dropped. For example, "{3}" with two values adds nothing.
    // std::initializer_list has no subscript, so the element is reached through its begin pointer.
    if (k < values.size()) out += values.begin()[k];
    // Together with the loop's own increment, this skips all three characters of the place.
    i += 2;
  }
  return out;
}

}  // namespace

// Translates before filling, so a translation may move or reorder the places and the values still
// land in the right spots.
std::string Format(TextId id, std::initializer_list<std::string_view> values) {
  return Fill(Text(id), values);
}

// When `other` is null, `n` plays no part and plain translation is used. Otherwise
// shell::TranslatePlural picks the form for `n`. The number is not inserted by itself: callers
// pass its text among `values` for the {1} place.
std::string Count(TextId id, unsigned long n, std::initializer_list<std::string_view> values) {
  const TextEntry& entry = kTexts[static_cast<std::size_t>(id)];
  return Fill(entry.other == nullptr ? shell::Translate(entry.words)
                                     : shell::TranslatePlural(entry.words, entry.other, n),
              values);
}

// Copies into a std::string to get a null-terminated pointer, which a string_view does not
// promise.
std::string Translated(std::string_view words) {
  return shell::Translate(std::string(words).c_str());
}

// Lists the table's words first, each plural's second form right after its first. Then come each
// campaign entry's eight fields, the finale's three, and the open-play goals. Identical words are
// not merged: "Options", for example, appears twice because two ids carry it.
std::vector<const char*> CatalogueWords() {
  std::vector<const char*> words;
  for (const TextEntry& e : kTexts) {
    words.push_back(e.words);
    if (e.other != nullptr) words.push_back(e.other);
  }
  // Skips empty fields, so campaign entries without some text add nothing for it.
  auto add = [&words](std::string_view w) {
    if (!w.empty()) words.push_back(w.data());  // each is a whole literal of the table
  };
  for (const CampaignTexts& c : kCampaignTexts) {
    for (std::string_view w : {c.listLabel, c.difficulty, c.mapSizeLabel, c.fertility, c.story,
                               c.storyAfterWin, c.briefingGoal, c.inGameGoal})
      add(w);
  }
  add(kCampaignFinale.title);
  add(kCampaignFinale.story);
  add(kCampaignFinale.goal);
  add(kOpenPlayGoals);
  return words;
}

// Looks for an exact match of the code. "pt_BR" has its own entry, while a code like "de_AT"
// matches nothing and is returned unchanged, as is any unlisted code.
std::string LanguageName(const std::string& code) {
  // Each in its own language: the player looks for the one they read.
  constexpr std::pair<std::string_view, std::string_view> kNames[] = {
      {"en", "English"}, {"de", "Deutsch"},      {"fr", "Français"},
      {"es", "Español"}, {"it", "Italiano"},     {"nl", "Nederlands"},
      {"pl", "Polski"},  {"pt", "Português"},    {"pt_BR", "Português (Brasil)"},
      {"cs", "Čeština"}, {"da", "Dansk"},        {"fi", "Suomi"},
      {"sv", "Svenska"}, {"nb", "Norsk bokmål"}, {"hu", "Magyar"},
      {"tr", "Türkçe"},  {"ru", "Русский"},      {"uk", "Українська"}};
  for (const auto& [c, name] : kNames)
    if (c == code) return std::string(name);
  return code;
}

// Maps each message to its text through kIds, which follows the order of context::Message. The
// autosave failure fills its place with `detail`. Every other message goes through Count with
// `value` as both the plural choice and the figure, and messages whose words hold no place simply
// ignore that figure.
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
  // Checks only that the two lists have the same length, taking tavernUnlocked as the last
  // message. Matching messages to texts still relies on both lists keeping one order.
  static_assert(std::size(kIds) == static_cast<std::size_t>(M::tavernUnlocked) + 1,
                "a text for every message");
  const TextId id = kIds[static_cast<std::size_t>(message)];
  if (message == M::autosaveFailed) return Format(id, {detail});
  // Negative, zero and NaN values all pick the plural with n=0, and the conversion to unsigned
  // never sees a negative number. Positive values are truncated for the choice: 2.7 picks by 2,
  // while the text still shows FormatNumber(2.7).
  return Count(id, value > 0 ? static_cast<unsigned long>(value) : 0, {core::FormatNumber(value)});
}

// A mission still in progress has no result text and gets an empty string.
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

// Relies on puzzleGoal1..puzzleGoal10 being consecutive ids. `puzzle` counts from 1, so puzzle 3
// gives puzzleGoal3. It must stay within 1..10, or another id's text is returned.
std::string PuzzleGoalText(int puzzle) {
  return Text(static_cast<TextId>(static_cast<int>(TextId::puzzleGoal1) + puzzle - 1));
}

// Same scheme as PuzzleGoalText, over the consecutive puzzleLabel ids, with the same 1..10 range.
std::string PuzzleListLabel(int puzzle) {
  return Text(static_cast<TextId>(static_cast<int>(TextId::puzzleLabel1) + puzzle - 1));
}

// Puts the translated goal into {1} and the formatted `current` figure into {2}. For puzzle 1 this
// reads "Goal: 60 people (current:" followed by the figure and ")".
std::string PuzzleProgressText(int puzzle, double current) {
  return Format(TextId::progressCurrent, {PuzzleGoalText(puzzle), core::FormatNumber(current)});
}

namespace {

// A non-negative residenceLevel decides the name by itself: 0 is tent, 1 house and 2 apartment.
// Any other tile is named by the kind of its code, through kKinds in core::Kind order.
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
  // Checks only that there is one name per kind; the order of kKinds must follow core::Kind.
  static_assert(std::size(kKinds) == core::kindCount, "a name for every kind");
  return Text(kKinds[static_cast<std::size_t>(kind)]);
}

// What a home lacks for the next level; empty for nothing.
std::string GrowthLine(core::GrowthNeed need) {
  using N = core::GrowthNeed;
  // The `housing` need is shown as a call for lower taxes. `none` falls through to an empty line.
  switch (need) {
    case N::market:
      return Text(TextId::growthNeedsMarket);
    case N::church:
      return Text(TextId::growthNeedsChurch);
    case N::school:
      return Text(TextId::growthNeedsSchool);
    case N::doctor:
      return Text(TextId::growthNeedsDoctor);
    case N::tavern:
      return Text(TextId::growthNeedsTavern);
    case N::food:
      return Text(TextId::growthNeedsFood);
    case N::housing:
      return Text(TextId::growthNeedsLowerTaxes);
    case N::none:
      break;
  }
  return {};
}

// Empty land's two lines: the fertility, and what a farm brings in there in a year, in whole food as the
// store counts it.
std::string LandLines(const std::optional<context::TileDescription::Land>& land) {
  // Tiles without land data get no land lines at all. The yearly yield is rounded to whole food,
  // so 37.6 is shown as FormatNumber(38.0).
  if (!land) return {};
  return FertilityLine(land->fertility) + "\n" +
         Format(TextId::farmFoodPerYear, {core::FormatNumber(std::round(land->farmFoodPerYear))});
}

}  // namespace

// Adds a name only when the fertility equals 1.2, 1 or 0.8 exactly. Any other value, such as 1.1,
// shows just the figure in the unnamed form.
std::string FertilityLine(double fertility) {
  struct Named {
    double fertility;
    TextId name;
  };
  constexpr Named kNames[] = {{1.2, TextId::good}, {1, TextId::normal}, {0.8, TextId::bad}};
  const std::string figure = core::FormatNumber(fertility);
  for (const Named& n : kNames)
    if (n.fertility == fertility) return Format(TextId::landFertilityNamed, {Text(n.name), figure});
  return Format(TextId::landFertility, {figure});
}

// No space follows the label, so the number is written straight after it. Empty land shows "-"
// rather than a maintenance figure.
std::string MaintenanceLine(core::Kind kind) {
  return Text(TextId::maintenance) +
         (kind == core::Kind::empty ? "-" : std::to_string(core::Maintenance(kind)));
}

// A radius of 0 shows "-". Otherwise the radius is written on both sides of an "x", so 3 gives
// "Effect area:3x3".
std::string EffectAreaLine(core::Kind kind) {
  const int r = core::EffectRadius(kind);
  const std::string n = std::to_string(r);
  return Text(TextId::effectArea) + (r == 0 ? "-" : n + "x" + n);
}

// The info tool shows nothing. The others index kTools with `tool - 1`, so kTools must list the
// tools in their enum order after info.
std::string ToolCurrentText(core::Tool tool) {
  if (tool == core::Tool::info) return {};
  constexpr TextId kTools[] = {TextId::houseTool, TextId::market, TextId::school,
                               TextId::tavern,    TextId::church, TextId::doctor,
                               TextId::demolish,  TextId::road,   TextId::farm};
  return Text(TextId::currentLabel) + Text(kTools[static_cast<std::size_t>(tool) - 1]);
}

// Finds the building kind the tool places and shows its price. A tool whose kind is empty shows
// "-".
std::string ToolPriceText(core::Tool tool) {
  if (tool == core::Tool::info) return {};
  const core::Kind kind = core::KindOfTool(tool);
  return Text(TextId::priceLabel) + (kind == core::Kind::empty ? "-" : std::to_string(core::Price(kind)));
}

// Builds each line of the tile panel as its label followed by a value, with "-" wherever the
// description holds a negative or unknown value. The access lines use the order market, school,
// tavern, church, doctor, so `tile.access` must be filled in that same order.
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
  // A negative housing value means the tile houses no one and is shown as "-".
  lines.housing = Text(TextId::maxHousing) + (tile.housing < 0 ? "-" : core::FormatNumber(tile.housing));
  for (std::size_t k = 0; k < kTitles.size(); ++k) {
    const context::Access a = tile.access[k];
    // Any access value other than yes or no is shown as "-".
    lines.access[k] = Text(kTitles[k]) + (a == context::Access::yes  ? Text(TextId::yes)
                                          : a == context::Access::no ? Text(TextId::no)
                                                                     : "-");
  }
  // `areas` runs from 0 to 5 and picks a verdict from veryBad to perfect, so 2 gives "Total:"
  // followed by Neutral. A negative value shows "-".
  lines.verdict =
      Text(TextId::total) + (tile.areas < 0 ? "-" : Text(kVerdicts[static_cast<std::size_t>(tile.areas)]));
  // Empty when the home lacks nothing, or when the tile is not a home.
  lines.growth = GrowthLine(tile.growthNeed);
  lines.land = LandLines(tile.land);
  return lines;
}

}  // namespace render
