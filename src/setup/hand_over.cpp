#include "setup/hand_over.h"

#include <array>

namespace setup {

namespace {

struct CampaignStart {
  int year;
  int mapSize;
  double landFertility;
};

// Per campaign mission: the year, map size and fertility the briefing's "Play" hands over.
constexpr std::array<CampaignStart, kMissionCount> kCampaignStarts{{
    {1715, 18, 1.2},
    {1717, 18, 1.2},
    {1719, 18, 1.2},
    {1720, 22, 1.0},
    {1721, 22, 1.0},
    {1723, 22, 1.0},
    {1725, 18, 0.8},
    {1727, 18, 0.8},
    {1729, 12, 0.8},
    {1730, 12, 0.8},
}};

// Per puzzle mission: the side of its playable square. Puzzles keep the fertility in force.
constexpr std::array<int, kMissionCount> kPuzzleMapSizes{4, 10, 8, 6, 10, 6, 8, 10, 10, 8};

constexpr int kFirstYear = 1715;

void NewCityFlags(core::Session& s) {
  s.newMapPending = 1;
  s.campaignStartPending = 0;
  s.returnToCampaign = 0;
  s.loadPending = 0;
}

}  // namespace

bool HandOverNewGame(core::Session& session, NewGameChoice choice) {
  bool mission = choice.kind == NewGameKind::Puzzle || choice.kind == NewGameKind::Campaign;
  if (mission && (choice.mission < 1 || choice.mission > kMissionCount)) return false;

  // The front end sets its defaults each time it opens, before the player chooses.
  core::ResetFrontEndDefaults(session);
  const auto index = static_cast<std::size_t>(choice.mission - 1);
  switch (choice.kind) {
    case NewGameKind::Open:
      session.gameMode = 15;
      session.currentYear = kFirstYear;
      NewCityFlags(session);
      break;
    case NewGameKind::Demo:
      session.gameMode = 16;
      session.currentYear = kFirstYear;
      session.mapSize = 28;
      session.landFertility = 1.2;
      NewCityFlags(session);
      break;
    case NewGameKind::Puzzle:
      session.gameMode = choice.mission + 19;
      session.currentYear = kFirstYear;
      session.mapSize = static_cast<std::int16_t>(kPuzzleMapSizes[index]);
      NewCityFlags(session);
      break;
    case NewGameKind::Campaign: {
      const CampaignStart& start = kCampaignStarts[index];
      session.gameMode = choice.mission;
      session.currentYear = start.year;
      session.mapSize = static_cast<std::int16_t>(start.mapSize);
      session.landFertility = start.landFertility;
      session.campaignStartPending = 1;
      session.newMapPending = 0;
      session.loadPending = 0;
      break;
    }
  }
  return true;
}

}  // namespace setup
