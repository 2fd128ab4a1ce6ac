#pragma once
// The numbered picture pairs of the map (tile on white, mask on black) and the panel pictures, loaded
// once from the assets folder by the backend. The few very large ones may be left out of that load and
// decoded when a game first shows them.
#include <array>
#include <functional>
#include <map>
#include <string>

#include "shell/toolkit/surface.h"

namespace shell {

inline constexpr int kPictureCount = 63;

enum class Sheet { kTile, kMask };

struct Pictures {
  std::array<Surface, kPictureCount> tile;  // picTile(n); empty where the slot holds nothing
  std::array<Surface, kPictureCount> mask;  // picMask(n)
  std::map<std::string, Surface> panels;    // panel/NAME.png by NAME
  // Slots left out of the start-up load. The landscape overlays are most of the pictures' memory and
  // only a few campaign missions show them, so most games never decode them at all.
  std::array<bool, kPictureCount> tileLate{}, maskLate{};
  // Decodes a left-out picture into its slot (left empty when its file cannot be read).
  std::function<void(Sheet sheet, int n, Surface& into)> decodeLate;
};

// Picture n of a sheet (n within 0..62). A slot left out at start-up is decoded first, once: a missing
// file is not looked for again.
const Surface& PictureOf(Pictures& pictures, Sheet sheet, int n);

}  // namespace shell
