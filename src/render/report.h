#pragma once
// The screen's side of the rules' report: what they said happened, shown in the order they said it.
#include "context/game.h"

namespace render {

// Shows every event of `game.report` in the order reported, and empties it. The window runs it after
// each handler, and the code of the window layer right after each rule it calls itself, so that whatever
// it does next comes after what the rule did.
void ShowReport(context::Game& game);

}  // namespace render
