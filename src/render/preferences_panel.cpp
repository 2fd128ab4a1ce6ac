/*
 * Keeps the captions of the preferences panel in step with the settings. Captions come from OnOff
 * and SpeedName, and every show function leaves a caption as it was when the value is one the
 * panel cannot name. OpenPreferences places and shows the panel, turns the game speed into an
 * offered one, then sets every caption. The speed keys go through SpeedByKey. ShowPreference
 * applies the settings that the rules report.
 */
#include "render/preferences_panel.h"

#include <cstdint>
#include <string>

#include "context/report.h"
#include "core/catalogue.h"
#include "render/message_bar.h"
#include "render/report.h"
#include "render/sound_effects.h"
#include "render/texts.h"
#include "simulation/game_settings.h"

namespace render {

namespace {

std::string OnOff(bool on) {
  return Text(on ? TextId::on : TextId::off);
}

// The speed's name; empty for a speed the panel does not offer.
std::string SpeedName(double speed) {
  // Exact comparisons against the three offered speeds; any other value, however close, gives the
  // empty string.
  return speed == simulation::kFastSpeed     ? Text(TextId::fast)
         : speed == simulation::kNormalSpeed ? Text(TextId::normal)
         : speed == simulation::kSlowSpeed   ? Text(TextId::slow)
                                             : std::string();
}

// The speed is made an offered one before `change` runs, so the step starts from Fast, Normal or
// Slow. The notice names the resulting speed, and that name is empty if the result is not one of
// the three.
void SpeedByKey(context::Game& game, void (*change)(context::World&)) {
  simulation::MakeSpeedOffered(game.state);
  change(game);
  PostNotice(game, Format(TextId::gameSpeedNotice, {SpeedName(game.state.gameSpeed)}));
}

// The game-speed label for `speed`; a speed the panel does not offer leaves it as it is.
void ShowSpeed(context::Game& game, double speed) {
  // An empty name means the speed is not offered, so the label is not touched.
  if (const std::string caption = SpeedName(speed); !caption.empty())
    game.controls.prefs.gamespeed->caption = caption;
}

// A 0/1 setting's caption; any other value leaves the caption as it was.
void ShowSwitch(shell::Widget& button, double value) {
  // Only exactly 0 or 1 changes the caption: 1 gives "on" and 0 gives "off", while 0.5 leaves it
  // as it was.
  if (value == 0 || value == 1) button.caption = OnOff(value == 1);
}

}  // namespace

void ShowGameSpeed(context::Game& game) {
  ShowSpeed(game, game.state.gameSpeed);
}

void OpenPreferences(context::Game& game) {
  render::PlaySoundEffect(game, "sound1.wav");
  context::Controls& c = game.controls;
  c.prefs.showpref->x = 200;
  c.prefs.showpref->y = 200;
  c.prefs.showpref->visible = true;
  core::GameState& s = game.state;
  simulation::MakeSpeedOffered(s);
  ShowGameSpeed(game);
  // The sound-effects switch is read from the session; the farm-animation and walker switches are
  // read from the game state.
  ShowSwitch(*c.prefs.scrollspeedminus, game.session.soundEffectsOn);
  ShowSwitch(*c.prefs.zoomminus, s.farmAnimationOn);
  ShowSwitch(*c.prefs.spriteonoff, s.spritesOn);
}

void ClosePreferences(context::Game& game) {
  game.controls.prefs.showpref->visible = false;
}

// Only an exact 0 or 1 flips. Any other value returns before the caption is touched, so the
// setting and the button stay as they were.
void SwitchSoundEffects(context::Game& game) {
  core::Number& on = game.session.soundEffectsOn;
  if (on == 1) {
    on = 0;
  } else if (on == 0) {
    on = 1;
  } else {
    return;
  }
  game.controls.prefs.scrollspeedminus->caption = OnOff(on == 1);
}

void SlowDownByKey(context::Game& game) {
  SpeedByKey(game, simulation::SlowDownGame);
}

void SpeedUpByKey(context::Game& game) {
  SpeedByKey(game, simulation::SpeedUpGame);
}

// `value` is the event's new value. Event kinds other than these three are ignored.
void ShowPreference(context::Game& game, context::EventKind kind, double value) {
  context::Controls& c = game.controls;
  switch (kind) {
    case context::EventKind::gameSpeedChanged:
      ShowSpeed(game, value);
      break;
    case context::EventKind::farmAnimationSwitched:
      ShowSwitch(*c.prefs.zoomminus, value);
      break;
    case context::EventKind::spritesSwitched:
      ShowSwitch(*c.prefs.spriteonoff, value);
      break;
    default:
      break;
  }
}

}  // namespace render
