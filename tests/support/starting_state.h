#pragma once
// The starting states the rule fixtures and their window twins share: the construction tests' blank board,
// a new game's record, and buildings written straight into the grids.
#include <cstdint>

#include "core/catalogue.h"
#include "core/game_state.h"
#include "core/session.h"
#include "setup/new_game.h"

namespace test_support {

// The blank board of the construction tests: 31 x 31 tiles, no terrain, plenty of gold, sound effects on,
// the whole board playable, the road tool chosen.
inline void BlankBoard(core::Session& session, core::GameState& s) {
  session.mapSize = 30;
  session.soundEffectsOn = 1;
  s.gold = 10000;
  s.nextBuildingId = 1;
  s.farmCount = 0;
  s.viewMode = 0;
  s.currentTool = 8;
  s.toolFootprint = 1;
  s.taxRate = 15;
  s.foodStored = 100;
  s.tallTileWidth = 64, s.tallTileHeight = 64, s.tallOffsetY = 16, s.boardSize = 31;
}

// The record of a new game of `gameMode` on an empty board in 1715, for the tick's tests.
inline void NewGameRecord(core::Session& session, core::GameState& s, int gameMode) {
  setup::ResetGameRecord(s);
  session.gameMode = gameMode;
  session.currentYear = 1715;
  session.landFertility = 1;
  session.soundEffectsOn = 1;
  s.gold = 1000;
  s.tallTileWidth = 64, s.tallTileHeight = 64, s.tallOffsetY = 16, s.boardSize = 31;
}

// A building written straight into the grids: the catalogue's codes and looks on each tile of its
// footprint, all with one id.
inline void PutBuilding(core::GameState& s, core::Kind kind, int x, int y, std::uint32_t id) {
  const int side = core::Footprint(kind);
  for (int dx = 0; dx < side; ++dx)
    for (int dy = 0; dy < side; ++dy) {
      s.tileCode(x + dx, y + dy) = core::CodeOf(kind, dx, dy);
      s.buildingId(x + dx, y + dy) = id;
      s.tilePicture(x + dx, y + dy) = core::PlacementLook(kind, dx, dy).picture;
      s.drawOnTop(x + dx, y + dy) = core::PlacementLook(kind, dx, dy).drawOnTop;
    }
}

}  // namespace test_support
