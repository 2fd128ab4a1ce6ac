#pragma once
// Judging a campaign mission against its goals, and what a win or a loss leaves behind.
#include "context/world.h"

namespace missions {

// Run by the monthly tick at every month end outside open play, and when the last campaign mission
// reaches its population (the mode is then already 11, the finished campaign). A mission is judged at
// the first month end of its deadline year, and only once: the result ends the game. A win raises the stored
// campaign progress unless the mission was a replay, leaves the city to the next mission in its continuation
// file and shows "MISSION COMPLETED"; a loss shows "MISSION FAILED" and writes nothing. Either way the game
// window returns to the front end one second later.
void CheckMissionGoals(context::World& world);

}  // namespace missions
