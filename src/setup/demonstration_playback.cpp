/*
 * Runs the demonstration one script step per timer tick. Each scripted step sets the demonstration
 * tool and cursor tile and then goes through ApplyTool, the same path a player's press takes.
 */
#include "setup/demonstration_playback.h"

#include "construction/apply_tool.h"
#include "missions/demonstration.h"
#include "render/message_bar.h"
#include "render/report.h"
#include "render/return_to_front_end.h"
#include "render/texts.h"

namespace setup {

void DemonstrationTick(context::Game& game) {
  core::GameState& s = game.state;
  // The notice and the return to the front end fire only on exact step numbers, so each happens
  // once.
  s.demoStep = static_cast<std::int16_t>(s.demoStep + 1);
  // An event or unlock notice would stand over the town for the rest of the show.
  game.controls.info.bilgi->visible = false;
  game.session.soundEffectsOn = 0;
  // The speed is set again on every tick, so any change made during the show lasts at most one
  // tick.
  if (s.gameSpeed != 25) s.gameSpeed = 25;

  // Steps with no scripted action only advance the counter.
  if (auto action = missions::DemonstrationActionAt(s.demoStep)) {
    s.demoTool = action->tool;
    s.cursorTileX = action->x;
    s.cursorTileY = action->y;
    construction::ApplyTool(game);
    render::ShowReport(game);
  }
  if (s.demoStep == missions::kDemonstrationNoticeStep)
    render::PostNotice(game, std::string(render::Text(render::TextId::endOfDemonstration)));
  if (s.demoStep == missions::kDemonstrationLastStep) render::ReturnToFrontEnd(game);
}

}  // namespace setup
