#pragma once
// The game menu, the information box and the ways out of a game.
#include "context/game.h"

namespace setup {

// "GAME MENU" in the side panel: shows the game menu at (250, 210).
void OpenGameMenu(context::Game& game);
// "X" in the game menu.
void CloseGameMenu(context::Game& game);
// "QUIT GAME" in the game menu. With the player's autosave on, the game is first kept in the autosave
// rotation (as the new year's autosave keeps it), unless it is just as the player last saved or loaded it,
// or its mission is over; the front end then says which file holds it, or why none could.
void QuitGame(context::Game& game);
// A print of the town as a save would keep it (context::Game::keptTown): its map, stores, people, date
// and tax rate.
std::size_t TownPrint(const context::Game& game);
// "SHOW SOLUTION" in the game menu: the game ends, and its mission's proven winning run plays instead.
void ShowSolution(context::Game& game);
// "SHOW SOLUTION" on the result panel of a failed mission: once the result returns to the front end,
// the mission's proven winning run plays instead.
void ShowSolutionAfterResult(context::Game& game);
// "OK" of the information box `bilgi`.
void CloseInformationBox(context::Game& game);
// A click on either line of the demonstration banner.
void EndDemonstrationByBanner(context::Game& game);

}  // namespace setup
