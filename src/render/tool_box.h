#pragma once
// The BUILD MODE box: choosing a tool, and the BUILD and INFO mode labels.
#include "context/game.h"
#include "core/catalogue.h"

namespace render {

// A click on tool label command1(index): chooses tool index + 1 and shows its name and price.
void ChooseTool(context::Game& game, int index);
// A click on BUILD: back to the road tool with the tool list in view.
void ChooseBuildMode(context::Game& game);
// A click on INFO: the information tool, with the tile information panel over the tool list.
void ChooseInfoMode(context::Game& game);
// A tool's key: what a click on its label (INFO for the information tool) does, when the label is shown;
// a locked tool's hidden label ignores its key. In INFO mode a build tool's key goes back to BUILD mode
// first, as the player would by hand: the information panel covers the tool labels there.
void ChooseToolByKey(context::Game& game, core::Tool tool);
// School, Tavern, Church and Doctor stay hidden, and so cannot be chosen, until the town unlocks them.
void HideLockedTools(context::Game& game);

}  // namespace render
