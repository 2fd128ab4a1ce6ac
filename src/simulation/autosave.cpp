#include "simulation/autosave.h"

#include "context/report.h"
#include "missions/mission_end.h"
#include "persistence/autosave_files.h"

namespace simulation {

void AutosaveAtNewYear(context::Game& game) {
  if (!game.session.options.autosave) return;  // the player has turned it off
  if (game.session.gameMode == core::kDemonstrationMode || missions::ResultShown(game)) return;
  // Without a data folder there is nowhere the load list would find the file.
  if (game.dataFolder.empty()) return;
  const persistence::FileResult written =
      persistence::WriteAutosave(game.state, game.session, game.dataFolder);
  if (!written.ok()) context::ReportNotice(game, "Autosave failed: " + written.error);
}

}  // namespace simulation
