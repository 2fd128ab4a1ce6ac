/*
 * Sets up a new game when the window opens, but only if a map is pending: either the session
 * already asked for one, or the mode's campaign mission founds a new city. SetUpNewGame resets the
 * record through ResetGameRecord, which runs ClearGrids and then ResetScalars. It then sets the
 * gold, shows the top bar, lays the ground with readmap and draws every tile. The gold is assigned
 * in turn from the money level, a puzzle's funds, a campaign mission's positive funds and the
 * demonstration's fixed sum, and each later assignment replaces the earlier one.
 */
#include "setup/new_game.h"

#include <string>

#include "core/catalogue.h"
#include "missions/campaign.h"
#include "missions/puzzles.h"
#include "render/cursor_outline.h"
#include "render/passes.h"
#include "render/texts.h"
#include "render/tool_box.h"
#include "render/top_bar.h"
#include "setup/terrain.h"

namespace setup {

namespace {

// False for any mode with no campaign entry, so only a campaign mission flagged newCity forces a
// new map.
bool FoundsNewCity(int gameMode) {
  auto mission = missions::CampaignOfMode(gameMode);
  return mission && mission->newCity;
}

// Zeroes the per-tile grids over 0..35 both ways, all five effect areas, the walkers, the unlock
// flags and the access grids, and fills the history with 0.
void ClearGrids(core::GameState& s) {
  s.history.Fill(core::Number(0));
  for (int x = 0; x <= 35; ++x) {
    for (int y = 0; y <= 35; ++y) {
      s.tileCode(x, y) = 0;
      s.tileHousing(x, y) = 0;
      // Effect areas are numbered 1..5 here, as EffectArea is called.
      for (int k = 1; k <= 5; ++k) core::EffectArea(s, k)(x, y) = 0;
      s.tileServiceCount(x, y) = 0;
      s.drawOnTop(x, y) = 0;
      s.redrawFlag(x, y) = 0;
      s.buildingId(x, y) = 0;
    }
  }
  core::ClearWalkers(s);
  // Unlock entries 1..10 are cleared; entry 0 keeps whatever it held.
  for (int i = 1; i <= 10; ++i) s.buildingUnlocked[i] = 0;
  for (int k = 1; k <= 5; ++k) {
    // The access grids cover only 0..30, the ground's range, unlike the 0..35 tile grids above.
    for (int x = 0; x <= 30; ++x) {
      for (int y = 0; y <= 30; ++y) {
        s.roadReach[k](x, y) = 0;
        s.serviceAccess[k](x, y) = 0;
      }
    }
  }
}

// Every scalar a new game gives a value; the working values it does not mention stay as they are.
void ResetScalars(core::GameState& s) {
  // Each field in this list starts a new game at 0; gold is not among them and is set by
  // SetUpNewGame.
  for (core::Number* n : {&s.population,
                          &s.housingCapacity,
                          &s.foodStored,
                          &s.farmCount,
                          &s.tickTaxes,
                          &s.tickMaintenance,
                          &s.monthlyConstruction,
                          &s.monthTick,
                          &s.marketRating,
                          &s.religionRating,
                          &s.educationRating,
                          &s.healthRating,
                          &s.recreationRating,
                          &s.taxesThisMonth,
                          &s.maintenanceThisMonth,
                          &s.reserved12,
                          &s.reserved13,
                          &s.reserved14,
                          &s.reserved15,
                          &s.churchUnlocked,
                          &s.schoolUnlocked,
                          &s.doctorUnlocked,
                          &s.housingSum,
                          &s.roadNeighbours,
                          &s.viewMode,
                          &s.messageTicks,
                          &s.hoverCellX,
                          &s.hoverCellY,
                          &s.walkerSlot,
                          &s.straightRunsY,
                          &s.activeWalkers,
                          &s.outlineBlocked,
                          &s.outlineFree,
                          &s.scrollOffsetX,
                          &s.scrollOffsetY,
                          &s.lastPointerX,
                          &s.lastPointerY,
                          &s.lastOutlineX,
                          &s.lastOutlineY,
                          &s.outlineHidden,
                          &s.blitCount,
                          &s.hoverRawX,
                          &s.hoverRawY,
                          &s.tmpCount,
                          &s.reserved1,
                          &s.reserved2,
                          &s.reserved3,
                          &s.reserved4,
                          &s.reserved5,
                          &s.reserved6,
                          &s.reserved7,
                          &s.reserved8,
                          &s.reserved11})
    *n = 0;
  // These fields get their new-game values outside the list, and several of them are non-zero.
  s.tavernUnlocked = 0;
  s.roadDemolished = 0;
  s.panelHover = 0;
  s.gameSpeed = 25;
  s.taxRate = 15;
  s.currentMonth = 1;
  s.currentTool = static_cast<int>(core::Tool::road);
  s.ticksPerMonth = 30;
  s.famineState = 1;
  s.historyColumn = 1;
  s.spritesOn = 1;
  s.farmAnimationOn = 1;
  s.toolFootprint = 1;
  s.nextBuildingId = 1;
}

// The full pass and then the flat pass over every tile.
void DrawWholeMap(context::Game& game) {
  // Redraw flags over 0..31 make both passes draw every tile; the flags are cleared again after
  // the flat pass.
  core::GameState& s = game.state;
  for (int x = 0; x <= 31; ++x)
    for (int y = 0; y <= 31; ++y) s.redrawFlag(x, y) = 1;
  render::DrawTiles(game, render::kTallLayer.w, render::kTallLayer.h, render::kTallLayer.o,
                    render::kTallLayer.n);
  render::DrawTiles32(game, render::kFlatLayer.w, render::kFlatLayer.h, render::kFlatLayer.o,
                      render::kFlatLayer.n);
  core::ClearRedrawFlags(s, 31);
}

}  // namespace

void ResetGameRecord(core::GameState& s) {
  ClearGrids(s);
  ResetScalars(s);
}

// Level 1 gives 300 and level 3 gives 1000; level 2 and any other value, including 0 or
// out-of-range levels, give 600.
int StartingGold(int startingMoneyLevel) {
  switch (startingMoneyLevel) {
    case 1:
      return 300;
    case 3:
      return 1000;
    default:
      return 600;
  }
}

void SetUpNewGame(context::Game& game) {
  core::Session& se = game.session;
  core::GameState& s = game.state;
  context::Controls& c = game.controls;

  // A new-city mission forces the flag; any other mode goes on only if the session already set it
  // to 1.
  if (FoundsNewCity(se.gameMode)) se.newMapPending = 1;
  // With no map pending, the record, the gold and the ground all stay as they are.
  if (se.newMapPending != 1) return;

  // The reset comes before the gold is set, so nothing the reset does can touch the funds chosen
  // below.
  ResetGameRecord(s);
  se.soundEffectsOn = 1;
  s.gold = StartingGold(se.startingMoneyLevel);

  // A puzzle's funds replace the money-level gold; the caption uses the puzzle's 1-based number,
  // so mode kFirstPuzzleMode asks for goal text 1.
  if (auto puzzle = missions::PuzzleOfMode(se.gameMode)) {
    s.gold = puzzle->funds;
    c.bars.goalCaption->caption =
        std::string(render::PuzzleGoalText(se.gameMode - missions::kFirstPuzzleMode + 1));
    c.puzzleGoalTimer->SetEnabled(true);
  }

  render::ShowGold(game);
  render::ShowDate(game);
  c.tile.tileinfo->visible = true;
  render::HideOutline(game.ui);
  render::HideLockedTools(game);

  // The ground must be laid before DrawWholeMap, which draws whatever tilePicture holds.
  readmap(game);
  DrawWholeMap(game);
  // The flag is cleared only after the map is drawn, so the next opening sets up again only if the
  // mode forces it.
  se.newMapPending = 0;
  // Walkers are on in a new game: the spawner runs from the start and starts the mover itself.
  if (s.spritesOn == 1) c.Timer7->SetEnabled(true);

  // Campaign funds override the money level; mission 9 keeps the money-level gold.
  if (auto mission = missions::CampaignOfMode(se.gameMode); mission && mission->startingFunds > 0)
    s.gold = mission->startingFunds;

  // The demonstration is handled last, so its 1000 gold wins over every earlier assignment; it
  // also starts the demo at step 0 with the information tool.
  if (se.gameMode == core::kDemonstrationMode) {
    s.gold = 1000;
    c.side.sidePanel->visible = false;
    s.demoStep = 0;
    c.demoTimer->SetEnabled(true);
    s.currentTool = static_cast<int>(core::Tool::info);
    render::HideOutline(game.ui);
    c.bars.Frame20->x = 623;
    c.bars.Frame20->y = 0;
    c.bars.Frame20->visible = true;
  }
}

}  // namespace setup
