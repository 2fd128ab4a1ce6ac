#include "missions/goal_check.h"

namespace missions {

void CheckMissionGoals(context::Game&) {}

}  // namespace missions
