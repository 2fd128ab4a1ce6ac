#pragma once
// The numbered picture pairs of the map (tile on white, mask on black) and the panel pictures, loaded
// once from the assets folder by the backend.
#include <array>
#include <map>
#include <string>

#include "render/surface.h"

namespace render {

inline constexpr int kPictureCount = 63;

struct Pictures {
  std::array<Surface, kPictureCount> tile;  // picTile(n); empty where the slot holds nothing
  std::array<Surface, kPictureCount> mask;  // picMask(n)
  std::map<std::string, Surface> panels;    // panel/NAME.png by NAME
};

}  // namespace render
