#include "render/preferences_panel.h"

#include <cstdint>
#include <string>

#include "context/report.h"
#include "context/sound_effects.h"
#include "core/catalogue.h"
#include "render/passes.h"
#include "render/report.h"

namespace render {

namespace {

constexpr int kFast = 16, kNormal = 25, kSlow = 34;

const char* OnOff(bool on) {
  return on ? "On" : "Off";
}

const char* SpeedName(double speed) {
  return speed == kFast ? "Fast" : speed == kNormal ? "Normal" : speed == kSlow ? "Slow" : nullptr;
}

// A new game's first month runs 30 ticks, which is none of the three speeds the panel offers.
void OfferedSpeed(core::GameState& s) {
  if (s.gameSpeed != kFast && s.gameSpeed != kNormal && s.gameSpeed != kSlow) s.gameSpeed = kNormal;
}

void SpeedByKey(context::Game& game, void (*change)(context::Game&)) {
  OfferedSpeed(game.state);
  change(game);
  context::ReportNotice(game, std::string("Game speed: ") + SpeedName(game.state.gameSpeed));
}

// A 0/1 setting's caption; any other value leaves the caption as it was.
void ShowSwitch(shell::Widget& button, double value) {
  if (value == 0 || value == 1) button.caption = OnOff(value == 1);
}

}  // namespace

void ShowGameSpeed(context::Game& game) {
  if (const char* caption = SpeedName(game.state.gameSpeed)) game.controls.prefs.gamespeed->caption = caption;
}

void OpenPreferences(context::Game& game) {
  context::PlaySoundEffect(game, "sound1.wav");
  context::Controls& c = game.controls;
  c.prefs.showpref->x = 200;
  c.prefs.showpref->y = 200;
  c.prefs.showpref->visible = true;
  core::GameState& s = game.state;
  OfferedSpeed(s);
  ShowGameSpeed(game);
  ShowSwitch(*c.prefs.scrollspeedminus, game.session.soundEffectsOn);
  ShowSwitch(*c.prefs.zoomminus, s.farmAnimationOn);
  ShowSwitch(*c.prefs.spriteonoff, s.spritesOn);
}

void ClosePreferences(context::Game& game) {
  game.controls.prefs.showpref->visible = false;
}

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

void SlowDownGame(context::Game& game) {
  core::Number& speed = game.state.gameSpeed;
  if (speed == kFast) {
    speed = kNormal;
  } else if (speed == kNormal) {
    speed = kSlow;
  }
  ShowGameSpeed(game);
}

void SpeedUpGame(context::Game& game) {
  core::Number& speed = game.state.gameSpeed;
  if (speed == kSlow) {
    speed = kNormal;
  } else if (speed == kNormal) {
    speed = kFast;
  }
  ShowGameSpeed(game);
}

void SlowDownByKey(context::Game& game) {
  SpeedByKey(game, SlowDownGame);
}

void SpeedUpByKey(context::Game& game) {
  SpeedByKey(game, SpeedUpGame);
}

void SwitchFarmAnimation(context::Game& game) {
  core::GameState& s = game.state;
  if (s.farmAnimationOn == 0) {
    s.farmAnimationOn = 1;
    game.controls.prefs.zoomminus->caption = "On";
    return;
  }
  if (s.farmAnimationOn != 1) return;
  s.farmAnimationOn = 0;
  game.controls.prefs.zoomminus->caption = "Off";
  for (int x = 0; x <= 30; ++x)
    for (int y = 0; y <= 30; ++y) {
      std::int16_t& picture = s.tilePicture(x, y);
      if (picture != core::farmPictures[1] && picture != core::farmPictures[2]) continue;
      picture = core::farmPictures[0];
      s.redrawFlag(x, y) = 1;
    }
  RedrawFlaggedTiles(game, context::TallPass::kPlain, 31);
}

void SwitchSprites(context::Game& game) {
  core::GameState& s = game.state;
  context::Controls& c = game.controls;
  if (s.spritesOn == 1) {
    s.spritesOn = 0;
    c.prefs.spriteonoff->caption = "Off";
    c.Timer7->SetEnabled(false);
    c.Timer6->SetEnabled(false);
    // The map surface changes here; the window presents it with the next frame.
    context::ReportWalkersRemoved(game);
    ShowReport(game);
  } else if (s.spritesOn == 0) {
    s.spritesOn = 1;
    c.prefs.spriteonoff->caption = "On";
    c.Timer6->SetEnabled(true);
    c.Timer7->SetEnabled(true);
  }
}

}  // namespace render
