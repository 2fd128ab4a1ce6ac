#pragma once
// The tip beside the BUILD MODE box's tool labels: a framed box over the map with a line each for what
// the tool costs, needs and does. It only shows: the pointer passes through it to what lies beneath.
#include "context/controls.h"
#include "shell/toolkit/ui.h"

namespace render {

// The tip's box: as wide as the longest line needs, one line every kToolTipLineH pixels.
inline constexpr int kToolTipW = 330;
inline constexpr int kToolTipLineH = 16;
inline constexpr int kToolTipPad = 4;  // above the first line and below the last
// Its right edge, clear of the side panel that holds the labels, and the highest it goes: below the top
// bar.
inline constexpr int kToolTipRight = 620;
inline constexpr int kToolTipTop = 40;

// Adds the hidden tip and its lines, see-through, and fills `build.tooltip` and `build.tooltipLine`.
void LayOutToolTip(shell::Ui& ui, context::BuildBox& build);

}  // namespace render
