#pragma once
// Writing the whole asset folder.
#include <string>

#include "pictures.h"

namespace forge {

// Draws, synthesises and composes every asset and writes it under `outDir` (pictures/, sound/,
// music/). Returns the picture set for previews.
PictureSet ForgeAssets(const std::string& outDir);

// Two-digit picture file name: 7 -> "07.png".
std::string PictureFile(int n);

}  // namespace forge
