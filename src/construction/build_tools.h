#pragma once
// The BUILD MODE box: choosing a tool, and the BUILD and INFO mode labels.
#include "context/game.h"

namespace construction {

// A click on tool label command1(index): chooses tool index + 1 and shows its name and price.
void ChooseTool(context::Game& game, int index);
// A click on BUILD: back to the road tool with the tool list in view.
void ChooseBuildMode(context::Game& game);
// A click on INFO: the information tool, with the tile information panel over the tool list.
void ChooseInfoMode(context::Game& game);
// School, Tavern, Church and Doctor stay hidden, and so cannot be chosen, until the town unlocks them.
void HideLockedTools(context::Game& game);

}  // namespace construction
