#pragma once
// A cheap fingerprint of everything a window shows. The event loop presents a frame only when the
// fingerprint differs from the one last presented, so an idle window draws nothing.
#include <cstdint>

#include "shell/toolkit/ui.h"

namespace shell {

// Covers the widgets (kind, caption, colours, picture, position, size, visibility, border, enabled state,
// font, alignment, list items and selection), the text-box focus, the eight outline lines, the map
// position and surface version, an open drop-down list and its highlight, and the message box.
std::uint64_t FrameSignature(const Ui& ui);

}  // namespace shell
