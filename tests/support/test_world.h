#pragma once
// The rules' world for tests, with no window at all: a fresh state record, the session's values and a
// seeded random source, held on the heap (the state record is large). What the rules report is kept in
// order and read back as the player would read it, in the words of the screen's catalogue
// (render/texts.h), which is a list of words and no window.
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "context/report.h"
#include "context/world.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/session.h"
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

struct TestWorld {
  core::Session session;
  core::Random random;
  context::World world{session, random};
  core::GameState& s = world.state;
  // Everything the rules reported so far, in order (Keep() adds to it; a test may clear it).
  context::Report reported;
  // The window's timers as the rules last started (true) or stopped (false) them; a timer they have not
  // mentioned is missing.
  std::map<context::GameTimer, bool> timers;

  explicit TestWorld(std::uint64_t seed = 1) { core::Seed(random, seed); }

  // Takes what the rules reported out of the world into `reported`, as the window takes it to show it
  // after a handler.
  void Keep() {
    for (const context::Event& e : world.report)
      if (e.kind == context::EventKind::timer) timers[e.timer] = e.running;
    reported.insert(reported.end(), world.report.begin(), world.report.end());
    world.report.clear();
  }

  // The last notice and information text the rules reported, in the catalogue's words.
  std::string Notice() const { return LastReported(reported, context::EventKind::notice); }
  std::string Information() const { return LastReported(reported, context::EventKind::information); }
  bool InformationShown() const { return !Information().empty(); }
  // The sound files the rules asked for, in order.
  std::vector<std::string> Sounds() const { return Reported(reported, context::EventKind::sound); }
  // The values of the events of one kind (population, date's month, tax rate ...), in the order reported.
  std::vector<double> Values(context::EventKind kind) const {
    std::vector<double> values;
    for (const context::Event& e : reported)
      if (e.kind == kind) values.push_back(e.value);
    return values;
  }
  int Count(context::EventKind kind) const {
    return static_cast<int>(std::ranges::count(reported, kind, &context::Event::kind));
  }
  // Whether the rules' last word on `timer` started it, or stopped it.
  bool Started(context::GameTimer timer) const {
    const auto it = timers.find(timer);
    return it != timers.end() && it->second;
  }
  bool Stopped(context::GameTimer timer) const {
    const auto it = timers.find(timer);
    return it != timers.end() && !it->second;
  }
  // How far the rules have moved the map sideways, all shakes summed.
  int Shaken() const {
    int dx = 0;
    for (const context::Event& e : reported)
      if (e.kind == context::EventKind::mapShaken) dx += static_cast<int>(e.value);
    return dx;
  }
  // Whether a redraw the rules reported names tile (x, y): the screen repaints it as it then is.
  bool Repainted(int x, int y) const {
    const auto tile = static_cast<std::uint16_t>(x * 64 + y);
    for (const context::Event& e : reported)
      if (e.kind == context::EventKind::redraw && std::ranges::find(e.tiles, tile) != e.tiles.end())
        return true;
    return false;
  }
};

}  // namespace test_support
