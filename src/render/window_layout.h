#pragma once
// The widget tree of the game window: top bar, message bar, side panel with the BUILD MODE box, the tile
// information panel and the dialog panels, with their names, positions, captions, colours and fonts.
// Handlers are connected by the window's opening, not here.
#include "context/game.h"

namespace render {

// Where the tile information panel waits while the information tool is not in use: just outside the
// window, so that a shown panel never covers the tool labels before INFO places it.
inline constexpr int kTileInfoParkedX = 800, kTileInfoParkedY = 347;
// Where INFO shows it, over the lower half of the BUILD MODE box.
inline constexpr int kTileInfoX = 642, kTileInfoY = 347;
// The line beside the tile information's verdict that says what a home lacks for its next level; for
// empty land it grows upwards by a line, its bottom beside the verdict's, to tell of the land.
inline constexpr int kGrowthLineW = 236;
inline constexpr int kGrowthLineY = kTileInfoY + 130, kGrowthLineH = 21;
inline constexpr int kInfoLineStep = 16;

// The information box: its height, its text's, and its buttons' top; a mission's box (its goals or a
// hint) is taller by kMissionBoxGrowth, for the goal's figures.
inline constexpr int kInformationBoxH = 153, kInformationTextH = 80, kInformationButtonsTop = 114;
inline constexpr int kMissionBoxGrowth = 64;

// Creates every widget of the game window in drawing order and fills `game.controls` with them.
void LayOutGameWindow(context::Game& game);

}  // namespace render
