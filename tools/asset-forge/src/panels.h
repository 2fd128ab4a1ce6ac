#pragma once
// Panel and front-end pictures, keyed by the file name they are written under (panel/NAME.png).
#include <map>
#include <string>

#include "canvas.h"

namespace forge {

struct PictureSet;
std::map<std::string, Canvas> DrawPanels(const PictureSet& pictures);

}  // namespace forge
