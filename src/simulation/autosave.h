#pragma once
// The new-year autosave: the month end that turns December into January, a year's end, writes the game to
// the next of the data folder's autosave files ("autosave1.sav" .. "autosave3.sav", the oldest replaced).
#include "context/world.h"

namespace simulation {

// Called by the tick that opened a new year, once the whole tick is done, so that the file loads back to
// the game as it goes on from there. Every mode saves but the demonstration; a game whose mission has just
// been judged does not (it is over, and loading it would bring back a mission past its deadline), nor does
// any game while the player's options have turned the autosave off. A
// failed write says "Autosave failed: " and the reason on the message bar, and the game goes on.
void AutosaveAtNewYear(context::World& world);

}  // namespace simulation
