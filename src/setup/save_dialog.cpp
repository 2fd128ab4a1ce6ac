/*
 * Runs the save dialog: opening it hides the game menu, lists the data folder's saved games afresh
 * and empties the name box. SaveGame picks the file from a typed name (checked by SaveNameProblem,
 * with ".sav" appended) or from the selected list entry. It writes through WriteGameFile and
 * reports any problem in a message box while keeping the dialog open. A successful save hides the
 * dialog, records the town print and posts a notice, while Cancel returns to the game menu.
 */
#include "setup/save_dialog.h"

#include <filesystem>
#include <string>

#include "persistence/game_file.h"
#include "render/message_bar.h"
#include "render/sound_effects.h"
#include "render/texts.h"
#include "setup/game_menu.h"
#include "setup/saved_games.h"

namespace setup {

namespace {

// Looked up once, when the program's statics are initialised, rather than at each error.
const std::string kSaveErrorTitle(render::Text(render::TextId::saveErrorTitle));

}  // namespace

void ShowGameMenuAgain(context::Game& game) {
  shell::Widget& menu = *game.controls.menu.gamemenu;
  menu.x = 250;
  menu.y = 210;
  menu.visible = true;
}

// selected -1 means no entry is chosen, and firstVisible 0 scrolls the list to its top.
void RefreshSavedGameList(context::Game& game, shell::Widget& list, shell::Widget& emptyNote) {
  list.folder = game.dataFolder;
  list.items = ListSavedGames(game.dataFolder);
  list.selected = -1;
  list.firstVisible = 0;
  emptyNote.visible = list.items.empty();
}

void OpenSaveDialog(context::Game& game) {
  context::Controls& c = game.controls;
  render::PlaySoundEffect(game, "sound1.wav");
  c.menu.gamemenu->visible = false;
  RefreshSavedGameList(game, *c.save.savelist, *c.save.saveempty);
  // A name left from the last save would silently win over the entry the player picks now.
  c.save.savename->caption.clear();
  // Centred in a 700-pixel square: a frame 300 wide gets x = (700 - 300) / 2 = 200.
  c.save.framesave->x = (700 - c.save.framesave->w) / 2;
  c.save.framesave->y = (700 - c.save.framesave->h) / 2;
  c.save.framesave->visible = true;
  game.ui.focus = c.save.savename;
}

void SaveGame(context::Game& game) {
  context::Controls& c = game.controls;
  render::PlaySoundEffect(game, "sound1.wav");

  std::string file;
  const std::string& typed = c.save.savename->caption;
  // A typed name is checked first and wins; a refused name returns at once, even when a list entry
  // is selected.
  if (!typed.empty()) {
    if (std::string problem = SaveNameProblem(typed); !problem.empty()) {
      shell::ShowMessageBox(game.ui, problem, kSaveErrorTitle);
      return;
    }
    file = typed + ".sav";
  } else if (c.save.savelist->selected >= 0) {
    // The list holds only names that already carry a save ending, so the selected entry is used as
    // it stands.
    file = shell::SelectedItem(*c.save.savelist);
  } else {
    shell::ShowMessageBox(game.ui, std::string(render::Text(render::TextId::chooseOrEnterName)),
                          kSaveErrorTitle);
    return;
  }

  const persistence::FileResult written =
      persistence::WriteGameFile(game.state, game.session, std::filesystem::path(game.dataFolder) / file);
  // On failure the dialog stays open and keptTown keeps its old value.
  if (!written.ok()) {
    shell::ShowMessageBox(game.ui, render::Format(render::TextId::couldNotSave, {file, written.error}),
                          kSaveErrorTitle);
    return;
  }
  c.save.framesave->visible = false;
  // keptTown changes only after the file was written.
  game.keptTown = TownPrint(game);
  render::PostNotice(game, std::string(render::Text(render::TextId::gameSaved)));
}

void CancelSave(context::Game& game) {
  render::PlaySoundEffect(game, "sound1.wav");
  game.controls.save.framesave->visible = false;
  ShowGameMenuAgain(game);
}

}  // namespace setup
