#pragma once
// Pictures for looking at, not shipped: a small composed town and a contact sheet of every picture.
#include "canvas.h"
#include "pictures.h"

namespace forge {

// A small town painted from the map pictures with the game's own masked copies and painting order;
// pixels no tile covers are left empty.
Canvas ComposeTown(const PictureSet& set);
// Every picture on grass and on black, labelled with its number.
Canvas ContactSheet(const PictureSet& set);

}  // namespace forge
