#pragma once
// A small blocky alphabet for lettering drawn into pictures (no font files involved).
#include <string>

#include "canvas.h"

namespace forge {

// Draws text in 5 x 7 letters scaled by `scale`, one column of space between letters.
void DrawText(Canvas& c, int x, int y, const std::string& text, int scale, Colour colour);
int TextWidth(const std::string& text, int scale);

}  // namespace forge
