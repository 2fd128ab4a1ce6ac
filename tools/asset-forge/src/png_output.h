#pragma once
// PNG files: 32-bit RGBA, alpha always opaque, no time stamps, so the same pixels give the same bytes.
#include <string>

#include "canvas.h"

namespace forge {

// Writes the canvas (empty pixels as black); throws on failure.
void WritePng(const Canvas& c, const std::string& path);
// Reads a PNG back into 0x00RRGGBB pixels; throws on failure.
Canvas ReadPng(const std::string& path);

}  // namespace forge
