#pragma once
// The walkers: small pedestrians who stroll along straight roads once the settlement has 20 inhabitants.
// They are decoration only and change no game value. Ten slots; the spawner places new walkers every
// three seconds, the mover advances them every 150 ms and paints them with the walker pass.
#include "context/game.h"

namespace render {

// Timer7, every 3000 ms: places up to two walkers on straight stretches of three road tiles, one along
// y and one along x, each on a candidate tile chosen at random, and starts the mover.
void SpawnerTick(context::Game& game);

// Timer6, every 150 ms: every walker looks at the road ahead, steps 2 pixels across and 1 up or down
// and changes frame; then the walker pass paints them and the slots of those whose road ended are freed.
void MoverTick(context::Game& game);

// The walker pass: paints every walker's sprite, repaints the tall buildings standing in front of a
// walker, and erases the walkers whose road ended. Tall tiles are repainted with the tile parameters
// given, as the tall pass does.
void DrawTiles4(context::Game& game, int w, int h, int o, int n);

}  // namespace render
