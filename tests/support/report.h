#pragma once
// What the rules reported, read by the rule tests: the events still waiting in `game.report`, or those a
// test has shown as the window shows them after a handler and kept in a log of its own.
#include <string>
#include <vector>

#include "context/game.h"
#include "context/report.h"
#include "render/report.h"

namespace test_support {

// The texts of the events of one kind, in the order reported.
inline std::vector<std::string> Reported(const context::Report& events, context::EventKind kind) {
  std::vector<std::string> texts;
  for (const context::Event& e : events)
    if (e.kind == kind) texts.push_back(e.text);
  return texts;
}

// The text of the last event of one kind; empty when there is none.
inline std::string LastReported(const context::Report& events, context::EventKind kind) {
  const std::vector<std::string> texts = Reported(events, kind);
  return texts.empty() ? std::string() : texts.back();
}

// Keeps what the rules reported in `log`, then shows it as the window does after a handler.
inline void ShowAndKeep(context::Game& game, context::Report& log) {
  log.insert(log.end(), game.report.begin(), game.report.end());
  render::ShowReport(game);
}

}  // namespace test_support
