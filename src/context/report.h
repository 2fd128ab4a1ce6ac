#pragma once
// What the rules did that the player must see or hear. The rules (construction, simulation, missions) act
// on the game state and append what happened here, in the order it happened; the window layer shows it
// once the handler that ran them is done (render::ShowReport), in that same order. An event says what
// happened by kind and numbers; the words the player reads are the screen's (render/texts.h).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/catalogue.h"

namespace context {

struct World;

// What the rules have to tell the player, by what it means.
enum class Message {
  switchToNormalView,    // a tool used in an access view
  notEnoughMoney,        // a building that costs more than the treasury holds
  areaNotEmpty,          // a building over another or over a road
  mustBeNearRoad,        // a building with no road beside it
  areaAlreadyClear,      // demolition of nothing
  roadAccessLost,        // buildings cut off from the roads, removed when the deadline passes
  kingSentFood,          // the king's gift of food
  kingSentFoodAndGold,   // the king's gift of food and gold
  foodSupplyLow,         // food for less than an eighth of the people
  famineStarted,         // no food left: people leave
  earthquake,            // the earthquake begins
  earthquakeCasualties,  // the earthquake's end: `value` people died
  theft,                 // `value` gold stolen from the treasury
  autosaveFailed,        // the year's autosave failed: `text` is the system's reason
  churchUnlocked,        // the town has grown into the church
  schoolUnlocked,        // ... the school
  doctorUnlocked,        // ... the doctor
  tavernUnlocked,        // ... the tavern
};

// How a mission ends; none while it goes on.
enum class Result { none, completed, failed };

// Whether a residence tile has a service within reach, for the information tool; none for other tiles.
enum class Access { none, yes, no };

enum class EventKind {
  notice,       // `message` on the message bar
  information,  // `message` in the information box, which stays until its OK
  pausedShown,  // "PAUSED" on the message bar while the game is paused
  pausedHidden,
  redraw,          // the tiles in `tiles` repainted, flat layer then tall layer (`pass`)
  walkersRemoved,  // every walker taken off the map, the whole tall layer repainted
  population,      // the top bar's population: `value`
  date,            // the top bar's date: month `value` of `year`
  sound,           // the sound effect `text` ("sound1.wav" .. "sound4.wav")
  timer,           // the game window's `timer` started (`running`) or stopped
  toolUnlocked,    // the label of tool `value` shown in the tool box
  mapShaken,       // the map moved sideways by `value` pixels
  gameTimeHeld,    // the game's time stands still (`running`) or goes on
  musicHeld,       // the music and its schedule wait (`running`) or go on
  viewChanged,     // the map shows view `value` (0 normal, 1..5 an access view)
  taxRate,         // the tax rate is now `value`
  historyWritten,  // the history table changed: an open status report shows it again
  tileDescribed,   // the information tool looked at a tile: `tile` says what it found
  result,          // the mission's `result`, shown until the window closes
  goalBarShown,    // the puzzle goal bar shown in its place
  goalBarHidden,
  goalProgress,           // the goal bar of `puzzle` now shows its goal and the current figure `value`
  returnToFrontEnd,       // the game is over: the window stops everything and closes for the front end
  gameSpeedChanged,       // the game speed is now `value` ticks a month
  farmAnimationSwitched,  // the farm animation is now `value` (1 on, 0 off)
  spritesSwitched,        // the walkers are now `value` (1 on, 0 off)
};

// The game window's timers the rules start and stop, by what they keep going.
enum class GameTimer {
  monthTick,      // the simulation tick
  roadDeadline,   // removal of buildings cut off from the roads
  earthquake,     // the earthquake's shaking
  puzzleGoals,    // the puzzle goal check
  missionReturn,  // back to the front end after a result
  walkerMove,     // the walkers' steps
  walkerSpawn,    // new walkers leaving their homes
};

// Where a walker stood when it was taken off the map: what the screen needs to erase it.
struct WalkerSpot {
  double startX, startY, direction, offsetX, offsetY;
};

// What the information tool found on a tile, for its panel's lines.
struct TileDescription {
  double code = 0;                 // the tile's code: what stands there
  int residenceLevel = -1;         // a residence's level (core::ResidenceLevel), -1 for anything else
  double housing = -1;             // a residence's housing, -1 for anything else
  std::array<Access, 5> access{};  // market, school, tavern, church, doctor
  int areas = -1;                  // how many effect areas reach a residence (0..5), -1 for anything else
  // What a residence's next level lacks first; none when it can grow, at the top level and for anything
  // else.
  core::GrowthNeed growthNeed = core::GrowthNeed::none;
  // Empty land: the map's fertility and the food a farm built there brings in a year; nothing for anything
  // else.
  struct Land {
    double fertility = 0;
    double farmFoodPerYear = 0;
  };
  std::optional<Land> land{};
};

// Which tall pass ends a redraw: the plain one, or the one after construction and the earthquake.
enum class TallPass { kPlain, kAfterConstruction };

struct Event {
  EventKind kind;
  Message message = Message::switchToNormalView;  // notice, information
  Result result = Result::none;                   // result
  std::string text{};                             // sound: the file; autosaveFailed: the system's reason
  TallPass pass = TallPass::kPlain;
  std::vector<std::uint16_t> tiles{};  // redraw: x * 64 + y of each tile flagged at the time
  std::vector<WalkerSpot> walkers{};   // walkersRemoved: every walker that was on the map
  double value = 0;                    // population: the population; date: the month
  int year = 0;                        // date: the year
  int puzzle = 0;                      // goalProgress: the puzzle, 1..10
  GameTimer timer = GameTimer::monthTick;
  bool running = false;
  TileDescription tile{};  // tileDescribed
};

using Report = std::vector<Event>;

// A short notice on the message bar, with its figure and the system's words where it has them.
void ReportNotice(World& world, Message message, double value = 0, std::string detail = {});
// A longer text in the information box.
void ReportInformation(World& world, Message message, double value = 0);
// "PAUSED" shown on the bar, or taken off it.
void ReportPaused(World& world, bool shown);

// A sound effect, while the player has sound effects on; otherwise nothing.
void ReportSound(World& world, std::string file);

// A timer of the game window started (it ticks a whole interval from the moment the window shows the
// report, which is the moment of the handler that reported it) or stopped.
void ReportTimer(World& world, GameTimer timer, bool running);

// A tool the town has grown into: its label appears in the tool box.
void ReportToolUnlocked(World& world, int tool);
// The earthquake moves the map on the screen by `dx` pixels.
void ReportMapShaken(World& world, int dx);

// The game's time held (the player's pause, or the window away) or let go; the music likewise.
void ReportGameTimeHeld(World& world, bool held);
void ReportMusicHeld(World& world, bool held);

// The map now shows view `view` (0 normal, 1..5 the access view of service k).
void ReportViewChanged(World& world, int view);
// The tax rate is now `state.taxRate`.
void ReportTaxRate(World& world);
// The history table has a new column or new values.
void ReportHistoryWritten(World& world);
// What the information tool found on a tile.
void ReportTileDescribed(World& world, TileDescription tile);
// The mission ends with `result`.
void ReportResult(World& world, Result result);
// The puzzle goal bar shown or hidden, and its caption.
void ReportGoalBar(World& world, bool shown);
void ReportGoalProgress(World& world, int puzzle, double current);

// A setting of the preferences panel (`kind`: gameSpeedChanged, farmAnimationSwitched, spritesSwitched)
// is now `value`.
void ReportSwitched(World& world, EventKind kind, double value);

// The game is over: the window closes and the front end opens in its place.
void ReportReturnToFrontEnd(World& world);

// The top bar's population, as it is now.
void ReportPopulation(World& world);
// The top bar's date, as it is now.
void ReportDate(World& world);

// A redraw of the tiles flagged now (`redrawFlag` 1 on 0..31), which the screen repaints as they are when
// it shows the report. The state moves on at once as a redraw leaves it: `redrawFlag` back to 0 on
// 0..clearLast, and after construction `reserved1` and `reserved2` back to 0.
void ReportRedraw(World& world, TallPass pass, int clearLast);
// The crops' repaint: the flagged tiles repainted, flat then plain tall pass, their flags left set for
// the next redraw.
void ReportRepaintKeepingFlags(World& world);
// Every walker leaves the map: the walker tables are emptied at once, and the screen erases the walkers
// that stood there and repaints the tall layer (render::EraseWalkers).
void ReportWalkersRemoved(World& world);

}  // namespace context
