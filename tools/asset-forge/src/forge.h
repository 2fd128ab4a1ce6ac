#pragma once
// Writing the whole asset folder.
#include <string>

#include "pictures.h"

namespace forge {

// Draws, synthesises and composes every asset and writes it under `outDir` (pictures/, sound/,
// music/, and icons/ for the desktop, which the game itself does not read). Returns the picture set for
// previews.
PictureSet ForgeAssets(const std::string& outDir);

// Two-digit picture file name: 7 -> "07.png".
std::string PictureFile(int n);
// The desktop icon of a size, relative to the asset folder: 48 -> "icons/varnholt-48.png".
std::string IconFile(int size);

}  // namespace forge
