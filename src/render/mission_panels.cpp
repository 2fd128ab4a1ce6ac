#include "render/mission_panels.h"

namespace render {

namespace {

constexpr int kResultLeft = 200;
constexpr int kResultTop = 200;
constexpr int kGoalBarLeft = 100;
constexpr int kGoalBarTop = 560;

}  // namespace

void ShowResultPanel(context::Game& game, const std::string& text) {
  context::Controls& c = game.controls;
  c.result.mscompCaption->caption = text;
  c.result.mscompfrm->x = kResultLeft;
  c.result.mscompfrm->y = kResultTop;
  c.result.mscompfrm->visible = true;
}

void ShowGoalBar(context::Game& game, bool shown) {
  shell::Widget& bar = *game.controls.bars.Frame21;
  if (shown) {
    bar.x = kGoalBarLeft;
    bar.y = kGoalBarTop;
  }
  bar.visible = shown;
}

void ShowGoalProgress(context::Game& game, const std::string& caption) {
  game.controls.bars.goalCaption->caption = caption;
}

}  // namespace render
