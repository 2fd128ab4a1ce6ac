#pragma once
// What a mission asks, against what the town has now: each figure the goal judges, and when it is
// judged. The hints and the goals box read it; the goal checks themselves judge from the same goals.
#include <vector>

#include "core/game_state.h"
#include "core/mission_outcome.h"
#include "core/session.h"

namespace missions {

using GoalMeasure = core::GoalMeasure;
using GoalFigure = core::GoalFigure;

struct GoalsNow {
  std::vector<GoalFigure> figures;
  // The year the judging month end brings: the end of the December before its January judges the goal.
  // 0 where the goal is met the moment it is reached.
  int judgedInYear = 0;
};

// The goals of the mission `session.gameMode` plays (none outside the campaign and the puzzles).
GoalsNow MissionGoalsNow(const core::GameState& s, const core::Session& session);

// The same for a campaign mission or a puzzle (what MissionGoalsNow joins).
GoalsNow CampaignGoalsNow(const core::GameState& s, int gameMode);
GoalsNow PuzzleGoalsNow(const core::GameState& s, int gameMode);

}  // namespace missions
