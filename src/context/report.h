#pragma once
// What the rules did that the player must see or hear. The rules (construction, simulation, missions) act
// on the game state and append what happened here, in the order it happened; the window layer shows it
// once the handler that ran them is done (render::ShowReport), in that same order.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace context {

struct World;

enum class EventKind {
  notice,       // `text` on the message bar
  information,  // `text` in the information box, which stays until its OK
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
  result,          // the mission's result `text`, shown until the window closes
  goalBarShown,    // the puzzle goal bar shown in its place
  goalBarHidden,
  goalProgress,           // the goal bar's caption is now `text`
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

// What the information tool says of a tile, line by line as its panel shows them.
struct TileDescription {
  std::string name, effectArea, maintenance, housing;
  std::array<std::string, 5> access{};  // market, school, tavern, church, doctor
  std::string verdict;
};

// Which tall pass ends a redraw: the plain one, or the one after construction and the earthquake.
enum class TallPass { kPlain, kAfterConstruction };

struct Event {
  EventKind kind;
  std::string text{};
  TallPass pass = TallPass::kPlain;
  std::vector<std::uint16_t> tiles{};  // redraw: x * 64 + y of each tile flagged at the time
  std::vector<WalkerSpot> walkers{};   // walkersRemoved: every walker that was on the map
  double value = 0;                    // population: the population; date: the month
  int year = 0;                        // date: the year
  GameTimer timer = GameTimer::monthTick;
  bool running = false;
  TileDescription tile{};  // tileDescribed
};

using Report = std::vector<Event>;

// A short notice on the message bar.
void ReportNotice(World& world, std::string text);
// A longer text in the information box.
void ReportInformation(World& world, std::string text);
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
// The mission ends with `text` ("MISSION COMPLETED" or "MISSION FAILED").
void ReportResult(World& world, std::string text);
// The puzzle goal bar shown or hidden, and its caption.
void ReportGoalBar(World& world, bool shown);
void ReportGoalProgress(World& world, std::string caption);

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
