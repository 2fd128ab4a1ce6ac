#pragma once
// The game menu, the information box and the ways out of a game.
#include "context/game.h"

namespace setup {

// "GAME MENU" in the side panel: shows the game menu at (250, 210).
void OpenGameMenu(context::Game& game);
// "X" in the game menu.
void CloseGameMenu(context::Game& game);
// "QUIT GAME" in the game menu.
void QuitGame(context::Game& game);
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
