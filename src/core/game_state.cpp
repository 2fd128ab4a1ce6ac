#include "core/game_state.h"

namespace core {

namespace {
template <typename S, typename G>
G& AreaOf(S& s, int k) {
  switch (k) {
    case 1:
      return s.marketArea;
    case 2:
      return s.schoolArea;
    case 3:
      return s.tavernArea;
    case 4:
      return s.churchArea;
    default:
      return s.doctorArea;
  }
}
}  // namespace

TileGrid<Byte>& EffectArea(GameState& s, int k) {
  return AreaOf<GameState, TileGrid<Byte>>(s, k);
}
const TileGrid<Byte>& EffectArea(const GameState& s, int k) {
  return AreaOf<const GameState, const TileGrid<Byte>>(s, k);
}

}  // namespace core
