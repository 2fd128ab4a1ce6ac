#pragma once
// Judging a mission against its goals at the month end.
#include "context/game.h"

namespace missions {

// Run by the monthly tick at every month end outside open play, and when the last campaign mission
// reaches its population. The missions' goals and deadlines are not judged yet: it changes nothing.
void CheckMissionGoals(context::Game& game);

}  // namespace missions
