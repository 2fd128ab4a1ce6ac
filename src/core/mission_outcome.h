#pragma once
// What a mission's goal judges, as figures against the town, and how the last mission of this run ended:
// the front end says so in figures once it is back.
#include <vector>

namespace core {

enum class GoalMeasure {
  population,
  food,
  gold,
  religionRating,
  lowestRating,          // the lowest of the five ratings
  homesBelowApartments,  // residences still tents or houses; the goal asks for none
  homes,                 // residences that are tents
};

struct GoalFigure {
  GoalMeasure measure;
  double now;
  double target;
};

// The end of a campaign mission or a puzzle: which one it was (its game mode; 0: none to tell), whether it
// was won, the game's date when it was judged, and each figure its goal judged then.
struct MissionOutcome {
  int mode = 0;
  bool won = false;
  int year = 0, month = 0;
  std::vector<GoalFigure> figures;
};

}  // namespace core
