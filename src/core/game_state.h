#pragma once
// The one record that holds a running game. Owned by the game window: created empty (every number unset,
// every grid cell 0) when the window opens and filled by the new-game setup or a load.
#include <cstdint>

#include "core/grid.h"
#include "core/number.h"

namespace core {

using Byte = std::uint8_t;

// Per-tile grids reach a few tiles beyond the 0..35 area so that neighbour tests never leave them.
template <typename T>
using TileGrid = Grid<T, -10, 39>;

// One grid per service k = 1 market, 2 school, 3 tavern, 4 church, 5 doctor.
template <typename T>
using ServiceGrids = Table<TileGrid<T>, 1, 5>;

// Monthly statistics: column -4..50, row 1..18.
struct HistoryTable {
  std::array<Number, 55 * 18> cells{};
  Number& operator()(int column, int row) {
    return cells[static_cast<std::size_t>((column + 4) * 18 + row - 1)];
  }
  const Number& operator()(int column, int row) const {
    return cells[static_cast<std::size_t>((column + 4) * 18 + row - 1)];
  }
  void Fill(const Number& v) { cells.fill(v); }
};

using WalkerTable = Table<Number, 1, 10>;

struct GameState {
  // Treasury, people, food.
  Number gold, population, housingCapacity, foodStored, farmCount, taxRate;
  Number tickTaxes, tickMaintenance, monthlyConstruction, famineState;
  // Calendar and speed.
  Number currentMonth, monthTick, ticksPerMonth, gameSpeed, historyColumn;
  // Ratings and their working values.
  Number marketRating, religionRating, educationRating, healthRating, recreationRating;
  Number ratingCovered, ratingUncovered, ratingService;
  Number taxesThisMonth, maintenanceThisMonth, maintenanceBill;
  // Unlocks.
  Number churchUnlocked, schoolUnlocked, doctorUnlocked;
  Byte tavernUnlocked = 0;
  // Tools, cursor, construction scratch.
  Number currentTool, toolFootprint, cursorTileX, cursorTileY;
  std::int16_t roadDemolished = 0;
  Number housingSum, roadNeighbours, nextBuildingId, viewMode;
  // Decoration switches and panel state.
  Number spritesOn, farmAnimationOn;
  Byte panelHover = 0;
  Number messageTicks, hoverCellX, hoverCellY, walkerSlot, straightRunsY, activeWalkers;
  // Cursor outline, scrolling and redraw throttle (not saved).
  Number outlineBlocked, outlineFree, scrollOffsetX, scrollOffsetY, lastPointerX, lastPointerY;
  Number lastOutlineX, lastOutlineY, outlineHidden, blitCount, hoverRawX, hoverRawY;
  Number outlineAnchorX, outlineAnchorY;
  std::int32_t pointerX = 0, pointerY = 0;
  // Tile geometry of the tall layer, set when the window opens.
  Number tallTileWidth, tallTileHeight, boardSize, tallOffsetY;
  // Music and demonstration.
  Byte musicTrack = 0;
  Number musicTicks;
  std::int16_t demoStep = 0;
  Number demoTool;
  // Shared loop counters and scratch values; fields of the saved game.
  Number iterX, iterY, iterK, iterL, tmpCount, scratchValue;
  Number reserved1, reserved2, reserved3, reserved4, reserved5, reserved6, reserved7, reserved8;
  Number reserved9, reserved10, reserved11, reserved12, reserved13, reserved14, reserved15;
  // Earthquake sequence.
  Number quakeShakePhase, quakeTicks, populationBeforeQuake, quakeReportPending;

  // Per-tile grids.
  TileGrid<Number> tileCode, tileHousing, tileServiceCount;
  TileGrid<Byte> marketArea, schoolArea, tavernArea, churchArea, doctorArea;
  TileGrid<Byte> drawOnTop, redrawFlag;
  // Wide enough that ids stay unique for the whole game, past 255 placements.
  TileGrid<std::uint32_t> buildingId;
  Grid<std::int16_t, 0, 35> tilePicture;
  ServiceGrids<Byte> roadReach, serviceAccess;
  HistoryTable history;
  Table<Number, 1, 10> buildingUnlocked;
  WalkerTable walkerStartX, walkerStartY, walkerDirection, walkerFrame, walkerOffsetX, walkerOffsetY;
  WalkerTable walkerStepsX, walkerStepsY, walkerActive, walkerEnding;
};

// The effect-area grid of service k (1 market .. 5 doctor).
TileGrid<Byte>& EffectArea(GameState& s, int k);
const TileGrid<Byte>& EffectArea(const GameState& s, int k);

// `redrawFlag` = 0 for x and y from 0 to `last` (30 or 31): the last step of every redraw.
void ClearRedrawFlags(GameState& s, int last);

// Empties walker slot i (1..10) in all ten walker tables.
void ClearWalkerSlot(GameState& s, int slot);
// Empties every walker slot: no walker is on the map.
void ClearWalkers(GameState& s);

}  // namespace core
