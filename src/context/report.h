#pragma once
// What the rules did that the player must see or hear. The rules (construction, simulation, missions) act
// on the game state and append what happened here, in the order it happened; the window layer shows it
// once the handler that ran them is done (render::ShowReport), in that same order.
#include <cstdint>
#include <string>
#include <vector>

namespace context {

struct Game;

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
};

// The game window's timers the rules start and stop, by what they keep going.
enum class GameTimer {
  monthTick,      // the simulation tick
  roadDeadline,   // removal of buildings cut off from the roads
  earthquake,     // the earthquake's shaking
  puzzleGoals,    // the puzzle goal check
  missionReturn,  // back to the front end after a result
};

// Where a walker stood when it was taken off the map: what the screen needs to erase it.
struct WalkerSpot {
  double startX, startY, direction, offsetX, offsetY;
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
};

using Report = std::vector<Event>;

// A short notice on the message bar.
void ReportNotice(Game& game, std::string text);
// A longer text in the information box.
void ReportInformation(Game& game, std::string text);
// "PAUSED" shown on the bar, or taken off it.
void ReportPaused(Game& game, bool shown);

// A sound effect, while the player has sound effects on; otherwise nothing.
void ReportSound(Game& game, std::string file);

// A timer of the game window started (it ticks a whole interval from the moment the window shows the
// report, which is the moment of the handler that reported it) or stopped.
void ReportTimer(Game& game, GameTimer timer, bool running);

// A tool the town has grown into: its label appears in the tool box.
void ReportToolUnlocked(Game& game, int tool);
// The earthquake moves the map on the screen by `dx` pixels.
void ReportMapShaken(Game& game, int dx);

// The top bar's population, as it is now.
void ReportPopulation(Game& game);
// The top bar's date, as it is now.
void ReportDate(Game& game);

// A redraw of the tiles flagged now (`redrawFlag` 1 on 0..31), which the screen repaints as they are when
// it shows the report. The state moves on at once as a redraw leaves it: `redrawFlag` back to 0 on
// 0..clearLast, and after construction `reserved1` and `reserved2` back to 0.
void ReportRedraw(Game& game, TallPass pass, int clearLast);
// The crops' repaint: the flagged tiles repainted, flat then plain tall pass, their flags left set for
// the next redraw.
void ReportRepaintKeepingFlags(Game& game);
// Every walker leaves the map: the walker tables are emptied at once, and the screen erases the walkers
// that stood there and repaints the tall layer (render::EraseWalkers).
void ReportWalkersRemoved(Game& game);

}  // namespace context
