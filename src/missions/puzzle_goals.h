#pragma once
// Judging a puzzle mission against its goal, every second.
#include "context/world.h"

namespace missions {

// puzzleGoalTimer, every 1000 ms. Outside the puzzles it hides the goal bar and stops itself. In the
// normal view it shows the goal bar at (100, 560). Population and residence puzzles are solved the moment
// their goal is reached (a residence puzzle shows its current count in the bar); gold puzzles are solved
// or failed in the first second of 1716. A solved puzzle is marked in the progress file.
void CheckPuzzleGoals(context::World& world);

}  // namespace missions
