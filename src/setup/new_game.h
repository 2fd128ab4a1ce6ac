#pragma once
// The new-game setup: a clean record, the mode's funds and tools, a fresh landscape drawn on the map.
#include "context/game.h"

namespace setup {

// Runs when the game window opens; does nothing unless a new map is pending (campaign missions 1, 4, 7
// and 9 always found a new city).
void SetUpNewGame(context::Game& game);

// The record as every new game starts it: grids cleared, each scalar at its new-game value. Funds, the
// landscape and the window's widgets are the setup's next steps.
void ResetGameRecord(core::GameState& s);

// Gold of a new game by the open-play money level: 1 low, 2 normal, 3 high.
int StartingGold(int startingMoneyLevel);

}  // namespace setup
