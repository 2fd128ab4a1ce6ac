#pragma once
// The background music of the game window: five tunes, either one after the other on a fixed schedule or
// one chosen tune over and over. There is no end-of-tune notice, so the music timer counts seconds and
// starts each tune at its second.
#include "context/game.h"

namespace window {

// Stops what plays, opens tune n (1..5) from the program folder, lets pending events run, and plays it.
void StartTune(context::Game& game, int n);

// A selection in the music list `Combo1`: "Auto play", "Off" or "Track 1" .. "Track 5". An empty
// selection changes nothing.
void ChooseMusic(context::Game& game);

// `Timer100`, every second: counts the second and starts the tune due at it.
void MusicTick(context::Game& game);

}  // namespace window
