#pragma once
// The end of a mission or puzzle: the result panel and, one second later, the way back to the front end.
#include "context/world.h"

namespace missions {

// Whether this game has shown its result; nothing is judged after that.
bool ResultShown(const context::World& world);

// Ends the mission `playedMode` with `result`, which the result panel shows; pauses the simulation tick and
// the puzzle goal check so that nothing is judged twice, and starts the one-second delay before the return.
// Keeps the outcome in figures for the front end (core::Session::lastOutcome).
void ShowMissionResult(context::World& world, context::Result result, int playedMode);

// missionReturnTimer: after a win refreshes the "Population:" label, and after a campaign win asks the
// front end for the next briefing; then closes the game window.
void ReturnAfterResult(context::World& world);

}  // namespace missions
