#pragma once
// Moving between the front end's panels, and handing over to the game window.
#include "frontend/front_end.h"

namespace frontend {

// Every click on an entry or button of the front end sounds, whatever the game's effects setting.
void PlayClick(FrontEnd& frontEnd);

// Hides the panel the choice was made on, shows the loading notice and starts the hand-over timer.
void StartHandOver(FrontEnd& frontEnd, shell::Widget& from, shell::Timer& timer);

// Main menu.
void NewGameClicked(FrontEnd& frontEnd);
void LoadGameClicked(FrontEnd& frontEnd);
void DemoGameClicked(FrontEnd& frontEnd);
void OptionsClicked(FrontEnd& frontEnd);
// "X" of the options panel has hidden it: the main menu comes back.
void OptionsClosed(FrontEnd& frontEnd);
void CreditsClicked(FrontEnd& frontEnd);
void CreditsOkClicked(FrontEnd& frontEnd);
void ExitGameClicked(FrontEnd& frontEnd);

// New-game menu.
void CampaignClicked(FrontEnd& frontEnd);
void PuzzlePlayClicked(FrontEnd& frontEnd);
void OpenPlayClicked(FrontEnd& frontEnd);
void BackToMainClicked(FrontEnd& frontEnd);
// "Cancel" of the puzzle list and "Cancel " of the open-play options: back to the new-game menu.
void BackToNewGameMenu(FrontEnd& frontEnd, shell::Widget& from);
// Escape: one page back, as the back button of the page on top does (the options, the credits, the
// briefing, the campaign and puzzle lists, the open-play choices, the new-game menu).
void GoBack(FrontEnd& frontEnd);

// The hand-over timers: a new map, a campaign mission, loading a saved game. Each sets the start-up flag
// the game window's opening reads and asks the front end to close.
void NewMapTimer(FrontEnd& frontEnd);
void CampaignTimer(FrontEnd& frontEnd);
void LoadTimer(FrontEnd& frontEnd);

}  // namespace frontend
