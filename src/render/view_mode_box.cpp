/*
 * Keeps the VIEW MODE box in step with the chosen view: simulation::ChooseViewMode switches the
 * view itself, then the legend and the goal bar, which overlap below the map, are shown or hidden
 * in turn.
 */
#include "render/view_mode_box.h"

#include <array>
#include <string_view>

#include "render/texts.h"
#include "simulation/view_modes.h"

namespace render {

namespace {

constexpr std::array<TextId, 6> kCaptions{TextId::normalView,   TextId::marketAccess, TextId::schoolAccess,
                                          TextId::tavernAccess, TextId::churchAccess, TextId::doctorAccess};

}  // namespace

void ShowViewCaption(context::Game& game, int view) {
  // view must be 0..5, in the order of the seer letters, since it indexes kCaptions directly.
  game.controls.side.currentview->caption = Text(kCaptions[static_cast<std::size_t>(view)]);
}

void ShowViewLegend(context::Game& game) {
  shell::Widget& legend = *game.controls.bars.Frame13;
  legend.x = 100;
  legend.y = 520;
  legend.visible = true;
}

void ChooseViewMode(context::Game& game, int i) {
  context::Controls& c = game.controls;
  simulation::ChooseViewMode(game, i);
  if (i != 0) {
    // The status report covers the legend's place; closing the report brings the legend back.
    if (!c.status.statusframe->visible) ShowViewLegend(game);
    c.bars.Frame21->visible = false;
  } else {
    // The goal bar comes back only for gameMode 20 or more.
    if (game.session.gameMode >= 20) c.bars.Frame21->visible = true;
    c.bars.Frame13->visible = false;
  }
}

}  // namespace render
