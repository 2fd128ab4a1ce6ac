#pragma once
// What the rules reported, read by the rule tests: the events still waiting in `game.report`, or those a
// test has shown as the window shows them after a handler and kept in a log of its own.
#include <string>
#include <vector>

#include "context/game.h"
#include "context/report.h"
#include "render/report.h"
#include "render/texts.h"

namespace test_support {

// The words an event puts before the player, as the screen's catalogue writes them; the sound file of a
// sound.
inline std::string Words(const context::Event& e) {
  switch (e.kind) {
    case context::EventKind::notice:
    case context::EventKind::information:
      return render::MessageText(e.message, e.value, e.text);
    case context::EventKind::result:
      return std::string(render::ResultText(e.result));
    case context::EventKind::goalProgress:
      return render::PuzzleProgressText(e.puzzle, e.value);
    default:
      return e.text;
  }
}

// The words of the events of one kind, in the order reported.
inline std::vector<std::string> Reported(const context::Report& events, context::EventKind kind) {
  std::vector<std::string> texts;
  for (const context::Event& e : events)
    if (e.kind == kind) texts.push_back(Words(e));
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
