#include "render/message_bar.h"

namespace render {

namespace {
constexpr int kMessageTicks = 15;
}

void PostNotice(context::Game& game, const std::string& text) {
  game.controls.haber->caption = text;
  game.controls.Timer4->SetEnabled(true);
}

void ShowInformation(context::Game& game, const std::string& text) {
  context::Controls& c = game.controls;
  c.bilgi->x = 200;
  c.bilgi->y = 200;
  c.bilgilabel->caption = text;
  c.bilgi->visible = true;
}

void MessageTick(context::Game& game) {
  core::GameState& s = game.state;
  shell::Widget& haber = *game.controls.haber;
  s.messageTicks += 1;
  if (!haber.visible) haber.visible = true;
  // At or past the end: a count read from a saved game may already be beyond it.
  if (s.messageTicks >= kMessageTicks) {
    haber.visible = false;
    s.messageTicks = 0;
    game.controls.Timer4->SetEnabled(false);
  }
}

}  // namespace render
