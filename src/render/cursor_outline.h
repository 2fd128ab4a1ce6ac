#pragma once
// The cursor outline: eight lines over the map that show the current tool's footprint under the pointer,
// green where the ground is free and red where something stands.
#include "context/game.h"

namespace render {

inline constexpr shell::Colour kOutlineGreen{0, 255, 0};
inline constexpr shell::Colour kOutlineRed{255, 0, 0};

void HideOutline(shell::Ui& ui);
void PaintOutline(shell::Ui& ui, shell::Colour colour);
// Places the lines for a footprint of 1, 2 or 3 tiles with the top vertex at surface pixel (bx, by): the
// outer diamond and the division lines between the footprint's tiles; the lines not used are hidden.
void PlaceOutline(shell::Ui& ui, int footprint, int bx, int by);

// The outline step of the 25 ms tick: follows the pointer from diamond to diamond and applies the
// colour requests of the mouse-move handler.
void UpdateCursorOutline(context::Game& game);

// Mouse move over the map (surface pixels): picks the tile and asks for a red or green outline.
void MapMouseMove(context::Game& game, int x, int y);

// After the map moved under the pointer: the tile now under it asks for its colour as a pointer move
// would, and the lines move onto it.
void FollowScrolledMap(context::Game& game);

}  // namespace render
