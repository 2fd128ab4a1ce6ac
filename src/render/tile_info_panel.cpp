#include "render/tile_info_panel.h"

namespace render {

void ShowTileDescription(context::Game& game, const context::TileDescription& tile) {
  context::Controls& c = game.controls;
  c.poplbl->caption = tile.housing;
  c.namlbl->caption = tile.name;
  c.mailbl->caption = tile.maintenance;
  c.buildsize->caption = tile.effectArea;
  // The access lines in the service order: market, school, tavern, church, doctor.
  const std::array<shell::Widget*, 5> lines{c.marlbl, c.schlbl, c.tavlbl, c.chulbl, c.doclbl};
  for (std::size_t k = 0; k < lines.size(); ++k) lines[k]->caption = tile.access[k];
  c.totlbl->caption = tile.verdict;
}

}  // namespace render
