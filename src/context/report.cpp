#include "context/report.h"

#include <utility>

#include "context/game.h"

namespace context {

namespace {

// Tiles 0..31 are all a redraw paints or clears.
constexpr int kLastTile = 31;

std::vector<std::uint16_t> FlaggedTiles(const core::GameState& s) {
  std::vector<std::uint16_t> tiles;
  for (int x = 0; x <= kLastTile; ++x)
    for (int y = 0; y <= kLastTile; ++y)
      if (s.redrawFlag(x, y) == 1) tiles.push_back(static_cast<std::uint16_t>(x * 64 + y));
  return tiles;
}

}  // namespace

void ReportNotice(Game& game, std::string text) {
  game.report.push_back({.kind = EventKind::notice, .text = std::move(text)});
}

void ReportInformation(Game& game, std::string text) {
  game.report.push_back({.kind = EventKind::information, .text = std::move(text)});
}

void ReportPaused(Game& game, bool shown) {
  game.report.push_back({.kind = shown ? EventKind::pausedShown : EventKind::pausedHidden});
}

void ReportSound(Game& game, std::string file) {
  if (game.session.soundEffectsOn == 1)
    game.report.push_back({.kind = EventKind::sound, .text = std::move(file)});
}

void ReportTimer(Game& game, GameTimer timer, bool running) {
  game.report.push_back({.kind = EventKind::timer, .timer = timer, .running = running});
}

void ReportToolUnlocked(Game& game, int tool) {
  game.report.push_back({.kind = EventKind::toolUnlocked, .value = static_cast<double>(tool)});
}

void ReportMapShaken(Game& game, int dx) {
  game.report.push_back({.kind = EventKind::mapShaken, .value = static_cast<double>(dx)});
}

void ReportGameTimeHeld(Game& game, bool held) {
  game.report.push_back({.kind = EventKind::gameTimeHeld, .running = held});
}

void ReportMusicHeld(Game& game, bool held) {
  game.report.push_back({.kind = EventKind::musicHeld, .running = held});
}

void ReportViewChanged(Game& game, int view) {
  game.report.push_back({.kind = EventKind::viewChanged, .value = static_cast<double>(view)});
}

void ReportTaxRate(Game& game) {
  game.report.push_back({.kind = EventKind::taxRate, .value = game.state.taxRate});
}

void ReportHistoryWritten(Game& game) {
  game.report.push_back({.kind = EventKind::historyWritten});
}

void ReportTileDescribed(Game& game, TileDescription tile) {
  game.report.push_back({.kind = EventKind::tileDescribed, .tile = std::move(tile)});
}

void ReportResult(Game& game, std::string text) {
  game.report.push_back({.kind = EventKind::result, .text = std::move(text)});
}

void ReportGoalBar(Game& game, bool shown) {
  game.report.push_back({.kind = shown ? EventKind::goalBarShown : EventKind::goalBarHidden});
}

void ReportGoalProgress(Game& game, std::string caption) {
  game.report.push_back({.kind = EventKind::goalProgress, .text = std::move(caption)});
}

void ReportSwitched(Game& game, EventKind kind, double value) {
  game.report.push_back({.kind = kind, .value = value});
}

void ReportReturnToFrontEnd(Game& game) {
  game.report.push_back({.kind = EventKind::returnToFrontEnd});
}

void ReportPopulation(Game& game) {
  game.report.push_back({.kind = EventKind::population, .value = game.state.population});
}

void ReportDate(Game& game) {
  game.report.push_back({.kind = EventKind::date,
                         .value = static_cast<double>(game.state.currentMonth),
                         .year = game.session.currentYear});
}

void ReportRedraw(Game& game, TallPass pass, int clearLast) {
  core::GameState& s = game.state;
  game.report.push_back({.kind = EventKind::redraw, .pass = pass, .tiles = FlaggedTiles(s)});
  if (pass == TallPass::kAfterConstruction) {
    s.reserved1 = 0;
    s.reserved2 = 0;
  }
  core::ClearRedrawFlags(s, clearLast);
}

void ReportRepaintKeepingFlags(Game& game) {
  game.report.push_back({.kind = EventKind::redraw, .tiles = FlaggedTiles(game.state)});
}

void ReportWalkersRemoved(Game& game) {
  core::GameState& s = game.state;
  std::vector<WalkerSpot> walkers;
  for (int i = 1; i <= 10; ++i)
    if (s.walkerActive[i] == 1)
      walkers.push_back({s.walkerStartX[i], s.walkerStartY[i], s.walkerDirection[i], s.walkerOffsetX[i],
                         s.walkerOffsetY[i]});
  game.report.push_back({.kind = EventKind::walkersRemoved, .walkers = std::move(walkers)});
  core::ClearWalkers(s);
}

}  // namespace context
