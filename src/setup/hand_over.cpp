/*
 * Turns a front-end choice into session values. ValidChoice guards the mission number, and
 * ApplyNewGameChoice writes the mode, year, map settings and start-up flags. HandOverNewGame first
 * restores the front-end defaults.
 */
#include "setup/hand_over.h"

#include "missions/campaign.h"
#include "missions/puzzles.h"

namespace setup {

namespace {

constexpr int kFirstYear = 1715;
// Both tables are indexed by mission - 1 for missions 1..kMissionCount, so each must hold exactly
// that many entries.
static_assert(missions::kCampaign.size() == kMissionCount && missions::kPuzzles.size() == kMissionCount);

// Only the new-map flag is set; the campaign, return and load flags are cleared, so the window's
// opening starts nothing else.
void NewCityFlags(core::Session& s) {
  s.newMapPending = 1;
  s.campaignStartPending = 0;
  s.returnToCampaign = 0;
  s.loadPending = 0;
}

// Open and demonstration choices ignore `mission`: {Open, 0} passes, while {Campaign, 11} fails.
bool ValidChoice(NewGameChoice choice) {
  const bool mission = choice.kind == NewGameKind::Puzzle || choice.kind == NewGameKind::Campaign;
  return !mission || (choice.mission >= 1 && choice.mission <= kMissionCount);
}

}  // namespace

bool HandOverNewGame(core::Session& session, NewGameChoice choice) {
  if (!ValidChoice(choice)) return false;
  // The front end sets its defaults each time it opens, before the player chooses.
  core::ResetFrontEndDefaults(session);
  return ApplyNewGameChoice(session, choice);
}

bool ApplyNewGameChoice(core::Session& session, NewGameChoice choice) {
  if (!ValidChoice(choice)) return false;
  // For Open and Demo with mission 0 this wraps to a huge value, but those cases never read it.
  const auto index = static_cast<std::size_t>(choice.mission - 1);
  switch (choice.kind) {
    case NewGameKind::Open:
      session.gameMode = core::kOpenPlayMode;
      session.currentYear = kFirstYear;
      NewCityFlags(session);
      break;
    case NewGameKind::Demo:
      session.gameMode = core::kDemonstrationMode;
      session.currentYear = kFirstYear;
      session.mapSize = 28;
      session.landFertility = 1.2;
      NewCityFlags(session);
      break;
    case NewGameKind::Puzzle:
      // Puzzle 1 becomes mode 20 and puzzle 10 becomes mode 29.
      session.gameMode = choice.mission + 19;
      session.currentYear = kFirstYear;
      session.mapSize = static_cast<std::int16_t>(missions::kPuzzles[index].mapSize);
      NewCityFlags(session);
      break;
    case NewGameKind::Campaign: {
      const missions::CampaignMission& start = missions::kCampaign[index];
      session.gameMode = choice.mission;
      session.currentYear = start.year;
      session.mapSize = static_cast<std::int16_t>(start.mapSize);
      session.landFertility = start.landFertility;
      // No new map: the opening reads campaignStartPending instead, and returnToCampaign keeps its
      // value.
      session.campaignStartPending = 1;
      session.newMapPending = 0;
      session.loadPending = 0;
      break;
    }
  }
  return true;
}

}  // namespace setup
