#include "render/texts.h"

#include <array>

#include "core/catalogue.h"
#include "core/number_format.h"

namespace render {

namespace {

struct PuzzleTexts {
  std::string_view goal;
  std::string_view listLabel;
};

constexpr std::array<PuzzleTexts, 10> kPuzzleTexts{{
    {"Goal: 60 people", "Mission 1"},
    {"Goal: Place 22 residences on the map", "Mission 2"},
    {"Goal: 1600 golds in one year", "Mission 3"},
    {"Goal: 200 people", "Mission 4"},
    {"Goal: Place 23 residences on the map", "Mission 5"},
    {"Goal: 1050 golds in one year", "Mission 6"},
    {"Goal: 450 people", "Mission 7"},
    {"Goal: 900 people", "Mission 8"},
    {"Goal: Place 24 residences on the map", "Mission 9"},
    {"Goal: 2000 golds in one year", " Mission 10"},
}};

const PuzzleTexts& Puzzle(int puzzle) {
  return kPuzzleTexts[static_cast<std::size_t>(puzzle - 1)];
}

}  // namespace

std::string_view Text(TextId id) {
  switch (id) {
    case TextId::on:
      return "On";
    case TextId::off:
      return "Off";
    case TextId::fast:
      return "Fast";
    case TextId::normal:
      return "Normal";
    case TextId::slow:
      return "Slow";
    case TextId::gameSpeedNotice:
      return "Game speed: ";
    case TextId::paused:
      return "PAUSED";
    case TextId::screenshotSaved:
      return "Screenshot saved";
    case TextId::screenshotFailed:
      return "Screenshot failed";
    case TextId::buildMode:
      return "BUILD MODE";
    case TextId::buildModeSelected:
      return "BUILD MODE SELECTED";
    case TextId::infoMode:
      return "INFO MODE";
    case TextId::infoModeSelected:
      return "INFO MODE SELECTED";
    case TextId::effectAreaBlank:
      return "Effect area:  ";
    case TextId::populationLabel:
      return "Population:";
    case TextId::goldLabel:
      return "Gold:";
    case TextId::foodLabel:
      return "Food:";
    case TextId::dateLabel:
      return "Date: ";
    case TextId::normalView:
      return "Normal view";
    case TextId::marketAccess:
      return "Market access";
    case TextId::schoolAccess:
      return "School access";
    case TextId::tavernAccess:
      return "Tavern access";
    case TextId::churchAccess:
      return "Church access";
    case TextId::doctorAccess:
      return "Doctor access";
    case TextId::optionsTitle:
      return "Options";
    case TextId::keysLine:
      return "Keys: ";
    case TextId::keysLineEnd:
      return " in a game lists them; varnholt.ini sets them";
    case TextId::optionsNotSaved:
      return "The options cannot be saved: ";
    case TextId::optionsNotSavedEnd:
      return ". They hold until the game ends.";
    case TextId::percent:
      return " %";
    case TextId::errorLoadingTitle:
      return "Error loading saved game";
    case TextId::couldNotContinue:
      return "Could not continue the city from ";
    case TextId::selectGameToLoad:
      return "Please select a game for loading";
    case TextId::couldNotLoad:
      return "Could not load ";
    case TextId::gameLoaded:
      return "Game loaded";
    case TextId::saveErrorTitle:
      return "Save Error";
    case TextId::chooseOrEnterName:
      return "Choose from the list or enter a new one!";
    case TextId::couldNotSave:
      return "Could not save ";
    case TextId::gameSaved:
      return "Game saved";
    case TextId::endOfDemonstration:
      return "End of demonstration";
    case TextId::nameEmpty:
      return "Enter a name for the game!";
    case TextId::nameOnlySpaces:
      return "The name cannot be only spaces!";
    case TextId::nameSeparators:
      return "The name cannot contain / or \\!";
    case TextId::nameDots:
      return "The name cannot contain \"..\"!";
    case TextId::nameControl:
      return "The name cannot contain control characters!";
    case TextId::nameTooLong:
      return "The name is too long: at most ";
    case TextId::nameTooLongEnd:
      return " letters!";
    case TextId::nameTooLongBytes:
      return "The name is too long for a file: use fewer letters!";
    case TextId::fullScreen:
      return "Full screen";
    case TextId::window:
      return "Window";
    case TextId::size800:
      return "800 x 600";
    case TextId::size1600:
      return "1600 x 1200";
    case TextId::size2400:
      return "2400 x 1800";
    case TextId::size3200:
      return "3200 x 2400";
    case TextId::largestThatFits:
      return "Largest that fits";
    case TextId::optionsPanelTitle:
      return "OPTIONS";
    case TextId::displayRow:
      return " Display";
    case TextId::windowSizeRow:
      return " Window size";
    case TextId::musicVolumeRow:
      return " Music volume";
    case TextId::effectsVolumeRow:
      return " Effects volume";
    case TextId::edgeScrollingRow:
      return " Edge scrolling";
    case TextId::pauseWhenAwayRow:
      return " Pause when away";
    case TextId::autosaveRow:
      return " Autosave";
    case TextId::keysLineDefault:
      return "Keys: F1 in a game lists them; varnholt.ini sets them";
    case TextId::close:
      return "X";
    case TextId::musicRow:
      return " Music";
    case TextId::autoPlay:
      return "Auto play";
    case TextId::track1:
      return "Track 1";
    case TextId::track2:
      return "Track 2";
    case TextId::track3:
      return "Track 3";
    case TextId::track4:
      return "Track 4";
    case TextId::track5:
      return "Track 5";
    case TextId::soundEffectsRow:
      return " Sound effects";
    case TextId::gameSpeedRow:
      return " Game speed";
    case TextId::farmAnimationRow:
      return " Farm animation";
    case TextId::spritesRow:
      return " Sprites";
    case TextId::enterNewName:
      return "Enter a new game name:";
    case TextId::savExtension:
      return ".SAV";
    case TextId::orSelectOld:
      return "Or select an old one:";
    case TextId::save:
      return "Save";
    case TextId::cancel:
      return "Cancel";
    case TextId::selectFromList:
      return "Select a game from the list";
    case TextId::load:
      return " Load ";
  }
  return {};
}

std::string MessageText(context::Message message, double value, const std::string& detail) {
  using M = context::Message;
  switch (message) {
    case M::switchToNormalView:
      return "Switch to normal view first";
    case M::notEnoughMoney:
      return "You don't have enough money";
    case M::areaNotEmpty:
      return "Area is not empty";
    case M::mustBeNearRoad:
      return "Must be close to a road!";
    case M::areaAlreadyClear:
      return "Area is already clear";
    case M::roadAccessLost:
      return "Some buildings lost their road access";
    case M::kingSentFood:
      return "The king has sent you 100 units of food";
    case M::kingSentFoodAndGold:
      return "The king has sent you foods and golds";
    case M::foodSupplyLow:
      return "Your food supply is low";
    case M::famineStarted:
      return "Famine started,people leave your city!";
    case M::earthquake:
      return "EARTHQUAKE!!!";
    case M::earthquakeCasualties:
      return "Disaster!A terrible earthquake hit your settlement,many buildings are collapsed and " +
             core::FormatNumber(value) + " people died.";
    case M::theft:
      return "Theft! " + core::FormatNumber(value) + " golds are stolen from your treasury.";
    case M::autosaveFailed:
      return "Autosave failed: " + detail;
    case M::churchUnlocked:
      return " Congratulations, your settlement  has more than 100 inhabitants,    you can now build church.";
    case M::schoolUnlocked:
      return " Congratulations, your settlement  has more than 250 inhabitants,    you can now build school.";
    case M::doctorUnlocked:
      return " Congratulations, your settlement  has more than 500 inhabitants,    you can now build doctor.";
    case M::tavernUnlocked:
      return " Congratulations, your settlement  has more than 1000 inhabitants,    you can now build "
             "tavern.";
  }
  return {};
}

std::string_view ResultText(context::Result result) {
  switch (result) {
    case context::Result::completed:
      return "MISSION COMPLETED";
    case context::Result::failed:
      return "MISSION FAILED";
    case context::Result::none:
      break;
  }
  return {};
}

std::string_view PuzzleGoalText(int puzzle) {
  return Puzzle(puzzle).goal;
}

std::string_view PuzzleListLabel(int puzzle) {
  return Puzzle(puzzle).listLabel;
}

std::string PuzzleProgressText(int puzzle, double current) {
  return std::string(PuzzleGoalText(puzzle))
      .append(" (current:")
      .append(core::FormatNumber(current))
      .append(")");
}

TileLines TileDescriptionLines(const context::TileDescription& tile) {
  constexpr std::array<std::string_view, 6> verdicts{"Total:Very bad", "Total:Bad",       "Total:Neutral",
                                                     "Total:Good",     "Total:Very good", "Total:Perfect"};
  constexpr std::array<std::string_view, 5> titles{
      "Market access:", "School access:", "Tavern access:", "Church access:", "Doctor access:"};
  const core::Kind kind = core::KindOf(tile.code);
  const bool residence = tile.residenceLevel >= 0;
  TileLines lines;
  lines.name = residence
                   ? std::string(core::LevelName(static_cast<core::ResidenceLevel>(tile.residenceLevel)))
                   : std::string(core::InfoOf(kind).name);
  lines.maintenance = std::string(core::MaintenanceLabel(kind));
  lines.effectArea = std::string(core::EffectAreaLabel(kind));
  lines.housing = tile.housing < 0 ? "Max. housing:-" : "Max. housing:" + core::FormatNumber(tile.housing);
  for (std::size_t k = 0; k < titles.size(); ++k) {
    const context::Access a = tile.access[k];
    lines.access[k] = std::string(titles[k]) + (a == context::Access::yes  ? "Yes"
                                                : a == context::Access::no ? "No"
                                                                           : "-");
  }
  lines.verdict =
      tile.areas < 0 ? std::string("Total:-") : std::string(verdicts[static_cast<std::size_t>(tile.areas)]);
  return lines;
}

}  // namespace render
