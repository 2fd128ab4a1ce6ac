#pragma once
// Campaign missions 2, 3, 5, 6, 8 and 10 continue the city of the mission before, read from the
// continuation file its win wrote ("mission2.dat" .. "mission10.dat" in the data folder).
#include <string>

#include "context/game.h"

namespace setup {

// The continuation file a game mode reads, or empty when the mode founds a city of its own.
std::string ContinuationFileName(int gameMode);

// For a continuing mission started from its briefing: reads the previous city, rebuilds it, and applies
// the mission's cuts and year, with the calendar at January and an empty history. A missing or damaged
// file is reported in a message box; once the player has read it the window returns to the front end.
void LoadMissionContinuation(context::Game& game);

}  // namespace setup
