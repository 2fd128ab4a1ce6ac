#pragma once
// The game menu, the information box and the ways out of a game.
#include "setup/game.h"

namespace setup {

// "GAME MENU" in the side panel: shows the game menu at (250, 210).
void OpenGameMenu(Game& game);
// "X" in the game menu.
void CloseGameMenu(Game& game);
// "QUIT GAME" in the game menu.
void QuitGame(Game& game);
// "OK" of the information box `bilgi`.
void CloseInformationBox(Game& game);
// A click on either line of the demonstration banner.
void EndDemonstrationByBanner(Game& game);

// Every exit ends here: stops the music and closes the game window, which stops its timers. With no front
// end to go back to yet, closing the window ends the run.
void ReturnToFrontEnd(Game& game);

}  // namespace setup
