#include "window/map_press.h"

#include "construction/apply_tool.h"
#include "render/picking.h"
#include "render/report.h"

namespace window {

void MapMouseDown(context::Game& game, int x, int y) {
  // The pointer tick uses cursorTileX/Y as scratch, so the press always picks afresh.
  render::PickTile(game.state, x, y);
  render::ClampToPlayableSquare(game.state, game.session.mapSize);
  construction::MapClick(game);
  render::ShowReport(game);
}

}  // namespace window
