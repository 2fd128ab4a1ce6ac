#pragma once
// Playing the demonstration's script in its game window.
#include "context/game.h"

namespace setup {

// The demonstration timer, every 1000 ms: the next step of the script. Keeps the information box
// hidden, the sound effects off and the game speed normal, applies the step's build action as a press
// would, shows "End of demonstration" at step 115 and returns to the front end at step 135.
void DemonstrationTick(context::Game& game);

}  // namespace setup
