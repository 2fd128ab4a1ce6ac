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

// Figures that meet every campaign mission's goals when judged: people, food, gold and every rating.
inline void WinningFigures(core::GameState& s) {
  s.population = 2000;
  s.housingCapacity = 2000;
  s.foodStored = 5000;
  s.gold = 7000;
  for (core::Number* rating :
       {&s.marketRating, &s.religionRating, &s.educationRating, &s.healthRating, &s.recreationRating})
    *rating = 100;
}

// Walkers on the demolition tests' roads from (3, 5) and (20, 20): slot 2 walks along y from (3, 5), slot
// 7 along x from (20, 20); slot 9 is not in use.
inline void WalkersOnTheRoads(core::GameState& s) {
  s.walkerActive[2] = 1, s.walkerStartX[2] = 3, s.walkerStartY[2] = 5, s.walkerDirection[2] = 1;
  s.walkerOffsetX[2] = 10, s.walkerOffsetY[2] = -5, s.walkerFrame[2] = 2;
  s.walkerActive[7] = 1, s.walkerStartX[7] = 20, s.walkerStartY[7] = 20, s.walkerDirection[7] = 3;
  s.walkerStepsX[7] = -1;
  s.walkerStartX[9] = 25, s.walkerStartY[9] = 25, s.walkerDirection[9] = 0;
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
