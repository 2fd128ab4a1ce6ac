#pragma once
// The ten campaign missions: the map, fertility and year the briefing's "Play" hands over, whether the
// mission founds a new city or continues the city of the mission before, and its starting funds.
#include <array>
#include <optional>

namespace missions {

struct CampaignMission {
  int year;
  int mapSize;
  double landFertility;
  bool newCity;       // false: continues the city the previous mission left
  int startingFunds;  // gold of a new city; 0 keeps the open-play money level
};

inline constexpr std::array<CampaignMission, 10> kCampaign{{
    {1715, 18, 1.2, true, 400},
    {1717, 18, 1.2, false, 0},
    {1719, 18, 1.2, false, 0},
    {1720, 22, 1.0, true, 800},
    {1721, 22, 1.0, false, 0},
    {1723, 22, 1.0, false, 0},
    {1725, 18, 0.8, true, 600},
    {1727, 18, 0.8, false, 0},
    {1729, 12, 0.8, true, 0},
    {1730, 12, 0.8, false, 0},
}};

// The last mission has no deadline: the month's tick ends it the moment its population is reached.
inline constexpr int kLastMission = 10;
inline constexpr double kLastMissionPopulation = 1250;

// The campaign mission a game mode plays (modes 1..10); nothing for the other modes.
constexpr std::optional<CampaignMission> CampaignOfMode(int gameMode) {
  if (gameMode < 1 || gameMode > static_cast<int>(kCampaign.size())) return std::nullopt;
  return kCampaign[static_cast<std::size_t>(gameMode - 1)];
}

}  // namespace missions
