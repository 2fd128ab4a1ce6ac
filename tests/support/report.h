#pragma once
// What the rules reported and the window has not shown yet, read by the rule tests.
#include <string>
#include <vector>

#include "context/game.h"
#include "context/report.h"

namespace test_support {

// The texts of the reported events of one kind, in the order reported.
inline std::vector<std::string> Reported(const context::Game& game, context::EventKind kind) {
  std::vector<std::string> texts;
  for (const context::Event& e : game.report)
    if (e.kind == kind) texts.push_back(e.text);
  return texts;
}

// The text of the last reported event of one kind; empty when there is none.
inline std::string LastReported(const context::Game& game, context::EventKind kind) {
  const std::vector<std::string> texts = Reported(game, kind);
  return texts.empty() ? std::string() : texts.back();
}

}  // namespace test_support
