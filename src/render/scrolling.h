#pragma once
// The 25 ms pointer tick (Timer5): pointer position, side-panel hover, edge scrolling and the cursor
// outline, in that order.
#include "context/game.h"

namespace render {

// Where the map surface sits when the window opens, and where a full pass puts it back.
inline constexpr int kMapLeft = -592, kMapTop = -228;

// Reads the pointer into pointerX/pointerY; the query's success (1) or failure (0) goes to scratchValue.
void ReadPointer(context::Game& game);

// Moves the map one step of 64 or 32 pixels for each window edge the pointer is held at, within limits.
void EdgeScroll(context::Game& game);

// Timer5.
void PointerTick(context::Game& game);

}  // namespace render
