#include "setup/rebuild_after_load.h"

#include "core/catalogue.h"
#include "render/message_bar.h"
#include "render/passes.h"
#include "render/preferences_panel.h"
#include "render/report.h"
#include "render/texts.h"
#include "render/tool_box.h"
#include "render/top_bar.h"
#include "render/window_layout.h"
#include "setup/ground_seed.h"
#include "setup/terrain.h"
#include "simulation/pause.h"
#include "simulation/view_modes.h"

namespace setup {

namespace {

constexpr int kRoadCode = 7;

void PutRoadPiecesBack(core::GameState& s) {
  for (int y = 0; y <= 30; ++y) {
    for (int x = 0; x <= 30; ++x) {
      if (s.tileCode(x, y) == kRoadCode) s.tilePicture(x, y) = RoadPictureFromNeighbours(s, x, y);
      s.redrawFlag(x, y) = 1;
    }
  }
}

void ShowUnlockedTools(context::Game& game) {
  render::HideLockedTools(game);
  // buildingUnlocked entries 1..4: church, school, doctor, tavern.
  constexpr core::Tool kUnlocks[] = {core::Tool::church, core::Tool::school, core::Tool::doctor,
                                     core::Tool::tavern};
  for (int i = 1; i <= 4; ++i)
    if (game.state.buildingUnlocked[i] == 1)
      game.controls.build.command1[static_cast<std::size_t>(kUnlocks[i - 1]) - 1]->visible = true;
}

}  // namespace

std::int16_t RoadPictureFromNeighbours(const core::GameState& s, int x, int y) {
  auto road = [&s](int rx, int ry) { return s.tileCode(rx, ry) == kRoadCode; };
  return core::RoadPicture(road(x - 1, y), road(x + 1, y), road(x, y - 1), road(x, y + 1));
}

void RebuildAfterLoad(context::Game& game) {
  core::GameState& s = game.state;
  context::Controls& c = game.controls;
  // Before anything below changes a saved field: the ground follows from the file as it was read.
  const std::uint64_t groundSeed = GroundSeed(s, game.session);

  // A game read from a file starts running, whatever the game it replaces was doing.
  simulation::EndPause(game);
  render::ShowReport(game);
  s.reserved11 = 0;
  s.toolFootprint = 1;
  s.roadDemolished = 0;
  s.tmpCount = 0;

  c.Timer7->SetEnabled(s.spritesOn == 1);
  c.Timer6->SetEnabled(false);

  readmap(game, groundSeed);
  s.viewMode = 0;
  render::DrawTiles(game, render::kTallLayer.w, render::kTallLayer.h, render::kTallLayer.o,
                    render::kTallLayer.n);
  PutRoadPiecesBack(s);
  simulation::ApplyViewMode(game);
  render::ShowReport(game);

  render::ShowGold(game);
  render::ShowDate(game);

  render::PostNotice(game, std::string(render::Text(render::TextId::gameLoaded)));
  c.Timer5->SetEnabled(true);
  c.delayedLoadTimer->SetEnabled(false);
  c.side.sidePanel->visible = true;
  c.tile.tileinfo->visible = true;
  c.side.Command5->visible = true;
  c.load.Frametoload->visible = false;
  c.top.topbar->visible = true;

  core::ClearWalkers(s);

  c.tile.tileinfo->x = render::kTileInfoX;
  c.tile.tileinfo->y = render::kTileInfoY;
  c.tile.tileinfo->visible = true;

  s.currentTool = static_cast<int>(core::Tool::info);
  c.build.Label4->caption = render::Text(render::TextId::infoMode);
  c.build.buildcurrent->caption.clear();
  c.build.buildprice->caption.clear();

  render::ShowGameSpeed(game);
  render::ShowReport(game);
  ShowUnlockedTools(game);
  // The view is the normal one again: a legend left from an access view would explain colours that are
  // no longer shown.
  c.bars.Frame13->visible = false;
}

}  // namespace setup
