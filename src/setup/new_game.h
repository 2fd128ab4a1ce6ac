#pragma once
// The new-game setup: a clean record, the mode's funds and tools, a fresh landscape drawn on the map.
#include "setup/game.h"

namespace setup {

// Runs when the game window opens; does nothing unless a new map is pending (campaign missions 1, 4, 7
// and 9 always found a new city).
void SetUpNewGame(Game& game);

// Gold of a new game by the open-play money level: 1 low, 2 normal, 3 high.
int StartingGold(int startingMoneyLevel);

}  // namespace setup
