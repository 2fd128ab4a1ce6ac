#pragma once
// Moving the view over the map: the 25 ms pointer tick (Timer5) with its pointer position, side-panel
// hover, the tool labels' tip, edge scrolling and cursor outline, and the arrow keys, the wheel and the
// middle-button drag, which move the view within the same limits.
#include "context/game.h"

namespace render {

// Where the map surface sits when the window opens, and where a full pass puts it back.
inline constexpr int kMapLeft = -592, kMapTop = -228;
// One step of edge scrolling, in window pixels.
inline constexpr int kScrollStepX = 64, kScrollStepY = 32;
// How far the surface may move: 9 steps right, 12 left, 8 down and 7 up from the centred position.
inline constexpr int kMapLeftMax = kMapLeft + 9 * kScrollStepX, kMapLeftMin = kMapLeft - 12 * kScrollStepX;
inline constexpr int kMapTopMax = kMapTop + 8 * kScrollStepY, kMapTopMin = kMapTop - 7 * kScrollStepY;

// Reads the pointer into pointerX/pointerY; the query's success (1) or failure (0) goes to scratchValue.
void ReadPointer(context::Game& game);

// Moves the view by (dx, dy) window pixels (right and down positive: the surface moves the other way),
// as far as the limits allow, and keeps the cursor outline on the tile now under the pointer.
void ScrollView(context::Game& game, int dx, int dy);

// Moves the view one step for each window edge the pointer is held at, unless the player's options have
// turned edge scrolling off.
void EdgeScroll(context::Game& game);

// Moves the view one step for each arrow key held, as the pointer held at that edge would.
void ArrowScroll(context::Game& game);

// The mouse wheel: `notches` away from the player move the view up one step each, or with Shift left.
void WheelScroll(context::Game& game, int notches, bool shift);

// Home: moves the view, as far as its limits allow, to put the tile nearest the middle of the town (of
// every tile built on, roads among them; the middle of the map while there is none) where the middle of
// the map is when the window opens.
void CentreViewOnTown(context::Game& game);

// Timer5.
void PointerTick(context::Game& game);

}  // namespace render
