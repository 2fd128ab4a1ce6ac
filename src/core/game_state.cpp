/*
 * Helpers over the game state: picking a service's effect-area grid, emptying walker slots across
 * all ten parallel walker tables, and zeroing redraw flags on a square from tile 0.
 */
#include "core/game_state.h"

#include <algorithm>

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
    // Any k outside 1..4, such as 0 or 6, yields doctorArea.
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

void ClearWalkerSlot(GameState& s, int slot) {
  for (WalkerTable* table :
       {&s.walkerStartX, &s.walkerStartY, &s.walkerDirection, &s.walkerFrame, &s.walkerOffsetX,
        &s.walkerOffsetY, &s.walkerStepsX, &s.walkerStepsY, &s.walkerActive, &s.walkerEnding})
    (*table)[slot] = 0;
}

void ClearRedrawFlags(GameState& s, int last) {
  // Clamped to the grid's upper bound 39; a negative last clears nothing.
  last = std::min(last, TileGrid<Byte>::hi);
  for (int x = 0; x <= last; ++x)
    for (int y = 0; y <= last; ++y) s.redrawFlag(x, y) = 0;
}

void ClearWalkers(GameState& s) {
  // Slots 1..10 are the whole range of a walker table.
  for (int slot = 1; slot <= 10; ++slot) ClearWalkerSlot(s, slot);
}

}  // namespace core
