#pragma once
// The BUILD MODE box: choosing a tool, and the BUILD and INFO mode labels.
#include "setup/game.h"

namespace construction {

// A click on tool label command1(index): chooses tool index + 1 and shows its name and price.
void ChooseTool(setup::Game& game, int index);
// A click on BUILD: back to the road tool with the tool list in view.
void ChooseBuildMode(setup::Game& game);
// A click on INFO: the information tool, with the tile information panel over the tool list.
void ChooseInfoMode(setup::Game& game);
// School, Tavern, Church and Doctor stay hidden, and so cannot be chosen, until the town unlocks them.
void HideLockedTools(setup::Game& game);

}  // namespace construction
