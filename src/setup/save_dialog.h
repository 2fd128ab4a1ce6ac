#pragma once
// The save dialog "SAVE GAME": a new name typed into the box or an old game chosen from the list.
#include "context/game.h"

namespace setup {

// The saved games of the data folder, listed afresh in `list` with nothing selected; `emptyNote` shows
// while there is none.
void RefreshSavedGameList(context::Game& game, shell::Widget& list, shell::Widget& emptyNote);

// The game menu at its place (250, 210), as both dialogs' "Cancel" leave it.
void ShowGameMenuAgain(context::Game& game);

// "SAVE GAME" in the game menu: hides the menu and shows the dialog with the list refreshed and the name
// box empty.
void OpenSaveDialog(context::Game& game);
// "Save": writes the game under the typed name (which wins over a selected entry) plus ".sav", or over
// the selected entry. A missing, refused or failed save is reported in a message box, writes nothing and
// keeps the dialog open; a save hides the dialog and says "Game saved" on the message bar.
void SaveGame(context::Game& game);
// "Cancel": back to the game menu.
void CancelSave(context::Game& game);

}  // namespace setup
