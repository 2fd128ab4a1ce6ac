#include "missions/goal_check.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "context/report.h"
#include "missions/campaign.h"
#include "missions/goals_now.h"
#include "missions/mission_end.h"
#include "persistence/game_file.h"
#include "persistence/progress_file.h"

namespace missions {

namespace {

// What a campaign mission must reach by its deadline; every threshold is "at least", and a missing one
// is not asked for.
struct CampaignGoal {
  int mission;
  int deadline;  // the year whose first month end judges the mission
  std::optional<double> population{};
  std::optional<double> foodStored{};
  std::optional<double> gold{};
  std::optional<double> religionRating{};
  std::optional<double> everyRating{};  // each of the five ratings
  bool apartmentsOnly = false;          // no residence left at the tent or house level
};

// Mission 10 has no deadline: the tick ends it the moment its population is reached.
constexpr std::array<CampaignGoal, 9> kCampaignGoals{{
    {.mission = 1, .deadline = 1717, .population = 500, .foodStored = 1500},
    {.mission = 2, .deadline = 1719, .population = 1000, .gold = 2500, .religionRating = 75},
    {.mission = 3, .deadline = 1720, .population = 1000, .foodStored = 2000, .gold = 2000},
    {.mission = 4, .deadline = 1721, .population = 1000},
    {.mission = 5, .deadline = 1723, .population = 1500, .gold = 6000},
    {.mission = 6, .deadline = 1725, .population = 1750, .foodStored = 1000, .gold = 1000},
    {.mission = 7, .deadline = 1727, .population = 1000, .everyRating = 90, .apartmentsOnly = true},
    {.mission = 8, .deadline = 1729, .population = 1250, .everyRating = 100, .apartmentsOnly = true},
    {.mission = 9, .deadline = 1730, .population = 750},
}};

const CampaignGoal* GoalDueNow(int gameMode, int year) {
  for (const CampaignGoal& goal : kCampaignGoals)
    if (goal.mission == gameMode && goal.deadline == year) return &goal;
  return nullptr;
}

bool Reaches(double value, const std::optional<double>& threshold) {
  return !threshold || value >= *threshold;
}

// Residences still tents or houses. A tent shows picture 4 on each of its four tiles, a house picture 19
// on its first tile only; an apartment shows neither. A tent tile short of four still counts as one.
int HomesBelowApartments(const core::GameState& s) {
  int tentTiles = 0, houses = 0;
  for (int y = 0; y <= 30; ++y)
    for (int x = 0; x <= 30; ++x) {
      if (s.tilePicture(x, y) == 4) ++tentTiles;
      if (s.tilePicture(x, y) == 19) ++houses;
    }
  return houses + (tentTiles + 3) / 4;
}

bool HasNonApartment(const core::GameState& s) {
  return HomesBelowApartments(s) > 0;
}

double LowestRating(const core::GameState& s) {
  double lowest = s.marketRating.value;
  for (double rating :
       {s.religionRating.value, s.educationRating.value, s.healthRating.value, s.recreationRating.value})
    lowest = std::min(lowest, rating);
  return lowest;
}

bool GoalMet(const CampaignGoal& goal, const core::GameState& s) {
  if (goal.apartmentsOnly && HasNonApartment(s)) return false;
  bool ratings = true;
  for (double rating : {s.marketRating.value, s.religionRating.value, s.educationRating.value,
                        s.healthRating.value, s.recreationRating.value})
    ratings = ratings && Reaches(rating, goal.everyRating);
  return ratings && Reaches(s.population, goal.population) && Reaches(s.foodStored, goal.foodStored) &&
         Reaches(s.gold, goal.gold) && Reaches(s.religionRating, goal.religionRating);
}

// The stored progress only ever rises: a replay of an older mission leaves the file as it is and tells
// the front end to open on the main menu instead of a briefing it has already shown.
void RecordProgress(context::World& world) {
  core::Session& se = world.session;
  const std::filesystem::path folder = world.dataFolder;
  const int stored = persistence::ReadStoredProgress(folder);
  if (se.gameMode < stored) {
    se.missionReplayed = 1;
    return;
  }
  se.missionReplayed = 0;
  if (se.gameMode == stored) return;
  // The puzzle flags go back as the file holds them, whatever this run has in memory.
  core::Session onDisk = se;
  persistence::ReadProgress(onDisk, folder);
  // A failed write keeps the old file; the player still gets back to the front end.
  (void)persistence::WriteProgress(se.gameMode, onDisk.puzzleSolved, folder);
}

// The next mission of a continuing city reads this file; it is written for replays too, so the city of
// the latest win is the one that continues.
void WriteContinuation(context::World& world) {
  const std::string name =
      std::string("mission").append(std::to_string(world.session.gameMode)).append(".dat");
  (void)persistence::WriteGameFile(world.state, world.session,
                                   std::filesystem::path(world.dataFolder) / name);
}

}  // namespace

void CheckMissionGoals(context::World& world) {
  if (ResultShown(world)) return;
  core::Session& se = world.session;
  // The last mission has already moved the mode on when it comes here.
  int played = kLastMission;
  if (se.gameMode != core::kCampaignFinishedMode) {
    const CampaignGoal* goal = GoalDueNow(se.gameMode, se.currentYear);
    if (goal == nullptr) return;
    played = goal->mission;
    if (!GoalMet(*goal, world.state)) {
      ShowMissionResult(world, context::Result::failed, played);
      return;
    }
    se.gameMode = goal->mission + 1;
  }
  RecordProgress(world);
  if (se.gameMode < core::kCampaignFinishedMode) WriteContinuation(world);
  context::ReportPopulation(world);
  ShowMissionResult(world, context::Result::completed, played);
}

GoalsNow CampaignGoalsNow(const core::GameState& s, int gameMode) {
  GoalsNow goals;
  if (gameMode == kLastMission) {
    // The last mission ends the moment its population is reached.
    goals.figures.push_back({GoalMeasure::population, s.population, kLastMissionPopulation});
    return goals;
  }
  const CampaignGoal* goal = nullptr;
  for (const CampaignGoal& g : kCampaignGoals)
    if (g.mission == gameMode) goal = &g;
  if (goal == nullptr) return goals;
  goals.judgedInYear = goal->deadline;
  auto add = [&goals](GoalMeasure measure, double now, const std::optional<double>& target) {
    if (target) goals.figures.push_back({measure, now, *target});
  };
  add(GoalMeasure::population, s.population, goal->population);
  add(GoalMeasure::food, s.foodStored, goal->foodStored);
  add(GoalMeasure::gold, s.gold, goal->gold);
  add(GoalMeasure::religionRating, s.religionRating, goal->religionRating);
  add(GoalMeasure::lowestRating, LowestRating(s), goal->everyRating);
  if (goal->apartmentsOnly)
    goals.figures.push_back(
        {GoalMeasure::homesBelowApartments, static_cast<double>(HomesBelowApartments(s)), 0});
  return goals;
}

GoalsNow MissionGoalsNow(const core::GameState& s, const core::Session& session) {
  if (session.gameMode >= core::kFirstPuzzleMode) return PuzzleGoalsNow(s, session.gameMode);
  return CampaignGoalsNow(s, session.gameMode);
}

}  // namespace missions
