#pragma once
// The settings of the preferences panel that are the game's own and saved with it: the game speed (the
// length of a month in ticks) and the walkers. The farm animation is the crops' (simulation/crops.h).
#include "context/world.h"
#include "core/game_state.h"

namespace simulation {

// The speeds a month can run at, in ticks of a second: Fast, Normal and Slow.
inline constexpr int kFastSpeed = 16, kNormalSpeed = 25, kSlowSpeed = 34;

// A new game's first month runs 30 ticks, which is none of the three speeds offered: any speed but those
// becomes Normal.
void MakeSpeedOffered(core::GameState& s);

// One step slower (a longer month: Fast, Normal, Slow) or faster; each stops at its end. Another speed
// stays as it is. Reports the speed.
void SlowDownGame(context::World& world);
void SpeedUpGame(context::World& world);

// The "Sprites" switch: off stops the walkers' timers and takes every walker off the map at once; on
// starts the timers again. Any other value stays as it is.
void SwitchSprites(context::World& world);

}  // namespace simulation
