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
  c.mscompCaption->caption = text;
  c.mscompfrm->x = kResultLeft;
  c.mscompfrm->y = kResultTop;
  c.mscompfrm->visible = true;
}

void ShowGoalBar(context::Game& game, bool shown) {
  shell::Widget& bar = *game.controls.Frame21;
  if (shown) {
    bar.x = kGoalBarLeft;
    bar.y = kGoalBarTop;
  }
  bar.visible = shown;
}

void ShowGoalProgress(context::Game& game, const std::string& caption) {
  game.controls.goalCaption->caption = caption;
}

}  // namespace render
