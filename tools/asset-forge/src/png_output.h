#pragma once
// PNG files: 32-bit RGBA, no time stamps, so the same pixels give the same bytes. The game's pictures are
// opaque; only the desktop icons have a transparent background.
#include <string>

#include "canvas.h"

namespace forge {

// Writes the canvas (empty pixels as black), opaque; throws on failure.
void WritePng(const Canvas& c, const std::string& path);
// Writes the canvas with its empty pixels transparent and every other pixel opaque; throws on failure.
void WriteTransparentPng(const Canvas& c, const std::string& path);
// Reads a PNG back into 0x00RRGGBB pixels; throws on failure. With `transparentAsEmpty` a pixel that is
// not fully opaque reads as kEmpty.
Canvas ReadPng(const std::string& path, bool transparentAsEmpty = false);

}  // namespace forge
