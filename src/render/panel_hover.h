#pragma once
// The yellow highlight of the side-panel entry under the pointer.
#include "context/game.h"

namespace render {

// Highlights the entry under (pointerX, pointerY), records its code in `panelHover` (0 for none) and
// turns every other entry back to black.
void UpdatePanelHover(context::Game& game);

}  // namespace render
