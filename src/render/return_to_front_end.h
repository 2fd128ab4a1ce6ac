#pragma once
// Every way out of a game ends here: quitting, a mission won or lost, the end of the demonstration.
#include "context/game.h"

namespace render {

// The window's part of leaving: stops the music and every timer of the game window and asks the window to
// close; the front end opens in its place.
void ReturnToFrontEnd(context::Game& game);

}  // namespace render
