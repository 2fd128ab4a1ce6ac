/*
 * Each Report function appends one event to `world.report` rather than acting on the window. Most
 * only push their arguments. A few also read or change state: a sound is recorded only while
 * `soundEffectsOn` is 1, and a redraw collects the flagged tiles before clearing their flags.
 * Removing walkers records each active walker's spot and then clears all walkers.
 */
#include "context/report.h"

#include <utility>

#include "context/world.h"

namespace context {

namespace {

// Tiles 0..31 are all a redraw paints or clears.
constexpr int kLastTile = 31;

// Each flagged tile is packed as x * 64 + y, so (3, 5) becomes 197. Because 64 exceeds the last
// index 31, x and y are recovered by division and remainder, and 31 * 64 + 31 = 2015 fits in 16
// bits.
std::vector<std::uint16_t> FlaggedTiles(const core::GameState& s) {
  std::vector<std::uint16_t> tiles;
  for (int x = 0; x <= kLastTile; ++x)
    for (int y = 0; y <= kLastTile; ++y)
      if (s.redrawFlag(x, y) == 1) tiles.push_back(static_cast<std::uint16_t>(x * 64 + y));
  return tiles;
}

}  // namespace

void ReportNotice(World& world, Message message, double value, std::string detail) {
  world.report.push_back(
      {.kind = EventKind::notice, .message = message, .text = std::move(detail), .value = value});
}

void ReportInformation(World& world, Message message, double value) {
  world.report.push_back({.kind = EventKind::information, .message = message, .value = value});
}

void ReportPaused(World& world, bool shown) {
  world.report.push_back({.kind = shown ? EventKind::pausedShown : EventKind::pausedHidden});
}

void ReportSound(World& world, std::string file) {
  // With the switch at any value other than 1, nothing at all is recorded.
  if (world.session.soundEffectsOn == 1)
    world.report.push_back({.kind = EventKind::sound, .text = std::move(file)});
}

void ReportTimer(World& world, GameTimer timer, bool running) {
  world.report.push_back({.kind = EventKind::timer, .timer = timer, .running = running});
}

void ReportToolUnlocked(World& world, int tool) {
  world.report.push_back({.kind = EventKind::toolUnlocked, .value = static_cast<double>(tool)});
}

void ReportMapShaken(World& world, int dx) {
  world.report.push_back({.kind = EventKind::mapShaken, .value = static_cast<double>(dx)});
}

void ReportGameTimeHeld(World& world, bool held) {
  world.report.push_back({.kind = EventKind::gameTimeHeld, .running = held});
}

void ReportMusicHeld(World& world, bool held) {
  world.report.push_back({.kind = EventKind::musicHeld, .running = held});
}

void ReportViewChanged(World& world, int view) {
  world.report.push_back({.kind = EventKind::viewChanged, .value = static_cast<double>(view)});
}

void ReportTaxRate(World& world) {
  world.report.push_back({.kind = EventKind::taxRate, .value = world.state.taxRate});
}

void ReportHistoryWritten(World& world) {
  world.report.push_back({.kind = EventKind::historyWritten});
}

void ReportTileDescribed(World& world, TileDescription tile) {
  world.report.push_back({.kind = EventKind::tileDescribed, .tile = std::move(tile)});
}

void ReportResult(World& world, Result result) {
  world.report.push_back({.kind = EventKind::result, .result = result});
}

void ReportGoalBar(World& world, bool shown) {
  world.report.push_back({.kind = shown ? EventKind::goalBarShown : EventKind::goalBarHidden});
}

void ReportGoalProgress(World& world, int puzzle, double current) {
  world.report.push_back({.kind = EventKind::goalProgress, .value = current, .puzzle = puzzle});
}

// The caller chooses the event kind, so this one function serves several switches that carry only
// a value.
void ReportSwitched(World& world, EventKind kind, double value) {
  world.report.push_back({.kind = kind, .value = value});
}

void ReportReturnToFrontEnd(World& world) {
  world.report.push_back({.kind = EventKind::returnToFrontEnd});
}

void ReportPopulation(World& world) {
  world.report.push_back({.kind = EventKind::population, .value = world.state.population});
}

// The month comes from the game state, but the year comes from the session.
void ReportDate(World& world) {
  world.report.push_back({.kind = EventKind::date,
                          .value = static_cast<double>(world.state.currentMonth),
                          .year = world.session.currentYear});
}

void ReportRedraw(World& world, TallPass pass, int clearLast) {
  core::GameState& s = world.state;
  // The tile list is taken before the flags are cleared below, so the event keeps the tiles it
  // must paint.
  world.report.push_back({.kind = EventKind::redraw, .pass = pass, .tiles = FlaggedTiles(s)});
  // Only the after-construction pass resets `reserved1` and `reserved2`.
  if (pass == TallPass::kAfterConstruction) {
    s.reserved1 = 0;
    s.reserved2 = 0;
  }
  core::ClearRedrawFlags(s, clearLast);
}

// It sends the same tile list as a redraw, with the pass left at its default, but leaves the flags
// set so a later ReportRedraw still finds them.
void ReportRepaintKeepingFlags(World& world) {
  world.report.push_back({.kind = EventKind::redraw, .tiles = FlaggedTiles(world.state)});
}

void ReportWalkersRemoved(World& world) {
  core::GameState& s = world.state;
  std::vector<WalkerSpot> walkers;
  // It looks at walker slots 1 to 10 and skips inactive ones.
  for (int i = 1; i <= 10; ++i)
    if (s.walkerActive[i] == 1)
      walkers.push_back({s.walkerStartX[i], s.walkerStartY[i], s.walkerDirection[i], s.walkerOffsetX[i],
                         s.walkerOffsetY[i]});
  world.report.push_back({.kind = EventKind::walkersRemoved, .walkers = std::move(walkers)});
  // Cleared only after the snapshot above, so the event still holds where each walker was.
  core::ClearWalkers(s);
}

}  // namespace context
