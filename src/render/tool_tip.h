#pragma once
// The tip of a tool label: the pointer resting half a second on a label of the BUILD MODE box shows
// beside it what the tool costs, how large it is, what it needs and what it does; at the empty place of a
// tool the town has not unlocked yet, the population that brings it. The tip goes when the pointer leaves
// the place, at any press, and when anything covers the place (INFO mode's panel, a dialog, the message
// box). It only shows: clicks and pointer moves pass through it, and nothing of the game changes with it.
#include <string>
#include <vector>

#include "context/game.h"
#include "core/catalogue.h"
#include "core/session.h"

namespace render {

// How long the pointer rests on a tool's place before the tip shows, in the window's interface time.
inline constexpr int kToolTipDelayMs = 500;

// The tip's lines for `tool` (any tool but the information tool), the tool's name first. `locked`: the
// tool's place while its label is hidden: the name and the population that brings it.
std::vector<std::string> ToolTipLines(const core::Session& session, core::Tool tool, bool locked);

// Part of the pointer tick (Timer5): follows the pointer onto and off the tools' places, starting the wait
// on a place (again, when the pointer moves on it before the tip shows), and hiding the tip off it.
void FollowPointerForToolTip(context::Game& game);

// toolTipTimer: the wait is over; shows the tip of the place the pointer rests on.
void ToolTipWaitOver(context::Game& game);

// A press anywhere in the window: the tip goes, and comes back only after the pointer has left the place
// it was pressed on.
void ToolTipPress(context::Game& game);

}  // namespace render
