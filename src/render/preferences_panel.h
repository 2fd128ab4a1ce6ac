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
// "<" lengthens the month (Fast, Normal, Slow); ">" shortens it. Each stops at its end.
void SlowDownGame(context::Game& game);
void SpeedUpGame(context::Game& game);
// The keys that do the same (+ and -): the game speed changes as "<" or ">" changes it on a panel just
// opened (a speed the panel does not offer becomes "Normal" first), and the message bar tells the speed.
void SlowDownByKey(context::Game& game);
void SpeedUpByKey(context::Game& game);

// The "Farm animation" button. Turning it off shows every field as bare land at once; turning it on
// waits for the next crop stage of the monthly tick.
void SwitchFarmAnimation(context::Game& game);
// The "Sprites" button. Turning it off stops the walker timers and takes every walker off the map at
// once; turning it on starts them again.
void SwitchSprites(context::Game& game);

}  // namespace render
