#include "simulation/autosave.h"

#include "context/report.h"
#include "missions/mission_end.h"
#include "persistence/autosave_files.h"

namespace simulation {

void AutosaveAtNewYear(context::World& world) {
  if (!world.session.options.autosave) return;  // the player has turned it off
  if (world.session.gameMode == core::kDemonstrationMode || missions::ResultShown(world)) return;
  // Without a data folder there is nowhere the load list would find the file.
  if (world.dataFolder.empty()) return;
  const persistence::FileResult written =
      persistence::WriteAutosave(world.state, world.session, world.dataFolder);
  if (!written.ok()) context::ReportNotice(world, context::Message::autosaveFailed, 0, written.error);
}

}  // namespace simulation
