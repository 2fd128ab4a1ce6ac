#pragma once
// Building pictures: residences, service buildings and the castle wall pieces, keyed by picture number.
#include <map>

#include "canvas.h"

namespace forge {

// Adds the drawings (background left empty) of every building picture.
void DrawBuildings(std::map<int, Canvas>& drawings);

}  // namespace forge
