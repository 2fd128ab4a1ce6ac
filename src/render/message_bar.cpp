/*
 * Drives the message bar and the information box through widgets held in `game.controls`.
 * PostNotice sets the bar's caption and enables Timer4; MessageTick then counts ticks in
 * `game.state.messageTicks` and, at kMessageTicks, either hides the bar and stops the timer or,
 * while paused, puts "PAUSED" back. ShowPausedNotice stops the timer, so HidePausedNotice can tell
 * from the timer alone whether a notice is still running.
 */
#include "render/message_bar.h"

#include "render/layout_widgets.h"
#include "render/texts.h"
#include "render/window_layout.h"

namespace render {

namespace {
constexpr int kMessageTicks = 15;
}

void PostNotice(context::Game& game, const std::string& text) {
  game.controls.message.haber->caption = text;
  game.controls.Timer4->SetEnabled(true);
}

void ShowPausedNotice(context::Game& game) {
  context::Controls& c = game.controls;
  c.message.haber->caption = Text(TextId::paused);
  c.message.haber->visible = true;
  c.Timer4->SetEnabled(false);
  // Zeroing the count here means a notice posted during the pause gets the full 15 ticks, because
  // PostNotice never resets it.
  game.state.messageTicks = 0;
}

void HidePausedNotice(context::Game& game) {
  // While paused the bar's tick runs only for a notice posted over "PAUSED".
  if (game.controls.Timer4->Enabled()) return;
  game.controls.message.haber->visible = false;
}

void ShowInformation(context::Game& game, const std::string& text, bool mission) {
  context::Controls& c = game.controls;
  // The box, the text and the buttons all move by the same amount, so the buttons stay under the
  // text; a plain box after a mission box shrinks back, since SetDialogHeight works from the
  // current height.
  const int grown = mission ? kMissionBoxGrowth : 0;
  SetDialogHeight(game.ui, *c.info.bilgi, kInformationBoxH + grown);
  c.info.bilgilabel->h = kInformationTextH + grown;
  c.info.bilgiOk->y = kInformationButtonsTop + grown;
  c.info.bilgiHint->y = c.info.bilgiOk->y;
  c.info.bilgi->x = 200;
  c.info.bilgi->y = 200;
  c.info.bilgilabel->caption = text;
  c.info.bilgiHint->visible = mission;
  c.info.bilgi->visible = true;
}

void MessageTick(context::Game& game) {
  core::GameState& s = game.state;
  shell::Widget& haber = *game.controls.message.haber;
  s.messageTicks += 1;
  if (!haber.visible) haber.visible = true;
  // At or past the end: a count read from a saved game may already be beyond it.
  if (s.messageTicks >= kMessageTicks) {
    // ShowPausedNotice also stops the timer, so "PAUSED" then stays without further ticks.
    if (game.paused) {
      ShowPausedNotice(game);
      return;
    }
    haber.visible = false;
    s.messageTicks = 0;
    game.controls.Timer4->SetEnabled(false);
  }
}

}  // namespace render
