#include "context/report.h"

#include <utility>

#include "context/game.h"

namespace context {

void ReportNotice(Game& game, std::string text) {
  game.report.push_back({.kind = EventKind::notice, .text = std::move(text)});
}

void ReportInformation(Game& game, std::string text) {
  game.report.push_back({.kind = EventKind::information, .text = std::move(text)});
}

void ReportPaused(Game& game, bool shown) {
  game.report.push_back({.kind = shown ? EventKind::pausedShown : EventKind::pausedHidden});
}

}  // namespace context
