#pragma once
// The preferences panel `showpref`: sound effects, game speed, farm animation and walkers, changed while
// the game runs. The music list has its own handler (window/music.h).
#include "context/game.h"

namespace render {

// "PREFERENCES" in the side panel: shows the panel at (200, 200) with the captions of the current settings.
// A game speed other than 16, 25 and 34 becomes 25 here.
void OpenPreferences(context::Game& game);
// The game-speed label: "Fast", "Normal" or "Slow"; another speed leaves it as it is.
void ShowGameSpeed(context::Game& game);
// "X" of the panel: hides it, without a sound.
void ClosePreferences(context::Game& game);

// The "Sound effects" button: on becomes off and off becomes on.
void SwitchSoundEffects(context::Game& game);
// The keys of the speed (+ and -): the game speed changes as "<" or ">" changes it on a panel just opened
// (a speed the panel does not offer becomes "Normal" first), and the message bar tells the speed.
void SlowDownByKey(context::Game& game);
void SpeedUpByKey(context::Game& game);

// A setting the rules changed (the game speed, the farm animation, the walkers) shown on its button.
void ShowPreference(context::Game& game, context::EventKind kind, double value);

}  // namespace render
