#pragma once
// The front end's widgets: the background, the title and every panel, hidden until shown, each at its
// size centred on the 800 x 600 window.
#include "frontend/front_end.h"

namespace frontend {

// The face of the buttons on the panels.
inline constexpr shell::Colour kButtonFace{203, 221, 241};
inline constexpr shell::Colour kTitleColour{203, 221, 241};
inline constexpr shell::Colour kTickGreen{0, 160, 0};

// Adds every widget to the front end's Ui and keeps the named ones in its controls.
void LayOutFrontEnd(FrontEnd& frontEnd);

// Puts a panel at the centre of the window.
void Centre(shell::Widget& panel);

}  // namespace frontend
