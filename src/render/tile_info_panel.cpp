#include "render/tile_info_panel.h"

#include "render/texts.h"
#include "render/window_layout.h"

namespace render {

void ShowTileDescription(context::Game& game, const context::TileDescription& description) {
  context::Controls& c = game.controls;
  const TileLines tile = TileDescriptionLines(description);
  c.tile.poplbl->caption = tile.housing;
  c.build.namlbl->caption = tile.name;
  c.tile.mailbl->caption = tile.maintenance;
  c.tile.buildsize->caption = tile.effectArea;
  // The access lines in the service order: market, school, tavern, church, doctor.
  const std::array<shell::Widget*, 5> lines{c.tile.marlbl, c.tile.schlbl, c.tile.tavlbl, c.tile.chulbl,
                                            c.tile.doclbl};
  for (std::size_t k = 0; k < lines.size(); ++k) lines[k]->caption = tile.access[k];
  c.tile.totlbl->caption = tile.verdict;
  // The nine lines fill the panel to its frame, and the GAME MENU entry lies just below it: what a home
  // lacks for the next level goes on a line of its own beside them, and so does what empty land offers,
  // on two lines that reach up beside the access lines. A tile has one or the other, never both.
  shell::Widget& beside = *c.tile.growthlbl;
  const bool land = !tile.land.empty();
  beside.caption = land ? tile.land : tile.growth;
  beside.visible = !beside.caption.empty();
  beside.y = land ? kGrowthLineY - kInfoLineStep : kGrowthLineY;
  beside.h = land ? kGrowthLineH + kInfoLineStep : kGrowthLineH;
}

}  // namespace render
