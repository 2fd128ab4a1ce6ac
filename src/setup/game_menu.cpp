#include "setup/game_menu.h"

#include <filesystem>
#include <functional>
#include <string>

#include "core/number_format.h"
#include "missions/mission_end.h"
#include "persistence/autosave_files.h"
#include "render/layout_widgets.h"
#include "render/return_to_front_end.h"
#include "render/sound_effects.h"

namespace setup {

namespace {

// The menu's height, and with SHOW SOLUTION below its other entries.
constexpr int kMenuH = 229, kMenuWithSolutionH = 273;

// SHOW SOLUTION shows while a campaign mission or a puzzle runs, the menu grown to hold it.
void FitGameMenu(context::Game& game) {
  const bool solution = core::IsMissionMode(game.session.gameMode);
  render::SetDialogHeight(game.ui, *game.controls.menu.gamemenu, solution ? kMenuWithSolutionH : kMenuH);
  game.controls.menu.gmSolution->visible = solution;
}

void KeepOnQuit(context::Game& game) {
  core::Session& se = game.session;
  se.quitKeeping = {};
  if (!se.options.autosave || game.dataFolder.empty()) return;
  if (se.gameMode == core::kDemonstrationMode || missions::ResultShown(game)) return;
  if (game.keptTown != 0 && game.keptTown == TownPrint(game)) return;
  const std::filesystem::path file = persistence::NextAutosavePath(game.dataFolder);
  const persistence::FileResult written = persistence::WriteAutosave(game.state, se, game.dataFolder);
  if (written.ok()) {
    se.quitKeeping.file = file.filename().string();
  } else {
    se.quitKeeping.error = written.error;
  }
}

}  // namespace

void OpenGameMenu(context::Game& game) {
  render::PlaySoundEffect(game, "sound1.wav");
  FitGameMenu(game);
  shell::Widget& menu = *game.controls.menu.gamemenu;
  menu.x = 250;
  menu.y = 210;
  menu.visible = true;
}

void CloseGameMenu(context::Game& game) {
  render::PlaySoundEffect(game, "sound1.wav");
  game.controls.menu.gamemenu->visible = false;
}

std::size_t TownPrint(const context::Game& game) {
  // What the player would lose: the map, the stores, the people, the date and the clock within the month,
  // the tax rate. The pointer, the message bar and the music move on by themselves and do not count.
  const core::GameState& s = game.state;
  std::string text;
  for (int x = 0; x <= 30; ++x)
    for (int y = 0; y <= 30; ++y) text += core::FormatNumber(s.tileCode(x, y)) + ",";
  for (double v : {s.gold, s.foodStored, s.population, s.currentMonth, s.monthTick, s.taxRate})
    text += core::FormatNumber(v) + ";";
  text += std::to_string(game.session.currentYear);
  return std::hash<std::string>{}(text);
}

void QuitGame(context::Game& game) {
  render::PlaySoundEffect(game, "sound1.wav");
  KeepOnQuit(game);
  render::ReturnToFrontEnd(game);
}

void ShowSolution(context::Game& game) {
  render::PlaySoundEffect(game, "sound1.wav");
  game.session.solutionPending = game.session.gameMode;
  render::ReturnToFrontEnd(game);
}

void ShowSolutionAfterResult(context::Game& game) {
  render::PlaySoundEffect(game, "sound1.wav");
  // The result's return to the front end comes in its own time; the solution opens instead.
  game.session.solutionPending = game.session.gameMode;
  game.controls.result.mscompSolution->enabled = false;
}

void CloseInformationBox(context::Game& game) {
  game.controls.info.bilgi->visible = false;
}

void EndDemonstrationByBanner(context::Game& game) {
  game.controls.demoTimer->SetEnabled(false);
  render::ReturnToFrontEnd(game);
}

}  // namespace setup
