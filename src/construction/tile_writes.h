#pragma once
// Small steps every construction rule shares: what counts as a road, writing a picture.
#include <cstdint>

#include "core/game_state.h"

namespace construction {

inline bool IsRoad(const core::GameState& s, int x, int y) {
  return s.tileCode(x, y) == 7;
}

// The picture grid covers less than the code grids; a write beyond it is dropped rather than let a damaged
// saved game reach outside the grid.
inline void SetPicture(core::GameState& s, int x, int y, int picture) {
  if (core::Grid<std::int16_t, 0, 35>::Contains(x, y))
    s.tilePicture(x, y) = static_cast<std::int16_t>(picture);
}

}  // namespace construction
